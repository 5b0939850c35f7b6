/*
 * Checks how the mediation core loads, retries, shows and logs adverts, using a rig with fake SDKs
 * and a fake host. A test sets the configuration, calls Start, raises SDK notices such as Loaded
 * or Hidden, and then counts the calls the core made. Notices go into the host's queue, so
 * RunQueue must follow before their effect can be seen; the reward is the exception and acts at
 * once. Frames and Seconds move time on for the retry waits and the app-open block.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ads/CoreRig.h"
#include "ads/Level1AdMediation.h"
#include "ads/Level3AdMediation.h"
#include "engine/Time.h"

namespace {

using namespace adstest;

TEST(RetryDelay, DoublesFromTwoSecondsAndStaysAtSixtyFour) {
    // The wait is two to the power of the attempt, capped at 64: attempt 3 gives 8, attempt 6
    // gives 64, and attempt 7 would give 128 but stays at 64.
    const float want[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt) EXPECT_FLOAT_EQ(AdsCore::RetryDelay(attempt), want[attempt - 1]);
}

// Each f in the script yields one entry in waits and an s yields none, so "ffsff" goes with four
// waits: 2 and 4 before the fill, then 2 and 4 again.
struct RetryCase {
    const char* name;
    AdFormat format;
    const char* call;         // the call that starts a load of the format
    std::string script;       // f: the load fails, s: it fills
    std::vector<float> waits; // seconds from each failure to the next load
};

// Failed loads of the mediation formats are tried again after growing waits; a fill
// starts the interstitial, rewarded and app-open waits over, never the banner's.
TEST(MediationCore, RetriesFailedLoadsAfterGrowingWaits) {
    for (const RetryCase& c : {
             RetryCase{"interstitial", AdFormat::Interstitial, "load", "fffffff", {2, 4, 8, 16, 32, 64, 64}},
             RetryCase{"rewarded", AdFormat::Rewarded, "load", "fffffff", {2, 4, 8, 16, 32, 64, 64}},
             RetryCase{"app-open", AdFormat::AppOpen, "load", "fffffff", {2, 4, 8, 16, 32, 64, 64}},
             RetryCase{"a fill starts the interstitial over", AdFormat::Interstitial, "load", "ffsff", {2, 4, 2, 4}},
             RetryCase{"a fill starts the app-open over", AdFormat::AppOpen, "load", "fsf", {2, 2}},
             RetryCase{"the banner's waits only grow", AdFormat::Banner, "create banner", "ffsf", {2, 4, 8}},
         }) {
        // A new rig for each case, so that neither call counts nor failure counts carry over.
        CoreRig<Level1AdMediation> rig;
        // Needed for the banner case, since no banner is created while banners are off; the other
        // formats run with it on as well.
        rig.host.config.banner.isShow = true;
        rig.Start(Network());
        ASSERT_EQ(rig.mediation.Count(c.call, c.format), 1) << c.name << ": the first load comes with the start";
        std::vector<float> waits;
        for (char step : c.script) {
            if (step == 's') {
                rig.mediation.Loaded(c.format);
                // The fill has to be handled before the advert is reported as hidden.
                rig.host.RunQueue();
                // A full-screen fill is shown and closed, which asks for the next one; a
                // banner simply stays until a later load of it fails.
                if (c.format != AdFormat::Banner) rig.mediation.Hidden(c.format);
                rig.host.RunQueue();
                continue;
            }
            // Taken before the failure is reported, so a reload made at once would count as a wait
            // of zero frames and not be overlooked.
            int before = rig.mediation.Count(c.call, c.format);
            rig.mediation.LoadFailed(c.format);
            rig.host.RunQueue();
            int frames = 0;
            // The limit of 6000 frames is 100 s, longer than the longest wait of 64 s. It ends the
            // loop when no reload comes, and the wait then fails the comparison.
            while (rig.mediation.Count(c.call, c.format) == before && frames < 100 * 60) {
                rig.Frames(1);
                ++frames;
            }
            // Frames are turned into seconds at 60 a second: 120 frames are a wait of 2 s.
            waits.push_back(static_cast<float>(frames) / 60.f);
        }
        // Both vectors are indexed together below, so their sizes must agree first.
        ASSERT_EQ(waits.size(), c.waits.size()) << c.name;
        // Waits are measured in whole frames, so two frames, about 0.033 s, are allowed either
        // way.
        for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], c.waits[i], 2.f / 60.f) << c.name << " wait " << i;
    }
}

// The before step runs on a started rig whose app-open advert has already loaded; appOpenShown
// says whether a return to the foreground may then show it.
struct BlockCase {
    const char* name;
    std::function<void(CoreRig<Level1AdMediation>&)> before; // what happened before the return
    bool appOpenShown;
};

// Takes one interstitial from fill to close. The queue runs before ShowForceAds so that the core
// knows of the fill, and again at the end so that it handles the showing and the closing in that
// order.
void ShowAndCloseInterstitial(CoreRig<Level1AdMediation>& rig) {
    rig.mediation.Loaded(AdFormat::Interstitial);
    rig.host.RunQueue();
    rig.core->ShowForceAds();
    rig.mediation.Displayed(AdFormat::Interstitial);
    rig.mediation.Hidden(AdFormat::Interstitial);
    rig.host.RunQueue();
}

// The return to the foreground that follows a full-screen advert never shows an
// app-open advert: the block lasts until 4 s of game time after the advert closed.
TEST(MediationCore, AppOpenAdvertsKeepClearOfOtherFullScreenAdverts) {
    for (const BlockCase& c : {
             BlockCase{"nothing shown before", [](auto&) {}, true},
             BlockCase{"an interstitial closed 2 s ago", [](auto& rig) { ShowAndCloseInterstitial(rig), rig.Seconds(2.f); },
                       false},
             BlockCase{"an interstitial closed 3.9 s ago", [](auto& rig) { ShowAndCloseInterstitial(rig), rig.Seconds(3.9f); },
                       false},
             BlockCase{"an interstitial closed 4.1 s ago", [](auto& rig) { ShowAndCloseInterstitial(rig), rig.Seconds(4.1f); },
                       true},
             BlockCase{"an interstitial still up after 10 s",
                       [](auto& rig) {
                           // Hidden is never reported here, so the advert still counts as up,
                           // although 10 s is more than the 4 s block.
                           rig.mediation.Loaded(AdFormat::Interstitial);
                           rig.host.RunQueue();
                           rig.core->ShowForceAds();
                           rig.Seconds(10.f);
                       },
                       false},
             BlockCase{"a rewarded advert closed 1 s ago",
                       [](auto& rig) {
                           rig.mediation.Loaded(AdFormat::Rewarded);
                           rig.host.RunQueue();
                           rig.core->ShowRewarded();
                           // The advert closes without a reward notice; closing alone is enough to
                           // start the block.
                           rig.mediation.Hidden(AdFormat::Rewarded);
                           rig.host.RunQueue();
                           rig.Seconds(1.f);
                       },
                       false},
             BlockCase{"10 real seconds of a paused game after a close",
                       [](auto& rig) {
                           ShowAndCloseInterstitial(rig);
                           // At this scale 10 real seconds are only 0.000001 s of game time, so
                           // the 4 s block has hardly begun to run down.
                           engine::Time::SetTimeScale(0.0000001f);
                           rig.Seconds(10.f);
                       },
                       false},
             BlockCase{"the direct app-open advert just shown",
                       [](auto& rig) { rig.AddOpenAppAdmob().isOpenAdsJustOpened = true; }, false},
         }) {
        CoreRig<Level1AdMediation> rig;
        rig.Start(Network());
        // The app-open advert is filled beforehand, so a show that does not happen is due to the
        // block and not to an empty slot.
        rig.mediation.Loaded(AdFormat::AppOpen);
        rig.host.RunQueue();
        c.before(rig);
        rig.core->ShowOpenApp();
        EXPECT_EQ(rig.mediation.Count("show", AdFormat::AppOpen), c.appOpenShown ? 1 : 0) << c.name;
        // The time scale is global and the paused case leaves it near zero, so it is put back
        // before the next case.
        engine::Time::SetTimeScale(1.f);
    }
}

TEST(MediationCore, TheDirectAppOpenAdvertStandsInWhenThePlayerCameFromItsNetwork) {
    CoreRig<Level1AdMediation> rig;
    rig.host.config.openApp.isUseAllAdmob = true;
    OpenAppAdAdmob& direct = rig.AddOpenAppAdmob();
    rig.Start(Network());
    rig.Frames(1); // the direct app-open advert starts with its scene
    rig.direct.initListener->OnInitializationComplete();
    rig.host.RunQueue();
    // Answers the request the direct app-open advert made once its SDK was initialised.
    rig.direct.Fill(rig.direct.Latest(AdFormat::AppOpen));
    rig.host.RunQueue();
    ASSERT_TRUE(direct.IsAdAvailable());
    // Now both app-open adverts are loaded, so the counts below show which one the core prefers.
    rig.mediation.Loaded(AdFormat::AppOpen);
    rig.host.RunQueue();
    rig.core->ShowOpenApp();
    EXPECT_EQ(rig.direct.shown.size(), 1u);
    EXPECT_EQ(rig.mediation.Count("show", AdFormat::AppOpen), 0);
}

TEST(MediationCore, AfterAnAdvertTheMediationAppOpenFollowsWhenConfigured) {
    CoreRig<Level1AdMediation> rig;
    rig.host.config.openApp.isShowAfterFullScreenAds = true;
    rig.Start(Network());
    ShowAndCloseInterstitial(rig);
    // ShowOpenApp is not called in this test: handling the interstitial's close is what asks for
    // the app-open advert.
    EXPECT_EQ(rig.mediation.Count("show", AdFormat::AppOpen), 1);
}

// Each notice of a full-screen advert is logged with the placement it was asked for.
TEST(MediationCore, LogsEveryStepOfAnAdvertWithItsPlacement) {
    CoreRig<Level1AdMediation> rig;
    rig.Start(Network());
    rig.host.playTime = 75.5f;
    // This placement reappears at the end of both interstitial events below.
    rig.host.lastInterstitialPos = "home_play";
    ShowAndCloseInterstitial(rig);
    rig.mediation.Loaded(AdFormat::Rewarded);
    rig.host.RunQueue();
    rig.core->ShowRewarded();
    // The rewarded advert fails at display, after it was loaded and asked for, so its event is the
    // failed one with its own placement.
    rig.mediation.listener->OnAdDisplayFailed(AdFormat::Rewarded, "unit", {}, FakeMediationSdk::Info(AdFormat::Rewarded, 5));
    rig.host.RunQueue();
    EXPECT_EQ(rig.host.analytics.events,
              (std::vector<std::string>{"ombra_fa_show home_play", "ombra_fa_finish home_play", "ombra_rw_failed x3_finish"}));
    // The host's play time is carried over into lastTime when adverts are handled.
    EXPECT_FLOAT_EQ(rig.host.lastTime, 75.5f);
    EXPECT_EQ(rig.host.breakRestarts, 2);
    // A display failure asks for the next advert at once.
    EXPECT_EQ(rig.mediation.Count("load", AdFormat::Rewarded), 2);
}

TEST(MediationCore, ARewardIsRaisedAtOnceOnTheSdkThreadAndNeverQueued) {
    CoreRig<Level1AdMediation> rig;
    rig.Start(Network());
    rig.mediation.Reward();
    // RunQueue is not called first: the flag must already be set when the SDK's callback returns.
    EXPECT_TRUE(rig.host.reward.IsSet());
    EXPECT_EQ(rig.host.queue.Count(), 0u);
}

TEST(MediationCore, NoRewardedAdvertIsReadyWithoutAUnit) {
    CoreRig<Level1AdMediation> rig;
    NetworkInfor net = Network();
    net.maxInforIns.idRW.clear();
    rig.Start(net);
    // The fake SDK claims to have an advert, so the answer below can be false only because the
    // unit is empty.
    rig.mediation.ready[AdFormat::Rewarded] = true;
    EXPECT_FALSE(rig.core->IsRewardedReady());
}

TEST(MediationCore, TheBannerSitsWhereTheConfigurationSaysAndShowsItselfWhenAsked) {
    // One row of settings with its result: shown is true when autoShow is on and the native banner
    // is off, as the last row checks with both on.
    struct Case {
        BannerPosition pos;
        game::BannerAnchor anchor;
        bool autoShow;
        bool nativeBanner;
        bool shown;
    };
    for (Case c : {Case{BannerPosition::BottomCenter, game::BannerAnchor::BottomCenter, true, false, true},
                   Case{BannerPosition::TopCenter, game::BannerAnchor::TopCenter, true, false, true},
                   Case{BannerPosition::BottomCenter, game::BannerAnchor::BottomCenter, false, false, false},
                   Case{BannerPosition::BottomCenter, game::BannerAnchor::BottomCenter, true, true, false}}) {
        CoreRig<Level1AdMediation> rig;
        rig.host.config.banner = {true, c.autoShow, c.pos};
        NetworkInfor net = Network();
        net.nativeBannerInforsIns.isEnable = c.nativeBanner;
        rig.Start(net);
        // Anchor and extras are checked before the fill, because they belong to creating the
        // banner at the start.
        EXPECT_EQ(rig.mediation.anchor, c.anchor);
        EXPECT_EQ(rig.mediation.bannerExtras["adaptive_baner"], "true");
        rig.mediation.Loaded(AdFormat::Banner);
        rig.host.RunQueue();
        // The banner is shown in answer to its first fill, so the call is counted after the queue
        // has run.
        EXPECT_EQ(rig.mediation.Count("show banner", AdFormat::Banner), c.shown ? 1 : 0);
        EXPECT_EQ(rig.core->isShowingBannerMax, c.shown);
    }
}

TEST(MediationCore, NoBannerWhenBannersAreOff) {
    CoreRig<Level1AdMediation> rig;
    // The rig's configuration is left as it comes, with banners off; the tests that want one set
    // isShow before Start.
    rig.Start(Network());
    EXPECT_EQ(rig.mediation.Count("create banner", AdFormat::Banner), 0);
}

} // namespace
