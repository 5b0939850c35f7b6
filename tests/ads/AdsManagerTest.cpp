/*
 * Tests the advert front: which requests show an advert, when continuations and rewards run, and
 * how configuration and mediation type are chosen. Each test drives a rig whose mediation is
 * played by hand: the test reports an advert as loaded, displayed or hidden, then drains the
 * callbacks so the front takes the notice in. Clocks and stored counts are often set directly
 * instead of being played through. Results are read from the recorded calls, events and
 * preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/FrontRig.h"
#include "ads/RemoteConfig.h"
#include "common/ServiceFronts.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "support/RecordingServices.h"

namespace {

using namespace adstest;

// Matches whole lines, event name and placement together, so the same event at another placement
// is not counted.
int Count(const std::vector<std::string>& events, const std::string& line) {
    int n = 0;
    for (const std::string& e : events) n += e == line;
    return n;
}

TEST(AdsManager, InstallsItselfAsTheGamesAdvertFrontAndLeavesWithItsObject) {
    {
        FrontRig rig;
        EXPECT_EQ(&game::ServiceFronts::Adverts(), static_cast<game::IAdvertFront*>(rig.front));
        EXPECT_EQ(AdsManager::Ins(), rig.front);
    }
    // Checked after the inner scope has destroyed the rig, and the front with it.
    EXPECT_EQ(AdsManager::Ins(), nullptr);
    EXPECT_FALSE(game::ServiceFronts::Adverts().IsRewardedReady()) << "the no-fill front is back";
}

TEST(AdsManager, AnInterstitialAtAPlacementMissingFromTheConfigurationRunsItsContinuationAndShowsNothing) {
    FrontRig rig;
    // The interval of 0 leaves the placement table as the reason for a refusal.
    rig.Start(Mediation(0), Placements({{"home_play", true, 0.f}}));
    rig.mediation.Loaded(AdFormat::Interstitial);
    rig.Drain();
    int done = 0;
    rig.front->ShowInterstitial("garage_next", [&] { ++done; });
    EXPECT_EQ(done, 1) << "before the call returns";
    EXPECT_EQ(rig.Shows(AdFormat::Interstitial), 0);
    EXPECT_EQ(Count(rig.analytics.events, "ombra_fa_show_ready garage_next"), 0);
    // The configured placement does show, and says so.
    rig.front->ShowInterstitial("home_play", [&] { ++done; });
    // The continuation has run although no close was reported, so the game does not wait for the
    // advert here.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(rig.Shows(AdFormat::Interstitial), 1);
    EXPECT_EQ(Count(rig.analytics.events, "ombra_fa_show_ready home_play"), 1);
    EXPECT_EQ(rig.front->LastInterstitialPos(), "home_play");
}

TEST(AdsManager, TwoRequestsTenSecondsApartAgainstAThirtySecondIntervalShowOnce) {
    FrontRig rig;
    rig.Start(Mediation(0), Placements({{"gameplay_game_finish", true, 30.f}}));
    rig.mediation.Loaded(AdFormat::Interstitial);
    rig.Drain();
    // Far enough into play for the first request to get past the 30-second interval.
    rig.front->playTime = 40.f;
    int done = 0;
    rig.front->ShowInterstitial("gameplay_game_finish", [&] { ++done; });
    ASSERT_EQ(rig.Shows(AdFormat::Interstitial), 1);
    rig.mediation.Hidden(AdFormat::Interstitial); // closed at once: the interval counts from here
    // Another advert is ready again, so the refusal below comes from the interval and not from a
    // lack of adverts.
    rig.mediation.Loaded(AdFormat::Interstitial);
    rig.Drain();
    EXPECT_FLOAT_EQ(rig.front->lastTime, rig.front->playTime);

    rig.front->playTime = rig.front->lastTime + 10.f;
    rig.front->ShowInterstitial("gameplay_game_finish", [&] { ++done; });
    EXPECT_EQ(done, 2) << "the second request still continues";
    EXPECT_EQ(rig.Shows(AdFormat::Interstitial), 1) << "but shows nothing";

    // Exactly 30 seconds is enough: the limit itself counts as passed.
    rig.front->playTime = rig.front->lastTime + 30.f;
    rig.front->ShowInterstitial("gameplay_game_finish", {});
    EXPECT_EQ(rig.Shows(AdFormat::Interstitial), 2) << "once the interval has passed";
}

TEST(AdsManager, TheIntervalShrinksWithEachInterstitialShownDownToTheFloor) {
    FrontRig rig;
    StructAdsConfig config = Placements({{"home_play", true, 60.f}});
    config.minTimeInterstitialShow = 30.f;
    config.decreaseInterTPI = 5.f;
    rig.Start(Mediation(0), config);
    struct Case {
        int shown;
        float interval;
    };
    // Each advert shown takes 5 seconds off 60: 4 shown give 40 and 6 give 30. Ten would give 10,
    // but the floor holds it at 30.
    for (Case c : {Case{0, 60.f}, Case{4, 40.f}, Case{6, 30.f}, Case{10, 30.f}}) {
        // The shown count is read from the stored preferences, so writing it there replaces
        // showing that many adverts.
        engine::PlayerPrefs::SetInt(AdsManager::kInterstitialCountKey, c.shown);
        rig.front->lastTime = 100.f;
        // Half a second short of the interval must refuse, and the exact interval must allow.
        rig.front->playTime = 100.f + c.interval - 0.5f;
        EXPECT_FALSE(rig.front->IsCanShowInterstitial("home_play")) << c.shown << " shown";
        rig.front->playTime = 100.f + c.interval;
        EXPECT_TRUE(rig.front->IsCanShowInterstitial("home_play")) << c.shown << " shown";
    }
}

TEST(AdsManager, TheBreakPlacementSkipsThePlacementTableAndTheIntervalButNotTheMasterSwitch) {
    struct Case {
        const char* pos;
        bool master;
        bool listed;
        bool intervalPassed;
        bool shows;
    };
    // The first break row shows although it is unlisted and early, and the second fails on the
    // master switch alone. Three of the home_play rows each break one condition, and the remaining
    // one meets them all.
    const Case cases[] = {
        {"ombra_break_ads", true, false, false, true}, {"ombra_break_ads", false, false, true, false},
        {"home_play", true, false, true, false}, // not in the table
        {"home_play", true, true, false, false}, // too soon
        {"home_play", true, true, true, true},         {"home_play", false, true, true, false},
    };
    for (const Case& c : cases) {
        FrontRig rig;
        StructAdsConfig config = Placements({});
        config.isEnableInterstitial = c.master;
        if (c.listed) config.interstitial.push_back({"home_play", true, 60.f});
        rig.Start(Mediation(0), config);
        rig.mediation.Loaded(AdFormat::Interstitial);
        rig.Drain();
        rig.front->lastTime = 10.f;
        // With the last advert at 10, these give 70 or 10 seconds against the listed interval of
        // 60.
        rig.front->playTime = c.intervalPassed ? 80.f : 20.f;
        const std::string what = std::string(c.pos) + (c.master ? " on" : " off") + (c.listed ? " listed" : "") +
                                 (c.intervalPassed ? " due" : " early");
        EXPECT_EQ(rig.front->IsCanShowInterstitial(c.pos), c.shows) << what;
        int done = 0;
        rig.front->ShowInterstitial(c.pos, [&] { ++done; });
        // Expected in every row, shown or refused, because the caller's flow hangs on the
        // continuation.
        EXPECT_EQ(done, 1) << what;
        EXPECT_EQ(rig.Shows(AdFormat::Interstitial), c.shows ? 1 : 0) << what;
    }
}

TEST(AdsManager, AShowRequestWithNoAdvertReadySaysSoAndShowsNothing) {
    FrontRig rig;
    rig.Start(Mediation(0), Placements({{"home_play", true, 0.f}}));
    rig.front->ShowInterstitial("home_play", {});
    rig.front->ShowRewardVideo("x3_finish", [] {});
    // The ready event means that the request passed the checks, not that an advert is loaded; the
    // notready event follows when there is none.
    EXPECT_EQ(rig.analytics.events,
              (std::vector<std::string>{"ombra_fa_show_ready home_play", "ombra_fa_show_notready home_play",
                                        "ombra_rw_show_ready x3_finish", "ombra_rw_show_notready x3_finish"}));
    EXPECT_EQ(rig.Shows(AdFormat::Interstitial), 0);
}

TEST(AdsManager, ARewardedAdvertClosedEarlyNeverRewardsAndTheNextRequestReplacesTheStaleAction) {
    FrontRig rig;
    rig.Start(Mediation(0), Placements({}));
    rig.mediation.Loaded(AdFormat::Rewarded);
    rig.Drain();
    int stale = 0, fresh = 0;
    rig.front->ShowRewardVideo("x3_finish", [&] { ++stale; });
    rig.mediation.Displayed(AdFormat::Rewarded);
    rig.mediation.Hidden(AdFormat::Rewarded); // closed before the end: no reward notice
    rig.Drain();
    // Half a second of frames gives a late payment the chance to turn up before the check.
    rig.Frames(30);
    EXPECT_EQ(stale, 0);

    rig.mediation.Loaded(AdFormat::Rewarded);
    rig.Drain();
    // This request puts its own action in place of the one left over from the advert that was
    // closed early.
    rig.front->ShowRewardVideo("gameplay_continue", [&] { ++fresh; });
    EXPECT_EQ(rig.front->LastRewardedPos(), "gameplay_continue");
    rig.mediation.Reward();
    EXPECT_EQ(fresh, 0) << "the reward is paid on a later frame, not in the SDK's notice";
    rig.Frames(1);
    EXPECT_EQ(fresh, 1);
    rig.mediation.Hidden(AdFormat::Rewarded);
    rig.Drain();
    // The close arrives after the reward and must not pay a second time.
    rig.Frames(30);
    EXPECT_EQ(fresh, 1) << "once";
    EXPECT_EQ(stale, 0) << "the action of the advert closed early is gone";
}

TEST(AdsManager, TypeMediationThreeTurnsAllAdvertsOff) {
    FrontRig rig;
    StructAdsConfig config = Placements({{"home_play", true, 0.f}});
    config.isEnableNative = true;
    NetworkInfor net = Mediation(3);
    // Native adverts are switched on here and in the configuration, so the lack of requests below
    // is due to the mediation type.
    net.nativeInforsIns = {true, 30.f, "hi", "me", "all"};
    rig.Start(net, config);
    EXPECT_EQ(rig.front->adsCoreIns, nullptr);
    EXPECT_TRUE(rig.mediation.calls.empty()) << "no SDK is started";
    int done = 0, rewarded = 0;
    rig.front->ShowInterstitial("home_play", [&] { ++done; });
    rig.front->ShowRewardVideo("x3_finish", [&] { ++rewarded; });
    rig.Frames(10);
    // The interstitial's continuation still runs so the game can go on, while a reward that was
    // not earned is withheld.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_FALSE(rig.front->IsRewardedReady());
    EXPECT_FALSE(rig.front->IsOpenAppReady());
    EXPECT_TRUE(rig.direct.requests.empty()) << "no native advert is loaded for nothing";
    EXPECT_TRUE(rig.analytics.events.empty());
}

TEST(AdsManager, TheFirstReturnToTheForegroundNeverShowsAnAppOpenAdvert) {
    FrontRig rig;
    StructAdsConfig config = Placements({});
    config.openApp.isShowWhenResume = true;
    rig.Start(Mediation(0), config);
    // An advert is ready from the start, so the first return shows nothing by rule and not for
    // want of one.
    rig.mediation.Loaded(AdFormat::AppOpen);
    rig.Drain();
    rig.world.engine.SendApplicationPause(true);
    rig.world.engine.SendApplicationPause(false);
    EXPECT_EQ(rig.Shows(AdFormat::AppOpen), 0);
    // The first return uses up the exemption even though nothing was shown, which lets the second
    // one show.
    EXPECT_FALSE(rig.front->firstTimeOpenApp);
    rig.world.engine.SendApplicationPause(true);
    EXPECT_EQ(rig.Shows(AdFormat::AppOpen), 0) << "going to the background shows nothing";
    rig.world.engine.SendApplicationPause(false);
    EXPECT_EQ(rig.Shows(AdFormat::AppOpen), 1);
}

TEST(AdsManager, TenQueuedCallbacksTakeTenFrames) {
    FrontRig rig;
    // Type 3 starts no SDK, so the queue holds just what this test adds.
    rig.Start(Mediation(3), Placements({}));
    std::vector<int> ranAt;
    int frame = 0;
    rig.front->AdsEnqueueCallback({}); // an empty action is no action
    // The frame number is captured by reference, so each action records the frame it runs in, not
    // the one it was queued in.
    for (int i = 0; i < 10; ++i) rig.front->AdsEnqueueCallback([&] { ranAt.push_back(frame); });
    EXPECT_EQ(rig.front->queuedCallbacks(), 10u);
    // Two frames more than there are actions, to show that none runs twice.
    for (frame = 1; frame <= 12; ++frame) rig.world.Step();
    EXPECT_EQ(ranAt, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(AdsManager, ConfigurationTextsThatAreNotJsonGiveTheDefaultRecords) {
    FrontRig rig;
    // Loads a value that differs from the default first, so that falling back to the default can
    // be seen.
    AdsManager::InitAdsConfig(R"({"isEnableInterstitial": true, "minTimeInterstitialShow": 45})");
    EXPECT_TRUE(rig.front->adsConfig.isEnableInterstitial);
    // The last two are valid JSON whose top level is not an object; they are treated like broken
    // text.
    for (const char* text : {"{not json", "", "[1, 2]", "\"ads\""}) {
        AdsManager::InitAdsConfig(text);
        EXPECT_FALSE(rig.front->adsConfig.isEnableInterstitial) << text;
        EXPECT_TRUE(rig.front->adsConfig.interstitial.empty()) << text;
        AdsManager::InitDataNetwork(text);
        EXPECT_EQ(rig.front->netInfor.typeMediation, 0) << text;
    }
}

TEST(AdsManager, TheAdvertsStartOnceAStart) {
    FrontRig rig;
    rig.Start(Mediation(0), Placements({}));
    // The rig has already started the adverts, so this second start must not initialise the SDK
    // again.
    AdsManager::InitMediation();
    EXPECT_EQ(rig.mediation.Count("init", AdFormat::Interstitial), 1);
}

TEST(AdsManager, WithoutARemoteConfigurationTheStoredCopyComesBeforeTheBuiltInText) {
    {
        FrontRig rig;
        rig.configs.adsConfigsAndroid = R"({"isEnableInterstitial": true, "minTimeInterstitialShow": 45})";
        rig.configs.dataNetworkAndroid = R"({"typeMediation": 1})";
        AdsManager::InitFromStoredConfiguration();
        // Nothing was stored, so the built-in text supplies both the 45 seconds and mediation type
        // 1.
        EXPECT_FLOAT_EQ(rig.front->adsConfig.minTimeInterstitialShow, 45.f);
        EXPECT_EQ(rig.front->adsCoreIns, rig.front->MaxVsAdmobFloorIns);
    }
    FrontRig rig;
    rig.configs.adsConfigsAndroid = R"({"isEnableInterstitial": true, "minTimeInterstitialShow": 45})";
    engine::PlayerPrefs::SetString("ads_config", R"({"isEnableInterstitial": true, "minTimeInterstitialShow": 20})");
    engine::PlayerPrefs::SetString("dataNetwork", R"({"typeMediation": 2})");
    AdsManager::InitFromStoredConfiguration();
    // The stored 20 wins over the built-in 45, and the stored type 2 selects a different core.
    EXPECT_FLOAT_EQ(rig.front->adsConfig.minTimeInterstitialShow, 20.f);
    EXPECT_EQ(rig.front->adsCoreIns, rig.front->MaxVsAdmobFloorVsCollapIns);
}

TEST(AdsManager, WithARemoteConfigurationTheAdvertsStartOnceItIsFinal) {
    FrontRig rig;
    // With this component present, StartWhenConfigured holds the start back instead of going on at
    // once.
    auto& config = rig.world.Spawn("RemoteConfig").AddComponent<RemoteConfig>();
    AdsManager::StartWhenConfigured();
    EXPECT_FALSE(rig.front->isMediationStarted()) << "not before the configuration is final";
    // Both texts have to be in place before CompleteFetch, which starts the adverts within the
    // call.
    config.data_network = R"({"typeMediation": 1})";
    config.ads_config = R"({"isEnableInterstitial": true, "minTimeInterstitialShow": 33})";
    config.CompleteFetch();
    EXPECT_TRUE(rig.front->isMediationStarted());
    EXPECT_EQ(rig.front->adsCoreIns, rig.front->MaxVsAdmobFloorIns);
    EXPECT_FLOAT_EQ(rig.front->adsConfig.minTimeInterstitialShow, 33.f);
}

TEST(AdsManager, PlayTimeCountsRealSecondsPausedRideOrNot) {
    FrontRig rig;
    rig.Frames(60);
    EXPECT_NEAR(rig.front->playTime, 1.f, 0.51f);
    // Comparing against this reading leaves out whatever start-up added, so the 120 frames can be
    // held to 2 seconds within a hundredth.
    const float before = rig.front->playTime;
    engine::Time::SetTimeScale(0.0000001f);
    rig.Frames(120);
    engine::Time::SetTimeScale(1.f);
    EXPECT_NEAR(rig.front->playTime - before, 2.f, 0.01f);
}

TEST(AdsManager, ShownAdvertsAreCountedInTheStoreWhenTheyReportTheirRevenue) {
    FrontRig rig;
    rig.Start(Mediation(0), Placements({{"home_play", true, 0.f}}));
    rig.mediation.Loaded(AdFormat::Interstitial);
    rig.mediation.Loaded(AdFormat::Rewarded);
    rig.Drain();
    rig.front->ShowInterstitial("home_play", {});
    rig.mediation.RevenuePaid(AdFormat::Interstitial, 8.0);
    rig.front->ShowRewardVideo("x3_finish", {});
    rig.mediation.RevenuePaid(AdFormat::Rewarded, 12.0);
    // The revenue notices are handled once the queue is drained, so the counts are read after
    // this.
    rig.Drain();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsManager::kInterstitialCountKey), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsManager::kRewardCountKey), 1);
    ASSERT_EQ(rig.analytics.impressions.size(), 2u);
    EXPECT_EQ(rig.analytics.impressions[0].adsPos, "home_play");
    EXPECT_EQ(rig.analytics.impressions[1].adsPos, "x3_finish");
    // One and not two, since rewarded adverts are counted apart from the interstitial before it.
    EXPECT_EQ(rig.analytics.impressions[1].adsCount, 1);
}

TEST(AdsManager, TheFirstStartAfterAnUpdateIsReportedOnceAnalyticsIsReady) {
    struct Case {
        const char* stored;
        bool reported;
    };
    for (Case c : {Case{"0.0.9", true}, Case{nullptr, false}}) {
        // Starts out not ready, so the report has to wait until the sink is attached below.
        testsupport::RecordingAnalytics analytics(false);
        FrontRig rig;
        // With nothing stored there is no earlier version to have updated from, and no report is
        // expected.
        if (c.stored) engine::PlayerPrefs::SetString(AdsManager::kLastVersionKey, c.stored);
        rig.Frames(5);
        EXPECT_EQ(analytics.Count("ombra_update"), 0) << "analytics is not ready yet";
        // The stored version is already overwritten while the report still waits, so the old one
        // has to be remembered elsewhere for last_version.
        EXPECT_EQ(engine::PlayerPrefs::GetString(AdsManager::kLastVersionKey), engine::Application::version());
        game::ServiceFronts::Analytics().AttachSink(&analytics);
        rig.Frames(5);
        EXPECT_EQ(analytics.Count("ombra_update"), c.reported ? 1 : 0);
        if (!c.reported) continue;
        EXPECT_EQ(analytics.Parameter("ombra_update", "version"), engine::Application::version());
        EXPECT_EQ(analytics.Parameter("ombra_update", "last_version"), "0.0.9");
    }
}

TEST(AdsManager, BannersFollowTheConfigurationsSwitch) {
    for (bool used : {false, true}) {
        FrontRig rig;
        StructAdsConfig config = Placements({});
        config.banner.isShow = used;
        rig.Start(Mediation(0), config);
        rig.front->ShowBanner();
        rig.front->HideBanner();
        // With the switch off, neither the show nor the hide call reaches the mediation.
        EXPECT_EQ(rig.mediation.Count("show banner", AdFormat::Banner), used ? 1 : 0);
        EXPECT_EQ(rig.mediation.Count("hide banner", AdFormat::Banner), used ? 1 : 0);
    }
}

} // namespace
