/*
 * Runs the interstitial, rewarded, banner and app-open adverts of one mediation SDK for the advert
 * front. Init copies the unit ids and settings, attaches the listener and starts the SDK; its
 * ready notice then starts the loads. Notices arrive on the SDK's thread and are posted through
 * the relay to the main thread, where the handlers log, count, reload and retry; the reward alone
 * goes straight to the front's flag. Interstitial and rewarded shows raise a block on app-open
 * adverts, and Update lowers it some seconds after the advert closes. OnDestroy must cut the relay
 * and the listener before the core goes.
 */
#include "ads/Level1AdMediation.h"

#include "ads/IAdsAnalytics.h"
#include "ads/IAdsCoreHost.h"
#include "ads/IMediationSdk.h"
#include "ads/NetworkInfor.h"
#include "ads/OpenAppAdAdmob.h"
#include "ads/StructAdsConfig.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Ombra_Library::NET {

using game::AdErrorInfo;
using game::AdFormat;
using game::MediationAdInfo;

namespace {
constexpr const char* kMediationPlatform = "applovin_max_sdk";

// Fills the record by position, so the order here must follow the fields of AdRevenueRecord. The
// currency is fixed as "USD": a revenue of 0.02 is reported as 0.02 USD whatever the network.
AdRevenueRecord MediationRevenue(const MediationAdInfo& info) {
    return AdRevenueRecord{kMediationPlatform, info.adUnitIdentifier, info.placement, info.adFormat, info.revenue, "USD",
                           info.networkName};
}
} // namespace

// The mediation SDK's listener. It runs on the SDK's thread and touches nothing of the
// core: each notice is posted to the main thread, except the reward, which only raises
// the front's atomic flag.
class Level1AdMediation::MediationNotices final : public game::IMediationSdkListener {
public:
    explicit MediationNotices(Level1AdMediation& core) : core_(core) {}

    void OnSdkInitialized() override {
        Post([](Level1AdMediation& c) { c.OnMediationInitialised(); });
    }
    // The lambda captures copies of the unit and info, because it runs later on the main thread,
    // when the SDK's references may no longer be valid.
    void OnAdLoaded(AdFormat format, const std::string& unit, const MediationAdInfo& info) override {
        Post([format, unit, info](Level1AdMediation& c) {
            switch (format) {
            case AdFormat::Interstitial: c.OnInterstitialLoadedEvent(unit, info); break;
            case AdFormat::Rewarded: c.OnRewardedLoadedEvent(unit, info); break;
            case AdFormat::Banner: c.OnBannerLoadedEvent(); break;
            case AdFormat::AppOpen: c.OnOpenAppLoadedEvent(); break;
            case AdFormat::Native: break;
            }
        });
    }
    void OnAdLoadFailed(AdFormat format, const std::string& unit, const AdErrorInfo& error) override {
        Post([format, unit, error](Level1AdMediation& c) {
            switch (format) {
            case AdFormat::Interstitial: c.OnInterstitialFailedEvent(unit, error); break;
            case AdFormat::Rewarded: c.OnRewardedAdFailedEvent(unit, error); break;
            case AdFormat::Banner: c.OnBannerFailedEvent(); break;
            case AdFormat::AppOpen: c.OnOpenAppFailedEvent(); break;
            case AdFormat::Native: break;
            }
        });
    }
    // Only interstitial and rewarded adverts have a displayed handler; for the other formats the
    // posted action does nothing.
    void OnAdDisplayed(AdFormat format, const std::string& unit, const MediationAdInfo& info) override {
        Post([format, unit, info](Level1AdMediation& c) {
            if (format == AdFormat::Interstitial) c.OnInterstitialDisplayedEvent(unit, info);
            if (format == AdFormat::Rewarded) c.OnRewardedAdDisplayedEvent(unit, info);
        });
    }
    void OnAdDisplayFailed(AdFormat format, const std::string& unit, const AdErrorInfo& error,
                           const MediationAdInfo& info) override {
        Post([format, unit, error, info](Level1AdMediation& c) {
            if (format == AdFormat::Interstitial) c.InterstitialFailedToDisplayEvent(unit, error, info);
            if (format == AdFormat::Rewarded) c.OnRewardedAdFailedToDisplayEvent(unit, error, info);
            if (format == AdFormat::AppOpen) c.OnOpenAppFailedToDisplayEvent();
        });
    }
    void OnAdClicked(AdFormat format, const std::string& unit, const MediationAdInfo& info) override {
        Post([format, unit, info](Level1AdMediation& c) {
            if (format == AdFormat::Interstitial) c.OnInterstitialClickedEvent(unit, info);
            if (format == AdFormat::Rewarded) c.OnRewardedAdClickedEvent(unit, info);
        });
    }
    void OnAdHidden(AdFormat format, const std::string& unit, const MediationAdInfo& info) override {
        Post([format, unit, info](Level1AdMediation& c) {
            if (format == AdFormat::Interstitial) c.OnInterstitialDismissedEvent(unit, info);
            if (format == AdFormat::Rewarded) c.OnRewardedAdDismissedEvent(unit, info);
            if (format == AdFormat::AppOpen) c.OnOpenAppDismissedEvent();
        });
    }
    // Not posted, so the handler runs on the SDK's thread. An override of it in a later core must
    // keep to work that is allowed on any thread.
    void OnAdReceivedReward(const std::string& unit, const game::AdReward& reward, const MediationAdInfo& info) override {
        core_.OnRewardedAdReceivedRewardEvent(unit, reward, info);
    }
    void OnAdRevenuePaid(AdFormat format, const std::string& unit, const MediationAdInfo& info) override {
        Post([format, unit, info](Level1AdMediation& c) {
            switch (format) {
            case AdFormat::Interstitial: c.OnInterstitialRevenuePaidEvent(unit, info); break;
            case AdFormat::Rewarded: c.OnRewardedAdRevenuePaidEvent(unit, info); break;
            case AdFormat::Banner: c.OnBannerRevenuePaidEvent(info); break;
            case AdFormat::AppOpen: c.OnOpenAppRevenuePaidEvent(info); break;
            case AdFormat::Native: break;
            }
        });
    }

private:
    // The handler gets the core as its argument when the relay runs it, so the lambdas above need
    // not capture it.
    template <class Handler>
    void Post(Handler handler) {
        core_.relay_.PostTo(core_, std::move(handler));
    }

