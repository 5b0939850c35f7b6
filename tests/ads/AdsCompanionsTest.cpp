/*
 * Tests two helpers around the adverts: the countdown that forces an interstitial after a stretch
 * without one, and the button watcher that reports whether a rewarded advert is ready. Time is
 * moved by stepping a test world, so each check sits just before or just after the moment
 * something is due. The countdown is reached through its static instance, which the rig has to set
 * up first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ads/CheckReadyRewardBtn.h"
#include "ads/FrontRig.h"
#include "engine/Time.h"
#include "support/RecordingServices.h"

namespace {

using namespace adstest;

// The break countdown's notifications are static: each test's listeners go with it.
struct BreakListeners {
    std::vector<float> noticesAt; // the countdown's timer when the notice came
    std::vector<int> noticeSeconds;
    int starts = 0;
    engine::ui::ListenerId coming, start;
    BreakListeners() {
        coming = BreakAdsInterstitial::OnBreakAdsFAComing.AddListener([this](int seconds) {
            noticeSeconds.push_back(seconds);
            // Reads the timer inside the notice itself, since by the end of the step it would have
            // moved on.
            noticesAt.push_back(BreakAdsInterstitial::Ins()->timer);
        });
        start = BreakAdsInterstitial::OnStartCountdown.AddListener([this] { ++starts; });
    }
    // The listeners hold a pointer to this struct, so leaving them in the static events would have
    // later tests call into a dead object.
    ~BreakListeners() {
        BreakAdsInterstitial::OnBreakAdsFAComing.RemoveListener(coming);
        BreakAdsInterstitial::OnStartCountdown.RemoveListener(start);
    }
};

StructAdsConfig BreakConfig(bool use) {
    StructAdsConfig config = Placements({});
    // Notice of 5 seconds within a countdown of 20, so the notice is due at 20 - 5 = 15 seconds.
    config.breakAd = {use, 5, 20};
    return config;
}

TEST(BreakAdsInterstitial, AfterAStretchWithNoFullScreenAdvertAnInterstitialIsForcedAndShowingOneStartsOver) {
    BreakListeners heard;
    FrontRig rig;
    rig.Start(Mediation(0), BreakConfig(true));
    rig.mediation.Loaded(AdFormat::Interstitial);
    rig.Drain();
    BreakAdsInterstitial& breaks = *BreakAdsInterstitial::Ins();
    breaks.WaitToShow();
    EXPECT_EQ(heard.starts, 1);
    // The steps add up to 14.9, 15.1, 19.9 and 20.1 seconds, which brackets the notice at 15 and
    // the advert at 20.
    rig.world.StepSeconds(14.9f);
    EXPECT_TRUE(heard.noticesAt.empty());
    rig.world.StepSeconds(0.2f);
    ASSERT_EQ(heard.noticeSeconds, (std::vector<int>{5})) << "five seconds of notice";
    EXPECT_NEAR(heard.noticesAt[0], 15.f, 0.02f);
    rig.world.StepSeconds(4.8f);
    EXPECT_EQ(rig.Shows(AdFormat::Interstitial), 0);
    rig.world.StepSeconds(0.2f);
    EXPECT_EQ(rig.Shows(AdFormat::Interstitial), 1) << "no placement, no interval: the break advert shows";
    EXPECT_EQ(rig.front->LastInterstitialPos(), "ombra_break_ads");
    // One start came from WaitToShow, the second from the advert.
    EXPECT_EQ(heard.starts, 2) << "the advert that showed started the countdown over";
    EXPECT_TRUE(breaks.isCounting());

    // With none ready the countdown ends and waits for the next full-screen advert.
    rig.world.StepSeconds(20.1f);
    // A single load was reported and the first show used it, so this countdown ends with nothing
    // to show.
    EXPECT_EQ(rig.Shows(AdFormat::Interstitial), 1);
    EXPECT_FALSE(breaks.isCounting());
}

TEST(BreakAdsInterstitial, CountsRealTimeAndNothingWithoutTheConfigurationsSwitches) {
    {
        FrontRig rig;
        rig.Start(Mediation(0), BreakConfig(true));
        BreakAdsInterstitial::Ins()->WaitToShow();
        // Three seconds at this scale are far below a microsecond of game time, so a timer on
        // scaled time would stay near zero.
        engine::Time::SetTimeScale(0.0000001f);
        rig.world.StepSeconds(3.f);
        // The scale is global, so it goes back to normal before the checks and the later tests.
        engine::Time::SetTimeScale(1.f);
        EXPECT_NEAR(BreakAdsInterstitial::Ins()->timer, 3.f, 0.02f) << "a paused ride does not hold it back";
    }
    // Two ways to be off: the break switch itself, and the interstitial switch with the break
    // switch left on.
    for (StructAdsConfig config : {BreakConfig(false), [] {
                                       StructAdsConfig off = BreakConfig(true);
                                       off.isEnableInterstitial = false;
                                       return off;
                                   }()}) {
        FrontRig rig;
        rig.Start(Mediation(0), config);
        BreakAdsInterstitial::Ins()->WaitToShow();
        EXPECT_FALSE(BreakAdsInterstitial::Ins()->isCounting());
    }
}

TEST(BreakAdsInterstitial, PausingAndResumingTellHowLongIsLeftOnceTheNoticeIsGiven) {
    FrontRig rig;
    rig.Start(Mediation(0), BreakConfig(true));
    BreakAdsInterstitial& breaks = *BreakAdsInterstitial::Ins();
    std::vector<std::pair<bool, float>> resumed;
    auto id = BreakAdsInterstitial::OnResume.AddListener([&](bool given, float left) { resumed.emplace_back(given, left); });
    breaks.WaitToShow();
    // Two seconds count, the thirty paused ones do not, and fourteen more make 16. That is past
    // the notice at 15, with 20 - 16 = 4 seconds left.
    rig.world.StepSeconds(2.f);
    breaks.SetIsPause(true);
    rig.world.StepSeconds(30.f);
    breaks.SetIsPause(false);
    rig.world.StepSeconds(14.f);
    breaks.SetIsPause(true);
    breaks.SetIsPause(false);
    // Removed before the assertions, because a failed ASSERT leaves the test while the listener
    // still refers to a local vector.
    BreakAdsInterstitial::OnResume.RemoveListener(id);
    ASSERT_EQ(resumed.size(), 2u);
    EXPECT_FALSE(resumed[0].first);
    // Before the notice the time left is reported as 0, not as the 18 seconds that remain.
    EXPECT_FLOAT_EQ(resumed[0].second, 0.f);
    EXPECT_TRUE(resumed[1].first);
    EXPECT_NEAR(resumed[1].second, 4.f, 0.05f);
}

TEST(CheckReadyRewardBtn, FollowsTheRewardedAdvertsReadinessEveryHalfSecondWhileActive) {
    testsupport::RecordingAdverts adverts;
    engine::testing::World world;
    engine::GameObject& button = world.Spawn("X3Reward");
    // Kept inactive until the listeners are attached, because the first report comes on activation
    // and would otherwise be missed.
    button.SetActive(false);
    auto& check = button.AddComponent<CheckReadyRewardBtn>();
    std::vector<char> heard;
    check.onReadyAds.AddListener([&] { heard.push_back('R'); });
    check.onNotReadyAds.AddListener([&] { heard.push_back('N'); });
    button.SetActive(true);
    EXPECT_EQ(heard, (std::vector<char>{'N'}));
    adverts.rewardedReady = true;
    // Stops at 0.45 seconds, short of the first repeat; the next step reaches 0.55 and passes it.
    world.StepSeconds(0.45f);
    EXPECT_EQ(heard.size(), 1u) << "checked every half second";
    world.StepSeconds(0.1f);
    EXPECT_EQ(heard, (std::vector<char>{'N', 'R'}));
    adverts.rewardedReady = false;
    world.StepSeconds(0.6f);
    EXPECT_EQ(heard, (std::vector<char>{'N', 'R', 'N'}));
    button.SetActive(false);
    adverts.rewardedReady = true;
    // Long enough for several half-second checks, had the button been active.
    world.StepSeconds(2.f);
    EXPECT_EQ(heard.size(), 3u) << "an inactive button watches nothing";
    button.SetActive(true);
    // Activation checks at once, as it did the first time, without waiting half a second.
    EXPECT_EQ(heard, (std::vector<char>{'N', 'R', 'N', 'R'}));
}

} // namespace
