#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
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
    const uint8_t* spritePixels = nullptr;  // RGBA8
    int spriteWidth = 0, spriteHeight = 0;
    uint64_t spriteVersion = 0;
    const uint8_t* glyphPixels = nullptr;   // 8-bit coverage
    int glyphWidth = 0, glyphHeight = 0;
    uint64_t glyphVersion = 0;
};

// Draws the current engine's scene with OpenGL 3.3 core: every enabled camera
// in depth order (each clears as its flags say, so a sky camera goes under the
// main one), meshes with their materials, lights, the sun's shadows and fog,
// particle billboards, lens-flare sprites, and last the UI draw list. Needs a
// current GL context.
class Renderer {
public:
    struct FrameStats {
        int cameras = 0, drawCalls = 0, triangles = 0, culled = 0, particles = 0, flares = 0, uiQuads = 0;
        int shadowCasters = 0;   // drawn into the sun's shadow map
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

    void Collect(Scene& scene) const;
    // The sun's shadow map for this frame, fitted to the main camera; false when the sun casts none.
    bool DrawShadows(const Scene& scene, float aspect);
    void RenderCamera(engine::Camera& camera, const Scene& scene, int width, int height);
    void Clear(const engine::Camera& camera);
    // The surface program for a variant key (compiled on first use; null if it does not build).
    ShaderProgram* Surface(int variant);
    int VariantOf(const DrawItem& item, const View& view) const;
    void SetFrameUniforms(ShaderProgram& program, const View& view, const Scene& scene);
    void DrawMesh(const DrawItem& item, const View& view, const Scene& scene);
    void DrawParticles(const Scene& scene, const View& view);
    void DrawFlares(const Scene& scene, int width, int height);
    void DrawUi(const engine::ui::DrawList& list, const UiAtlases* atlases, int width, int height);
    void MakeBuiltinTextures();

    struct SurfaceProgram {
        std::unique_ptr<ShaderProgram> program;
        uint64_t viewSerial = 0;  // the view its per-view uniforms were last set for
    };
    std::unordered_map<int, SurfaceProgram> surfaces_;
    ShaderProgram* currentSurface_ = nullptr;
    uint64_t viewSerial_ = 0;
    ShaderProgram sprite_;
    MeshCache meshes_;
    TextureCache textures_;
    std::unique_ptr<SpriteBatch> sprites_;
    std::shared_ptr<engine::Material> defaultMaterial_;
    GLuint white_ = 0, softDot_ = 0, spriteAtlas_ = 0, glyphAtlas_ = 0;
    uint64_t spriteAtlasVersion_ = 0, glyphAtlasVersion_ = 0;
    ShadowMap shadows_;
    bool shadowsOn_ = false;   // this frame's lit surfaces look the shadow map up
    FrameStats stats_;
    int64_t frame_ = 0;
    bool ready_ = false;
};

} // namespace platform::gl
