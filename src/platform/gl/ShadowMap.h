#pragma once
#include <epoxy/gl.h>

#include "engine/Math.h"
#include "engine/render/Light.h"
#include "platform/gl/MeshCache.h"
#include "platform/gl/ShaderProgram.h"

namespace engine {
class Camera;
}

namespace platform::gl {

// The sun's shadows: a depth picture of the scene seen from the sun, over the
// stretch of the world just ahead of the eye, that lit surfaces compare their
// depth with. The stretch is a square in the sun's view around a sphere that
// holds the near part of the eye's view, so turning the eye does not change its
// size, and it moves in whole texels, so the shadows' edges hold still.
class ShadowMap {
public:
    // How far ahead of the eye shadows reach and how fine they are, by mode:
    // soft shadows go farther, on a finer map, and are filtered over more texels.
    struct Settings {
        int resolution = 1024;
        float distance = 55.f;
    };
    static Settings For(engine::LightShadows mode);

    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Fits the map to the eye, binds it and clears it; the casters are drawn
    // with Cast until End. `distance` 0 takes the mode's own. False (nothing
    // bound) when the map cannot be made.
    bool Begin(const engine::Light& sun, const engine::Camera& eye, float aspect, float distance);
    // Whether a caster's bounding sphere reaches into the map.
    bool Sees(const engine::Vector3& centre, float radius) const;
    void Cast(const engine::Matrix4& model, const MeshCache::GpuMesh& mesh);
    // Back to the framebuffer that was bound before Begin, with the viewport restored.
    void End();

    // World to shadow-map coordinates: x and y on the map, z its depth, all in [0, 1].
    const engine::Matrix4& worldToShadow() const { return worldToShadow_; }
    GLuint texture() const { return depth_; }
    // One texel, on the map (for filtering) and in world units (for the receivers' offset).
    float texel() const { return 1.f / static_cast<float>(size_); }
    float worldTexel() const { return worldTexel_; }
    engine::LightShadows mode() const { return mode_; }

private:
    bool Ensure(int size);
    void Fit(const engine::Light& sun, const engine::Camera& eye, float aspect, float distance);

    GLuint framebuffer_ = 0, depth_ = 0;
    int size_ = 0;
    ShaderProgram caster_;
    engine::Matrix4 lightViewProjection_{1.f};
    engine::Matrix4 worldToShadow_{1.f};
    engine::Vector3 axisX_{1, 0, 0}, axisY_{0, 1, 0}, axisZ_{0, 0, 1};
    engine::Vector3 centre_{0.f}; // of the square, in the sun's axes
    float radius_ = 1.f, nearZ_ = 0.f, farZ_ = 1.f;
    float worldTexel_ = 0.1f;
    engine::LightShadows mode_ = engine::LightShadows::None;
    GLint previousFramebuffer_ = 0;
    GLint previousViewport_[4] = {0, 0, 0, 0};
};

} // namespace platform::gl
