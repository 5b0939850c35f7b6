/*
 * Turns on the camera's depth texture when it wakes, using an assigned camera before looking for
 * one on its own object.
 */
#include "presentation/ThunderCamera.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

void ThunderCamera::Awake() {
    if (!_camera) _camera = GetComponent<engine::Camera>();
    if (_camera) _camera->depthTextureMode = engine::DepthTextureMode::Depth;
}

} // namespace game
