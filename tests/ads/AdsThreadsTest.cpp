/*
 * Runs the local advert service with its own threads, so that load and reward notices have to
 * cross to the main thread. In the first test each listener posts to the relay, the relay feeds
 * the fake host's queue, and the main loop runs at most one queued action a frame. The second puts
 * a whole ad core on one service and steps the world until the reward has been paid and the advert
 * closed. Both frame loops are capped, so a notice that never arrives ends the loop and fails an
 * expectation.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "ads/AdsNoticeRelay.h"
#include "ads/AdsTestSupport.h"
#include "ads/Level2AdMediation.h"
#include "ads/local/LocalAdService.h"
#include "engine/testing/World.h"

namespace {

using namespace adstest;
using game::LocalAdScheduler;
using game::LocalAdService;

// Hears one service's load outcomes on its thread and brings each to the main thread.
class RelayingListener : public game::IDirectAdListener {
public:
    // The relay, the run table and the frame counter are held by reference, so they must outlive
    // the listener and every action it has posted.
    RelayingListener(AdsNoticeRelay& relay, std::vector<int>& runs, int& ranThisFrame, std::thread::id main)
        : relay_(relay), runs_(runs), ranThisFrame_(ranThisFrame), main_(main) {}

    // Filled and failed loads are counted alike, so the fill rate of 0.5 does not change the
    // expected total.
    void OnAdLoaded(DirectAdHandle ad, AdFormat) override { Relay(ad); }
    void OnAdFailedToLoad(DirectAdHandle ad, AdFormat, const game::AdErrorInfo&) override { Relay(ad); }
    void OnAdPaid(DirectAdHandle, AdFormat, const game::AdValue&) override {}
    void OnAdClicked(DirectAdHandle, AdFormat) override {}
    void OnAdOpened(DirectAdHandle, AdFormat) override {}
    void OnAdClosed(DirectAdHandle, AdFormat) override {}
    void OnAdFailedToShow(DirectAdHandle, AdFormat, const game::AdErrorInfo&) override {}
    void OnUserEarnedReward(DirectAdHandle, const game::AdReward&) override {}

    // Atomic because the service's thread increments it while the main thread owns the listener.
    std::atomic<int> offMain{0};
    std::atomic<int> onMainWrong{0};

private:
    // Runs on the thread that delivers the notice and touches only the atomic there. The plain
    // counters change inside the posted action, which needs no lock as long as the queue runs it
    // on the main thread. The action captures this, so the listener has to live until it has run.
    void Relay(DirectAdHandle ad) {
        if (std::this_thread::get_id() != main_) ++offMain;
        relay_.Post([this, ad] {
            if (std::this_thread::get_id() != main_) ++onMainWrong;
            ++runs_[ad];
            ++ranThisFrame_;
        });
    }
    AdsNoticeRelay& relay_;
    std::vector<int>& runs_;
    int& ranThisFrame_;
    std::thread::id main_;
};

// 10 000 notices from four service threads while the main loop keeps calling into the
// services: each handler runs exactly once, on the main thread, one per frame.
TEST(AdsThreads, TenThousandNoticesFromServiceThreadsEachRunOnceOnTheMainThread) {
    constexpr int kServices = 4;
    constexpr int kLoadsEach = 2500;
    const char* config = R"({"initLatency": 0,
        "direct": {"defaults": {"fillRate": 0.5, "loadLatency": {"min": 0, "max": 0.002}},
                   "units": [{"id": "u", "floor": 0}]}})";
    FakeHost host;
    AdsNoticeRelay relay;
    relay.SetHost(&host);
    const std::thread::id main = std::this_thread::get_id();

    std::vector<std::unique_ptr<LocalAdService>> services;
    // Handles index these tables directly: kLoadsEach + 1 gives slots 0 to 2500, and a larger
    // handle would write past the end. The outer vector must not grow later, as the listeners keep
    // references to its elements.
    std::vector<std::vector<int>> runs(kServices, std::vector<int>(kLoadsEach + 1, 0));
    std::vector<std::unique_ptr<RelayingListener>> listeners;
    int ranThisFrame = 0;
    for (int s = 0; s < kServices; ++s) {
        services.push_back(std::make_unique<LocalAdService>(game::ParseLocalAdServiceConfig(config, "test"), s + 1));
        listeners.push_back(std::make_unique<RelayingListener>(relay, runs[s], ranThisFrame, main));
        services[s]->Direct().Initialize(nullptr);
    }
    for (auto& service : services) {
        while (!service->Direct().IsInitialized()) std::this_thread::yield();
    }

    int issued = 0, executed = 0, crowdedFrames = 0;
    long frames = 0;
    std::vector<std::vector<DirectAdHandle>> handles(kServices);
    // Issuing 10 000 loads at 8 a frame takes 1250 frames, while running them at one a frame takes
    // at least 10 000, so a backlog builds up in the queue.
    while (executed < kServices * kLoadsEach && frames < 50'000'000) {
        ++frames;
        for (int i = 0; i < 8 && issued < kServices * kLoadsEach; ++i, ++issued) {
            // Round robin: load 5 goes to service 1, and 10 000 loads over 4 services give each
            // exactly 2500.
            int s = issued % kServices;
            handles[s].push_back(services[s]->Direct().Load(AdFormat::Interstitial, "u", listeners[s].get()));
        }
        // The answer is dropped; the call is there to enter each service from the main thread
        // while its own thread is delivering.
        for (int s = 0; s < kServices; ++s) {
            if (!handles[s].empty()) (void)services[s]->Direct().CanShowAd(handles[s].back());
        }
        // Cleared before the queue runs, so afterwards it holds just this frame's handlers; a
        // value of 2 would count as one crowded frame.
        ranThisFrame = 0;
        if (!host.queue.RunOne()) std::this_thread::yield();
        executed += ranThisFrame;
        crowdedFrames += ranThisFrame > 1;
    }
    for (auto& service : services) service->WaitIdle();
    // Locals are destroyed in reverse order, which would free the listeners before the services
    // that were given raw pointers to them.
    services.clear(); // the threads stop before the listeners go

    EXPECT_EQ(executed, kServices * kLoadsEach);
    EXPECT_EQ(crowdedFrames, 0) << "never more than one handler a frame";
    for (int s = 0; s < kServices; ++s) {
        ASSERT_EQ(handles[s].size(), static_cast<size_t>(kLoadsEach));
        for (DirectAdHandle h : handles[s]) EXPECT_EQ(runs[s][h], 1) << "service " << s << " advert " << h;
        EXPECT_EQ(listeners[s]->offMain.load(), kLoadsEach) << "every notice came from the service's thread";
        EXPECT_EQ(listeners[s]->onMainWrong.load(), 0);
    }
    // The loop stops at the 10 000th handler, so a surplus notice would still be waiting here.
    EXPECT_EQ(host.queue.Count(), 0u);
}

// A core on the real service: loads, a rewarded advert watched to its end, its reward
// raised from the service's thread and paid on the main thread's turn.
TEST(AdsThreads, ACoreOnTheLocalServiceEarnsARewardAcrossThreads) {
    // Declared before the service and the world, so it is destroyed last: the core goes with the
    // world, then the service, then the host both relied on.
    FakeHost host;
    LocalAdService service(game::ParseLocalAdServiceConfig(R"({"initLatency": 0.001,
        "mediation": {"defaults": {"fillRate": 1, "loadLatency": 0.002, "ecpm": 4, "watchSeconds": 0.01}},
        "direct": {"defaults": {"fillRate": 1, "loadLatency": 0.002, "ecpm": 9, "watchSeconds": 0.01},
                   "units": [{"id": "r8", "floor": 8}, {"id": "r20", "floor": 20}]}})",
                                                           "test"),
                           11);
    service.SetWatch(game::AdWatch::Full);
    engine::testing::World world;
    auto& core = world.Spawn("AdsManager").AddComponent<Level2AdMediation>();
    core.Connect({&host, &service.Mediation(), &service.Direct(), nullptr, nullptr});
    NetworkInfor net;
    net.maxInforIns = {"key", "oa", "fa", "rw", ""};
    net.admobInforIns.listRewardIds = {{"r20", 20.f}, {"r8", 8.f}};
    // A mediation price of 4 puts both floors in the window, and two tries let the walk get from
    // r20 down to r8.
    net.admobInforIns.maxJump = 2;
    net.admobInforIns.enableRewardFloor = true;
    service.Direct().Initialize(nullptr);
    core.Init(net);

    bool shown = false, rewarded = false;
    // The reward and the close are separate notices. Waiting for lastTime as well keeps the loop
    // going until the close is handled, which the check on admobRewardEcpm below depends on.
    for (int frame = 0; frame < 20'000 && !(rewarded && host.rewardCount == 1 && host.lastTime >= 0.f); ++frame) {
        world.Step();
        host.queue.RunOne();
        if (host.reward.Take()) rewarded = true;
        // The direct 8 beats the mediation 4 (+0): it is the one shown once it is in.
        if (!shown && core.admobRewardEcpm > 0.0 && core.IsRewardedReady()) {
            core.ShowRewarded();
            shown = true;
        }
        // Gives the service's threads real time to work: a 2 ms load spans about ten of these
        // frames, and 20 000 frames allow at least 4 seconds.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(host.rewardCount, 1);
    EXPECT_DOUBLE_EQ(core.admobRewardEcpm, 0.0) << "closed: the race starts over";
    ASSERT_EQ(host.analytics.impressions.size(), 1u);
    EXPECT_EQ(host.analytics.impressions[0].record.adFormat, "REWARDED");
    // eCPM is the price of a thousand impressions, so one impression at 9 earns 9 / 1000 = 0.009;
    // the floor of 8 plays no part.
    EXPECT_NEAR(host.analytics.impressions[0].record.adRev, 0.009, 1e-12);
}

} // namespace
