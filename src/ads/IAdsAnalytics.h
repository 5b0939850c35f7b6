#pragma once
#include <string>
#include <string_view>

namespace Ombra_Library::NET {

// One advert revenue record as the ad cores report it.
struct AdRevenueRecord {
    std::string platform; // "applovin_max_sdk", "admob_sdk"
    std::string adsUnitName;
    std::string adsPlacement;
    std::string adFormat; // "INTER", "REWARDED", "BANNER", "APPOPEN", "NATIVE"
    double adRev = 0.0;   // currency units per impression
    std::string currencyCode;
    std::string adSource; // the network; "AdMob" (rewarded: "Admob") for the direct SDK

    bool operator==(const AdRevenueRecord&) const = default;
};

// What the ad cores log. The analytics front implements it (its readiness checks,
// the 0.3 bad-data filter and the forwarding to attribution are its own); until it
// is attached the cores talk to NoAdsAnalytics, which drops everything. Main thread.
class IAdsAnalytics {
public:
    virtual ~IAdsAnalytics() = default;
    // An advert event whose one parameter is the text "ombra_ads_pos" ("ombra_fa_show", ...).
    virtual void LogAdEvent(std::string_view eventName, std::string_view adsPos) = 0;
    // Revenue of a banner, app-open or native advert.
    virtual void LogEventAdImpression(const AdRevenueRecord& record) = 0;
    // Revenue of an interstitial or rewarded advert, with its placement and the show
    // counter after this impression.
    virtual void LogEventAdImpressionPos(const AdRevenueRecord& record, std::string_view adsPos, int adsCount) = 0;
};

} // namespace Ombra_Library::NET
