#pragma once
#include <string>
#include <string_view>

#include "ads/AdSdkTypes.h"

namespace game {

// The notices of the mediation SDK. They arrive on the SDK's own thread(s): an
// implementation only sets atomics or queues work for the main thread.
class IMediationSdkListener {
public:
    virtual ~IMediationSdkListener() = default;
    virtual void OnSdkInitialized() = 0;
    virtual void OnAdLoaded(AdFormat format, const std::string& unitId, const MediationAdInfo& info) = 0;
    virtual void OnAdLoadFailed(AdFormat format, const std::string& unitId, const AdErrorInfo& error) = 0;
    virtual void OnAdDisplayed(AdFormat format, const std::string& unitId, const MediationAdInfo& info) = 0;
    virtual void OnAdDisplayFailed(AdFormat format, const std::string& unitId, const AdErrorInfo& error,
                                   const MediationAdInfo& info) = 0;
    virtual void OnAdClicked(AdFormat format, const std::string& unitId, const MediationAdInfo& info) = 0;
    virtual void OnAdHidden(AdFormat format, const std::string& unitId, const MediationAdInfo& info) = 0;
    virtual void OnAdReceivedReward(const std::string& unitId, const AdReward& reward, const MediationAdInfo& info) = 0;
    virtual void OnAdRevenuePaid(AdFormat format, const std::string& unitId, const MediationAdInfo& info) = 0;
};

// A mediation SDK: it runs its own auction across networks and is addressed by one
// unit id per format. Every call may be made from any thread and returns at once;
// outcomes come as notices.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    // The one receiver of notices. Replacing it (null included) returns once no notice
    // is being delivered to the old one, and drops the old one's pending notices.
    virtual void SetListener(IMediationSdkListener* listener) = 0;

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void InitializeSdk() = 0; // -> OnSdkInitialized
    virtual bool IsInitialized() const = 0;

    // Interstitial, rewarded and app-open adverts. A load while one is loading or
    // loaded for the unit does nothing; a show of an advert that is not ready does
    // nothing.
    virtual void LoadAd(AdFormat format, std::string_view unitId) = 0;
    virtual bool IsAdReady(AdFormat format, std::string_view unitId) const = 0;
    virtual void ShowAd(AdFormat format, std::string_view unitId) = 0;

    // Banners: created (and loaded) hidden at a position, shown and hidden on request.
    virtual void CreateBanner(std::string_view unitId, BannerAnchor position) = 0;
    virtual void SetBannerExtraParameter(std::string_view unitId, std::string_view key, std::string_view value) = 0;
    virtual void ShowBanner(std::string_view unitId) = 0;
    virtual void HideBanner(std::string_view unitId) = 0;
    virtual void DestroyBanner(std::string_view unitId) = 0;
};

} // namespace game
