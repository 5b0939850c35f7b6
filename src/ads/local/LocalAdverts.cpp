/*
 * Builds a local advert service and wires the advert front to it. The constructor prepares the
 * service and this run's configuration, Build creates the components and links them, and
 * StartAdverts lets them run. After that BeginFrame moves the service's clock and CoversTheGame
 * asks it whether a full-screen advert is up. The links are raw pointers into this object, so it
 * has to outlive the front.
 */
#include "ads/local/LocalAdverts.h"

#include "ads/AdsManager.h"
#include "ads/BreakAdsInterstitial.h"
#include "ads/FirebaseEvent.h"
#include "ads/Level1AdMediation.h"
#include "ads/Level2AdMediation.h"
#include "ads/Level3AdMediation.h"
#include "ads/NetConfigsSO.h"
#include "ads/OpenAppAdAdmob.h"
#include "ads/local/LocalAdService.h"
#include "ads/native/NativeBannerManager.h"
#include "ads/native/NativeManager.h"
#include "engine/GameObject.h"

namespace game {

using namespace Ombra_Library::NET;

LocalAdverts::LocalAdverts(Settings settings)
    : settings_(std::move(settings)),
      service_(std::make_unique<LocalAdService>(LoadLocalAdServiceConfig(settings_.file), settings_.seed,
                                                LocalAdScheduler::Clock::Manual)) {
    service_->SetWatch(settings_.watch);
    configs_ = NetConfigsSO::Ins();
    // configs_ is this object's own copy, so switching the app-open advert off leaves the shared
    // asset as it was.
    if (!settings_.coldStartAdvert) configs_.useAppOpenAdmob = false;
}

// Defaulted here because the header only forward-declares LocalAdService, and unique_ptr needs the
// full type to delete it.
LocalAdverts::~LocalAdverts() = default;

void LocalAdverts::Build() {
    // The direct SDK's app-open advert starts the direct SDK with the first scene.
    engine::GameObject& openAppObject = engine::CreateGameObject("OpenAppAdAdmob");
    engine::DontDestroyOnLoad(openAppObject);
    auto& openApp = openAppObject.AddComponent<OpenAppAdAdmob>();

    engine::GameObject& object = engine::CreateGameObject("AdsManager");
    AdsManager& front = object.AddComponent<AdsManager>();
    front.MaxMediationIns = &object.AddComponent<Level1AdMediation>();
    front.MaxVsAdmobFloorIns = &object.AddComponent<Level2AdMediation>();
    front.MaxVsAdmobFloorVsCollapIns = &object.AddComponent<Level3AdMediation>();
    front.NativeNormalManagerIns = &object.AddComponent<Native_custom::NativeManager>();
    front.NativeBannerManagerIns = &object.AddComponent<Native_custom::NativeBannerManager>();
    object.AddComponent<BreakAdsInterstitial>();

    AdsManager::Links links;
    links.mediation = &service_->Mediation();
    links.direct = &service_->Direct();
    links.openAppAdmob = &openApp;
    links.configs = &configs_;
    links.analytics = &FirebaseEvent::AdsAnalytics();
    links.syncNotices = [service = service_.get()] { service->WaitIdle(); };
    front.Connect(links);
    openApp.Connect(&front, &service_->Direct(), &configs_);
    front_ = engine::Ref<AdsManager>(&front);
}

void LocalAdverts::StartAdverts() { AdsManager::StartWhenConfigured(); }

// A zero, negative or NaN time fails the comparison and advances the clock by 0, so it cannot run
// backwards.
void LocalAdverts::BeginFrame(float realSeconds) { service_->Advance(realSeconds > 0.f ? realSeconds : 0.f); }

void LocalAdverts::Stop() { service_->Stop(); }

bool LocalAdverts::CoversTheGame() const { return service_->IsShowingFullScreen(); }

} // namespace game
