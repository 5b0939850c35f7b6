// Advert revenue as the ad cores report it: what reaches the analytics log and
// what is forwarded to the attribution service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/FirebaseEvent.h"
#include "ads/ServiceTransports.h"
#include "common/ServiceFronts.h"
#include "support/Fakes.h"

namespace {

using engine::services::AnalyticsField;
using Ombra_Library::NET::AdRevenueRecord;
using Ombra_Library::NET::FirebaseEvent;

// Puts recorders at both ends of the revenue path, the analytics log and the attribution service.
// The fronts and transports are reached through static calls and shared by all tests, so each test
// sets them up and takes them down again.
class AdRevenueLog : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes first so that a sink left attached earlier cannot carry over into this test.
        game::ServiceFronts::Analytics().Reset();
        game::ServiceFronts::Analytics().AttachSink(&FirebaseEvent::Sink());
        game::ServiceTransports::SetAnalytics(&log);
        game::ServiceTransports::SetAttribution(&attribution);
    }
    void TearDown() override {
        // The transports hold pointers to this fixture's members and must drop them before the
        // members are destroyed.
        game::ServiceTransports::Clear();
        game::ServiceFronts::Analytics().Reset();
    }

    testsupport::RecordingAnalyticsLog log;
    testsupport::ScriptedAttribution attribution;
};

// In order: platform, unit, placement, format, revenue, currency and source.
const AdRevenueRecord kMediationInter{"applovin_max_sdk", "unit-7", "placement-3", "INTER", 0.004, "USD", "HouseAds"};

} // namespace

// A record is kept when its revenue is at most 0.3 and its source is not empty. The limit itself
// passes (0.3 is kept, 0.30001 is dropped), zero revenue is kept, and an empty source drops even a
// small amount such as 0.004.
TEST_F(AdRevenueLog, BadRevenueAndRecordsWithoutASourceAreNeitherLoggedNorForwarded) {
    struct Case {
        double adRev;
        const char* adSource;
        bool kept;
    };
    for (const Case& c : {Case{0.35, "AdMob", false}, Case{0.3, "AdMob", true}, Case{0.30001, "AdMob", false},
                          Case{0.0, "AdMob", true}, Case{0.004, "", false}, Case{12.0, "", false}}) {
        SCOPED_TRACE(std::to_string(c.adRev) + " from '" + c.adSource + "'");
        // The recorders accumulate, so they are emptied for each case to make the counts below
        // stand for one record.
        log.entries.clear();
        attribution.revenue.clear();
        AdRevenueRecord record{"admob_sdk", "", "", "BANNER", c.adRev, "EUR", c.adSource};
        FirebaseEvent::AdsAnalytics().LogEventAdImpression(record);
        FirebaseEvent::AdsAnalytics().LogEventAdImpressionPos(record, "x3_finish", 2);
        // Two calls are made per case, and each kept one writes two log events and one attribution
        // record: 4 and 2.
        EXPECT_EQ(log.entries.size(), c.kept ? 4u : 0u);
        EXPECT_EQ(attribution.revenue.size(), c.kept ? 2u : 0u);
    }
}

TEST_F(AdRevenueLog, AnImpressionIsTheServicesEventTheFormatsEventAndOneAttributionRecord) {
    FirebaseEvent::AdsAnalytics().LogEventAdImpression(kMediationInter);
    ASSERT_EQ(log.Names(), (std::vector<std::string>{"ad_impression", "ombra_ad_impression_inter"}));
    const std::vector<AnalyticsField> standard = {{"ad_platform", std::string("applovin_max_sdk")},
                                                  {"ad_unit_name", std::string("unit-7")},
                                                  {"ad_format", std::string("INTER")},
                                                  {"value", 0.004},
                                                  {"currency", std::string("USD")},
                                                  {"ad_source", std::string("HouseAds")}};
    // Vectors compare element by element, so the order of the parameters is checked too. The
    // placement is not among them; it reaches only the attribution record.
    EXPECT_EQ(log.entries[0].parameters, standard);
    EXPECT_TRUE(log.entries[1].parameters.empty());
    ASSERT_EQ(attribution.revenue.size(), 1u);
    const engine::services::AdRevenueRecord& tracked = attribution.revenue[0];
    EXPECT_EQ(tracked.platform, "applovin_max_sdk");
    EXPECT_DOUBLE_EQ(tracked.amount, 0.004);
    EXPECT_EQ(tracked.currency, "USD");
    EXPECT_EQ(tracked.network, "HouseAds");
    EXPECT_EQ(tracked.unit, "unit-7");
    EXPECT_EQ(tracked.placement, "placement-3");
}

// The second event's name ends in the format in lower case, so changing INTER to REWARDED changes
// the event. The first event has the six standard parameters followed by position and count, eight
// in all, while the second carries the position without the count.
TEST_F(AdRevenueLog, AFullScreenImpressionCarriesItsPlacementAndCount) {
    AdRevenueRecord rewarded = kMediationInter;
    rewarded.adFormat = "REWARDED";
    FirebaseEvent::AdsAnalytics().LogEventAdImpressionPos(rewarded, "gameplay_continue", 12);
    ASSERT_EQ(log.Names(), (std::vector<std::string>{"ad_impression", "ombra_ad_impression_rewarded"}));
    const std::vector<AnalyticsField>& standard = log.entries[0].parameters;
    ASSERT_EQ(standard.size(), 8u);
    EXPECT_EQ(standard[6], (AnalyticsField{"ombra_ads_pos", std::string("gameplay_continue")}));
    EXPECT_EQ(standard[7], (AnalyticsField{"ombra_ads_count", std::string("12")})) << "the count as text";
    EXPECT_EQ(log.entries[1].parameters, (std::vector<AnalyticsField>{{"ombra_ads_pos", std::string("gameplay_continue")}}));
    EXPECT_EQ(attribution.revenue.size(), 1u);

    // A plain advert event is logged under the name given, with the position as its one parameter.
    // The log already holds two entries, hence back().
    FirebaseEvent::AdsAnalytics().LogAdEvent("ombra_rw_show", "gameplay_continue");
    EXPECT_EQ(log.entries.back().name, "ombra_rw_show");
    EXPECT_EQ(log.entries.back().parameters, (std::vector<AnalyticsField>{{"ombra_ads_pos", std::string("gameplay_continue")}}));
}

// Revenue earned before the analytics service is ready is kept for it; the
// attribution service has its record at once.
TEST_F(AdRevenueLog, RevenueBeforeTheServiceIsReadyWaitsForIt) {
    // Detaches the sink that SetUp attached. The transports stay in place, so the log is empty
    // below only because no sink is there to pass events on.
    game::ServiceFronts::Analytics().Reset();
    FirebaseEvent::LogEventAdImpression(kMediationInter);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(attribution.revenue.size(), 1u);
    // Attaching the sink delivers the held events at once and in their original order, without a
    // further call.
    game::ServiceFronts::Analytics().AttachSink(&FirebaseEvent::Sink());
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"ad_impression", "ombra_ad_impression_inter"}));
}
