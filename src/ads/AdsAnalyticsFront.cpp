/*
 * Translates the ad cores' calls into events of the game's analytics front. Each revenue record
 * goes out as two events: the common impression event with the full parameters, and one named
 * after the format. The front is fetched anew for each event, and nothing is stored here.
 */
#include "ads/AdsAnalyticsFront.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "common/ServiceFronts.h"

namespace Ombra_Library::NET {

using game::AnalyticsParameter;

namespace {

constexpr const char* kPosParameter = "ombra_ads_pos";

// Shared by both impression methods, so their common event carries the same six base parameters.
std::vector<AnalyticsParameter> ImpressionParameters(const AdRevenueRecord& r) {
    return {AnalyticsParameter("ad_platform", r.platform), AnalyticsParameter("ad_unit_name", r.adsUnitName),
            AnalyticsParameter("ad_format", r.adFormat),   AnalyticsParameter("value", r.adRev),
            AnalyticsParameter("currency", r.currencyCode), AnalyticsParameter("ad_source", r.adSource)};
}

std::string FormatEvent(const AdRevenueRecord& r) {
    std::string name = "ombra_ad_impression_" + r.adFormat;
    // "INTER" gives "ombra_ad_impression_inter". The character is taken as unsigned because
    // tolower is undefined for negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

} // namespace

void AdsAnalyticsFront::LogAdEvent(std::string_view eventName, std::string_view adsPos) {
    game::ServiceFronts::Analytics().LogEvent(eventName, AnalyticsParameter(kPosParameter, adsPos));
}

void AdsAnalyticsFront::LogEventAdImpression(const AdRevenueRecord& record) {
    game::ServiceFronts::Analytics().LogEvent(kImpressionEvent, ImpressionParameters(record));
    game::ServiceFronts::Analytics().LogEvent(FormatEvent(record));
}

// The common event gets placement and count, the format's event only the placement. The count is
// sent as text.
void AdsAnalyticsFront::LogEventAdImpressionPos(const AdRevenueRecord& record, std::string_view adsPos, int adsCount) {
    std::vector<AnalyticsParameter> parameters = ImpressionParameters(record);
    parameters.emplace_back(kPosParameter, adsPos);
    parameters.emplace_back("ombra_ads_count", std::to_string(adsCount));
    game::ServiceFronts::Analytics().LogEvent(kImpressionEvent, std::move(parameters));
    game::ServiceFronts::Analytics().LogEvent(FormatEvent(record), AnalyticsParameter(kPosParameter, adsPos));
}

} // namespace Ombra_Library::NET
