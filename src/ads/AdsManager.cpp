/*
 * Stands between the game's screens and the ad cores: it takes in the configuration, picks one
 * core, and decides for each request whether that core is asked. Connect must come before the
 * configuration is applied, since the cores get their links there. Show requests read adsCoreIns
 * and adsConfig, and without a core they show nothing. What the cores report comes back through a
 * reward flag and a callback queue, both emptied in Update.
 */
#include "ads/AdsManager.h"

#include <algorithm>

#include "ads/AdsCore.h"
#include "ads/BreakAdsInterstitial.h"
#include "ads/IAdsAnalytics.h"
#include "ads/Level1AdMediation.h"
#include "ads/Level2AdMediation.h"
#include "ads/Level3AdMediation.h"
#include "ads/NetConfigsSO.h"
#include "ads/NoAdsAnalytics.h"
#include "ads/RemoteConfig.h"
#include "ads/native/NativeBannerManager.h"
#include "ads/native/NativeManager.h"
#include "ads/native/NativeUIManager.h"
#include "common/ServiceFronts.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace Ombra_Library::NET {

using engine::Debug::Format;

namespace {
// The remote keys whose stored copies the start falls back on.
constexpr const char* kDataNetworkKey = "dataNetwork";
constexpr const char* kAdsConfigKey = "ads_config";

// An empty stored text counts as none, so the built-in one is used.
std::string StoredOr(const char* key, const std::string& builtIn) {
    std::string stored = engine::PlayerPrefs::GetString(key, "");
    return stored.empty() ? builtIn : stored;
}
} // namespace

AdsManager::AdsManager() = default;

AdsManager::~AdsManager() = default;

// The manager passes itself as host to the cores and natives. Any of them may be null and is then
// skipped.
void AdsManager::Connect(const Links& links) {
    links_ = links;
    AdsCoreLinks core{this, links.mediation, links.direct, links.openAppAdmob, links.configs};
    // All three cores are wired, because the configuration that picks one arrives later.
    for (AdsCore* c : {static_cast<AdsCore*>(MaxMediationIns), static_cast<AdsCore*>(MaxVsAdmobFloorIns),
                       static_cast<AdsCore*>(MaxVsAdmobFloorVsCollapIns)})
        if (c) c->Connect(core);
    for (Native_custom::NativeManager* native :
         {NativeNormalManagerIns, static_cast<Native_custom::NativeManager*>(NativeBannerManagerIns)})
        if (native) native->Connect(this, links.direct);
}

// --- creation and start ---

void AdsManager::Awake() {
    if (instance_.get() && instance_.get() != this) {
        // Keeps the duplicate's Start and OnDestroy from acting; otherwise its end would take the
        // real front out of ServiceFronts.
        isDuplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<AdsManager>(this);
    engine::DontDestroyOnLoad(gameObject());
    // Every screen asks through the game's advert front from now on.
    game::ServiceFronts::SetAdverts(this);
    installed_ = true;
}

void AdsManager::Start() {
    if (isDuplicate_) return;
    const std::string version(engine::Application::version());
    // Read before the new value is written. On a first run the default is the current version, so
    // no update is reported.
    lastVersion = engine::PlayerPrefs::GetString(kLastVersionKey, version);
    engine::PlayerPrefs::SetString(kLastVersionKey, version);
    StartCoroutine(IEPlayTime());
    StartCoroutine(IECheckUpdate());
}

void AdsManager::OnDestroy() {
    if (isDuplicate_) return;
    if (installed_) game::ServiceFronts::SetAdverts(nullptr);
    installed_ = false;
    // The event is static and outlives this object, so a listener still waiting is taken off.
    if (configuredToken_) RemoteConfig::OnFetchComplete.Remove(configuredToken_);
    configuredToken_ = 0;
    if (instance_.get() == this) instance_.reset();
    // Drops callbacks not yet run, along with whatever they captured.
    AdsThreadCallback.Clear();
}

// Real time: play time counts the seconds the app runs, paused ride or not.
engine::Co AdsManager::IEPlayTime() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime{kPlayTimeStep};
        // Grows by a fixed step after each wait, so the interval rules see time in steps of
        // kPlayTimeStep.
        playTime += kPlayTimeStep;
    }
}

