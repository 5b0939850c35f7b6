#include "ads/OpenAppAdAdmob.h"

#include "ads/AdsCore.h"
#include "ads/IAdsAnalytics.h"
#include "ads/IAdsCoreHost.h"
#include "ads/IDirectAdSdk.h"
#include "ads/NetConfigsSO.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"

namespace Ombra_Library::NET {

using game::AdFormat;
using game::DirectAdHandle;

namespace {
constexpr const char* kFirstTimeKey = "AppOpenFirstTime";
}

// The direct SDK's listener for the app-open advert: on the SDK's thread it only posts
// each notice to the main thread.
class OpenAppAdAdmob::Notices final : public game::IDirectAdListener, public game::IDirectInitListener {
public:
    explicit Notices(OpenAppAdAdmob& owner) : owner_(owner) {}

    void OnInitializationComplete() override {
        Post([](OpenAppAdAdmob& o) { o.OnInitialised(); });
    }
    void OnAdLoaded(DirectAdHandle ad, AdFormat) override {
        Post([ad](OpenAppAdAdmob& o) { o.OnAdLoaded(ad); });
    }
    void OnAdFailedToLoad(DirectAdHandle ad, AdFormat, const game::AdErrorInfo&) override {
        Post([ad](OpenAppAdAdmob& o) { o.OnAdFailedToLoad(ad); });
    }
    void OnAdPaid(DirectAdHandle ad, AdFormat, const game::AdValue& value) override {
        Post([ad, value](OpenAppAdAdmob& o) { o.OnAdPaid(ad, value); });
    }
    void OnAdClicked(DirectAdHandle, AdFormat) override {}
    void OnAdOpened(DirectAdHandle, AdFormat) override {}
    void OnAdClosed(DirectAdHandle ad, AdFormat) override {
        Post([ad](OpenAppAdAdmob& o) { o.OnAdClosed(ad); });
    }
    void OnAdFailedToShow(DirectAdHandle ad, AdFormat, const game::AdErrorInfo&) override {
        Post([ad](OpenAppAdAdmob& o) { o.OnAdFailedToShow(ad); });
    }
    void OnUserEarnedReward(DirectAdHandle, const game::AdReward&) override {}

private:
    template <class Handler>
    void Post(Handler handler) {
        owner_.relay_.PostTo(owner_, std::move(handler));
    }
    OpenAppAdAdmob& owner_;
};

OpenAppAdAdmob::OpenAppAdAdmob() : notices_(std::make_unique<Notices>(*this)) {}

OpenAppAdAdmob::~OpenAppAdAdmob() = default;

void OpenAppAdAdmob::Connect(IAdsCoreHost* host, game::IDirectAdSdk* direct, const NetConfigsSO* configs) {
    host_ = host;
    direct_ = direct;
    configs_ = configs;
    relay_.SetHost(host);
}

const NetConfigsSO& OpenAppAdAdmob::Configs() const { return configs_ ? *configs_ : NetConfigsSO::Ins(); }

void OpenAppAdAdmob::Awake() {
    if (!IsDestroyed() && &Instance() != this) {
        isDuplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    RegisterInstance();
}

void OpenAppAdAdmob::Start() {
    if (isDuplicate_) return;
    StartCoroutine(IEStart());
}

void OpenAppAdAdmob::OnDestroy() {
    relay_.Close();
    if (isDuplicate_ || !direct_) return;
    direct_->CancelNotices(notices_.get());
    if (appOpenAd) direct_->Destroy(appOpenAd);
    appOpenAd = 0;
}

// The cold-start advert: shown as soon as one has loaded, unless loading takes longer
// than the asset allows (the player is then already in the game).
engine::Co OpenAppAdAdmob::IEStart() {
    if (!host_ || !direct_) co_return; // no advert service in this build
    direct_->Initialize(notices_.get());
    bool firstLaunch = engine::PlayerPrefs::GetInt(kFirstTimeKey, 0) == 0;
    if (firstLaunch) engine::PlayerPrefs::SetInt(kFirstTimeKey, 1);
    bool skipThisLaunch = firstLaunch && Configs().ignoreAppOpenFirstTime;
    isShowFirstTime = false;
    if (!Configs().useAppOpenAdmob || skipThisLaunch) co_return;
    while (true) {
        waitAdTimer += engine::Time::deltaTime();
        if (waitAdTimer > Configs().waitAppOpenTimer) co_return;
        if (isShowFirstTime) {
            ShowAppOpenAd();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void OpenAppAdAdmob::OnInitialised() {
    isInitAdmobComplete = true;
    LoadAd();
}

void OpenAppAdAdmob::LoadAd() {
    if (appOpenAd) direct_->Destroy(appOpenAd);
    appOpenAd = direct_->Load(AdFormat::AppOpen, Configs().appOpenIdAdmobAndroid, notices_.get());
}

void OpenAppAdAdmob::OnAdLoaded(DirectAdHandle ad) {
    if (ad == appOpenAd) isShowFirstTime = true;
}

void OpenAppAdAdmob::OnAdFailedToLoad(DirectAdHandle ad) {
    if (ad != appOpenAd) return;
    ++retryAttempt;
    StartCoroutine(IERetry(AdsCore::RetryDelay(retryAttempt)));
}

// Real time, as the cores' retries.
engine::Co OpenAppAdAdmob::IERetry(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    LoadAd();
}

bool OpenAppAdAdmob::IsAdAvailable() const { return direct_ && appOpenAd && direct_->CanShowAd(appOpenAd); }

void OpenAppAdAdmob::ShowAppOpenAd() {
    if (!IsAdAvailable()) return;
    // The game stands still under the advert and goes on as it was (a paused ride stays
    // paused) once it closes.
    float timeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.f);
    isOpenAdsJustOpened = true;
    isOpenAdsClose = false;
    StartCoroutine(IERestoreTimeScale(timeScale));
    direct_->Show(appOpenAd);
}

engine::Co OpenAppAdAdmob::IERestoreTimeScale(float timeScale) {
    co_await engine::WaitUntil{[this] { return isOpenAdsClose; }};
    engine::Time::SetTimeScale(timeScale);
}

void OpenAppAdAdmob::OnAdPaid(DirectAdHandle ad, const game::AdValue& value) {
    if (ad != appOpenAd) return;
    host_->Analytics().LogEventAdImpression(AdRevenueRecord{
        "admob_sdk", "", "", "APPOPEN", static_cast<double>(value.valueMicros) / 1e6, value.currencyCode, "AdMob"});
}

void OpenAppAdAdmob::OnAdClosed(DirectAdHandle ad) {
    if (ad != appOpenAd) return;
    host_->SetLastTime(host_->PlayTime());
    isOpenAdsClose = true;
    relay_.Post([this] { StartCoroutine(IEClearJustOpened()); });
    LoadAd();
}

engine::Co OpenAppAdAdmob::IEClearJustOpened() {
    co_await engine::WaitForSeconds{kJustOpenedSeconds};
    isOpenAdsJustOpened = false;
}

// An advert that could not show never closes: the game must not stay frozen for it,
// nor every later app-open advert held back as if it had just shown.
void OpenAppAdAdmob::OnAdFailedToShow(DirectAdHandle ad) {
    if (ad != appOpenAd) return;
    isOpenAdsClose = true;
    isOpenAdsJustOpened = false;
    LoadAd();
}

} // namespace Ombra_Library::NET
