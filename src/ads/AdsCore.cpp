/*
 * Gives the ad cores their shared helpers, each with a fallback so that a core works without a
 * host.
 */
#include "ads/AdsCore.h"

#include <algorithm>
#include <cmath>

#include "ads/IAdsCoreHost.h"
#include "ads/NetConfigsSO.h"
#include "ads/NoAdsAnalytics.h"
#include "ads/StructAdsConfig.h"

namespace Ombra_Library::NET {

// An attempt of 0 or below gives 1 second.
float AdsCore::RetryDelay(int attempt) { return std::ldexp(1.f, std::clamp(attempt, 0, 6)); }

IAdsAnalytics& AdsCore::Analytics() const {
    return links_.host ? links_.host->Analytics() : static_cast<IAdsAnalytics&>(NoAdsAnalytics::Ins());
}

const StructAdsConfig& AdsCore::AdsConfig() const {
    // Static, because a reference to it is returned and must outlive the call.
    static const StructAdsConfig none;
    return links_.host ? links_.host->AdsConfig() : none;
}

const NetConfigsSO& AdsCore::Configs() const { return links_.configs ? *links_.configs : NetConfigsSO::Ins(); }

float AdsCore::PlayTime() const { return links_.host ? links_.host->PlayTime() : 0.f; }

} // namespace Ombra_Library::NET
