#pragma once
#include "ads/native/NativeManager.h"
#include "engine/Coroutine.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Ombra_Library::NET::Native_custom {

// The native advert that can take the banner strip's place, drawn in a banner canvas
// of its own over the scene's camera. While it is on, the cores never show the normal
// banner by themselves; when every floor fails it hides and the normal banner shows
// instead until the next advert.
class NativeBannerManager : public NativeManager {
public:
    NativeBannerManager() { isBanner = true; }

    // The banner canvas; its layout is found below it and hidden at once.
    void SetBannerCanvas(engine::GameObject* canvas);
    void Init(const NativeInfor& infor) override;

    engine::GameObject* bannerCanvas = nullptr;
    NativeUIManager* ui = nullptr;
    engine::Camera* canvasCamera = nullptr; // the camera the canvas is drawn over

protected:
    void OnDestroy() override;
    void LoadFailAllNA() override;
    void DisplayNativeOnScreen() override;

private:
    engine::Co IEShowWhenReady();
    engine::Co IEWaitCamera();
    void StartShowSequence();

    engine::CoroutineId _waitCamCorou = 0;
    engine::CoroutineId showSequence_ = 0;
    uint64_t sceneLoaded_ = 0;
};

} // namespace Ombra_Library::NET::Native_custom
