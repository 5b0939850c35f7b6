/*
 * Draws the scene's depth from the sun into a texture and works out the matrix that takes world
 * points onto it. Begin makes the map if needed, fits it to the eye and sets the GL state; casters
 * that pass Sees are then drawn with Cast, and End gives back the caller's framebuffer and
 * viewport. Fit's axes, centre and extents are shared with Sees, so both the culling and the
 * drawing describe the same box.
 */
#include "platform/gl/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "platform/gl/Shaders.h"

namespace platform::gl {

using engine::Matrix4;
using engine::Vector3;
using engine::Vector4;

namespace {
// Casters behind the stretch, towards the sun (trees, buildings, a lorry), still shade it.
constexpr float kCasterReach = 80.f;
} // namespace

ShadowMap::Settings ShadowMap::For(engine::LightShadows mode) {
    // Any mode but Soft, None included, gets the smaller map.
    if (mode == engine::LightShadows::Soft) return {2048, 80.f};
    return {1024, 55.f};
}

ShadowMap::~ShadowMap() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteTextures(1, &depth_);
}

bool ShadowMap::Ensure(int size) {
    if (!caster_.id() && !caster_.Build("shadow caster", shaders::kShadowCasterVertex, shaders::kShadowCasterFragment))
        return false;
    if (size == size_ && framebuffer_) return true;
    // A change of size gives the same texture name new storage, so the value texture() returns
    // stays the same.
    if (!depth_) glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Compared in the lookup, and filtered: one lookup is already the mean of four comparisons.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Soft lookups near the rim can step off the map; clamping keeps them from wrapping to the
    // opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // With no colour attachment, colour drawing and reading are turned off. The framebuffer
    // remembers this, so it is set only when the storage is made.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        engine::Debug::LogError(engine::Debug::Format("shadow map of ", size, " texels cannot be drawn into; no shadows"));
        return false;
    }
    size_ = size;
    return true;
}

bool ShadowMap::Begin(const engine::Light& sun, const engine::Camera& eye, float aspect, float distance) {
    mode_ = sun.shadows;
    const Settings settings = For(mode_);
    if (!Ensure(settings.resolution)) return false;
    // Must follow Ensure: Fit divides by size_ to get the size of a texel.
    Fit(sun, eye, aspect, distance > 0.f ? distance : settings.distance);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer_);
    glGetIntegerv(GL_VIEWPORT, previousViewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // glClear obeys the depth mask, so writing has to be on before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both faces: the road's pieces and the thin panels are open shapes.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Away from the sun by the surfaces' slope, so that a lit face does not shade itself.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
    caster_.Use();
    caster_.Set("uLightViewProjection", lightViewProjection_);
    return true;
}

