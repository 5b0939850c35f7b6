#include "platform/gl/Renderer.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/DrawList.h"
#include "platform/gl/Shaders.h"

namespace platform::gl {

using engine::Color;
using engine::Matrix4;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
namespace Debug = engine::Debug;

namespace {

enum class SurfaceKind { Standard, Scenery, Paint, Unlit, Sky };

SurfaceKind KindOf(const std::string& shader) {
    if (shader == "Scenery") return SurfaceKind::Scenery;
    if (shader == "Paint") return SurfaceKind::Paint;
    if (shader == "Unlit") return SurfaceKind::Unlit;
    if (shader == "Sky") return SurfaceKind::Sky;
    return SurfaceKind::Standard;
}

Vector3 Rgb(const Color& c, float scale = 1.f) { return Vector3(c.r, c.g, c.b) * scale; }
Vector4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Planes of the view volume, pointing inwards, for sphere tests.
struct Frustum {
    std::array<Vector4, 6> planes;
    explicit Frustum(const Matrix4& m) {
        for (int i = 0; i < 3; ++i) {
            planes[2 * i] = glm::row(m, 3) + glm::row(m, i);
            planes[2 * i + 1] = glm::row(m, 3) - glm::row(m, i);
        }
        for (auto& p : planes) p /= std::max(glm::length(Vector3(p)), 1e-12f);
    }
    bool Sees(const Vector3& centre, float radius) const {
        for (const auto& p : planes)
            if (glm::dot(Vector3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

// Surfaces whose far side is this close to the eye are drawn strictly front to back.
constexpr float kArmsLength = 4.f;

float MaxScale(const Matrix4& m) {
    return std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
}

} // namespace

struct Renderer::DrawItem {
    engine::MeshRenderer* renderer;
    std::shared_ptr<engine::Mesh> mesh;
    const engine::Material* material;
    Matrix4 model;
    int layer;
    float viewDepth = 0.f;   // of the bounds' centre: back to front for blending
    float farDepth = 0.f;    // of the bounds' far side: front to back for the opaque
};

struct Renderer::Scene {
    std::vector<DrawItem> items;
    std::vector<engine::ParticleSystem*> particles;
    std::vector<engine::LensFlare*> flares;
    const engine::Light* sun = nullptr;
    std::vector<const engine::Light*> localLights;
};

struct Renderer::View {
    engine::Camera* camera;
    Matrix4 view, projection;
    Vector3 position;
    std::vector<const engine::Light*> lights;  // the local lights nearest the camera
};

namespace {
// Variant key of the surface program: which parts the fragment shader keeps.
constexpr int kVariantLit = 1, kVariantTextured = 2;
constexpr int VariantKey(bool lit, bool textured, int fogMode, int lights) {
    return (lit ? kVariantLit : 0) | (textured ? kVariantTextured : 0) | fogMode << 2 | lights << 4;
}
int SceneFogMode() { return engine::RenderSettings::fog ? static_cast<int>(engine::RenderSettings::fogMode) : 0; }
} // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() {
    for (GLuint t : {white_, softDot_, spriteAtlas_, glyphAtlas_})
        if (t) glDeleteTextures(1, &t);
}

bool Renderer::Init() {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major * 10 + minor < 33) {
        engine::Debug::LogError(engine::Debug::Format("OpenGL ", major, ".", minor, " found; 3.3 is needed"));
        return false;
    }
    if (!Surface(VariantKey(true, false, 0, 0)) || !sprite_.Build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment))
        return false;
    sprites_ = std::make_unique<SpriteBatch>();
    defaultMaterial_ = std::make_shared<engine::Material>("Standard");
    MakeBuiltinTextures();
    ready_ = true;
    return true;
}

void Renderer::MakeBuiltinTextures() {
    const uint8_t white[4] = {255, 255, 255, 255};
    TextureCache::UploadPixels(white_, 1, 1, 4, white, false, true);
    // A round soft dot: particles and flares.
    constexpr int n = 64;
    std::vector<uint8_t> dot(n * n * 4, 255);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2.f - 1.f, dy = (y + 0.5f) / n * 2.f - 1.f;
            float a = engine::Mathf::Clamp01(1.f - std::sqrt(dx * dx + dy * dy));
            dot[(y * n + x) * 4 + 3] = static_cast<uint8_t>(a * a * 255.f);
        }
    TextureCache::UploadPixels(softDot_, n, n, 4, dot.data(), true, false);
}

void Renderer::Render(int width, int height, const engine::ui::DrawList* ui, const UiAtlases* atlases) {
    stats_ = {};
    if (!ready_ || width <= 0 || height <= 0) return;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    Scene scene;
    Collect(scene);
    auto cameras = engine::Camera::allCameras();
    if (cameras.empty()) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (engine::Camera* camera : cameras) RenderCamera(*camera, scene, width, height);
    DrawFlares(scene, width, height);
    if (ui) DrawUi(*ui, atlases, width, height);
    if (++frame_ % 120 == 0) {
        meshes_.Collect();
        textures_.Collect();
    }
}

void Renderer::Collect(Scene& scene) const {
    for (engine::MeshRenderer* r : engine::FindObjectsOfType<engine::MeshRenderer>()) {
        if (!r->enabled()) continue;
        auto* filter = r->GetComponent<engine::MeshFilter>();
        if (!filter || !filter->sharedMesh || filter->sharedMesh->triangleCount() == 0) continue;
        const engine::Material* m = r->sharedMaterial() ? r->sharedMaterial() : defaultMaterial_.get();
        scene.items.push_back({r, filter->sharedMesh, m, r->transform().localToWorldMatrix(), r->gameObject().layer()});
    }
    for (auto* p : engine::FindObjectsOfType<engine::ParticleSystem>())
        if (p->enabled() && p->particleCount() > 0) scene.particles.push_back(p);
    for (auto* f : engine::FindObjectsOfType<engine::LensFlare>())
        if (f->enabled() && f->brightness > 0.f) scene.flares.push_back(f);
    float sunPower = -1.f;
    for (const auto* light : engine::FindObjectsOfType<engine::Light>()) {
        if (!light->enabled() || light->intensity <= 0.f) continue;
        if (light->type == engine::LightType::Directional) {
            float power = light->intensity * (light->color.r + light->color.g + light->color.b);
            if (power > sunPower) {
                sunPower = power;
                scene.sun = light;
            }
        } else {
            scene.localLights.push_back(light);
        }
    }
}

void Renderer::RenderCamera(engine::Camera& camera, const Scene& scene, int width, int height) {
    ++stats_.cameras;
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    View view{&camera, camera.worldToCameraMatrix(), camera.projectionMatrix(aspect), camera.transform().position(), {}};
    view.lights = scene.localLights;
    std::sort(view.lights.begin(), view.lights.end(), [&](const engine::Light* a, const engine::Light* b) {
        return glm::length(a->transform().position() - view.position) < glm::length(b->transform().position() - view.position);
    });
    if (view.lights.size() > static_cast<size_t>(shaders::kMaxLocalLights)) view.lights.resize(shaders::kMaxLocalLights);
    ++viewSerial_;
    currentSurface_ = nullptr;
    Clear(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    Frustum frustum(view.projection * view.view);
    std::vector<DrawItem> opaque, transparent;
    for (const DrawItem& item : scene.items) {
        if (camera.CullsLayer(item.layer)) continue;
        const auto& b = item.mesh->bounds();
        Vector3 centre = Vector3(item.model * Vector4(b.center, 1.f));
        float radius = 0.5f * glm::length(b.size()) * MaxScale(item.model);
        if (!frustum.Sees(centre, radius)) {
            ++stats_.culled;
            continue;
        }
        DrawItem copy = item;
        copy.viewDepth = -(view.view * Vector4(centre, 1.f)).z;
        // A road piece reaches far ahead even when its middle is behind the eye:
        // ranked by its far side, it comes after the cockpit and the traffic it lies under.
        copy.farDepth = std::max(copy.viewDepth, 0.f) + radius;
        (item.material->effectiveRenderQueue() >= 2500 ? transparent : opaque).push_back(std::move(copy));
    }
    // Opaque surfaces nearest first, so that what is hidden behind them fails the
    // depth test before it is shaded: the few at arm's length (the cockpit, the
    // hands) strictly so, the rest grouped by program to switch as rarely as possible.
    std::stable_sort(opaque.begin(), opaque.end(), [&](const DrawItem& a, const DrawItem& b) {
        int qa = a.material->effectiveRenderQueue(), qb = b.material->effectiveRenderQueue();
        if (qa != qb) return qa < qb;
        const bool nearA = a.farDepth < kArmsLength, nearB = b.farDepth < kArmsLength;
        if (nearA != nearB) return nearA;
        if (nearA) return a.farDepth < b.farDepth;
        int va = VariantOf(*a.material, view), vb = VariantOf(*b.material, view);
        return va != vb ? va < vb : a.farDepth < b.farDepth;
    });
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        int qa = a.material->effectiveRenderQueue(), qb = b.material->effectiveRenderQueue();
        return qa != qb ? qa < qb : a.viewDepth > b.viewDepth;
    });

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawItem& item : opaque) DrawMesh(item, view, scene);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : transparent) DrawMesh(item, view, scene);
    DrawParticles(scene, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
}

