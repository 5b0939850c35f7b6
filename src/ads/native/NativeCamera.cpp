/*
 * Keeps one shared camera: the first component that finds a Camera beside it registers it, and
 * registered_ lets only that one clear it.
 */
#include "ads/native/NativeCamera.h"

#include "engine/render/Camera.h"

namespace Ombra_Library::NET::Native_custom {

void NativeCamera::Awake() {
    if (cam_) return;
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    cam_ = camera;
    isCamReady_ = true;
    registered_ = true;
}

void NativeCamera::OnDestroy() {
    if (!registered_) return;
    cam_ = nullptr;
    isCamReady_ = false;
    registered_ = false;
}

} // namespace Ombra_Library::NET::Native_custom
