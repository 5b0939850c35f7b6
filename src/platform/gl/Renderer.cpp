/*
 * Draws a frame of the engine's scene with OpenGL 3.3 or later. Render gathers the drawable
 * objects and lights into scene_, orders the cameras, fills the shadow map, then lets each camera
 * sort and draw its items into the window or an offscreen target. EndScene brings that to the
 * window, and flares and UI go on top at window size. Surface programs are picked by variant key
 * and built on first use; currentSurface_ and viewSerial_ track which is bound and which hold this
 * view's uniforms, so code binding another program must see currentSurface_ cleared before the
 * next mesh.
 */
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

// The names are matched exactly; any other shader name is drawn as Standard.
SurfaceKind KindOf(const std::string& shader) {
    if (shader == "Scenery") return SurfaceKind::Scenery;
    if (shader == "Paint") return SurfaceKind::Paint;
    if (shader == "Unlit") return SurfaceKind::Unlit;
    if (shader == "Sky") return SurfaceKind::Sky;
    return SurfaceKind::Standard;
}

// Glass, glows and the sky let the sun through; every solid lit surface stops it.
bool CastsShadow(const engine::Material& material) {
    // The same limit as in SortDrawItems: from queue 2500 on a surface is blended.
    if (material.effectiveRenderQueue() >= 2500) return false;
    const SurfaceKind kind = KindOf(material.shaderName);
    return kind == SurfaceKind::Standard || kind == SurfaceKind::Scenery || kind == SurfaceKind::Paint;
}