    Level1AdMediation& core_;
};

// The listener only stores the reference here, so handing over a core still under construction is
// fine; notices start in Init.
Level1AdMediation::Level1AdMediation() : notices_(std::make_unique<MediationNotices>(*this)) {}

// Defined here and not in the header, because the unique_ptr needs the complete MediationNotices
// type to delete it.
Level1AdMediation::~Level1AdMediation() = default;

// --- start ---

void Level1AdMediation::Init(const NetworkInfor& netStats) {
    // Returning here leaves listening_ false, so OnDestroy will not touch a null mediation link.
    if (!links_.host || !links_.mediation) {
        engine::Debug::LogError("Ad core: not connected to its advert front and SDK; adverts stay off");
        return;
    }
    const MaxMediationInfor& max = netStats.maxInforIns;
    maxSDK = max.maxSDKKey;
    idOpenAds = max.idOA;
    idFAMax = max.idFA;
    idRWMax = max.idRW;
    // A core that takes its banner elsewhere must clear useMediationBanner_ before calling Init;
    // the banner id then stays empty and OnMediationInitialised creates no mediation banner.
    idBNMax = useMediationBanner_ ? max.idBN : std::string();
    isIgnoreBlockAOAfterAds = AdsConfig().openApp.isShowAfterFullScreenAds;
    isIgnoreBlockAOAfterAO = AdsConfig().openApp.isShowAfterFullScreenAds2;
    nativeBannerEnabled_ = netStats.nativeBannerInforsIns.isEnable;

    // The relay gets its host and the SDK its listener before InitializeSdk, since the ready
    // notice may come at any moment after that call and would otherwise have no way to the main
    // thread.
    relay_.SetHost(links_.host);
    links_.mediation->SetListener(notices_.get());
    listening_ = true;
    links_.mediation->SetSdkKey(maxSDK);
    links_.mediation->InitializeSdk();
}

// Runs on the main thread. The ids were stored by Init, so each load below already has its unit.
void Level1AdMediation::OnMediationInitialised() {
    isInitMaxComplete = true;
    LoadOpenApp();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    if (useMediationBanner_) InitializeBannerAds();
}

// The relay is closed first, then the listener is taken off. SetListener returns only once no
// notice is being delivered to the old listener, so notices_ can be destroyed afterwards.
void Level1AdMediation::OnDestroy() {
    relay_.Close();
    if (listening_) links_.mediation->SetListener(nullptr);
    listening_ = false;
}

