#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Bit flags: a camera may ask for depth, normals, or both.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2 };

// A view of the scene. Cameras draw in increasing `depth`; a camera that clears
// only depth draws over the ones before it (the sky camera under the main one).
class Camera : public Component {
public:
    float fieldOfView = 60.f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    uint32_t cullingMask = 0xffffffffu; // one bit per object layer
    // Width over height; 0 takes the aspect of the screen it draws into.
    float aspect = 0.f;

    // scale(1, 1, -1) x the transform's world-to-local matrix, unless overridden:
    // a camera looks along its +z while the view space of the drawing looks along -z.
    Matrix4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4& m) { worldToCameraOverride_ = m; }
    void ResetWorldToCameraMatrix() { worldToCameraOverride_.reset(); }
    bool hasWorldToCameraOverride() const { return worldToCameraOverride_.has_value(); }

    // Perspective from the field of view and clip planes; OpenGL clip conventions.
    Matrix4 projectionMatrix(float screenAspect) const;
    float EffectiveAspect(float screenAspect) const { return aspect > 0.f ? aspect : screenAspect; }

    // (0,0) bottom left to (1,1) top right; z is the distance in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& world, float screenAspect) const;

    bool CullsLayer(int layer) const { return (cullingMask & (1u << (layer & 31))) == 0; }

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera on an active object, in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

private:
    std::optional<Matrix4> worldToCameraOverride_;
};

} // namespace engine