Vector3 Rgb(const Color& c, float scale = 1.f) { return Vector3(c.r, c.g, c.b) * scale; }
Vector4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }
// Multiplies channel by channel, alpha included; DrawParticles tints with it.
Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Planes of the view volume, pointing inwards, for sphere tests.
struct Frustum {
    std::array<Vector4, 6> planes;
    explicit Frustum(const Matrix4& m) {
        // A point is inside when -w <= x <= w in clip space, and likewise for y and z. So row 3
        // plus row i and row 3 minus row i are the two planes of axis i. With projection * view
        // passed in, they lie in world space.
        for (int i = 0; i < 3; ++i) {
            planes[2 * i] = glm::row(m, 3) + glm::row(m, i);
            planes[2 * i + 1] = glm::row(m, 3) - glm::row(m, i);
        }
        // Unit normals make the plane equation a distance in world units, which Sees compares with
        // a radius. The floor avoids a division by zero.
        for (auto& p : planes) p /= std::max(glm::length(Vector3(p)), 1e-12f);
    }
    // Errs towards drawing: a sphere just outside a corner may still pass. A centre 3 units behind
    // a plane is rejected with radius 2 and kept with radius 4.
    bool Sees(const Vector3& centre, float radius) const {
        for (const auto& p : planes)
            if (glm::dot(Vector3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

// The scene's fog as a camera draws it: thick by its far clip, so that what the
// camera cannot reach is lost in the fog and never cut off (a short far clip
// draws less and fogs nearer). Start, end and density.
Vector3 FogFor(const engine::Camera& camera) {
    using engine::RenderSettings;
    // The fog is complete a little before the far clip, at 97 % of it, and the reach is at least 1
    // so the divisions below hold.
    const float reach = std::max(camera.farClipPlane * 0.97f, 1.f);
    float start = RenderSettings::fogStartDistance, end = RenderSettings::fogEndDistance;
    float density = RenderSettings::fogDensity;
    // Linear fog is shrunk in proportion: with a far clip of 500 the reach is 485, and fog from
    // 100 to 800 becomes about 61 to 485. Fog that ends sooner stays as set.
    if (end > reach) {
        start *= reach / end;
        end = reach;
    }
    // 2 % of the surface left at the far clip: e^-3.9 for exp, e^-(1.98^2) for exp2.
    if (RenderSettings::fogMode == engine::FogMode::Exponential) density = std::max(density, 3.912f / reach);
    // The maximum keeps any thicker fog the scene has set. At a far clip of 500 the floor is 1.978
    // / 485, about 0.0041.
    if (RenderSettings::fogMode == engine::FogMode::ExponentialSquared) density = std::max(density, 1.978f / reach);
    return {start, end, density};
}

// Surfaces whose far side is this close to the eye are drawn strictly front to back.
constexpr float kArmsLength = 4.f;

// The first three columns are the transformed axes, so their lengths are the scales. The largest
// keeps a bounding sphere big enough under uneven scaling: scales of 1, 2 and 3 give 3.
float MaxScale(const Matrix4& m) {
    return std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
}

} // namespace

// One mesh to draw. Collect makes it once per frame; SortDrawItems copies it for each camera that
// sees it and fills in the fields from variant on, which depend on the view. Collect sets the
// fields by position, so their order here matters.
struct Renderer::DrawItem {
    engine::MeshRenderer* renderer;
    const std::shared_ptr<engine::Mesh>* mesh; // the filter's own, alive through the frame
    const engine::Material* material;
    Matrix4 model;
    Vector3 centre; // of the world bounding sphere
    float radius;
    int layer;
    int queue;             // the material's effective render queue
    int order;             // in the scene's list: ties keep it
    int variant = 0;       // the surface program, for the camera drawing it
    float viewDepth = 0.f; // of the bounds' centre: back to front for blending
    float farDepth = 0.f;  // of the bounds' far side: front to back for the opaque
    bool shadowed = false; // takes the sun's shadows: it reaches into the shadow map
};

// What Collect found this frame, shared by the cameras. Clearing the vectors rather than remaking
// them keeps their storage from frame to frame.
struct Renderer::Scene {
    std::vector<DrawItem> items;
    std::vector<engine::MeshRenderer*> renderers;
    std::vector<engine::ParticleSystem*> particles;
    std::vector<engine::LensFlare*> flares;
    std::vector<engine::Light*> lights;
    // The strongest directional light, or null when there is none.
    const engine::Light* sun = nullptr;
    std::vector<const engine::Light*> localLights;
};

// One camera's matrices, eye position and chosen lights, built by RenderCamera and valid for that
// camera's pass alone.
struct Renderer::View {
    engine::Camera* camera;
    Matrix4 view, projection;
    Vector3 position;
    // The local lights nearest the camera, as many as the level shades.
    std::array<const engine::Light*, shaders::kMaxLocalLights> lights{};
    // Entries of lights from this index on are null and must not be read.
    int lightCount = 0;
};

namespace {
// Apart from unit 0, where the other textures are bound, so the shadow map stays in place while
// the cameras draw.
constexpr int kShadowTextureUnit = 1;
// 0 means no fog, the value VariantOf also gives to the sky.
int SceneFogMode() { return engine::RenderSettings::fog ? static_cast<int>(engine::RenderSettings::fogMode) : 0; }

// Uniform names of the local lights, made once.
struct LightUniformNames {
    std::string position, direction, color, shape;
};
// Built on the first call and kept, so setting the lights of a program makes no strings. Index 2
// gives names such as uLightColor[2].
const std::array<LightUniformNames, shaders::kMaxLocalLights>& LightUniforms() {
    static const auto names = [] {
        std::array<LightUniformNames, shaders::kMaxLocalLights> n;
        for (size_t i = 0; i < n.size(); ++i) {
            std::string index = "[" + std::to_string(i) + "]";
            n[i] = {"uLightPosition" + index, "uLightDirection" + index, "uLightColor" + index, "uLightShape" + index};
        }
        return n;
    }();
    return names;
}
} // namespace

// Constructor and destructor stand below the definition of Scene because the unique_ptr needs the
// complete type to destroy it.
Renderer::Renderer() : scene_(std::make_unique<Scene>()) {}
Renderer::~Renderer() {
    // Deletes GL objects, so the context must still be current.
    for (GLuint t : {white_, softDot_, spriteAtlas_, glyphAtlas_})
        if (t) glDeleteTextures(1, &t);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    FreeSceneTarget();
    FreeMultisampleTarget();
}

bool Renderer::Init() {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // 3.3 becomes 33 and 4.6 becomes 46, so one comparison covers both numbers.
    if (major * 10 + minor < 33) {
        engine::Debug::LogError(engine::Debug::Format("OpenGL ", major, ".", minor, " found; 3.3 is needed"));
        return false;
    }
    // The surface programs are built as surfaces first need them; one proves the context builds them at all.
    if (!Surface(shaders::SurfaceVariant{}.Key()) || !sprite_.Build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment))
        return false;
    sprites_ = std::make_unique<SpriteBatch>();
    defaultMaterial_ = std::make_shared<engine::Material>("Standard");
    MakeBuiltinTextures();
    // Set last: until Init has got this far, Render draws nothing.
    ready_ = true;
    return true;
}

void Renderer::MakeBuiltinTextures() {
    const uint8_t white[4] = {255, 255, 255, 255};
    // Stands in for an atlas in DrawUi when a quad names none or the atlas has not been uploaded.
    TextureCache::UploadPixels(white_, 1, 1, 4, white, false, true);
    // A round soft dot: particles and flares.
    constexpr int n = 64;
    std::vector<uint8_t> dot(n * n * 4, 255);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Texel centres are mapped to -1..1 on both axes: x = 0 gives -0.984 and x = 63 gives
            // 0.984.
            float dx = (x + 0.5f) / n * 2.f - 1.f, dy = (y + 0.5f) / n * 2.f - 1.f;
            // Falls from nearly 1 in the middle to 0 at distance 1; the corners lie beyond that
            // and are clamped to 0.
            float a = engine::Mathf::Clamp01(1.f - std::sqrt(dx * dx + dy * dy));
            // Only alpha varies, the colour stays white for tinting. Squaring softens the edge:
            // halfway out, 0.5 becomes 0.25, stored as 63.
            dot[(y * n + x) * 4 + 3] = static_cast<uint8_t>(a * a * 255.f);
        }
    TextureCache::UploadPixels(softDot_, n, n, 4, dot.data(), true, false);
}

void Renderer::Render(int width, int height, const engine::ui::DrawList* ui, const UiAtlases* atlases) {
    // Reset before the early return, so a frame that draws nothing reports zeros rather than the
    // last frame's counts.
    stats_ = {};
    // A window with no height, as when minimised, would also divide by zero in the aspect ratio.
    if (!ready_ || width <= 0 || height <= 0) return;
    const engine::QualitySettings::Level& quality = engine::QualitySettings::current();
    Collect();
    CollectCameras();
    // Taken from the window, not the scaled target, since the scene is stretched back to the
    // window's shape.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // Comes before BeginScene, which binds the cameras' own framebuffer and viewport.
    shadowsOn_ = DrawShadows(aspect);
    BeginScene(width, height, quality);
    // The cameras do the clearing, so without one the picture is cleared to black here instead of
    // showing old contents.
    if (cameras_.empty()) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (engine::Camera* camera : cameras_) RenderCamera(*camera, aspect, quality);
    EndScene(width, height);
    // After EndScene, so flares and UI are drawn at the window's full resolution whatever the
    // render scale.
    if (quality.lensFlares) DrawFlares(width, height);
    if (ui) DrawUi(*ui, atlases, width, height);
    // Stale meshes and textures are looked for now and then only: at 60 frames a second, every two
    // seconds.
    if (++frame_ % 120 == 0) {
        meshes_.Collect();
        textures_.Collect();
    }
}

void Renderer::Collect() {
    Scene& scene = *scene_;
    scene.items.clear();
    scene.particles.clear();
    scene.flares.clear();
    scene.localLights.clear();
    scene.sun = nullptr;
    engine::FindObjectsOfType(scene.renderers);
    for (engine::MeshRenderer* r : scene.renderers) {
        if (!r->enabled()) continue;
        auto* filter = r->GetComponent<engine::MeshFilter>();
        if (!filter || !filter->sharedMesh || filter->sharedMesh->triangleCount() == 0) continue;
        // A renderer without a material is drawn with the Standard one made in Init.
        const engine::Material* m = r->sharedMaterial() ? r->sharedMaterial() : defaultMaterial_.get();
        Matrix4 model = r->transform().localToWorldMatrix();
        const auto& b = filter->sharedMesh->bounds();
        Vector3 centre = Vector3(model * Vector4(b.center, 1.f));
        // Half the diagonal of the bounds, times the largest scale: a 2 x 2 x 1 box has a diagonal
        // of 3, hence radius 1.5, or 3 when scaled by 2.
        float radius = 0.5f * glm::length(b.size()) * MaxScale(model);
        // The list's size before the insertion is the item's index, kept as order to settle ties
        // in the sorts.
        scene.items.push_back({r, &filter->sharedMesh, m, model, centre, radius, r->gameObject().layer(),
                               m->effectiveRenderQueue(), static_cast<int>(scene.items.size())});
    }
    engine::FindObjectsOfType(scene.particles);
    std::erase_if(scene.particles,
                  [](const engine::ParticleSystem* p) { return !p->enabled() || !p->drawn || p->particleCount() == 0; });
    engine::FindObjectsOfType(scene.flares);
    std::erase_if(scene.flares, [](const engine::LensFlare* f) { return !f->enabled() || f->brightness <= 0.f; });
    engine::FindObjectsOfType(scene.lights);
    // Below any power a lit light can have here, so even a black directional light becomes the sun
    // if there is no other.
    float sunPower = -1.f;
    for (const auto* light : scene.lights) {
        if (!light->enabled() || light->intensity <= 0.f) continue;
        if (light->type == engine::LightType::Directional) {
            // Brightness over all channels: white at intensity 0.5 scores 1.5 and beats pure red
            // at 1, which scores 1. The strict comparison keeps the first of two equals.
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

void Renderer::CollectCameras() {
    engine::FindObjectsOfType(cameras_);
    std::erase_if(cameras_, [](const engine::Camera* c) { return !c->enabled(); });
    // Depth order, creation order among equals; an insertion sort keeps it stable with no buffer.
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j) std::swap(cameras_[j], cameras_[j - 1]);
}

// Fills the one shadow map from the sun, fitted to the main camera; the other cameras use the same
// map. The result says whether the map holds this frame's shadows, and everything that samples it
// depends on that.
bool Renderer::DrawShadows(float aspect) {
    const Scene& scene = *scene_;
    if (!scene.sun || scene.sun->shadows == engine::LightShadows::None) return false;
    engine::Camera* eye = engine::Camera::main();
    if (!eye || !shadows_.Begin(*scene.sun, *eye, aspect, engine::RenderSettings::shadowDistance)) return false;
    for (const DrawItem& item : scene.items) {
        // Layers hidden from the main camera cast no shadow either, in any camera's picture.
        if (!item.renderer->castShadows || !CastsShadow(*item.material) || eye->CullsLayer(item.layer)) continue;
        // Casters outside the shadow map's reach are skipped before their mesh is fetched, so they
        // cause no upload here.
        if (!shadows_.Sees(item.centre, item.radius)) continue;
        const auto& gpu = meshes_.Get(*item.mesh);
        shadows_.Cast(item.model, gpu);
        ++stats_.shadowCasters;
        stats_.triangles += gpu.indexCount / 3;
    }
    shadows_.End();
    ++stats_.drawCalls;
    // Bound once for the whole frame. Unit 0 is made active again because the code that follows
    // binds its textures there.
    glActiveTexture(GL_TEXTURE0 + kShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, shadows_.texture());
    glActiveTexture(GL_TEXTURE0);
    return true;
}

void Renderer::BeginScene(int width, int height, const engine::QualitySettings::Level& quality) {
    // Rounded, and at least 1 pixel: a 1920 x 1080 window at scale 0.75 gives 1440 x 810.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * quality.renderScale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * quality.renderScale)));
    // These two are more than statistics: the viewport, the multisampled target and EndScene take
    // the scene's real size from them. They start at the window's size and change only if a scaled
    // target is in use.
    stats_.sceneWidth = width;
    stats_.sceneHeight = height;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // At full scale the scene goes straight to the window's framebuffer, bound above.
    if (w != width || h != height) {
        // Remade only when the wanted size changes, for instance after a window resize.
        if (target_.width != w || target_.height != h) {
            FreeSceneTarget();
            target_.width = w;
            target_.height = h;
            // A texture, not a renderbuffer: it is drawn up to the window as a textured quad,
            // which a software renderer does faster than a scaling blit.
            glGenTextures(1, &target_.color);
            glBindTexture(GL_TEXTURE_2D, target_.color);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            // Needs setting: GL's default filter expects mipmaps, and without them the texture
            // could not be sampled.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            // Clamped, so filtering at a border does not blend in pixels from the opposite edge.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glGenRenderbuffers(1, &target_.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, target_.depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
            glGenFramebuffers(1, &target_.framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_.color, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target_.depth);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                Debug::LogWarning(Debug::Format("renderer: no ", w, "x", h, " scene target; drawing at full size"));
                FreeSceneTarget();
            }
        }
        if (target_.framebuffer) {
            glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
            stats_.sceneWidth = w;
            stats_.sceneHeight = h;
        }
    }
    // Anti-aliased, the cameras draw into the multisampled target instead; it is
    // resolved into what was bound above when they are done.
    multisampled_ =
        quality.antiAliasing > 1 && BindMultisampleTarget(stats_.sceneWidth, stats_.sceneHeight, quality.antiAliasing);
    stats_.samples = multisampled_ ? multisample_.samples : 1;
    // Cameras set no viewport of their own, so each one draws over the whole target.
    glViewport(0, 0, stats_.sceneWidth, stats_.sceneHeight);
    // Scissoring and a closed depth mask would both limit the cameras' clears, so neither may be
    // left over from earlier drawing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

void Renderer::EndScene(int width, int height) {
    if (multisampled_) {
        // Equal sizes mean the scene belongs directly in the window; otherwise it is resolved into
        // the scaled texture, to be enlarged below.
        const GLuint resolved = stats_.sceneWidth == width && stats_.sceneHeight == height ? 0 : target_.framebuffer;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisample_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        // Resolves at unchanged size, as GL requires for multisampled blits; scaling is a separate
        // step. Depth is not copied, because flares and UI are drawn without a depth test.
        glBlitFramebuffer(0, 0, stats_.sceneWidth, stats_.sceneHeight, 0, 0, stats_.sceneWidth, stats_.sceneHeight,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    if (stats_.sceneWidth == width && stats_.sceneHeight == height) return;
    // The scene scaled up over the whole window, filtered. The clear first tells
    // the driver the window's old pixels are not needed: a software renderer
    // would otherwise read every tile back in before drawing over it.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!upscale_.id() && !upscale_.Build("upscale", shaders::kUpscaleVertex, shaders::kUpscaleFragment)) return;
    // The draw takes no vertex data, yet a core profile still needs a vertex array bound.
    if (!emptyVao_) glGenVertexArrays(1, &emptyVao_);
    upscale_.Use();
    upscale_.Set("uScene", 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target_.color);
    glBindVertexArray(emptyVao_);
    // A single triangle covers the window, so there is no diagonal seam as with two.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats_.drawCalls;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // The upscale program is bound now, so DrawMesh must not assume its last one still is.
    currentSurface_ = nullptr;
}

// Binds a multisampled framebuffer of this size, making it when size or sample count changed.
// False leaves the caller to draw without anti-aliasing.
bool Renderer::BindMultisampleTarget(int width, int height, int samples) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Limited to what the driver offers: 8 asked for with 4 available gives 4, and fewer than 2 is
    // no anti-aliasing at all. The stored count is the limited one, so the comparison below
    // settles.
    samples = std::min(samples, static_cast<int>(most));
    if (samples < 2) return false;
    if (multisample_.width != width || multisample_.height != height || multisample_.samples != samples) {
        FreeMultisampleTarget();
        glGenRenderbuffers(1, &multisample_.color);
        glBindRenderbuffer(GL_RENDERBUFFER, multisample_.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &multisample_.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, multisample_.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &multisample_.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, multisample_.framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisample_.color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, multisample_.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Debug::LogWarning(Debug::Format("renderer: no ", samples, "-sample target; drawing without anti-aliasing"));
            FreeMultisampleTarget();
        }
        // Remembered, made or not, so a failure is not tried again every frame.
        multisample_.width = width;
        multisample_.height = height;
        multisample_.samples = samples;
    }
    // A framebuffer of 0 here is a failure remembered from this size and sample count.
    if (!multisample_.framebuffer) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, multisample_.framebuffer);
    return true;
}

void Renderer::FreeMultisampleTarget() {
    if (multisample_.framebuffer) glDeleteFramebuffers(1, &multisample_.framebuffer);
    if (multisample_.color) glDeleteRenderbuffers(1, &multisample_.color);
    if (multisample_.depth) glDeleteRenderbuffers(1, &multisample_.depth);
    multisample_ = {};
}

void Renderer::FreeSceneTarget() {
    if (target_.framebuffer) glDeleteFramebuffers(1, &target_.framebuffer);
    if (target_.color) glDeleteTextures(1, &target_.color);
    if (target_.depth) glDeleteRenderbuffers(1, &target_.depth);
    // The size goes back to 0 as well, so the next scaled frame builds a new target.
    target_ = {};
}

void Renderer::RenderCamera(engine::Camera& camera, float aspect, const engine::QualitySettings::Level& quality) {
    ++stats_.cameras;
    View view{&camera, camera.worldToCameraMatrix(), camera.projectionMatrix(aspect), camera.transform().position()};
    SelectLights(view, quality);
    // Uniforms stay in a program when another is bound, so a new serial marks those of the last
    // view as out of date in every program.
    ++viewSerial_;
    currentSurface_ = nullptr;
    Clear(camera);
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a later surface at exactly the same depth draw over an earlier one.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Needs the lights chosen by SelectLights, since their number is part of each item's variant.
    SortDrawItems(camera, view);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawItem& item : opaque_) DrawMesh(item, view);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by solid ones, but write no depth themselves, so they do
    // not cut holes in each other.
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : transparent_) DrawMesh(item, view);
    DrawParticles(view, quality.effectDensity);
    // Writing has to be on again before the next camera clears the depth buffer; with the mask off
    // that clear would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Back to GL's default, as DrawMesh changes the winding from mesh to mesh.
    glFrontFace(GL_CCW);
}

// Chooses by distance from the eye to the light's position; range and brightness play no part.
void Renderer::SelectLights(View& view, const engine::QualitySettings::Level& quality) {
    nearestLights_.assign(scene_->localLights.begin(), scene_->localLights.end());
    // Bounded by the lights there are, the size of the shader's arrays and the quality level: 10
    // lights, an array of 8 and a level of 4 would give 4.
    const size_t count = std::min(
        {nearestLights_.size(), static_cast<size_t>(shaders::kMaxLocalLights), static_cast<size_t>(quality.pixelLightCount)});
    auto distance = [&](const engine::Light* l) { return glm::length(l->transform().position() - view.position); };
    // Only the first count places need sorting; the order of the rest does not matter.
    std::partial_sort(nearestLights_.begin(), nearestLights_.begin() + static_cast<std::ptrdiff_t>(count), nearestLights_.end(),
                      [&](const engine::Light* a, const engine::Light* b) { return distance(a) < distance(b); });
    std::copy_n(nearestLights_.begin(), count, view.lights.begin());
    view.lightCount = static_cast<int>(count);
}

void Renderer::SortDrawItems(const engine::Camera& camera, const View& view) {
    opaque_.clear();
    transparent_.clear();
    // Projection times view gives world-space planes, matching the world-space spheres of the
    // items.
    Frustum frustum(view.projection * view.view);
    for (const DrawItem& item : scene_->items) {
        if (camera.CullsLayer(item.layer)) continue;
        if (!frustum.Sees(item.centre, item.radius)) {
            ++stats_.culled;
            continue;
        }
        // A copy goes into the camera's own list, so the values set below do not leak into the
        // next camera's view.
        DrawItem& copy = (item.queue >= 2500 ? transparent_ : opaque_).emplace_back(item);
        // The camera looks along -z in view space, so the sign is turned: a centre 30 units ahead
        // gets 30, one behind the eye a negative depth.
        copy.viewDepth = -(view.view * Vector4(item.centre, 1.f)).z;
        // A road piece reaches far ahead even when its middle is behind the eye:
        // ranked by its far side, it comes after the cockpit and the traffic it lies under.
        copy.farDepth = std::max(copy.viewDepth, 0.f) + item.radius;
        // Beyond the shadows' reach a surface is shaded without looking them up.
        copy.shadowed = shadowsOn_ && item.renderer->receiveShadows && shadows_.Sees(item.centre, item.radius);
        // Has to follow the shadowed flag, which the variant depends on.
        copy.variant = VariantOf(copy, view);
    }
    // Opaque surfaces nearest first, so that what is hidden behind them fails the
    // depth test before it is shaded: the few at arm's length (the cockpit, the
    // hands) strictly so, the rest grouped by program to switch as rarely as possible.
    // std::sort with the scene's order as the last key: as stable as a stable sort,
    // without the buffer one takes from the heap.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // With far sides at 2, 3 and 40, the first two come first, in that order, whatever their
        // programs; the one at 40 is sorted among the rest by program and then depth.
        const bool nearA = a.farDepth < kArmsLength, nearB = b.farDepth < kArmsLength;
        if (nearA != nearB) return nearA;
        if (!nearA && a.variant != b.variant) return a.variant < b.variant;
        if (a.farDepth != b.farDepth) return a.farDepth < b.farDepth;
        return a.order < b.order;
    });
    // Transparent ones farthest first, as blending needs.
    std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // Uses the depth of the centre, signed, unlike the far side used for opaque surfaces. The
        // queue still comes first, so a material can force its place.
        if (a.viewDepth != b.viewDepth) return a.viewDepth > b.viewDepth;
        return a.order < b.order;
    });
}

