#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/AdSdkTypes.h"
#include "ads/AdsCore.h"
#include "ads/AdsNoticeRelay.h"

namespace Ombra_Library::NET {

// Core 1: the mediation SDK alone, one unit per format (interstitial, rewarded,
// banner, app-open). Every notice is brought to the main thread before it is handled;
// only the reward is raised at once, as the front's atomic flag.
class Level1AdMediation : public AdsCore {
public:
    Level1AdMediation();
    ~Level1AdMediation() override;

    void Init(const NetworkInfor& netStats) override;
    void ShowForceAds() override;
    bool IsFAReady() override;
    void ShowRewarded() override;
    bool IsRewardedReady() override;
    void ShowBanner() override;
    void HiddenBanner() override;
    void DestroyBanner() override;
    bool IsOpenAppReady() override;
    void ShowOpenApp() override;

    std::string maxSDK;
    std::string idFAMax;
    std::string idRWMax;
    std::string idBNMax;
    std::string idOpenAds;
    bool isInitMaxComplete = false;
    bool isTimerBlockActive = false;
    bool isBlockAppOpenAfterAds = false;  // a full-screen advert is up or just closed: no app-open advert
    bool isIgnoreBlockAOAfterAds = false; // show the mediation app-open advert right after one closes
    bool isIgnoreBlockAOAfterAO = false;  // show the direct app-open advert right after the mediation one
    float blockAppOpenAdsTimer = 0.f;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int bannerRetryAttempt = 0;
    int openAdsRetryAttempt = 0;
    bool isLoadedBannerMax = false;
    bool isShowingBannerMax = false;
    bool isOpenAppLoaded = false;

    // How long the app-open block lasts after a full-screen advert closes, in game time.
    static constexpr float kAppOpenBlockSeconds = 4.f;

protected:
    void Update() override; // the per-frame step
    void OnDestroy() override;

    virtual void InitializeInterstitialAds();
    virtual void LoadInterstitial();
    virtual void OnInterstitialLoadedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo);
    virtual void OnInterstitialDisplayedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo);
    virtual void OnInterstitialClickedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo);
    virtual void OnInterstitialFailedEvent(const std::string& adUnitId, const game::AdErrorInfo& errorInfo);
    virtual void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const game::AdErrorInfo& errorInfo,
                                                  const game::MediationAdInfo& adInfo);
    virtual void OnInterstitialDismissedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo);
    virtual void OnInterstitialRevenuePaidEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo);
    virtual void InitializeRewardedAds();
    virtual void LoadRewardedAd();
    virtual void OnRewardedLoadedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo);
    virtual void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo);
    virtual void OnRewardedAdClickedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo);
    virtual void OnRewardedAdFailedEvent(const std::string& adUnitId, const game::AdErrorInfo& errorInfo);
    virtual void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const game::AdErrorInfo& errorInfo,
                                                  const game::MediationAdInfo& adInfo);
    virtual void OnRewardedAdDismissedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo);
    // Any thread: raises the front's reward flag.
    virtual void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const game::AdReward& reward,
                                                 const game::MediationAdInfo& adInfo);
    virtual void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo);

    // Called once the mediation SDK is initialised: app-open, interstitial, rewarded,
    // then (unless the core takes its banner elsewhere) banner adverts.
    virtual void OnMediationInitialised();
    void InitializeBannerAds();
    void LoadOpenApp();

    // Core 1's own answers, whatever a later core makes of IsFAReady and IsRewardedReady.
    bool IsMediationInterstitialReady() const;
    bool IsMediationRewardedReady() const;
    void ShowMediationAppOpen();
    // A full-screen advert starts to show: the break countdown starts over and no
    // app-open advert may follow it.
    void OnFullScreenShowStarts();
    // A full-screen advert closed: the interstitial interval and the app-open block
    // count from now.
    void OnFullScreenClosed();
    void StartBlockTimer();
    void RetryLater(int& attempt, std::function<void()> load);
    std::string_view LastInterstitialPos() const;
    std::string_view LastRewardedPos() const;

    bool useMediationBanner_ = true;   // core 3 takes its banner from the direct SDK
    bool nativeBannerEnabled_ = false; // the banner strip is a native advert instead
    AdsNoticeRelay relay_;

private:
    class MediationNotices;
    void OnBannerLoadedEvent();
    void OnBannerFailedEvent();
    void OnBannerRevenuePaidEvent(const game::MediationAdInfo& adInfo);
    void OnOpenAppLoadedEvent();
    void OnOpenAppFailedEvent();
    void OnOpenAppFailedToDisplayEvent();
    void OnOpenAppDismissedEvent();
    void OnOpenAppRevenuePaidEvent(const game::MediationAdInfo& adInfo);
    engine::Co IELoadAfter(float seconds, std::function<void()> load);

    std::unique_ptr<MediationNotices> notices_;
    bool listening_ = false;
};

} // namespace Ombra_Library::NET
