#pragma once
#include <optional>
#include <string_view>

#include "ads/AdSdkTypes.h"

namespace game {

// The notices of the direct SDK about one advert or banner view, delivered to the
// listener given when it was loaded or created, on the SDK's own thread(s).
class IDirectAdListener {
public:
    virtual ~IDirectAdListener() = default;
    virtual void OnAdLoaded(DirectAdHandle ad, AdFormat format) = 0;
    virtual void OnAdFailedToLoad(DirectAdHandle ad, AdFormat format, const AdErrorInfo& error) = 0;
    virtual void OnAdPaid(DirectAdHandle ad, AdFormat format, const AdValue& value) = 0;
    virtual void OnAdClicked(DirectAdHandle ad, AdFormat format) = 0;
    // Full-screen adverts: opened, closed, failed to show; a rewarded advert watched to
    // its end earns the reward before it closes. Banner views report opened and closed
    // when their expanded (collapsible) part opens and closes.
    virtual void OnAdOpened(DirectAdHandle ad, AdFormat format) = 0;
    virtual void OnAdClosed(DirectAdHandle ad, AdFormat format) = 0;
    virtual void OnAdFailedToShow(DirectAdHandle ad, AdFormat format, const AdErrorInfo& error) = 0;
    virtual void OnUserEarnedReward(DirectAdHandle ad, const AdReward& reward) = 0;
};

// Notices of the direct SDK's initialisation.
class IDirectInitListener {
public:
    virtual ~IDirectInitListener() = default;
    virtual void OnInitializationComplete() = 0;
};

// A direct advert SDK, addressed by many unit ids, each set up on the ad server with
// a price floor: a unit fills only with an advert that pays at least its floor. Every
// call may be made from any thread and returns at once; outcomes come as notices.
class IDirectAdSdk {
public:
    virtual ~IDirectAdSdk() = default;

    // Starts the SDK; `listener` hears once when it is ready (at once, if it is).
    virtual void Initialize(IDirectInitListener* listener) = 0;
    virtual bool IsInitialized() const = 0;

    // Loads one interstitial, rewarded, app-open or native advert for `unitId` with a
    // plain request: OnAdLoaded or OnAdFailedToLoad follows for the returned handle.
    virtual DirectAdHandle Load(AdFormat format, std::string_view unitId, IDirectAdListener* listener) = 0;
    virtual bool CanShowAd(DirectAdHandle ad) const = 0;
    // Shows a loaded full-screen advert (once); nothing when it cannot show.
    virtual void Show(DirectAdHandle ad) = 0;
    // Frees the advert or banner view; no notice about it follows once this returns.
    virtual void Destroy(DirectAdHandle ad) = 0;

    // A loaded native advert's parts, and the moment the game draws them (the impression).
    virtual std::optional<AdCreative> NativeContent(DirectAdHandle ad) const = 0;
    virtual void RecordImpression(DirectAdHandle ad) = 0;
    // A tap on a part of a native advert the game registered.
    virtual void RecordClick(DirectAdHandle ad) = 0;

    // A banner view for `unitId`, adaptive to the full screen width, at the bottom;
    // loaded with a request that may carry extras, visible once loaded unless hidden.
    virtual DirectAdHandle CreateBannerView(std::string_view unitId, IDirectAdListener* listener) = 0;
    virtual void LoadBanner(DirectAdHandle view, const AdRequestExtras& extras) = 0;
    virtual void ShowBanner(DirectAdHandle view) = 0;
    virtual void HideBanner(DirectAdHandle view) = 0;

    // Drops every pending notice to `listener` and returns once none is being
    // delivered to it: its owner may then go. Not from inside a notice.
    virtual void CancelNotices(const void* listener) = 0;
};

} // namespace game
