#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "ads/Level3AdMediation.h"
#include "ads/NetConfigsSO.h"
#include "ads/NetworkInfor.h"
#include "ads/local/LocalAdService.h"
#include "engine/testing/World.h"

namespace {

using namespace adstest;

struct Session {
    std::vector<std::string> log;
    int rewards = 0;
    int interstitials = 0;
    int rewardsCounted = 0;
};

// Two minutes of play against the shipped advert configuration and the shipped local
// service, on the service's manual clock: the player passes an interstitial placement
// every 20 s and takes a rewarded advert every 35 s whenever one is offered.
Session PlayTwoMinutes(uint64_t seed) {
    FakeHost host;
    const NetConfigsSO& asset = NetConfigsSO::Ins();
    host.config = ParseAdsConfig(asset.adsConfigsAndroid);
    game::LocalAdService service(game::LoadLocalAdServiceConfig(), seed, game::LocalAdScheduler::Clock::Manual);
    service.SetWatch(game::AdWatch::Full);
    Session session;
    {
        engine::testing::World world;
        auto& core = world.Spawn("AdsManager").AddComponent<Level3AdMediation>();
        core.Connect({&host, &service.Mediation(), &service.Direct(), nullptr, &asset});
        service.Direct().Initialize(nullptr);
        core.Init(ParseNetworkInfor(asset.dataNetworkAndroid));
        for (int frame = 1; frame <= 120 * 60; ++frame) {
            service.Advance(1.0 / 60.0);
            world.Step();
            host.playTime = static_cast<float>(frame) / 60.f;
            host.queue.RunOne();
            if (host.reward.Take()) ++session.rewards;
            if (frame % (20 * 60) == 0 && core.IsFAReady()) core.ShowForceAds();
            bool endsInTime = frame <= 100 * 60; // a rewarded advert runs 15 s
            if (frame % (35 * 60) == 0 && endsInTime && core.IsRewardedReady()) core.ShowRewarded();
        }
    }
    for (const std::string& e : host.analytics.events) session.log.push_back(e);
    for (const LoggedImpression& i : host.analytics.impressions) {
        char line[160];
        std::snprintf(line, sizeof line, "%s %s %.6f %s %d", i.record.platform.c_str(), i.record.adFormat.c_str(), i.record.adRev,
                      i.record.adSource.c_str(), i.adsCount);
        session.log.push_back(line);
    }
    session.interstitials = host.interstitialCount;
    session.rewardsCounted = host.rewardCount;
    return session;
}

TEST(AdsSession, TheShippedConfigurationPlaysTheSameWayUnderTheSameSeed) {
    Session first = PlayTwoMinutes(5);
    Session again = PlayTwoMinutes(5);
    EXPECT_EQ(first.log, again.log);
    // Adverts really came: interstitials at most one a placement visit, rewards paid
    // once per rewarded advert counted, banners earning.
    EXPECT_GE(first.interstitials, 3);
    EXPECT_LE(first.interstitials, 6);
    EXPECT_GE(first.rewards, 2);
    EXPECT_EQ(first.rewards, first.rewardsCounted);
    auto has = [&](const std::string& text) {
        for (const std::string& line : first.log) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("ombra_fa_finish"));
    EXPECT_TRUE(has("ombra_rw_finish"));
    EXPECT_TRUE(has("admob_sdk BANNER"));
}

} // namespace
