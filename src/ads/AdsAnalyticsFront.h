#pragma once
#include "ads/IAdsAnalytics.h"

namespace Ombra_Library::NET {

// The ad cores' analytics, handed to the game's analytics front: the advert events
// with their placement, and each revenue record as the standard advert-impression
// event and the format's own "ombra_ad_impression_..." event. The revenue records'
// readiness checks, the bad-data filter and the forwarding to attribution are the
// analytics service's front's to add when it lands. Main thread.
class AdsAnalyticsFront final : public IAdsAnalytics {
public:
    static constexpr const char* kImpressionEvent = "ad_impression";

    void LogAdEvent(std::string_view eventName, std::string_view adsPos) override;
    void LogEventAdImpression(const AdRevenueRecord& record) override;
    void LogEventAdImpressionPos(const AdRevenueRecord& record, std::string_view adsPos, int adsCount) override;
};

} // namespace Ombra_Library::NET
