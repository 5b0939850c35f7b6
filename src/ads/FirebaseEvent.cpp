/*
 * Passes game and advert events to the analytics front, and supplies the sink that writes
 * delivered events to the log. Both kinds of impression report share one path, which filters the
 * record, sends a general event and a per-format event, then reports the revenue for attribution.
 * The log and the attribution service are looked up at each use, so a missing one costs only its
 * own output.
 */
#include "ads/FirebaseEvent.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "ads/NetConfigsSO.h"
#include "ads/ServiceTransports.h"
#include "common/IAnalyticsSink.h"
#include "common/ServiceFronts.h"
#include "engine/Log.h"
#include "engine/services/IAnalyticsLog.h"
#include "engine/services/IAttributionService.h"

namespace Ombra_Library::NET {

namespace {

// Writes each event the front delivers to the analytics log.
class AnalyticsLogSink final : public game::IAnalyticsSink {
public:
    void Send(const game::AnalyticsEvent& event) override {
        // Because the lookup is repeated for each event, a log that appears later receives events
        // from then on; those sent before it are not stored.
        if (engine::services::IAnalyticsLog* log = game::ServiceTransports::Analytics()) {
            std::vector<engine::services::AnalyticsField> fields;
            fields.reserve(event.parameters.size());
            for (const game::AnalyticsParameter& p : event.parameters) fields.push_back({p.name, p.value});
            log->Append(event.name, fields);
        } else if (!warned_) {
            warned_ = true;
            engine::Debug::LogWarning("analytics: no event log in this run; events are not kept");
        }
        if (NetConfigsSO::Ins().firebaseDebuggable) engine::Debug::Log("analytics: " + event.name);
    }

private:
    // Lasts as long as the sink, so a run without a log warns once, however many events it drops.
    bool warned_ = false;
};

// The ad cores' view of analytics.
class FirebaseAdsAnalytics final : public IAdsAnalytics {
public:
    void LogAdEvent(std::string_view eventName, std::string_view adsPos) override {
        FirebaseEvent::LogEvent(eventName, game::AnalyticsParameter("ombra_ads_pos", adsPos));
    }
    void LogEventAdImpression(const AdRevenueRecord& record) override { FirebaseEvent::LogEventAdImpression(record); }
    void LogEventAdImpressionPos(const AdRevenueRecord& record, std::string_view adsPos, int adsCount) override {
        FirebaseEvent::LogEventAdImpressionPos(record, adsPos, adsCount);
    }
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

void FirebaseEvent::LogEvent(std::string_view eventName) { game::ServiceFronts::Analytics().LogEvent(eventName); }

void FirebaseEvent::LogEvent(std::string_view eventName, game::AnalyticsParameter parameter) {
    game::ServiceFronts::Analytics().LogEvent(eventName, std::move(parameter));
}

void FirebaseEvent::LogEvent(std::string_view eventName, std::vector<game::AnalyticsParameter> parameters) {
    game::ServiceFronts::Analytics().LogEvent(eventName, std::move(parameters));
}

void FirebaseEvent::SetUserProperty(std::string_view propertiesName, std::string_view value) {
    // A property travels as an ordinary event with a name and a value field, so it takes the same
    // route as the rest.
    LogEvent(kUserPropertyEvent, {{"name", propertiesName}, {"value", value}});
}

bool FirebaseEvent::IsGoodRevenue(const AdRevenueRecord& record) {
    // Revenue exactly at the limit still passes; an empty ad source fails whatever the revenue.
    return !(record.adRev > kMostRevenuePerImpression) && !record.adSource.empty();
}

void FirebaseEvent::LogEventAdImpression(const AdRevenueRecord& record) { LogImpression(record, {}, {}); }

void FirebaseEvent::LogEventAdImpressionPos(const AdRevenueRecord& record, std::string_view adsPos, int adsCount) {
    // The count goes only into the general impression event; the per-format event carries the
    // position alone.
    LogImpression(record, {{"ombra_ads_pos", adsPos}, {"ombra_ads_count", std::to_string(adsCount)}},
                  {{"ombra_ads_pos", adsPos}});
}

void FirebaseEvent::LogImpression(const AdRevenueRecord& record, std::vector<game::AnalyticsParameter> extra,
                                  std::vector<game::AnalyticsParameter> formatParameters) {
    // A refused record stops here, before either event or the attribution report.
    if (!IsGoodRevenue(record)) return;
    std::vector<game::AnalyticsParameter> parameters = {
        {kAdPlatform, record.platform}, {kAdUnitName, record.adsUnitName}, {kAdFormat, record.adFormat},
        {kValue, record.adRev},         {kCurrency, record.currencyCode},  {kAdSource, record.adSource},
    };
    for (game::AnalyticsParameter& p : extra) parameters.push_back(std::move(p));
    LogEvent(kAdImpression, std::move(parameters));
    // The format is lowercased for the event name only: "BANNER" gives the prefix followed by
    // "banner", while the kAdFormat field above keeps "BANNER".
    LogEvent(kFormatEventPrefix + Lower(record.adFormat), std::move(formatParameters));
    AdjustAdImpression(record);
}

void FirebaseEvent::AdjustAdImpression(const AdRevenueRecord& record) {
    // Checked here too, so the revenue rule holds without relying on LogImpression having run
    // first.
    if (!IsGoodRevenue(record)) return;
    engine::services::IAttributionService* attribution = game::ServiceTransports::Attribution();
    if (!attribution) return;
    attribution->TrackAdRevenue(
        {record.platform, record.adRev, record.currencyCode, record.adSource, record.adsUnitName, record.adsPlacement});
}

game::IAnalyticsSink& FirebaseEvent::Sink() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and warned_ is remembered between events.
    static AnalyticsLogSink sink;
    return sink;
}

IAdsAnalytics& FirebaseEvent::AdsAnalytics() {
    static FirebaseAdsAnalytics analytics;
    return analytics;
}

} // namespace Ombra_Library::NET
