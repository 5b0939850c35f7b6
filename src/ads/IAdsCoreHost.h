#pragma once
#include <functional>
#include <string_view>

namespace Ombra_Library::NET {

class IAdsAnalytics;
struct StructAdsConfig;

// What the ad cores and the direct app-open advert need from the advert front that
// owns them: its clock, counters, placements, configuration, break countdown and
// main-thread queue. The front implements it; tests give a fake.
class IAdsCoreHost {
public:
    virtual ~IAdsCoreHost() = default;

    // Any thread: an action for the main thread's queue (one runs per frame), and the
    // reward flag that the next frame turns into the pending reward action.
    virtual void AdsEnqueueCallback(std::function<void()> action) = 0;
    virtual void SetRewardEarned() = 0;

    // Main thread from here on.
    virtual float PlayTime() const = 0;
    // A full-screen advert closed now: the interstitial interval counts from here.
    virtual void SetLastTime(float playTime) = 0;
    virtual int GetInterstitialCount() const = 0;
    virtual void SetInterstitialCount() = 0; // adds one
    virtual int GetRewardCount() const = 0;
    virtual void SetRewardCount() = 0; // adds one
    virtual std::string_view LastInterstitialPos() const = 0;
    virtual std::string_view LastRewardedPos() const = 0;
    // An interstitial or rewarded advert starts to show: the break countdown starts over.
    virtual void RestartBreakCountdown() = 0;
    virtual const StructAdsConfig& AdsConfig() const = 0;
    virtual IAdsAnalytics& Analytics() = 0;
};

} // namespace Ombra_Library::NET
