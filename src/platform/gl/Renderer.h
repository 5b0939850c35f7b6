#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/QualitySettings.h"
#include "platform/gl/MeshCache.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/ShadowMap.h"
#include "platform/gl/SpriteBatch.h"
#include "platform/gl/TextureCache.h"

namespace engine {
class Camera;
class Light;
class LensFlare;
class MeshRenderer;
class MeshFilter;
class ParticleSystem;
class Material;
namespace ui {
struct DrawList;
}
} // namespace engine

namespace platform::gl {

// The UI's two atlas bitmaps (rows from the top), handed over by whoever owns them.
struct UiAtlases {
    const uint8_t* spritePixels = nullptr; // RGBA8
    int spriteWidth = 0, spriteHeight = 0;
    uint64_t spriteVersion = 0;
    const uint8_t* glyphPixels = nullptr; // 8-bit coverage
    int glyphWidth = 0, glyphHeight = 0;
    uint64_t glyphVersion = 0;
};

// Draws the current engine's scene with OpenGL 3.3 core: every enabled camera
// in depth order (each clears as its flags say, so a sky camera goes under the
// main one), meshes with their materials, lights, the sun's shadows and fog,
// particle billboards, lens-flare sprites, and last the UI draw list. Needs a
// current GL context.
//
// The current quality level (engine::QualitySettings) says how: the cameras may
// draw into a smaller target that is then scaled up to the window, while the
// flares and the UI are always drawn at the window's own size; it also says how
// many local lights a surface takes. Every list a frame needs is kept from frame
// to frame, so a steady frame asks the heap for nothing.
class Renderer {
public:
    struct FrameStats {
        int cameras = 0, drawCalls = 0, triangles = 0, culled = 0, particles = 0, flares = 0, uiQuads = 0;
        int sceneWidth = 0, sceneHeight = 0; // the size the cameras drew at
        int shadowCasters = 0;               // drawn into the sun's shadow map
        int samples = 1;                     // per pixel of the scene
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False (logged) when the context is older than 3.3 or a shader does not build.
    bool Init();
    void Render(int width, int height, const engine::ui::DrawList* ui = nullptr, const UiAtlases* atlases = nullptr);
    // The framebuffer as RGBA8, top row first (PNG order).
    std::vector<uint8_t> ReadPixels(int width, int height) const;

    const FrameStats& stats() const { return stats_; }
    const MeshCache& meshCache() const { return meshes_; }

private:
    struct Scene;
    struct View;
    struct DrawItem;
    // The smaller target the cameras draw into when the level scales the scene down.
    struct SceneTarget {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    // The several-samples-a-pixel target of an anti-aliased level, resolved into
    // the scene target or the window when the cameras are done.
    struct MultisampleTarget {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0, samples = 0;
    };

    void Collect();
    void CollectCameras();
    // The sun's shadow map for this frame, fitted to the main camera; false when the sun casts none.
    bool DrawShadows(float aspect);
    void BeginScene(int width, int height, const engine::QualitySettings::Level& quality);
    void EndScene(int width, int height);
    void RenderCamera(engine::Camera& camera, float aspect, const engine::QualitySettings::Level& quality);
    void SelectLights(View& view, const engine::QualitySettings::Level& quality);
    void SortDrawItems(const engine::Camera& camera, const View& view);
    void Clear(const engine::Camera& camera);
    // The surface program for a variant key (compiled on first use; null if it does not build).
    ShaderProgram* Surface(int variant);
    int VariantOf(const DrawItem& item, const View& view) const;
    void SetFrameUniforms(ShaderProgram& program, const View& view);
    void DrawMesh(const DrawItem& item, const View& view);
    void DrawParticles(const View& view, float density);
    void DrawFlares(int width, int height);
    void DrawUi(const engine::ui::DrawList& list, const UiAtlases* atlases, int width, int height);
    void MakeBuiltinTextures();
    void FreeSceneTarget();
    // Binds the multisampled target for that size, making it when needed; false when it cannot be made.
    bool BindMultisampleTarget(int width, int height, int samples);
    void FreeMultisampleTarget();

    struct SurfaceProgram {
        std::unique_ptr<ShaderProgram> program;
        uint64_t viewSerial = 0; // the view its per-view uniforms were last set for
    };
    std::unique_ptr<Scene> scene_; // what the frame draws, kept for the next
    std::vector<engine::Camera*> cameras_;
    std::vector<DrawItem> opaque_, transparent_; // one camera's, in drawing order
    std::vector<const engine::Light*> nearestLights_;
    SceneTarget target_;
    MultisampleTarget multisample_;
    bool multisampled_ = false; // this frame's cameras draw into multisample_
    std::unordered_map<int, SurfaceProgram> surfaces_;
    ShaderProgram* currentSurface_ = nullptr;
    uint64_t viewSerial_ = 0;
    ShaderProgram sprite_;
    ShaderProgram upscale_; // built when a level first scales the scene
    GLuint emptyVao_ = 0;   // the upscale's triangle needs no vertices, but core GL needs a VAO
    MeshCache meshes_;
    TextureCache textures_;
    std::unique_ptr<SpriteBatch> sprites_;
    std::shared_ptr<engine::Material> defaultMaterial_;
    GLuint white_ = 0, softDot_ = 0, spriteAtlas_ = 0, glyphAtlas_ = 0;
    uint64_t spriteAtlasVersion_ = 0, glyphAtlasVersion_ = 0;
    ShadowMap shadows_;
    bool shadowsOn_ = false; // this frame's lit surfaces look the shadow map up
    FrameStats stats_;
    int64_t frame_ = 0;
    bool ready_ = false;
};

} // namespace platform::gl
