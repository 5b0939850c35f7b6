#pragma once
#include "ads/IAdsAnalytics.h"

namespace Ombra_Library::NET {

// The cores' analytics until the analytics front attaches: every record is dropped.
class NoAdsAnalytics final : public IAdsAnalytics {
public:
    void LogAdEvent(std::string_view, std::string_view) override {}
    void LogEventAdImpression(const AdRevenueRecord&) override {}
    void LogEventAdImpressionPos(const AdRevenueRecord&, std::string_view, int) override {}

    static NoAdsAnalytics& Ins();
};

} // namespace Ombra_Library::NET
