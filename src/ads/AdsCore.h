#pragma once
#include "engine/Component.h"

namespace game {
class IDirectAdSdk;
class IMediationSdk;
} // namespace game

namespace Ombra_Library::NET {

class IAdsAnalytics;
class IAdsCoreHost;
class OpenAppAdAdmob;
struct NetConfigsSO;
struct NetworkInfor;
struct StructAdsConfig;

// What an ad core is wired to, set once by whoever builds the advert front, before Init.
struct AdsCoreLinks {
    IAdsCoreHost* host = nullptr;
    game::IMediationSdk* mediation = nullptr;
    game::IDirectAdSdk* direct = nullptr;   // cores 2 and 3
    OpenAppAdAdmob* openAppAdmob = nullptr; // null: no direct app-open advert
    const NetConfigsSO* configs = nullptr;  // null: NetConfigsSO::Ins()
};

// The layer between the advert front and the two advert SDKs. Three cores of growing
// scope share this interface; the network configuration picks one, and only that one
// is initialised. All operations run on the main thread.
class AdsCore : public engine::Component {
public:
    void Connect(const AdsCoreLinks& links) { links_ = links; }

    virtual void Init(const NetworkInfor& netStats) = 0;
    virtual void ShowForceAds() = 0; // the interstitial, if one is ready
    virtual bool IsFAReady() = 0;
    virtual void ShowRewarded() = 0;
    virtual bool IsRewardedReady() = 0;
    virtual void ShowBanner() = 0;
    virtual void HiddenBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsOpenAppReady() = 0;
    virtual void ShowOpenApp() = 0;

    // The wait before the n-th retry of a failed load (n counted from 1): 2^min(6, n)
    // seconds, so 2, 4, 8, 16, 32, then 64 from the sixth on.
    static float RetryDelay(int attempt);

protected:
    IAdsAnalytics& Analytics() const;
    const StructAdsConfig& AdsConfig() const;
    const NetConfigsSO& Configs() const;
    float PlayTime() const;

    AdsCoreLinks links_;
};

} // namespace Ombra_Library::NET
