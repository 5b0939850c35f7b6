/*
 * Exercises the app-open advert against a fake direct SDK: the cold-start advert, the freeze of
 * the game under it, retries after failed loads and the revenue report. A rig starts the advert
 * object and completes the SDK's initialisation; a test then plays the SDK's part by filling,
 * failing or closing the latest request. After a callback the host's queue is run, and frames are
 * stepped where the result is due on a later frame. The launch flag lives in the player
 * preferences and the time scale is global.
 */
#include <gtest/gtest.h>

#include "ads/CoreRig.h"
#include "ads/Level1AdMediation.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"

namespace {

using namespace adstest;

struct AppOpenRig : CoreRig<Level1AdMediation> {
    OpenAppAdAdmob* ad = nullptr;

    // The settings and the launch flag are written before the component is added and the first
    // frame runs, because the start reads them. Passing launchedBefore as true imitates an earlier
    // run by storing the same flag that a first launch leaves behind.
    explicit AppOpenRig(bool launchedBefore, bool useAppOpen = true) {
        configs.useAppOpenAdmob = useAppOpen;
        configs.ignoreAppOpenFirstTime = true;
        configs.waitAppOpenTimer = 5.f;
        configs.appOpenIdAdmobAndroid = "direct-appopen";
        if (launchedBefore) engine::PlayerPrefs::SetInt("AppOpenFirstTime", 1);
        ad = &AddOpenAppAdmob();
        Frames(1); // starts with the scene: the direct SDK is asked to start
        direct.initListener->OnInitializationComplete();
        host.RunQueue();
    }
    const FakeDirectSdk::Request& Latest() const { return direct.Latest(AdFormat::AppOpen); }
    // Fills the newest app-open request and runs the queue, but steps no frame, so a test can
    // still act between the load and the cold-start show.
    void FillLatest() {
        direct.Fill(Latest());
        host.RunQueue();
    }
};

TEST(OpenAppAdAdmob, TheVeryFirstLaunchShowsNoColdStartAdvert) {
    AppOpenRig rig(false);
    // The first launch has already stored the flag by now, so the next launch counts as a later
    // one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AppOpenFirstTime", 0), 1);
    ASSERT_EQ(rig.Latest().unitId, "direct-appopen");
    rig.FillLatest();
    rig.Seconds(1.f);
    EXPECT_TRUE(rig.direct.shown.empty());
    EXPECT_TRUE(rig.ad->IsAdAvailable()) << "kept for a return to the foreground";
}

TEST(OpenAppAdAdmob, ALaterLaunchShowsItAsSoonAsItLoadsAndTheGameStandsStillUnderIt) {
    AppOpenRig rig(true);
    // One second is well inside the 5 s the rig sets for the cold-start wait.
    rig.Seconds(1.f);
    rig.FillLatest();
    rig.Frames(1);
    ASSERT_EQ(rig.direct.shown.size(), 1u);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(rig.ad->isOpenAdsJustOpened);

    rig.host.playTime = 12.f;
    // A copy, because closing the advert asks for another one and Latest() then names that new
    // request.
    const FakeDirectSdk::Request shown = rig.Latest();
    shown.listener->OnAdClosed(shown.handle, AdFormat::AppOpen);
    rig.host.RunQueue();
    rig.Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    // Closing takes over the host's play time as the last advert time, here the 12 s set above.
    EXPECT_FLOAT_EQ(rig.host.lastTime, 12.f);
    EXPECT_NE(rig.Latest().handle, shown.handle) << "the next advert is asked for";
    EXPECT_TRUE(rig.ad->isOpenAdsJustOpened);
    // The flag outlives the advert: it is still set two frames after the close and has gone after
    // another 5.1 s.
    rig.Seconds(5.1f);
    EXPECT_FALSE(rig.ad->isOpenAdsJustOpened);
}

TEST(OpenAppAdAdmob, APausedGameStaysPausedAfterTheAdvert) {
    AppOpenRig rig(true);
    rig.FillLatest();
    // The tiny scale stands for a paused game. It is set after the fill but before any frame, so
    // the advert finds it in place and has to bring back this value and not 1.
    engine::Time::SetTimeScale(0.0000001f);
    rig.ad->ShowAppOpenAd();
    const FakeDirectSdk::Request shown = rig.Latest();
    shown.listener->OnAdClosed(shown.handle, AdFormat::AppOpen);
    rig.host.RunQueue();
    rig.Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0000001f);
    // The time scale is global, so it goes back to normal for the tests that follow.
    engine::Time::SetTimeScale(1.f);
}