engine::Co AdsManager::IECheckUpdate() {
    co_await engine::WaitUntil{[] { return game::ServiceFronts::Analytics().IsReady(); }};
    const std::string version(engine::Application::version());
    // An update from 1.2 to 1.3 logs one event; later starts of 1.3 find 1.3 stored and log none.
    if (lastVersion == version) co_return;
    game::ServiceFronts::Analytics().LogEvent(
        "ombra_update", {game::AnalyticsParameter("version", version), game::AnalyticsParameter("last_version", lastVersion)});
}

// --- each frame ---

void AdsManager::Update() {
    // Comes first, so a reward flagged during this call is paid in the same frame.
    if (links_.syncNotices) links_.syncNotices();
    if (isGetReward.Take()) {
        // Taken out first: the reward may itself ask for the next rewarded advert.
        std::function<void()> action = std::move(rwAction);
        rwAction = nullptr;
        if (action) action();
    }
    // One action per frame: ten queued at once take ten frames.
    AdsThreadCallback.RunOne();
}

void AdsManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // While this flag is set, the next resume only clears it and shows no advert.
    if (firstTimeOpenApp) {
        firstTimeOpenApp = false;
        return;
    }
    if (adsConfig.openApp.isShowWhenResume && adsCoreIns) adsCoreIns->ShowOpenApp();
}

// --- configuration ---

void AdsManager::InitDataNetwork(std::string_view dataNetworkJson) {
    AdsManager* self = Ins();
    if (!self) {
        engine::Debug::LogWarning("AdsManager: no advert front yet; the network configuration is dropped");
        return;
    }
    // Only stored here; InitMediation reads it, so this has to run first.
    self->netInfor = ParseNetworkInfor(dataNetworkJson);
}

void AdsManager::InitAdsConfig(std::string_view adsConfigJson) {
    AdsManager* self = Ins();
    if (!self) {
        engine::Debug::LogWarning("AdsManager: no advert front yet; the advert configuration is dropped");
        return;
    }
    // Takes effect at once, even after the adverts have started, because the show rules read
    // adsConfig at each request.
    self->adsConfig = ParseAdsConfig(adsConfigJson);
}

void AdsManager::InitMediation() {
    AdsManager* self = Ins();
    if (!self) {
        engine::Debug::LogWarning("AdsManager: no advert front; adverts stay off");
        return;
    }
    // A core initialised twice would listen twice to its SDK.
    if (self->mediationStarted_) {
        engine::Debug::LogWarning("AdsManager: the adverts have already started; the new configuration waits for the next start");
        return;
    }
    // Set before the type is looked at, so a type without a core also counts as started and a
    // later call is refused.
    self->mediationStarted_ = true;
    const int type = self->netInfor.typeMediation;
    switch (type) {
    case 0: self->adsCoreIns = self->MaxMediationIns; break;
    case 1: self->adsCoreIns = self->MaxVsAdmobFloorIns; break;
    case 2: self->adsCoreIns = self->MaxVsAdmobFloorVsCollapIns; break;
    default: self->adsCoreIns = nullptr; break;
    }
    if (!self->adsCoreIns) {
        engine::Debug::Log(Format("AdsManager: typeMediation ", type, " has no ad core: adverts are off"));
        return;
    }
    self->adsCoreIns->Init(self->netInfor);
    // With no core the natives could never show, so they load only with one.
    if (self->NativeNormalManagerIns && self->NativeNormalManagerIns->enabled())
        self->NativeNormalManagerIns->Init(self->netInfor.nativeInforsIns);
    if (self->NativeBannerManagerIns && self->NativeBannerManagerIns->enabled())
        self->NativeBannerManagerIns->Init(self->netInfor.nativeBannerInforsIns);
}

void AdsManager::InitFromStoredConfiguration() {
    AdsManager* self = Ins();
    if (!self) {
        engine::Debug::LogWarning("AdsManager: no advert front; adverts stay off");
        return;
    }
    const NetConfigsSO& asset = self->links_.configs ? *self->links_.configs : NetConfigsSO::Ins();
    ApplyConfiguration(StoredOr(kDataNetworkKey, asset.dataNetworkAndroid), StoredOr(kAdsConfigKey, asset.adsConfigsAndroid));
}

