#pragma once
#include <string_view>
#include <vector>

#include "ads/IAdsAnalytics.h"
#include "common/AnalyticsParameter.h"

namespace game {
class IAnalyticsSink;
}

namespace Ombra_Library::NET {

// The static front of analytics: named events with parameters, a user
// property, and the advert revenue records, which it also forwards to the
// attribution service. Events go through the game's analytics front, which
// keeps them until the service is ready (RemoteConfig readies it at start),
// so none is lost; the service is Sink(), writing to the analytics log.
// Main thread only.
class FirebaseEvent {
public:
    // The analytics service's own advert-impression event and its parameters.
    static constexpr const char* kAdImpression = "ad_impression";
    static constexpr const char* kAdPlatform = "ad_platform";
    static constexpr const char* kAdUnitName = "ad_unit_name";
    static constexpr const char* kAdFormat = "ad_format";
    static constexpr const char* kValue = "value";
    static constexpr const char* kCurrency = "currency";
    static constexpr const char* kAdSource = "ad_source";
    static constexpr const char* kFormatEventPrefix = "ombra_ad_impression_";
    // A user property reaches the log as this event, with "name" and "value".
    static constexpr const char* kUserPropertyEvent = "user_property";
    // A single impression said to be worth more than this is bad data.
    static constexpr double kMostRevenuePerImpression = 0.3;

    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, game::AnalyticsParameter parameter);
    static void LogEvent(std::string_view eventName, std::vector<game::AnalyticsParameter> parameters);
    static void SetUserProperty(std::string_view propertiesName, std::string_view value);

    // A banner's, app-open or native advert's revenue: the service's impression
    // event, the format's own event, and the record forwarded to attribution.
    // Nothing when the revenue is bad data or the record names no source.
    static void LogEventAdImpression(const AdRevenueRecord& record);
    // An interstitial's or rewarded advert's revenue, with its placement and the
    // show counter after it.
    static void LogEventAdImpressionPos(const AdRevenueRecord& record, std::string_view adsPos, int adsCount);
    // The record to the attribution service, under the same two rules.
    static void AdjustAdImpression(const AdRevenueRecord& record);

    // The analytics service behind the game's front: every event becomes one
    // entry of the analytics log (ServiceTransports::Analytics()).
    static game::IAnalyticsSink& Sink();
    // What the ad cores log through (the advert front hands it to them).
    static IAdsAnalytics& AdsAnalytics();

private:
    static bool IsGoodRevenue(const AdRevenueRecord& record);
    static void LogImpression(const AdRevenueRecord& record, std::vector<game::AnalyticsParameter> extra,
                              std::vector<game::AnalyticsParameter> formatParameters);
};

} // namespace Ombra_Library::NET