// --- shared moments of full-screen adverts ---

void Level1AdMediation::OnFullScreenShowStarts() {
    links_.host->RestartBreakCountdown();
    // Stays up for as long as the advert is open; the countdown towards lowering it begins only
    // when OnFullScreenClosed starts the timer.
    isBlockAppOpenAfterAds = true;
}

void Level1AdMediation::OnFullScreenClosed() {
    links_.host->SetLastTime(PlayTime());
    StartBlockTimer();
}

// Starts again from zero each time, so a second advert closing 3 seconds after the first gives a
// full 4 seconds more, not the 1 that was left.
void Level1AdMediation::StartBlockTimer() {
    isTimerBlockActive = true;
    blockAppOpenAdsTimer = 0.f;
}

// Adds up frame time while the timer runs. With frames of 0.5 s the eighth one reaches 4.0, which
// lowers the block and stops the timer.
void Level1AdMediation::Update() {
    if (!isTimerBlockActive) return;
    blockAppOpenAdsTimer += engine::Time::deltaTime();
    if (blockAppOpenAdsTimer >= kAppOpenBlockSeconds) {
        isTimerBlockActive = false;
        isBlockAppOpenAfterAds = false;
        blockAppOpenAdsTimer = 0.f;
    }
}

// The counter goes up before the delay is worked out, so the first failure asks for RetryDelay(1).
// The coroutine receives the delay and action by value and never holds the reference to the
// counter.
void Level1AdMediation::RetryLater(int& attempt, std::function<void()> load) {
    ++attempt;
    StartCoroutine(IELoadAfter(RetryDelay(attempt), std::move(load)));
}

// Real time: a paused ride does not hold back the next advert.
engine::Co Level1AdMediation::IELoadAfter(float seconds, std::function<void()> load) {
    co_await engine::WaitForSecondsRealtime{seconds};
    load();
}

std::string_view Level1AdMediation::LastInterstitialPos() const { return links_.host->LastInterstitialPos(); }
std::string_view Level1AdMediation::LastRewardedPos() const { return links_.host->LastRewardedPos(); }

// --- interstitial ---

void Level1AdMediation::InitializeInterstitialAds() { LoadInterstitial(); }

// Safe to call again at will: the SDK ignores a load while one is loading or loaded for the unit.
void Level1AdMediation::LoadInterstitial() { links_.mediation->LoadAd(AdFormat::Interstitial, idFAMax); }

// The link is checked because the front may ask before the core is connected.
bool Level1AdMediation::IsMediationInterstitialReady() const {
    return links_.mediation && links_.mediation->IsAdReady(AdFormat::Interstitial, idFAMax);
}

bool Level1AdMediation::IsFAReady() { return IsMediationInterstitialReady(); }

// Readiness is checked before the block is raised: a show the SDK ignored would bring no closing
// notice, and app-open adverts would stay blocked.
void Level1AdMediation::ShowForceAds() {
    if (!IsMediationInterstitialReady()) return;
    OnFullScreenShowStarts();
    links_.mediation->ShowAd(AdFormat::Interstitial, idFAMax);
}

void Level1AdMediation::OnInterstitialLoadedEvent(const std::string&, const MediationAdInfo&) { interstitialRetryAttempt = 0; }

void Level1AdMediation::OnInterstitialDisplayedEvent(const std::string&, const MediationAdInfo&) {
    Analytics().LogAdEvent("ombra_fa_show", LastInterstitialPos());
}

void Level1AdMediation::OnInterstitialClickedEvent(const std::string&, const MediationAdInfo&) {
    Analytics().LogAdEvent("ombra_fa_click", LastInterstitialPos());
}

void Level1AdMediation::OnInterstitialFailedEvent(const std::string&, const AdErrorInfo&) {
    RetryLater(interstitialRetryAttempt, [this] { LoadInterstitial(); });
}

// Reloads at once, without the growing delay, which is kept for failed loads.
void Level1AdMediation::InterstitialFailedToDisplayEvent(const std::string&, const AdErrorInfo&, const MediationAdInfo&) {
    Analytics().LogAdEvent("ombra_fa_failed", LastInterstitialPos());
    LoadInterstitial();
}

