/*
 * Shows a native advert in the banner canvas in turn with the normal banner. Init starts the base
 * loading, then a coroutine that waits for the camera and a loaded advert before it calls
 * ShowNative; later refreshes are drawn by the base's Update. Drawing hides the normal banner, and
 * failure of every floor brings it back. SetBannerCanvas has to run before Init, which starts no
 * show sequence without a layout.
 */
#include "ads/native/NativeBannerManager.h"

#include "ads/AdsManager.h"
#include "ads/native/NativeCamera.h"
#include "ads/native/NativeUIManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace Ombra_Library::NET::Native_custom {

void NativeBannerManager::SetBannerCanvas(engine::GameObject* canvas) {
    bannerCanvas = canvas;
    ui = canvas ? canvas->GetComponentInChildren<NativeUIManager>(true) : nullptr;
    if (ui) ui->gameObject().SetActive(false);
}

void NativeBannerManager::Init(const NativeInfor& infor) {
    NativeManager::Init(infor);
    if (!isEnableAd || !ui) return;
    sceneLoaded_ = engine::SceneManager::OnSceneLoaded([self = engine::Ref<NativeBannerManager>(this)](const auto&) {
        if (NativeBannerManager* manager = self.get()) {
            // Scenes loaded in quick succession leave one camera wait running, not several.
            if (manager->_waitCamCorou) manager->StopCoroutine(manager->_waitCamCorou);
            manager->_waitCamCorou = manager->StartCoroutine(manager->IEWaitCamera());
        }
    });
    StartShowSequence();
}

void NativeBannerManager::OnDestroy() {
    if (sceneLoaded_) engine::SceneManager::RemoveOnSceneLoaded(sceneLoaded_);
    sceneLoaded_ = 0;
    NativeManager::OnDestroy();
}

engine::Co NativeBannerManager::IEWaitCamera() {
    co_await engine::WaitUntil{[] { return NativeCamera::IsCamReady(); }};
    canvasCamera = NativeCamera::Cam();
    _waitCamCorou = 0;
}

void NativeBannerManager::StartShowSequence() {
    if (showSequence_) StopCoroutine(showSequence_);
    showSequence_ = 0;
    showSequence_ = StartCoroutine(IEShowWhenReady());
}

engine::Co NativeBannerManager::IEShowWhenReady() {
    co_await engine::WaitUntil{[] { return NativeCamera::IsCamReady(); }};
    canvasCamera = NativeCamera::Cam();
    co_await engine::WaitUntil{[this] { return ableAdsButNotShow; }};
    // Cleared first, so a later StartShowSequence does not try to stop a finished coroutine.
    showSequence_ = 0;
    ShowNative(ui);
}

void NativeBannerManager::DisplayNativeOnScreen() {
    NativeManager::DisplayNativeOnScreen();
    if (AdsManager* ads = AdsManager::Ins()) ads->HideBanner();
}

void NativeBannerManager::LoadFailAllNA() {
    if (ui) ui->gameObject().SetActive(false);
    if (AdsManager* ads = AdsManager::Ins()) ads->ShowBanner();
    // The failure cleared isShowing, so Update no longer draws a new advert by itself; this
    // sequence has to call ShowNative again.
    StartShowSequence();
}

} // namespace Ombra_Library::NET::Native_custom