// Decides what a camera keeps of the picture drawn before it by cameras of lower depth.
void Renderer::Clear(const engine::Camera& camera) {
    switch (camera.clearFlags) {
    case engine::CameraClearFlags::Skybox:
    case engine::CameraClearFlags::SolidColor: {
        // The sky is cleared to a plain tint here; a sky with shape comes from meshes using the
        // Sky shader.
        Color c =
            camera.clearFlags == engine::CameraClearFlags::Skybox ? engine::RenderSettings::skyboxTint : camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    // Keeps the colours but forgets the distances, so this camera's objects appear in front of all
    // that earlier ones drew.
    case engine::CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case engine::CameraClearFlags::Nothing: break;
    }
}

// Returns the program for a variant key, building it on first use; null when it does not compile.
// The map owns the program, so the pointer is good for as long as the entry is.
ShaderProgram* Renderer::Surface(int variant) {
    if (auto it = surfaces_.find(variant); it != surfaces_.end()) return it->second.program.get();
    // All variants share one source: the defines derived from the key are put in front of it to
    // switch features on.
    const std::string prelude = std::string(kDesktopPrelude) + shaders::SurfaceVariant::FromKey(variant).Defines();
    auto program = std::make_unique<ShaderProgram>();
    if (!program->Build(Debug::Format("surface ", variant), shaders::kSurfaceVertex, shaders::kSurfaceFragment, prelude))
        return nullptr; // logged; the surfaces needing it are not drawn
    return (surfaces_[variant].program = std::move(program)).get();
}

// Describes the cheapest program that can draw the item. Features it cannot use are set to 0, so
// that such items share a program rather than each needing another.
int Renderer::VariantOf(const DrawItem& item, const View& view) const {
    const engine::Material& material = *item.material;
    const SurfaceKind kind = KindOf(material.shaderName);
    shaders::SurfaceVariant v;
    v.lit = kind != SurfaceKind::Unlit && kind != SurfaceKind::Sky;
    v.textured = material.mainTexture() != nullptr;
    // The sky ignores fog, which would otherwise cover it entirely at its distance.
    v.fogMode = kind == SurfaceKind::Sky ? 0 : SceneFogMode();
    v.lights = v.lit ? view.lightCount : 0;
    // Besides being within reach, a surface must be lit to take shadows; the value is then the
    // shadow map's mode.
    v.shadows = v.lit && item.shadowed ? static_cast<int>(shadows_.mode()) : 0;
    return v.Key();
}

// Sets what is the same for all meshes of a view. The program must be in use already; DrawMesh
// calls this once per program and view.
void Renderer::SetFrameUniforms(ShaderProgram& program, const View& view) {
    using engine::RenderSettings;
    const Scene& scene = *scene_;
    program.Set("uView", view.view);
    program.Set("uProjection", view.projection);
    program.Set("uMainTex", 0);
    program.Set("uAmbient", Rgb(RenderSettings::ambientLight, RenderSettings::ambientIntensity));
    if (scene.sun) {
        program.Set("uSunColor", Rgb(scene.sun->color, scene.sun->intensity));
        program.Set("uSunDirection", glm::normalize(scene.sun->transform().forward()));
    } else {
        // No sun is a black one. The direction is still a proper unit vector, so the shader has
        // nothing invalid to work with.
        program.Set("uSunColor", Vector3(0.f));
        program.Set("uSunDirection", Vector3(0, -1, 0));
    }
    for (int i = 0; i < view.lightCount; ++i) {
        const engine::Light& l = *view.lights[static_cast<size_t>(i)];
        const LightUniformNames& names = LightUniforms()[static_cast<size_t>(i)];
        // Half the cone in radians, its full angle kept within 1 to 179 degrees: 60 degrees gives
        // 30, or 0.524.
        float half = engine::Mathf::Clamp(l.spotAngle, 1.f, 179.f) * 0.5f * engine::Mathf::Deg2Rad;
        bool spot = l.type == engine::LightType::Spot;
        Vector3 position = l.transform().position();
        Vector3 dir = glm::normalize(l.transform().forward());
        Vector3 color = Rgb(l.color, l.intensity);
        // Range, cosine of the cone's edge, cosine of an inner cone at 80 % of it, and 1 for a
        // spot. A 60 degree spot gives 0.866 at 30 degrees and 0.914 at 24; the cosine grows
        // towards the axis.
        Vector4 shape{l.range, std::cos(half), std::cos(half * 0.8f), spot ? 1.f : 0.f};
        program.Set(names.position.c_str(), position);
        program.Set(names.direction.c_str(), dir);
        program.Set(names.color.c_str(), color);
        program.Set(names.shape.c_str(), shape);
    }
    // Without a map this frame no item is marked shadowed, so the programs in use do not sample
    // it.
    if (shadowsOn_) {
        program.Set("uWorldToShadow", shadows_.worldToShadow());
        program.Set("uShadowMap", kShadowTextureUnit);
        program.Set("uShadowTexel", shadows_.texel());
        // One and a half shadow texels in world units, to keep a surface from shadowing itself
        // through the map's limited resolution.
        program.Set("uShadowNormalOffset", shadows_.worldTexel() * 1.5f);
    }
    program.Set("uFogColor", Rgb(RenderSettings::fogColor));
    program.Set("uFogParams", FogFor(*view.camera));
}

// Draws one item, changing as little GL state as possible; blending and depth writes are left as
// RenderCamera set them for the pass.
void Renderer::DrawMesh(const DrawItem& item, const View& view) {
    const engine::Material& m = *item.material;
    ShaderProgram* program = Surface(item.variant);
    if (!program) return;
    if (program != currentSurface_) {
        program->Use();
        currentSurface_ = program;
        SurfaceProgram& entry = surfaces_[item.variant];
        // Rebinding a program already prepared for this view skips the frame uniforms; they are
        // still in it.
        if (entry.viewSerial != viewSerial_) {
            SetFrameUniforms(*program, view);
            entry.viewSerial = viewSerial_;
        }
    }
    SurfaceKind kind = KindOf(m.shaderName);
    // White leaves the colour as it is; a material without the looked-up vector keeps it.
    Vector4 tint(1.f);
    if (kind == SurfaceKind::Scenery) {
        if (const Vector4* v = m.FindVector("_echoRGBA")) tint = *v;
    } else if (kind == SurfaceKind::Paint) {
        if (const Vector4* v = m.FindVector("_MainColor1")) tint = *v;
    }
    program->Set("uModel", item.model);
    // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of 2 along x
    // multiplies a normal's x by 0.5.
    program->Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
    program->Set("uColor", Rgba(m.color()));
    program->Set("uTint", tint);
    // Meshes wind clockwise in the left-handed world; a mirroring transform flips that.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0.f ? GL_CCW : GL_CW);
    // Without a texture nothing is bound, because the variant was chosen as untextured.
    if (auto texture = m.mainTexture()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
    }
    // Fetched before the vertex array is bound: an upload inside Get leaves none bound.
    const auto& gpu = meshes_.Get(*item.mesh);
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++stats_.drawCalls;
    stats_.triangles += gpu.indexCount / 3;
}

// Runs last in the camera's blended pass, so particles are hidden by solid surfaces but write no
// depth. A density of 0 or less draws none.
void Renderer::DrawParticles(const View& view, float density) {
    const Scene& scene = *scene_;
    if (scene.particles.empty() || density <= 0.f) return;
    // The first two rows of the view matrix are the camera's right and up in world space; quads
    // built on them face the viewer.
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
        // Particles add light unless their material names the alpha shader, and so do those with
        // no material.
        bool additive = !m || m->shaderName != "Particles/Alpha";
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        auto tex = m ? m->mainTexture() : nullptr;
        glBindTexture(GL_TEXTURE_2D, tex ? textures_.Get(tex) : softDot_);
        Color tint = m ? m->color() : Color::White();
        bool local = ps->main.simulationSpace == engine::ParticleSystemSimulationSpace::Local;
        // Local particles follow their emitter's transform; the others are stored in world space
        // already.
        Matrix4 toWorld = local ? ps->transform().localToWorldMatrix() : Matrix4(1.f);
        // A thinner level draws an even share of each effect: particle i when the
        // running count of density x i reaches a new whole number.
        const auto& particles = ps->particles();
        for (size_t i = 0; i < particles.size(); ++i) {
            // At density 0.5 particle 0 stays at count 0 and is skipped, particle 1 reaches 1 and
            // is drawn, so every second one shows. At 0.25 it is particles 3, 7, 11 and so on.
            if (density < 1.f && std::floor(static_cast<float>(i + 1) * density) == std::floor(static_cast<float>(i) * density))
                continue;
            const engine::Particle& p = particles[i];
            Vector3 centre = Vector3(toWorld * Vector4(p.position, 1.f));
            float half = p.size * 0.5f;
            Vector3 a = right * half, b = up * half;
            if (ps->velocityStretch > 0.f) {
                // The velocity goes through the rotation and scale only, since moving the
                // emitter's origin must not change a direction.
                Vector3 v = glm::mat3(toWorld) * p.velocity;
                float speed = glm::length(v);
                if (speed > 1e-4f) {
                    Vector3 axis = v / speed;
                    // At right angles to both the flight and the line of sight, so the streak
                    // turns its broad side to the eye.
                    Vector3 side = glm::cross(axis, glm::normalize(centre - view.position));
                    // A particle flying straight at or away from the eye has no such side and
                    // keeps the plain facing quad.
                    if (glm::length(side) > 1e-4f) {
                        a = glm::normalize(side) * half;
                        // Half the streak's length: size 0.2, speed 10 and stretch 0.1 give 0.1 +
                        // 0.5 = 0.6, while the width stays that of the particle.
                        b = axis * (half + speed * ps->velocityStretch * 0.5f);
                    }
                }
            }
            const Vector3 corners[4] = {centre - a - b, centre + a - b, centre + a + b, centre - a + b};
            Color c = p.color * tint;
            // Fades out over the last fifth of its life: with a lifetime of 5 s the fade starts at
            // 1 s left, and at 0.5 s alpha is halved.
            float fadeStart = p.startLifetime * 0.2f;
            if (p.remainingLifetime < fadeStart) c.a *= p.remainingLifetime / fadeStart;
            sprites_->Quad(corners, uv, c);
        }
        // Flushed per system, because the next one may change the blend mode and texture the
        // queued quads rely on.
        stats_.particles += sprites_->Flush();
        ++stats_.drawCalls;
    }
    glEnable(GL_CULL_FACE);
    // The sprite program is bound now; clearing this makes the next mesh bind its own.
    currentSurface_ = nullptr;
}

