/*
 * Computes a camera's view and projection matrices, maps world points to the viewport through
 * both, and finds the enabled cameras in the scene.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"

namespace engine {

Matrix4 Camera::worldToCameraMatrix() const {
    if (worldToCameraOverride_) return *worldToCameraOverride_;
    // The scale applies last, after the move into the camera's space: a point 5 units ahead ends
    // at z = -5.
    return glm::scale(Matrix4(1.f), Vector3(1.f, 1.f, -1.f)) * transform().worldToLocalMatrix();
}

Matrix4 Camera::projectionMatrix(float screenAspect) const {
    float a = EffectiveAspect(screenAspect);
    // Written as a negated test so that NaN is replaced too, along with zero and negative aspects.
    if (!(a > 0.f)) a = 1.f;
    float fov = Mathf::Clamp(fieldOfView, 0.01f, 179.f);
    float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Keeps the planes apart: near 0.3 with far 0.1 gives far 0.301.
    float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    return glm::perspective(fov * Mathf::Deg2Rad, a, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world, float screenAspect) const {
    Vector4 view = worldToCameraMatrix() * Vector4(world, 1.f);
    Vector4 clip = projectionMatrix(screenAspect) * view;
    // Avoids dividing by zero in the camera's plane. Behind the camera w is negative and mirrors x
    // and y, so callers need to check z.
    float w = std::fabs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Camera* Camera::main() {
    // Walked without a list: callers ask every frame.
    for (auto& go : AllGameObjects()) {
        if (go->destroyPending() || !go->CompareTag("MainCamera") || !go->activeInHierarchy()) continue;
        if (Camera* c = go->GetComponent<Camera>(); c && c->enabled()) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cams;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled()) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cams;
}

} // namespace engine