// The two texts are stored before InitMediation, which starts the core from them. If the adverts
// are already running, the core stays as it is but the new advert rules still apply.
void AdsManager::ApplyConfiguration(std::string_view dataNetworkJson, std::string_view adsConfigJson) {
    InitDataNetwork(dataNetworkJson);
    InitAdsConfig(adsConfigJson);
    InitMediation();
    // The break countdown counts from the configuration, as from each full-screen advert.
    if (BreakAdsInterstitial* breaks = BreakAdsInterstitial::Ins()) breaks->WaitToShow();
}

// Three cases: without a remote configuration the stored or built-in texts are used at once; a
// completed fetch is applied at once; otherwise a listener waits for the fetch to complete.
void AdsManager::StartWhenConfigured() {
    AdsManager* self = Ins();
    if (!self) {
        engine::Debug::LogWarning("AdsManager: no advert front; adverts stay off");
        return;
    }
    RemoteConfig* config = RemoteConfig::Ins();
    if (!config) {
        InitFromStoredConfiguration();
        return;
    }
    if (config->isFetchCompleted()) {
        ApplyConfiguration(config->data_network, config->ads_config);
        return;
    }
    self->configuredToken_ = RemoteConfig::OnFetchComplete.Add([] {
        AdsManager* front = Ins();
        RemoteConfig* final = RemoteConfig::Ins();
        if (!front || !final) return;
        // The listener removes itself before applying, so it serves a single fetch.
        RemoteConfig::OnFetchComplete.Remove(front->configuredToken_);
        front->configuredToken_ = 0;
        ApplyConfiguration(final->data_network, final->ads_config);
    });
}

// --- interstitials ---

void AdsManager::ShowInterstitial(std::string_view posView, std::function<void()> actionDone) {
    // The placement is copied first: the continuation may free the caller's text.
    const std::string pos(posView);
    // Adverts being off must not block the game: the next step still runs, and on either path it
    // runs once.
    if (!adsCoreIns || !adsConfig.isEnableInterstitial) {
        if (actionDone) actionDone();
        return;
    }
    // The caller's next step never waits for the advert, nor for the rules below.
    if (actionDone) actionDone();
    if (!PassesPlacementRules(pos)) return;
    // Logged for each request that passes the rules; a request without a loaded advert logs the
    // second event as well, so the two can be compared.
    Analytics().LogAdEvent("ombra_fa_show_ready", pos);
    if (!adsCoreIns->IsFAReady()) Analytics().LogAdEvent("ombra_fa_show_notready", pos);
    // Set before the core is called, so the placement is in place for anything reported during the
    // show.
    lastInterstitialPos_ = pos;
    adsCoreIns->ShowForceAds();
}

// Tells whether the rules allow an advert, not whether one is loaded.
bool AdsManager::IsCanShowInterstitial(std::string_view pos) const {
    return adsCoreIns && adsConfig.isEnableInterstitial && PassesPlacementRules(pos);
}

bool AdsManager::PassesPlacementRules(std::string_view pos) const {
    // The break placement needs no entry in the configuration and skips the interval.
    if (pos == kBreakPlacement) return true;
    const auto& entries = adsConfig.interstitial;
    auto entry = std::find_if(entries.begin(), entries.end(), [pos](const InterstitialInfor& e) { return e.pos == pos; });
    // A placement that is not listed is refused, just like one switched off.
    if (entry == entries.end() || !entry->isShow) return false;
    // Each interstitial this device has shown brings the next one closer, down to the floor.
    const float interval = std::max(adsConfig.minTimeInterstitialShow,
                                    entry->timeShow - adsConfig.decreaseInterTPI * static_cast<float>(GetInterstitialCount()));
    // With timeShow 60, a decrease of 2 and a minimum of 30, ten shown adverts give 60 - 20 = 40
    // seconds; after twenty the sum is 20 and the minimum of 30 holds. At 40, a play time of 100
    // with lastTime 65 is refused, as only 35 have passed.
    return playTime - lastTime >= interval;
}

// --- rewarded adverts ---

void AdsManager::ShowRewardVideo(std::string_view posView, std::function<void()> actionDone) {
    // Unlike an interstitial request, this drops actionDone without running it: no core, no
    // reward.
    if (!adsCoreIns) return;
    const std::string pos(posView);
    Analytics().LogAdEvent("ombra_rw_show_ready", pos);
    if (!adsCoreIns->IsRewardedReady()) Analytics().LogAdEvent("ombra_rw_show_notready", pos);
    // An advert closed early left its action pending: this request replaces it.
    rwAction = std::move(actionDone);
    lastRewardedPos_ = pos;
    // Returning from here does not mean a reward: the action waits in rwAction until
    // SetRewardEarned is called and Update takes it.
    adsCoreIns->ShowRewarded();
}