// The app-open advert is asked for directly and not through ShowOpenApp, because the block is
// still up at this point and ShowOpenApp would return without showing.
void Level1AdMediation::OnInterstitialDismissedEvent(const std::string&, const MediationAdInfo&) {
    Analytics().LogAdEvent("ombra_fa_finish", LastInterstitialPos());
    OnFullScreenClosed();
    LoadInterstitial();
    if (isIgnoreBlockAOAfterAds) ShowMediationAppOpen();
}

// The counter is raised first so that the record carries the value after this impression: with 4
// before, it reports 5.
void Level1AdMediation::OnInterstitialRevenuePaidEvent(const std::string&, const MediationAdInfo& adInfo) {
    links_.host->SetInterstitialCount();
    Analytics().LogEventAdImpressionPos(MediationRevenue(adInfo), LastInterstitialPos(), links_.host->GetInterstitialCount());
}

// --- rewarded ---

void Level1AdMediation::InitializeRewardedAds() { LoadRewardedAd(); }

void Level1AdMediation::LoadRewardedAd() { links_.mediation->LoadAd(AdFormat::Rewarded, idRWMax); }

// An empty rewarded id means no rewarded unit, and the answer is false without asking the SDK.
bool Level1AdMediation::IsMediationRewardedReady() const {
    return links_.mediation && !idRWMax.empty() && links_.mediation->IsAdReady(AdFormat::Rewarded, idRWMax);
}

bool Level1AdMediation::IsRewardedReady() { return IsMediationRewardedReady(); }

void Level1AdMediation::ShowRewarded() {
    if (!IsMediationRewardedReady()) return;
    OnFullScreenShowStarts();
    links_.mediation->ShowAd(AdFormat::Rewarded, idRWMax);
}

void Level1AdMediation::OnRewardedLoadedEvent(const std::string&, const MediationAdInfo&) { rewardedRetryAttempt = 0; }

void Level1AdMediation::OnRewardedAdDisplayedEvent(const std::string&, const MediationAdInfo&) {
    Analytics().LogAdEvent("ombra_rw_show", LastRewardedPos());
}

void Level1AdMediation::OnRewardedAdClickedEvent(const std::string&, const MediationAdInfo&) {
    Analytics().LogAdEvent("ombra_rw_click", LastRewardedPos());
}

void Level1AdMediation::OnRewardedAdFailedEvent(const std::string&, const AdErrorInfo&) {
    RetryLater(rewardedRetryAttempt, [this] { LoadRewardedAd(); });
}

void Level1AdMediation::OnRewardedAdFailedToDisplayEvent(const std::string&, const AdErrorInfo&, const MediationAdInfo&) {
    Analytics().LogAdEvent("ombra_rw_failed", LastRewardedPos());
    LoadRewardedAd();
}

// Same order as for the interstitial: the block timer starts, the next advert loads, and the
// optional app-open advert goes around the block.
void Level1AdMediation::OnRewardedAdDismissedEvent(const std::string&, const MediationAdInfo&) {
    Analytics().LogAdEvent("ombra_rw_finish", LastRewardedPos());
    OnFullScreenClosed();
    LoadRewardedAd();
    if (isIgnoreBlockAOAfterAds) ShowMediationAppOpen();
}

// Grants nothing itself: the flag is turned into the pending reward action on the front's next
// frame.
void Level1AdMediation::OnRewardedAdReceivedRewardEvent(const std::string&, const game::AdReward&, const MediationAdInfo&) {
    links_.host->SetRewardEarned();
}

// Counts before reporting, as the interstitial does, but on the rewarded counter.
void Level1AdMediation::OnRewardedAdRevenuePaidEvent(const std::string&, const MediationAdInfo& adInfo) {
    links_.host->SetRewardCount();
    Analytics().LogEventAdImpressionPos(MediationRevenue(adInfo), LastRewardedPos(), links_.host->GetRewardCount());
}

// --- banner ---

void Level1AdMediation::InitializeBannerAds() {
    const BannerInfor& banner = AdsConfig().banner;
    // With the banner switched off nothing is created, so no banner notices follow.
    if (!banner.isShow) return;
    // Any position other than BottomCenter ends up at the top.
    auto anchor = banner.pos == BannerPosition::BottomCenter ? game::BannerAnchor::BottomCenter : game::BannerAnchor::TopCenter;
    links_.mediation->CreateBanner(idBNMax, anchor);
    links_.mediation->SetBannerExtraParameter(idBNMax, "adaptive_baner", "true");
}

