/*
 * Checks what follows when an advert pays: one impression record reaches the analytics log and,
 * for interstitial and rewarded adverts, the matching show counter goes up by one. Each test
 * builds a CoreRig around a mediation level, starts it, makes a fake advert service pay and then
 * reads the fake host. The host's queue has to be run between the payment and the checks, because
 * the notice of the payment waits there and changes nothing before.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ads/CoreRig.h"
#include "ads/Level1AdMediation.h"
#include "ads/Level3AdMediation.h"

namespace {

using namespace adstest;

// One way of earning. `pay` makes the rig earn, `logged` is the impression expected from it, and
// the two counts are what the host's counters must show afterwards.
struct RevenueCase {
    const char* name;
    std::function<void(CoreRig<Level3AdMediation>&)> pay;
    LoggedImpression logged;
    int interstitialCount;
    int rewardCount;
};

// Prepares a loaded, shown direct advert of `format` and has it pay `micros`.
void DirectPays(CoreRig<Level3AdMediation>& rig, AdFormat format, int64_t micros) {
    // The queue is run after each step, so that the work a step has posted is done before the next
    // step relies on it.
    rig.mediation.Loaded(format, 1.0);
    rig.host.RunQueue();
    const FakeDirectSdk::Request& r = rig.direct.Latest(format);
    rig.direct.Fill(r);
    rig.host.RunQueue();
    // The direct service pays in millionths of the currency unit: 6000 micros are expected in the
    // record as 0.006 EUR.
    r.listener->OnAdPaid(r.handle, format, {micros, "EUR"});
}

// What each kind of advert reports when it earns, and which show counter it moves.
TEST(AdRevenue, EachAdvertReportsItsRecordAndCountsItsShow) {
    // The amount given to RevenuePaid is logged divided by a thousand, so 4.0 becomes 0.004 USD.
    // App-open and banner adverts have no position, log a count of 0 and move neither counter.
    for (const RevenueCase& c : {
             RevenueCase{
                 "mediation interstitial",
                 [](auto& rig) { rig.mediation.RevenuePaid(AdFormat::Interstitial, 4.0); },
                 {{"applovin_max_sdk", "unit", "placement", "INTER", 0.004, "USD", "HouseAds"}, "gameplay_game_finish", 1},
                 1,
                 0},
             RevenueCase{"mediation rewarded",
                         [](auto& rig) { rig.mediation.RevenuePaid(AdFormat::Rewarded, 12.0); },
                         {{"applovin_max_sdk", "unit", "placement", "REWARDED", 0.012, "USD", "HouseAds"}, "x3_finish", 1},
                         0,
                         1},
             RevenueCase{"mediation app-open",
                         [](auto& rig) { rig.mediation.RevenuePaid(AdFormat::AppOpen, 3.0); },
                         {{"applovin_max_sdk", "unit", "placement", "APPOPEN", 0.003, "USD", "HouseAds"}, std::nullopt, 0},
                         0,
                         0},
             RevenueCase{"direct interstitial",
                         [](auto& rig) { DirectPays(rig, AdFormat::Interstitial, 6000); },
                         {{"admob_sdk", "", "", "INTER", 0.006, "EUR", "AdMob"}, "gameplay_game_finish", 1},
                         1,
                         0},
             RevenueCase{"direct rewarded",
                         [](auto& rig) { DirectPays(rig, AdFormat::Rewarded, 15000); },
                         {{"admob_sdk", "", "", "REWARDED", 0.015, "EUR", "Admob"}, "x3_finish", 1},
                         0,
                         1},
             RevenueCase{"direct banner",
                         [](auto& rig) {
                             // Banners are switched on before Start, so their request is already
                             // there and needs no mediation fill first, unlike in DirectPays.
                             const FakeDirectSdk::Request& r = rig.direct.Latest(AdFormat::Banner);
                             rig.direct.Fill(r);
                             r.listener->OnAdPaid(r.handle, AdFormat::Banner, {700, "EUR"});
                         },
                         {{"admob_sdk", "", "", "BANNER", 0.0007, "EUR", "AdMob"}, std::nullopt, 0},
                         0,
                         0},
         }) {
        CoreRig<Level3AdMediation> rig;
        rig.host.config.banner = {true, true, BannerPosition::BottomCenter};
        rig.Start(Network({1}, {1}));
        rig.Frames(1);
        // From zero, the expected count is simply the number of shows this case has added.
        rig.host.interstitialCount = 0;
        c.pay(rig);
        rig.host.RunQueue();
        // Element 0 is read next, so the log must not be empty. ASSERT leaves the whole test, so a
        // failure here also skips the remaining cases.
        ASSERT_EQ(rig.host.analytics.impressions.size(), 1u) << c.name;
        const LoggedImpression& got = rig.host.analytics.impressions[0];
        EXPECT_EQ(got.record.platform, c.logged.record.platform) << c.name;
        EXPECT_EQ(got.record.adsUnitName, c.logged.record.adsUnitName) << c.name;
        EXPECT_EQ(got.record.adsPlacement, c.logged.record.adsPlacement) << c.name;
        EXPECT_EQ(got.record.adFormat, c.logged.record.adFormat) << c.name;
        // The scaled amount is a double, so it is compared within a tolerance far below the
        // smallest amount here, 0.0007.
        EXPECT_NEAR(got.record.adRev, c.logged.record.adRev, 1e-12) << c.name;
        EXPECT_EQ(got.record.currencyCode, c.logged.record.currencyCode) << c.name;
        EXPECT_EQ(got.record.adSource, c.logged.record.adSource) << c.name;
        EXPECT_EQ(got.adsPos, c.logged.adsPos) << c.name;
        EXPECT_EQ(got.adsCount, c.logged.adsCount) << c.name;
        EXPECT_EQ(rig.host.interstitialCount, c.interstitialCount) << c.name;
        EXPECT_EQ(rig.host.rewardCount, c.rewardCount) << c.name;
    }
}

TEST(AdRevenue, TheCountLoggedIsTheStoredCountAfterThisImpression) {
    CoreRig<Level1AdMediation> rig;
    rig.Start(Network());
    // Starting at 41 tells the count before the show from the count after it, and both from a
    // count that begins anew at 1.
    rig.host.interstitialCount = 41;
    rig.mediation.RevenuePaid(AdFormat::Interstitial, 4.0);
    rig.host.RunQueue();
    ASSERT_EQ(rig.host.analytics.impressions.size(), 1u);
    EXPECT_EQ(rig.host.analytics.impressions[0].adsCount, 42);
    EXPECT_EQ(rig.host.interstitialCount, 42);
}

TEST(AdRevenue, AMediationBannerReportsWithoutPlacement) {
    CoreRig<Level1AdMediation> rig;
    rig.host.config.banner = {true, true, BannerPosition::BottomCenter};
    rig.Start(Network());
    rig.mediation.RevenuePaid(AdFormat::Banner, 0.8);
    rig.host.RunQueue();
    ASSERT_EQ(rig.host.analytics.impressions.size(), 1u);
    EXPECT_EQ(rig.host.analytics.impressions[0].record.adFormat, "BANNER");
    // The position must be absent, which is not the same as an empty string.
    EXPECT_FALSE(rig.host.analytics.impressions[0].adsPos.has_value());
}

// Revenue and counters are main-thread work: nothing moves until the queue runs.
TEST(AdRevenue, NothingIsCountedUntilTheMainThreadRunsTheNotice) {
    CoreRig<Level1AdMediation> rig;
    rig.Start(Network());
    rig.mediation.RevenuePaid(AdFormat::Rewarded, 12.0);
    EXPECT_EQ(rig.host.rewardCount, 0);
    EXPECT_TRUE(rig.host.analytics.impressions.empty());
    // Start has left nothing of its own in the queue: the one entry is the notice of this payment.
    EXPECT_EQ(rig.host.queue.Count(), 1u);
    rig.host.RunQueue();
    EXPECT_EQ(rig.host.rewardCount, 1);
}

} // namespace
