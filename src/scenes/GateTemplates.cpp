/*
 * Registers two gate builders, one for a checkpoint and one for the finish. The first time a
 * builder runs it makes its GateLook, painting the banner and writing three meshes sized from the
 * road layout, and keeps it in a static. That run and later ones only hang three child objects
 * under the given root, so gates of one kind share their meshes and materials.
 */
#include "scenes/GateTemplates.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshWriter.h"
#include "engine/render/Texture2D.h"
#include "scenes/TexturePainter.h"
#include "scenes/TrafficTemplates.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr float kBannerHeight = 1.4f, kBannerBottom = 5.2f, kPostWidth = 0.5f;
constexpr float kLineY = 0.05f; // the line across the road, above the lane markings

// One look of gate: its banner's picture and the line painted across the road.
struct GateLook {
    std::shared_ptr<engine::Mesh> posts, banner, line;
    std::shared_ptr<engine::Material> postMaterial, bannerMaterial, lineMaterial;
};

std::shared_ptr<engine::Texture2D> Banner(const char* text, bool chequered) {
    auto t = std::make_shared<engine::Texture2D>(512, 64, Color{0.04f, 0.32f, 0.82f, 1.f});
    // Keeps filtering at the picture's border from blending in the opposite edge.
    t->wrapMode = engine::TextureWrapMode::Clamp;
    TexturePainter p(*t);
    if (chequered) {
        // Both steps are 16, so the division is exact and its parity alternates: (16, 0) gives 1,
        // black, and (16, 16) gives 2, white.
        for (int x = 0; x < 512; x += 16)
            for (int y = 0; y < 64; y += 16)
                p.Rect(x, y, x + 16.f, y + 16.f, ((x + y) / 16) % 2 ? Color::Black() : Color::White());
        // A plain panel over the squares, so the black text stays readable.
        p.Rect(136.f, 6.f, 376.f, 58.f, Color::White());
        p.Text(text, 256.f, 32.f, 6.f, Color::Black());
    } else {
        p.VerticalGradient({0.02f, 0.22f, 0.62f, 1.f}, {0.08f, 0.45f, 0.95f, 1.f});
        p.Text(text, 256.f, 32.f, 6.f, Color::White());
        // Chevrons either side point down the road.
        for (float cx : {34.f, 478.f})
            for (float dx : {-10.f, 10.f}) p.Line(cx + dx, 12.f, cx + dx + 10.f, 32.f, 5.f, {1.f, 0.8f, 0.1f, 1.f});
        // The lower strokes start at the tips of the upper ones: for cx 34 and dx -10, (24, 12) to
        // (34, 32), then back to (24, 52).
        for (float cx : {34.f, 478.f})
            for (float dx : {-10.f, 10.f}) p.Line(cx + dx + 10.f, 32.f, cx + dx, 52.f, 5.f, {1.f, 0.8f, 0.1f, 1.f});
    }
    p.Rect(0.f, 0.f, 512.f, 3.f, Color{0.02f, 0.02f, 0.03f, 1.f});
    p.Rect(0.f, 61.f, 512.f, 64.f, Color{0.02f, 0.02f, 0.03f, 1.f});
    t->Apply();
    return t;
}