// The loaded flag must be set before ShowBanner, which marks the banner as showing only when it is
// loaded. A native banner strip takes the place of this one, so it suppresses the automatic show.
void Level1AdMediation::OnBannerLoadedEvent() {
    isLoadedBannerMax = true;
    if (AdsConfig().banner.isAutoShow && !nativeBannerEnabled_) ShowBanner();
}

// The retry goes through InitializeBannerAds because creating the banner is also what loads it;
// the isShow setting is read again then.
void Level1AdMediation::OnBannerFailedEvent() {
    isLoadedBannerMax = false;
    RetryLater(bannerRetryAttempt, [this] { InitializeBannerAds(); });
}

void Level1AdMediation::OnBannerRevenuePaidEvent(const MediationAdInfo& adInfo) {
    Analytics().LogEventAdImpression(MediationRevenue(adInfo));
}

// A call before the banner has loaded still passes the request to the SDK, but isShowingBannerMax
// stays false.
void Level1AdMediation::ShowBanner() {
    if (!links_.mediation) return;
    links_.mediation->ShowBanner(idBNMax);
    if (isLoadedBannerMax) isShowingBannerMax = true;
}

void Level1AdMediation::HiddenBanner() {
    if (!links_.mediation) return;
    links_.mediation->HideBanner(idBNMax);
    isShowingBannerMax = false;
}

// Both flags drop, since a destroyed banner is neither loaded nor on screen.
void Level1AdMediation::DestroyBanner() {
    if (!links_.mediation) return;
    links_.mediation->DestroyBanner(idBNMax);
    isShowingBannerMax = false;
    isLoadedBannerMax = false;
}

// --- app-open ---

void Level1AdMediation::LoadOpenApp() { links_.mediation->LoadAd(AdFormat::AppOpen, idOpenAds); }

// Nothing in this code lowers isOpenAppLoaded again; after the first load, IsOpenAppReady rests on
// the SDK's own answer.
void Level1AdMediation::OnOpenAppLoadedEvent() {
    openAdsRetryAttempt = 0;
    isOpenAppLoaded = true;
}

void Level1AdMediation::OnOpenAppFailedEvent() {
    RetryLater(openAdsRetryAttempt, [this] { LoadOpenApp(); });
}

void Level1AdMediation::OnOpenAppFailedToDisplayEvent() { LoadOpenApp(); }

// Restarts the interstitial interval but not the app-open block, which belongs to interstitial and
// rewarded adverts.
void Level1AdMediation::OnOpenAppDismissedEvent() {
    links_.host->SetLastTime(PlayTime());
    LoadOpenApp();
    if (isIgnoreBlockAOAfterAO) {
        // Posted so that the direct advert opens from the main-thread queue, not inside this
        // handler; the link is looked up only when the action runs.
        relay_.Post([this] {
            if (links_.openAppAdmob) links_.openAppAdmob->ShowAppOpenAd();
        });
    }
}

void Level1AdMediation::OnOpenAppRevenuePaidEvent(const MediationAdInfo& adInfo) {
    Analytics().LogEventAdImpression(MediationRevenue(adInfo));
}

bool Level1AdMediation::IsOpenAppReady() {
    return isOpenAppLoaded && links_.mediation && links_.mediation->IsAdReady(AdFormat::AppOpen, idOpenAds);
}

// Shows nothing while the block is up or the direct advert has just opened. Otherwise the direct
// advert is used if the settings prefer it and one is available; in every other case the mediation
// one is tried.
void Level1AdMediation::ShowOpenApp() {
    if (!links_.mediation) return;
    OpenAppAdAdmob* direct = links_.openAppAdmob;
    if (isBlockAppOpenAfterAds || (direct && direct->isOpenAdsJustOpened)) return;
    if (AdsConfig().openApp.isUseAllAdmob && direct && direct->IsAdAvailable()) {
        direct->ShowAppOpenAd();
    } else {
        // No readiness check is needed: the SDK does nothing when the advert is not ready.
        links_.mediation->ShowAd(AdFormat::AppOpen, idOpenAds);
    }
}

// Skips the block and the choice of the direct advert, for the dismissal handlers that want an
// advert right after another.
void Level1AdMediation::ShowMediationAppOpen() { links_.mediation->ShowAd(AdFormat::AppOpen, idOpenAds); }

} // namespace Ombra_Library::NET