// A square in the sun's view around the sphere that holds the eye's view from
// its near plane to `distance`, moved in whole texels.
void ShadowMap::Fit(const engine::Light& sun, const engine::Camera& eye, float aspect, float distance) {
    axisZ_ = glm::normalize(sun.transform().forward());
    // A sun within about 8 degrees of vertical is nearly parallel to the y axis, and their cross
    // product would be too short to normalise reliably; x stands in for it.
    const Vector3 up = std::fabs(axisZ_.y) > 0.99f ? Vector3(1.f, 0.f, 0.f) : Vector3(0.f, 1.f, 0.f);
    axisX_ = glm::normalize(glm::cross(up, axisZ_));
    axisY_ = glm::cross(axisZ_, axisX_);

    const Matrix4 eyeToWorld = glm::inverse(eye.worldToCameraMatrix());
    const float nearPlane = std::max(eye.nearClipPlane, 1e-3f);
    // The inner max keeps the upper bound from falling below the lower one, as std::clamp
    // requires. With a near plane of 0.3, a distance of 55 stays 55 if the eye sees to 1000, but
    // becomes 40 if it sees only to 40.
    const float farPlane = std::clamp(distance, nearPlane + 1.f, std::max(eye.farClipPlane, nearPlane + 1.f));
    const float tanHalf = std::tan(engine::Mathf::Clamp(eye.fieldOfView, 1.f, 170.f) * 0.5f * engine::Mathf::Deg2Rad);
    const float a = eye.EffectiveAspect(aspect) > 0.f ? eye.EffectiveAspect(aspect) : 1.f;
    Vector3 corners[8];
    Vector3 mid(0.f);
    for (int i = 0; i < 8; ++i) {
        const float d = i < 4 ? nearPlane : farPlane;
        const float h = d * tanHalf, w = h * a;
        // The eye looks down -z. Bit 0 of i picks the side, bit 1 the height, and the first four
        // corners lie on the near plane.
        const Vector4 view{(i & 1) ? w : -w, (i & 2) ? h : -h, -d, 1.f};
        corners[i] = Vector3(eyeToWorld * view);
        mid += corners[i] * 0.125f;
    }
    float radius = 0.f;
    for (const Vector3& c : corners) radius = std::max(radius, glm::length(c - mid));
    // Whole metres: a size that changes by a hair from frame to frame would make the edges swim.
    radius_ = std::ceil(radius);
    // A radius of 64 on a 1024 map gives texels of 0.125. A centre.x of 10.3 is then 82.4 texels
    // and snaps down to 82, or 10.25.
    worldTexel_ = 2.f * radius_ / static_cast<float>(size_);

    Vector3 centre{glm::dot(mid, axisX_), glm::dot(mid, axisY_), glm::dot(mid, axisZ_)};
    centre.x = std::floor(centre.x / worldTexel_) * worldTexel_;
    centre.y = std::floor(centre.y / worldTexel_) * worldTexel_;
    centre_ = centre;
    // axisZ_ points away from the sun, so the reach is added on the near side only. With centre.z
    // 100 and radius 64 the box runs from -44 to 164.
    nearZ_ = centre.z - radius_ - kCasterReach;
    farZ_ = centre.z + radius_;

    // Rows: the sun's axes scaled into [-1, 1]; GL matrices are column-major.
    const float depthScale = 2.f / (farZ_ - nearZ_);
    Matrix4 m(0.f);
    for (int c = 0; c < 3; ++c) {
        m[c][0] = axisX_[c] / radius_;
        m[c][1] = axisY_[c] / radius_;
        m[c][2] = axisZ_[c] * depthScale;
    }
    m[3][0] = -centre.x / radius_;
    m[3][1] = -centre.y / radius_;
    // Puts nearZ_ at -1 and farZ_ at 1, so depth grows away from the sun, as the LEQUAL tests
    // expect.
    m[3][2] = -nearZ_ * depthScale - 1.f;
    m[3][3] = 1.f;
    lightViewProjection_ = m;
    // The scale applies first, then the shift: -1 goes to -0.5 and then 0, and 1 goes to 0.5 and
    // then 1.
    const Matrix4 toUnit = glm::translate(Matrix4(1.f), Vector3(0.5f)) * glm::scale(Matrix4(1.f), Vector3(0.5f));
    worldToShadow_ = toUnit * m;
}

// Tests the sphere against the box along each of the sun's axes. Near the box's corners it may
// accept a sphere that just misses, which costs a draw but loses no shadow. It relies on the last
// Fit, so ask after Begin.
bool ShadowMap::Sees(const Vector3& centre, float radius) const {
    const float x = glm::dot(centre, axisX_) - centre_.x, y = glm::dot(centre, axisY_) - centre_.y;
    const float z = glm::dot(centre, axisZ_);
    return std::fabs(x) <= radius_ + radius && std::fabs(y) <= radius_ + radius && z >= nearZ_ - radius && z <= farZ_ + radius;
}

void ShadowMap::Cast(const Matrix4& model, const MeshCache::GpuMesh& mesh) {
    // Uniforms go to the bound program, so caster_ must stay bound from Begin through the last
    // Cast.
    caster_.Set("uModel", model);
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

void ShadowMap::End() {
    // Culling and blending stay off, and the depth settings and caster program stay as Begin left
    // them; whatever draws next must set what it needs.
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
    glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
}

} // namespace platform::gl
