/*
 * Sets the camera's vertical field of view from the screen shape every frame, so resizing or
 * rotating the screen takes effect at once.
 */
#include "garage/CameraScreenFit.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"

namespace game {

float CameraScreenFit::FovFor(float aspect) const {
    if (aspect <= 0.f) return verticalFov;
    const float halfHorizontal = minHorizontalFov * 0.5f * engine::Mathf::Deg2Rad;
    // At aspect 0.5 the default 30 degrees across needs about 56.4 vertically, which beats 38.
    const float needed = 2.f * std::atan(std::tan(halfHorizontal) / aspect) * engine::Mathf::Rad2Deg;
    return std::max(verticalFov, needed);
}

void CameraScreenFit::LateUpdate() {
    if (!camera) return;
    const int h = engine::Screen::height();
    camera->fieldOfView = FovFor(h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.f);
}

} // namespace game