GateLook MakeLook(const char* text, bool finish, float lineBelowRoot) {
    const float edge = LoadRoadLayouts().terrainRightBorder;
    // The border serves as a half width, with the road centred on x = 0. The post centres stand
    // 1.3 outside it, which leaves 0.85 between the border and the wider foot.
    const float postX = edge + 1.3f, top = kBannerBottom + kBannerHeight;
    GateLook look;
    engine::MeshWriter w;
    // Posts banded red and white, and the beam that carries the banner.
    const Color red{0.85f, 0.1f, 0.08f, 1.f}, white{0.92f, 0.92f, 0.9f, 1.f};
    for (float side : {-1.f, 1.f}) {
        const int bands = 8;
        // The extra 0.3 is the beam's height, so posts and beam end level: 6.9 / 8 gives bands of
        // 0.8625.
        const float band = (top + 0.3f) / bands;
        for (int k = 0; k < bands; ++k)
            w.Box({side * postX, band * (k + 0.5f), 0.f}, {kPostWidth, band, kPostWidth}, k % 2 ? white : red);
        w.Box({side * postX, 0.15f, 0.f}, {kPostWidth * 1.8f, 0.3f, kPostWidth * 1.8f}, {0.3f, 0.3f, 0.32f, 1.f});
    }
    w.Box({0.f, top + 0.15f, 0.f}, {postX * 2.f + kPostWidth, 0.3f, 0.35f}, {0.2f, 0.2f, 0.22f, 1.f});
    look.posts = w.Build("GatePosts");
    look.postMaterial = std::make_shared<engine::Material>("Standard");

    // The banner, readable from both ways (a rider only meets its front).
    const float hw = edge;
    for (float facing : {-1.f, 1.f}) {
        // Taken before the face is added, so the remap starts at this face and leaves the other
        // one's opposite mapping alone.
        const int first = w.vertexCount();
        const float z = facing * 0.1f;
        w.Face({{-hw, kBannerBottom, z}, {hw, kBannerBottom, z}, {hw, top, z}, {-hw, top, z}}, Color::White(),
               {0.f, 0.f, facing});
        w.RemapUVs(first, [hw, facing](const Vector3& q) {
            const float u = (q.x + hw) / (2.f * hw);
            // From the +z side x runs the other way across the view, so u is flipped there to keep
            // the text from reading mirrored.
            return Vector2(facing < 0.f ? u : 1.f - u, (q.y - kBannerBottom) / kBannerHeight);
        });
    }
    look.banner = w.Build("GateBanner");
    look.bannerMaterial = std::make_shared<engine::Material>("Unlit");
    look.bannerMaterial->SetMainTexture(Banner(text, finish));

    // The line across the road: chequered for the finish, a bright bar for a checkpoint.
    const float depth = finish ? 3.f : 1.2f;
    const int first = w.vertexCount();
    // Cancels the height at which the root is laid, so both lines end up 0.05 above the road: the
    // local y is 0.04 for a checkpoint and -0.15 for the finish.
    const float y = kLineY - lineBelowRoot;
    w.Face({{-hw, y, -depth * 0.5f}, {hw, y, -depth * 0.5f}, {hw, y, depth * 0.5f}, {-hw, y, depth * 0.5f}},
           finish ? Color::White() : Color{0.25f, 0.75f, 1.f, 1.f}, {0.f, 1.f, 0.f});
    // Runs u from 0 to 8 across the road and v from 0 to 2 along it, whatever the line's depth.
    w.RemapUVs(first,
               [hw, depth](const Vector3& q) { return Vector2((q.x + hw) / (2.f * hw) * 8.f, (q.z / depth + 0.5f) * 2.f); });
    look.line = w.Build("GateLine");
    look.lineMaterial = std::make_shared<engine::Material>("Standard");
    if (finish) look.lineMaterial->SetMainTexture(engine::Texture2D::Checker(32, 16, Color::White(), {0.05f, 0.05f, 0.05f, 1.f}));
    return look;
}

// The pointers come by value, so the moves below use up this call's copies and the look keeps its
// own for the next gate.
void Part(engine::GameObject& root, const char* name, std::shared_ptr<engine::Mesh> mesh,
          std::shared_ptr<engine::Material> material) {
    engine::GameObject& go = engine::CreateGameObject(name, &root.transform());
    go.AddComponent<engine::MeshFilter>(std::move(mesh));
    go.AddComponent<engine::MeshRenderer>(std::move(material));
}

void Build(engine::GameObject& root, const GateLook& look) {
    Part(root, "Posts", look.posts, look.postMaterial);
    Part(root, "Banner", look.banner, look.bannerMaterial);
    Part(root, "Line", look.line, look.lineMaterial);
}

} // namespace

void GateTemplates::RegisterAll() {
    // The run controller lays a checkpoint on the road (0.01 up) and the finish 0.2 up.
    engine::Templates::Register(kCheckPoint, [](engine::GameObject& root) {
        // Made on the first build, not at registration. The last argument must match the height
        // the checkpoint is laid at, or its line floats or sinks.
        static const GateLook look = MakeLook("CHECKPOINT", false, 0.01f);
        Build(root, look);
    });
    engine::Templates::Register(kFinishLine, [](engine::GameObject& root) {
        static const GateLook look = MakeLook("FINISH", true, 0.2f);
        Build(root, look);
    });
}

} // namespace game