// Adds glows to the finished picture in window pixels, as seen by one camera. No depth is tested,
// so scene geometry does not hide a flare here.
void Renderer::DrawFlares(int width, int height) {
    const Scene& scene = *scene_;
    if (scene.flares.empty()) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        if (cameras_.empty()) return;
        // With no main camera the last in depth order is used, the one whose picture lies on top.
        camera = cameras_.back();
    }
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    sprite_.Use();
    // Pixels with the origin at the bottom left, matching viewport coordinates, whose y grows
    // upwards.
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
        const Vector3 corners[4] = {
            {at.x - h, at.y - h, 0}, {at.x + h, at.y - h, 0}, {at.x + h, at.y + h, 0}, {at.x - h, at.y + h, 0}};
        sprites_->Quad(corners, uv, c);
    };
    for (engine::LensFlare* flare : scene.flares) {
        Vector3 vp = camera->WorldToViewportPoint(flare->transform().position(), aspect);
        // Skips flares behind the eye or more than a tenth of the window outside it; the margin
        // lets a glow slide off the edge instead of vanishing at it.
        if (vp.z <= 0.f || vp.x < -0.1f || vp.x > 1.1f || vp.y < -0.1f || vp.y > 1.1f) continue;
        Vector2 at(vp.x * width, vp.y * height);
        // Relative to the window's height, so flares keep their proportion at any resolution: size
        // 0.5 at brightness 1 covers 500 of 1000 pixels.
        float size = flare->size * flare->brightness * height;
        Color c = flare->color;
        sprite(at, size, c);
        // Two ghosts on the line through the screen centre, as a lens shows them.
        Color ghost{c.r, c.g, c.b, c.a * 0.35f};
        // With the centre at x = 500 and the flare at 800, the ghosts fall at 380 and 170, on the
        // other side and smaller.
        sprite(screenCentre + (screenCentre - at) * 0.4f, size * 0.3f, ghost);
        sprite(screenCentre + (screenCentre - at) * 1.1f, size * 0.15f, ghost);
        ++stats_.flares;
    }
    // One flush serves all flares, as they share texture and blending.
    sprites_->Flush();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// Draws the UI's quads in list order over the picture. The list has its own coordinate size, which
