#include <gtest/gtest.h>

#include "ads/CoreRig.h"
#include "ads/Level2AdMediation.h"

namespace {

using namespace adstest;

struct WindowCase {
    const char* name;
    std::vector<float> floors; // as configured: unsorted on purpose
    double mediationEcpm;
    bool percentage;
    float addedValue;
    int maxJump;
    std::vector<std::string> tried; // the direct units asked for, every one failing
};

// When the mediation SDK loads an interstitial, the direct units whose floors reach
// its price plus the margin are asked for, highest floor first, at most maxJump of them.
TEST(FloorRace, WalksTheWindowOfUnitsFromItsHighestFloorDown) {
    const std::vector<float> floors = {12, 2, 20, 8, 5};
    for (const WindowCase& c : {
             WindowCase{"the window above 6.3", floors, 6.3, false, 0.f, 3, {"i200", "i120", "i80"}},
             WindowCase{"a target above every floor", floors, 25.0, false, 0.f, 3, {}},
             WindowCase{"10 % over eCPM 5 is 5.5", floors, 5.0, true, 10.f, 2, {"i120", "i80"}},
             WindowCase{"a floor equal to the target", floors, 6.0, false, 2.f, 3, {"i200", "i120", "i80"}},
             WindowCase{"maxJump past the end", floors, 1.0, false, 0.f, 10, {"i200", "i120", "i80", "i50", "i20"}},
             WindowCase{"maxJump 0 tries nothing", floors, 1.0, false, 0.f, 0, {}},
             WindowCase{"no floors at all", {}, 1.0, false, 0.f, 3, {}},
         }) {
        CoreRig<Level2AdMediation> rig;
        NetworkInfor net = Network(c.floors);
        net.admobInforIns.isPercentageAddedValue = c.percentage;
        net.admobInforIns.addedValue = c.addedValue;
        net.admobInforIns.maxJump = c.maxJump;
        rig.Start(net);
        rig.mediation.Loaded(AdFormat::Interstitial, c.mediationEcpm);
        rig.host.RunQueue();
        // Every unit asked for fails; the walk goes on down until the window is spent.
        for (size_t failed = 0; failed < rig.direct.requests.size() && failed < 10; ++failed) {
            rig.direct.Fail(rig.direct.requests[failed]);
            rig.host.RunQueue();
        }
        EXPECT_EQ(rig.direct.UnitsRequested(AdFormat::Interstitial), c.tried) << c.name;
        EXPECT_EQ(rig.core->admobInterOrder, -1) << c.name;
    }
}

TEST(FloorRace, TheMarginIsAPercentageOfThePriceOrAFixedAmount) {
    struct Case {
        bool percentage;
        float added;
        double ecpm;
        double target;
    };
    for (Case c :
         {Case{true, 10.f, 5.0, 5.5}, Case{false, 10.f, 5.0, 15.0}, Case{false, 0.f, 6.3, 6.3}, Case{true, 50.f, 0.0, 0.0}}) {
        CoreRig<Level2AdMediation> rig;
        NetworkInfor net = Network({1});
        net.admobInforIns.isPercentageAddedValue = c.percentage;
        net.admobInforIns.addedValue = c.added;
        rig.Start(net);
        EXPECT_NEAR(rig.core->TargetEcpm(c.ecpm), c.target, 1e-9) << c.percentage << " " << c.added << " " << c.ecpm;
    }
}

// A direct unit that loads stops the walk; it is shown instead of the mediation advert
// while its floor still beats the mediation price.
TEST(FloorRace, ADirectAdvertAboveTheMediationPriceIsShownFirst) {
    CoreRig<Level2AdMediation> rig;
    rig.Start(Network({2, 5, 8, 12, 20}));
    rig.mediation.Loaded(AdFormat::Interstitial, 6.3);
    rig.host.RunQueue();
    rig.direct.Fail(rig.direct.Latest(AdFormat::Interstitial)); // 20
    rig.host.RunQueue();
    rig.direct.Fill(rig.direct.Latest(AdFormat::Interstitial)); // 12
    rig.host.RunQueue();
    EXPECT_EQ(rig.direct.UnitsRequested(AdFormat::Interstitial), (std::vector<std::string>{"i200", "i120"}));
    EXPECT_DOUBLE_EQ(rig.core->admobInterEcpm, 12.0);
    EXPECT_TRUE(rig.core->IsFAReady());

    rig.core->ShowForceAds();
    ASSERT_EQ(rig.direct.shown.size(), 1u);
    EXPECT_EQ(rig.direct.shown[0], rig.direct.Latest(AdFormat::Interstitial).handle);
    EXPECT_EQ(rig.mediation.Count("show", AdFormat::Interstitial), 0);
    EXPECT_EQ(rig.host.breakRestarts, 1);
    EXPECT_TRUE(rig.core->isBlockAppOpenAfterAds);
}

TEST(FloorRace, AMediationAdvertThatOutbidsTheDirectOneIsShownInstead) {
    CoreRig<Level2AdMediation> rig;
    rig.Start(Network({2, 5, 8, 12, 20}));
    rig.mediation.Loaded(AdFormat::Interstitial, 6.3);
    rig.host.RunQueue();
    for (int i = 0; i < 2; ++i) { // 20 and 12 fail, 8 fills
        rig.direct.Fail(rig.direct.Latest(AdFormat::Interstitial));
        rig.host.RunQueue();
    }
    rig.direct.Fill(rig.direct.Latest(AdFormat::Interstitial));
    rig.host.RunQueue();
    DirectAdHandle eight = rig.direct.Latest(AdFormat::Interstitial).handle;
    EXPECT_TRUE(rig.core->IsFAReady());

    // The mediation SDK loads again, now at 9: the loaded 8 no longer beats it, and the
    // race starts over above 9 (the loaded advert goes once another is asked for).
    rig.mediation.Loaded(AdFormat::Interstitial, 9.0);
    rig.host.RunQueue();
    EXPECT_EQ(rig.direct.Latest(AdFormat::Interstitial).unitId, "i200");
    EXPECT_TRUE(rig.direct.destroyed.count(eight));

    rig.core->ShowForceAds();
    EXPECT_TRUE(rig.direct.shown.empty());
    EXPECT_EQ(rig.mediation.Count("show", AdFormat::Interstitial), 1);
    // The fallback neither restarts the break countdown nor blocks the app-open advert.
    EXPECT_EQ(rig.host.breakRestarts, 0);
    EXPECT_FALSE(rig.core->isBlockAppOpenAfterAds);
}

TEST(FloorRace, AClosedDirectAdvertStartsTheRaceAgainAtTheCurrentPrice) {
    CoreRig<Level2AdMediation> rig;
    rig.Start(Network({2, 5, 8, 12, 20}));
    rig.host.playTime = 42.f;
    rig.mediation.Loaded(AdFormat::Interstitial, 6.3);
    rig.host.RunQueue();
    rig.direct.Fill(rig.direct.Latest(AdFormat::Interstitial)); // 20 at once
    rig.host.RunQueue();
    rig.core->ShowForceAds();
    const FakeDirectSdk::Request& shown = rig.direct.Latest(AdFormat::Interstitial);
    shown.listener->OnAdOpened(shown.handle, AdFormat::Interstitial);
    shown.listener->OnAdClosed(shown.handle, AdFormat::Interstitial);
    rig.host.RunQueue();
    EXPECT_EQ(rig.host.analytics.events,
              (std::vector<std::string>{"ombra_fa_show gameplay_game_finish", "ombra_fa_finish gameplay_game_finish"}));
    EXPECT_FLOAT_EQ(rig.host.lastTime, 42.f);
    EXPECT_TRUE(rig.core->isTimerBlockActive);
    EXPECT_DOUBLE_EQ(rig.core->admobInterEcpm, 0.0);
    EXPECT_EQ(rig.direct.UnitsRequested(AdFormat::Interstitial), (std::vector<std::string>{"i200", "i200"}));
}

TEST(FloorRace, NothingIsAskedOfTheDirectSdkBeforeItIsInitialised) {
    CoreRig<Level2AdMediation> rig;
    rig.Start(Network({2, 5, 8}));
    rig.direct.initialised = false;
    rig.mediation.Loaded(AdFormat::Interstitial, 1.0);
    rig.host.RunQueue();
    EXPECT_TRUE(rig.direct.requests.empty());
}

// The rewarded button is offered for a direct advert below the target; pressing it must
// then show that advert rather than nothing.
TEST(FloorRace, ARewardedAdvertOfferedIsAlwaysShown) {
    CoreRig<Level2AdMediation> rig;
    rig.Start(Network({}, {2, 5, 8}));
    rig.mediation.Loaded(AdFormat::Rewarded, 1.0); // target 1: all three in the window, 8 first
    rig.host.RunQueue();
    rig.direct.Fill(rig.direct.Latest(AdFormat::Rewarded));
    rig.host.RunQueue();
    rig.mediation.ShowAd(AdFormat::Rewarded, "rw"); // the mediation advert is spent...
    rig.mediation.Loaded(AdFormat::Rewarded, 30.0); // ...and a new one at 30 outbids the direct 8,
    rig.host.RunQueue();
    rig.mediation.ready[AdFormat::Rewarded] = false; // until it too goes
    ASSERT_TRUE(rig.core->IsRewardedReady());
    rig.core->ShowRewarded();
    EXPECT_EQ(rig.direct.shown.size(), 1u);
}

TEST(FloorRace, AnAdvertLetGoOfIsNoLongerHeard) {
    CoreRig<Level2AdMediation> rig;
    rig.Start(Network({2, 5, 8}));
    rig.mediation.Loaded(AdFormat::Interstitial, 1.0);
    rig.host.RunQueue();
    FakeDirectSdk::Request first = rig.direct.Latest(AdFormat::Interstitial);
    rig.direct.Fail(first);
    rig.host.RunQueue();
    size_t asked = rig.direct.requests.size();
    rig.direct.Fail(first); // a late second notice about the first unit
    rig.host.RunQueue();
    EXPECT_EQ(rig.direct.requests.size(), asked);
    EXPECT_EQ(rig.core->admobInterOrder, 1);
}

} // namespace