void Renderer::Clear(const engine::Camera& camera) {
    switch (camera.clearFlags) {
    case engine::CameraClearFlags::Skybox:
    case engine::CameraClearFlags::SolidColor: {
        Color c = camera.clearFlags == engine::CameraClearFlags::Skybox ? engine::RenderSettings::skyboxTint
                                                                         : camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    case engine::CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case engine::CameraClearFlags::Nothing:
        break;
    }
}

ShaderProgram* Renderer::Surface(int variant) {
    SurfaceProgram& entry = surfaces_[variant];
    if (entry.program) return entry.program.get();
    std::string prelude = std::string(kDesktopPrelude) + Debug::Format(
        "#define LIT ", variant & kVariantLit ? 1 : 0, "\n#define TEXTURED ", variant & kVariantTextured ? 1 : 0,
        "\n#define FOG_MODE ", (variant >> 2) & 3, "\n#define LIGHT_COUNT ", variant >> 4, "\n");
    auto program = std::make_unique<ShaderProgram>();
    if (!program->Build(Debug::Format("surface ", variant), shaders::kSurfaceVertex, shaders::kSurfaceFragment, prelude)) {
        surfaces_.erase(variant);
        return nullptr;
    }
    entry.program = std::move(program);
    return entry.program.get();
}

int Renderer::VariantOf(const engine::Material& material, const View& view) const {
    SurfaceKind kind = KindOf(material.shaderName);
    bool lit = kind != SurfaceKind::Unlit && kind != SurfaceKind::Sky;
    int fog = kind == SurfaceKind::Sky ? 0 : SceneFogMode();
    return VariantKey(lit, material.mainTexture() != nullptr, fog, lit ? static_cast<int>(view.lights.size()) : 0);
}

void Renderer::SetFrameUniforms(ShaderProgram& program, const View& view, const Scene& scene) {
    using engine::RenderSettings;
    program.Set("uView", view.view);
    program.Set("uProjection", view.projection);
    program.Set("uMainTex", 0);
    program.Set("uAmbient", Rgb(RenderSettings::ambientLight, RenderSettings::ambientIntensity));
    if (scene.sun) {
        program.Set("uSunColor", Rgb(scene.sun->color, scene.sun->intensity));
        program.Set("uSunDirection", glm::normalize(scene.sun->transform().forward()));
    } else {
        program.Set("uSunColor", Vector3(0.f));
        program.Set("uSunDirection", Vector3(0, -1, 0));
    }
    for (size_t i = 0; i < view.lights.size(); ++i) {
        const engine::Light& l = *view.lights[i];
        std::string index = "[" + std::to_string(i) + "]";
        float half = engine::Mathf::Clamp(l.spotAngle, 1.f, 179.f) * 0.5f * engine::Mathf::Deg2Rad;
        bool spot = l.type == engine::LightType::Spot;
        Vector3 position = l.transform().position();
        Vector3 dir = glm::normalize(l.transform().forward());
        Vector3 color = Rgb(l.color, l.intensity);
        Vector4 shape{l.range, std::cos(half), std::cos(half * 0.8f), spot ? 1.f : 0.f};
        glUniform3fv(program.Location(("uLightPosition" + index).c_str()), 1, &position[0]);
        glUniform3fv(program.Location(("uLightDirection" + index).c_str()), 1, &dir[0]);
        glUniform3fv(program.Location(("uLightColor" + index).c_str()), 1, &color[0]);
        glUniform4fv(program.Location(("uLightShape" + index).c_str()), 1, &shape[0]);
    }
    program.Set("uFogColor", Rgb(RenderSettings::fogColor));
    program.Set("uFogParams", Vector3(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                                      RenderSettings::fogDensity));
}

void Renderer::DrawMesh(const DrawItem& item, const View& view, const Scene& scene) {
    const engine::Material& m = *item.material;
    int variant = VariantOf(m, view);
    ShaderProgram* program = Surface(variant);
    if (!program) return;
    if (program != currentSurface_) {
        program->Use();
        currentSurface_ = program;
        SurfaceProgram& entry = surfaces_[variant];
        if (entry.viewSerial != viewSerial_) {
            SetFrameUniforms(*program, view, scene);
            entry.viewSerial = viewSerial_;
        }
    }
    SurfaceKind kind = KindOf(m.shaderName);
    Vector4 tint(1.f);
    if (kind == SurfaceKind::Scenery) {
        if (const Vector4* v = m.FindVector("_echoRGBA")) tint = *v;
    } else if (kind == SurfaceKind::Paint) {
        if (const Vector4* v = m.FindVector("_MainColor1")) tint = *v;
    }
    program->Set("uModel", item.model);
    program->Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
    program->Set("uColor", Rgba(m.color()));
    program->Set("uTint", tint);
    // Meshes wind clockwise in the left-handed world; a mirroring transform flips that.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0.f ? GL_CCW : GL_CW);
    if (auto texture = m.mainTexture()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
    }
    const auto& gpu = meshes_.Get(item.mesh);
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++stats_.drawCalls;
    stats_.triangles += gpu.indexCount / 3;
}

void Renderer::DrawParticles(const Scene& scene, const View& view) {
    if (scene.particles.empty()) return;
    Vector3 right = Vector3(glm::row(view.view, 0)), up = Vector3(glm::row(view.view, 1));
    sprite_.Use();
    sprite_.Set("uMatrix", view.projection * view.view);
    sprite_.Set("uTexture", 0);
    sprite_.Set("uCoverage", 0);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (engine::ParticleSystem* ps : scene.particles) {
        if (view.camera->CullsLayer(ps->gameObject().layer())) continue;
        const engine::Material* m = ps->material ? ps->material.get() : nullptr;
        bool additive = !m || m->shaderName != "Particles/Alpha";
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        auto tex = m ? m->mainTexture() : nullptr;
        glBindTexture(GL_TEXTURE_2D, tex ? textures_.Get(tex) : softDot_);
        Color tint = m ? m->color() : Color::White();
        bool local = ps->main.simulationSpace == engine::ParticleSystemSimulationSpace::Local;
        Matrix4 toWorld = local ? ps->transform().localToWorldMatrix() : Matrix4(1.f);
        for (const engine::Particle& p : ps->particles()) {
            Vector3 centre = Vector3(toWorld * Vector4(p.position, 1.f));
            float half = p.size * 0.5f;
            Vector3 a = right * half, b = up * half;
            if (ps->velocityStretch > 0.f) {
                Vector3 v = glm::mat3(toWorld) * p.velocity;
                float speed = glm::length(v);
                if (speed > 1e-4f) {
                    Vector3 axis = v / speed;
                    Vector3 side = glm::cross(axis, glm::normalize(centre - view.position));
                    if (glm::length(side) > 1e-4f) {
                        a = glm::normalize(side) * half;
                        b = axis * (half + speed * ps->velocityStretch * 0.5f);
                    }
                }
            }
            const Vector3 corners[4] = {centre - a - b, centre + a - b, centre + a + b, centre - a + b};
            Color c = p.color * tint;
            float fadeStart = p.startLifetime * 0.2f;
            if (p.remainingLifetime < fadeStart) c.a *= p.remainingLifetime / fadeStart;
            sprites_->Quad(corners, uv, c);
        }
        stats_.particles += sprites_->Flush();
        ++stats_.drawCalls;
    }
    glEnable(GL_CULL_FACE);
    currentSurface_ = nullptr;
}

void Renderer::DrawFlares(const Scene& scene, int width, int height) {
    if (scene.flares.empty()) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        auto all = engine::Camera::allCameras();
        if (all.empty()) return;
        camera = all.back();
    }
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    sprite_.Use();
    sprite_.Set("uMatrix", glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height)));
    sprite_.Set("uTexture", 0);
    sprite_.Set("uCoverage", 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, softDot_);
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vector2 screenCentre(width * 0.5f, height * 0.5f);
    auto sprite = [&](Vector2 at, float size, Color c) {
        float h = size * 0.5f;
        const Vector3 corners[4] = {{at.x - h, at.y - h, 0}, {at.x + h, at.y - h, 0}, {at.x + h, at.y + h, 0},
                                    {at.x - h, at.y + h, 0}};
        sprites_->Quad(corners, uv, c);
    };
    for (engine::LensFlare* flare : scene.flares) {
        Vector3 vp = camera->WorldToViewportPoint(flare->transform().position(), aspect);
        if (vp.z <= 0.f || vp.x < -0.1f || vp.x > 1.1f || vp.y < -0.1f || vp.y > 1.1f) continue;
        Vector2 at(vp.x * width, vp.y * height);
        float size = flare->size * flare->brightness * height;
        Color c = flare->color;
        sprite(at, size, c);
        // Two ghosts on the line through the screen centre, as a lens shows them.
        Color ghost{c.r, c.g, c.b, c.a * 0.35f};
        sprite(screenCentre + (screenCentre - at) * 0.4f, size * 0.3f, ghost);
        sprite(screenCentre + (screenCentre - at) * 1.1f, size * 0.15f, ghost);
        ++stats_.flares;
    }
    sprites_->Flush();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