// the projection stretches to the window.
void Renderer::DrawUi(const engine::ui::DrawList& list, const UiAtlases* atlases, int width, int height) {
    if (list.quads.empty()) return;
    // An atlas is uploaded only when its version changes; between changes the texture from before
    // is used.
    if (atlases && atlases->spritePixels && atlases->spriteVersion != spriteAtlasVersion_) {
        TextureCache::UploadPixels(spriteAtlas_, atlases->spriteWidth, atlases->spriteHeight, 4, atlases->spritePixels, true,
                                   false);
        spriteAtlasVersion_ = atlases->spriteVersion;
    }
    if (atlases && atlases->glyphPixels && atlases->glyphVersion != glyphAtlasVersion_) {
        TextureCache::UploadPixels(glyphAtlas_, atlases->glyphWidth, atlases->glyphHeight, 1, atlases->glyphPixels, true, false);
        glyphAtlasVersion_ = atlases->glyphVersion;
    }
    // A list without a screen size is taken to be in window pixels.
    Vector2 size = list.screenSize.x > 0.f && list.screenSize.y > 0.f
                       ? list.screenSize
                       : Vector2(static_cast<float>(width), static_cast<float>(height));
    // Needed for scissoring, which ignores the projection: a 1280 x 720 list in a 2560 x 1440
    // window gives a factor of 2.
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
        // The glyph atlas has a single channel, so the shader is told to read it as coverage.
        // While that atlas is absent the white texture takes its place and is sampled as a normal
        // image.
        sprite_.Set("uCoverage", slot == engine::ui::kGlyphAtlasTexture && glyphAtlas_ ? 1 : 0);
    };
    auto clip = [&](const engine::ui::Rect& r) {
        if (r.isInfinite()) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        // The corner is rounded down and the size up, so fractional rectangles do not lose their
        // edge pixels. GL rejects a negative size, hence the floor of 0.
        glScissor(static_cast<GLint>(std::floor(r.x * toPixels.x)), static_cast<GLint>(std::floor(r.y * toPixels.y)),
                  static_cast<GLsizei>(std::max(0.f, std::ceil(r.width * toPixels.x))),
                  static_cast<GLsizei>(std::max(0.f, std::ceil(r.height * toPixels.y))));
    };
    size_t i = 0;
    while (i < list.quads.size()) {
        const auto& first = list.quads[i];
        bind(first.texture);
        clip(first.clip);
        // Gathers only neighbours in the list that share texture and clip. Collecting across
        // others would save draws but change what covers what.
        for (; i < list.quads.size() && list.quads[i].texture == first.texture && list.quads[i].clip == first.clip; ++i) {
            const auto& q = list.quads[i];
            const Vector3 corners[4] = {{q.corners[0], 0.f}, {q.corners[1], 0.f}, {q.corners[2], 0.f}, {q.corners[3], 0.f}};
            const Vector2 uv[4] = {q.uvs[0], q.uvs[1], q.uvs[2], q.uvs[3]};
            sprites_->Quad(corners, uv, q.color);
        }
        stats_.uiQuads += sprites_->Flush();
        ++stats_.drawCalls;
    }
    // Left on, the last clip rectangle would also limit later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// Reads the framebuffer currently bound for reading, which after Render is the window, as tightly
// packed RGBA with the top row first.
std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first; pictures on disk start at the top.
    std::vector<uint8_t> flipped(rows.size());
    size_t stride = static_cast<size_t>(width) * 4;
    // With a height of 3, output row 0 comes from GL row 2 and output row 2 from GL row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + static_cast<size_t>(height - 1 - y) * stride, stride, flipped.data() + y * stride);
    // Blending leaves varying alpha in the framebuffer, so it is set to opaque or the saved
    // picture could show through.
    for (size_t k = 3; k < flipped.size(); k += 4) flipped[k] = 255;
    return flipped;
}

} // namespace platform::gl