bool AdsManager::IsRewardedReady() const { return adsCoreIns && adsCoreIns->IsRewardedReady(); }

// --- banners and app-open ---

void AdsManager::ShowBanner() {
    if (adsCoreIns && adsConfig.banner.isShow) adsCoreIns->ShowBanner();
}

void AdsManager::HideBanner() {
    if (adsCoreIns && adsConfig.banner.isShow) adsCoreIns->HiddenBanner();
}

// The setting lives on the third core and is read there, whichever core is in use; without that
// core it is false.
bool AdsManager::IsActiveCollapBanner() const { return MaxVsAdmobFloorVsCollapIns && MaxVsAdmobFloorVsCollapIns->IsCollapBanner; }

void AdsManager::SetActiveCollapBanner(bool collapsible) {
    if (MaxVsAdmobFloorVsCollapIns) MaxVsAdmobFloorVsCollapIns->IsCollapBanner = collapsible;
}

bool AdsManager::IsOpenAppReady() const { return adsCoreIns && adsCoreIns->IsOpenAppReady(); }

// --- natives ---

bool AdsManager::NativesOn() const { return adsCoreIns && adsConfig.isEnableNative; }

// Looks on the object itself first, then among its children. A null object is passed over
// silently, while one without a layout logs a warning.
Native_custom::NativeUIManager* AdsManager::LayoutOf(engine::GameObject* ui) const {
    if (!ui) return nullptr;
    auto* layout = ui->GetComponent<Native_custom::NativeUIManager>();
    if (!layout) layout = ui->GetComponentInChildren<Native_custom::NativeUIManager>(true);
    if (!layout) engine::Debug::LogWarning(Format("AdsManager: '", ui->name(), "' has no native advert layout"));
    return layout;
}

void AdsManager::ShowNormalNative(engine::GameObject* ui) {
    if (!NativesOn() || !NativeNormalManagerIns) return;
    if (Native_custom::NativeUIManager* layout = LayoutOf(ui)) NativeNormalManagerIns->ShowNative(layout);
}

void AdsManager::FinishNormalNative() {
    if (NativesOn() && NativeNormalManagerIns) NativeNormalManagerIns->FinishNative();
}

void AdsManager::ShowBannerNative(engine::GameObject* ui) {
    if (!NativesOn() || !NativeBannerManagerIns) return;
    if (Native_custom::NativeUIManager* layout = LayoutOf(ui)) NativeBannerManagerIns->ShowNative(layout);
}

void AdsManager::FinishBannerNative() {
    if (NativesOn() && NativeBannerManagerIns) NativeBannerManagerIns->FinishNative();
}

// --- the cores' side ---

void AdsManager::AdsEnqueueCallback(std::function<void()> action) { AdsThreadCallback.Enqueue(std::move(action)); }

// Only raises the flag; the action itself runs in the next Update that takes it.
void AdsManager::SetRewardEarned() { isGetReward.Set(); }

int AdsManager::GetInterstitialCount() const { return engine::PlayerPrefs::GetInt(kInterstitialCountKey, 0); }

// Kept in PlayerPrefs, so the count carries over between runs and goes on shortening the interval
// in PassesPlacementRules.
void AdsManager::SetInterstitialCount() { engine::PlayerPrefs::SetInt(kInterstitialCountKey, GetInterstitialCount() + 1); }

int AdsManager::GetRewardCount() const { return engine::PlayerPrefs::GetInt(kRewardCountKey, 0); }

void AdsManager::SetRewardCount() { engine::PlayerPrefs::SetInt(kRewardCountKey, GetRewardCount() + 1); }

// Does nothing when no break component exists.
void AdsManager::RestartBreakCountdown() {
    if (BreakAdsInterstitial* breaks = BreakAdsInterstitial::Ins()) breaks->WaitToShow();
}

IAdsAnalytics& AdsManager::Analytics() {
    return links_.analytics ? *links_.analytics : static_cast<IAdsAnalytics&>(NoAdsAnalytics::Ins());
}

} // namespace Ombra_Library::NET