void Renderer::DrawUi(const engine::ui::DrawList& list, const UiAtlases* atlases, int width, int height) {
    if (list.quads.empty()) return;
    if (atlases && atlases->spritePixels && atlases->spriteVersion != spriteAtlasVersion_) {
        TextureCache::UploadPixels(spriteAtlas_, atlases->spriteWidth, atlases->spriteHeight, 4, atlases->spritePixels,
                                   true, false);
        spriteAtlasVersion_ = atlases->spriteVersion;
    }
    if (atlases && atlases->glyphPixels && atlases->glyphVersion != glyphAtlasVersion_) {
        TextureCache::UploadPixels(glyphAtlas_, atlases->glyphWidth, atlases->glyphHeight, 1, atlases->glyphPixels,
                                   true, false);
        glyphAtlasVersion_ = atlases->glyphVersion;
    }
    Vector2 size = list.screenSize.x > 0.f && list.screenSize.y > 0.f
                       ? list.screenSize
                       : Vector2(static_cast<float>(width), static_cast<float>(height));
    Vector2 toPixels(width / size.x, height / size.y);
    sprite_.Use();
    sprite_.Set("uMatrix", glm::ortho(0.f, size.x, 0.f, size.y));
    sprite_.Set("uTexture", 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);

    auto bind = [&](uint32_t slot) {
        GLuint tex = white_;
        if (slot == engine::ui::kSpriteAtlasTexture && spriteAtlas_) tex = spriteAtlas_;
        if (slot == engine::ui::kGlyphAtlasTexture && glyphAtlas_) tex = glyphAtlas_;
        glBindTexture(GL_TEXTURE_2D, tex);
        sprite_.Set("uCoverage", slot == engine::ui::kGlyphAtlasTexture && glyphAtlas_ ? 1 : 0);
    };
    auto clip = [&](const engine::ui::Rect& r) {
        if (r.isInfinite()) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(std::floor(r.x * toPixels.x)), static_cast<GLint>(std::floor(r.y * toPixels.y)),
                  static_cast<GLsizei>(std::max(0.f, std::ceil(r.width * toPixels.x))),
                  static_cast<GLsizei>(std::max(0.f, std::ceil(r.height * toPixels.y))));
    };
    size_t i = 0;
    while (i < list.quads.size()) {
        const auto& first = list.quads[i];
        bind(first.texture);
        clip(first.clip);
        for (; i < list.quads.size() && list.quads[i].texture == first.texture && list.quads[i].clip == first.clip; ++i) {
            const auto& q = list.quads[i];
            const Vector3 corners[4] = {{q.corners[0], 0.f}, {q.corners[1], 0.f}, {q.corners[2], 0.f}, {q.corners[3], 0.f}};
            const Vector2 uv[4] = {q.uvs[0], q.uvs[1], q.uvs[2], q.uvs[3]};
            sprites_->Quad(corners, uv, q.color);
        }
        stats_.uiQuads += sprites_->Flush();
        ++stats_.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first; pictures on disk start at the top.
    std::vector<uint8_t> flipped(rows.size());
    size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + static_cast<size_t>(height - 1 - y) * stride, stride, flipped.data() + y * stride);
    for (size_t k = 3; k < flipped.size(); k += 4) flipped[k] = 255;
    return flipped;
}

} // namespace platform::gl