TEST(OpenAppAdAdmob, AnAdvertThatCannotShowDoesNotLeaveTheGameFrozen) {
    AppOpenRig rig(true);
    rig.FillLatest();
    rig.Frames(1);
    ASSERT_EQ(engine::Time::timeScale(), 0.f);
    const FakeDirectSdk::Request shown = rig.Latest();
    shown.listener->OnAdFailedToShow(shown.handle, AdFormat::AppOpen, {});
    rig.host.RunQueue();
    rig.Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    // Unlike after a normal close, the flag drops at once, since no advert was seen.
    EXPECT_FALSE(rig.ad->isOpenAdsJustOpened);
    EXPECT_NE(rig.Latest().handle, shown.handle);
}

TEST(OpenAppAdAdmob, NoColdStartAdvertWhenItLoadsTooLate) {
    AppOpenRig late(true);
    // 5.2 s is just past the 5 s wait, so a fill from here on comes too late for the cold start.
    late.Seconds(5.2f);
    late.FillLatest();
    late.Frames(2);
    EXPECT_TRUE(late.direct.shown.empty());
}

TEST(OpenAppAdAdmob, NoColdStartAdvertWhenSwitchedOff) {
    AppOpenRig off(true, false);
    off.FillLatest();
    off.Frames(2);
    EXPECT_TRUE(off.direct.shown.empty());
}

TEST(OpenAppAdAdmob, FailedLoadsWaitLongerEachTimeEvenAfterAFill) {
    AppOpenRig rig(false);
    std::vector<float> waits;
    // Each f is a failed load and the s a fill followed by a close. The waits run 2, 4, then 8, 16
    // s: the fill in the middle does not bring the wait back to 2.
    for (char step : std::string("ffsff")) {
        if (step == 's') {
            rig.FillLatest();
            const FakeDirectSdk::Request r = rig.Latest();
            r.listener->OnAdClosed(r.handle, AdFormat::AppOpen); // shown and closed: the next is asked for
            rig.host.RunQueue();
            continue;
        }
        size_t before = rig.direct.requests.size();
        rig.direct.Fail(rig.Latest());
        rig.host.RunQueue();
        int frames = 0;
        // Counts frames until a new request appears. The limit of 6000 frames, 100 s at 60 a
        // second, ends the loop if no retry comes.
        while (rig.direct.requests.size() == before && frames < 100 * 60) {
            rig.Frames(1);
            ++frames;
        }
        waits.push_back(static_cast<float>(frames) / 60.f);
    }
    std::vector<float> want = {2, 4, 8, 16};
    ASSERT_EQ(waits.size(), want.size());
    // Two frames of tolerance cover the steps between the end of a wait and the request.
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(waits[i], want[i], 2.f / 60.f) << i;
}

TEST(OpenAppAdAdmob, ReportsItsRevenue) {
    AppOpenRig rig(false);
    rig.FillLatest();
    const FakeDirectSdk::Request r = rig.Latest();
    r.listener->OnAdPaid(r.handle, AdFormat::AppOpen, {2500, "USD"});
    rig.host.RunQueue();
    ASSERT_EQ(rig.host.analytics.impressions.size(), 1u);
    const AdRevenueRecord& got = rig.host.analytics.impressions[0].record;
    // The SDK reports millionths of the currency unit: 2500 / 1,000,000 = 0.0025 USD.
    EXPECT_EQ(got, (AdRevenueRecord{"admob_sdk", "", "", "APPOPEN", 0.0025, "USD", "AdMob"}));
}

TEST(OpenAppAdAdmob, ASecondOneGoesAway) {
    AppOpenRig rig(false);
    OpenAppAdAdmob& second = rig.world.Spawn("Another").AddComponent<OpenAppAdAdmob>();
    rig.Frames(1);
    EXPECT_EQ(OpenAppAdAdmob::Ins(), rig.ad);
    EXPECT_NE(OpenAppAdAdmob::Ins(), &second);
}

} // namespace
