// The renderer on a real GL context (Mesa's software renderer offscreen): what
// the quality level changes and what it must not.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/World.h"
#include "engine/ui/DrawList.h"
#include "platform/gl/Renderer.h"
#include "platform/sdl/SdlWindow.h"

namespace {

constexpr int kWidth = 64, kHeight = 36;
constexpr int kLevel = 1;

using Rgb = std::array<int, 3>;

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_EVENTS) != 0 || !window_.Open("renderer test", kWidth, kHeight, false) || !renderer_.Init())
            GTEST_SKIP() << "no OpenGL 3.3 context here";
        engine::QualitySettings::SetQualityLevel(kLevel);
        engine::RenderSettings::fog = false; // colours read back exactly
        // The camera at the origin looks down +z at a clear red.
        auto& camera = world_.Spawn("Camera").AddComponent<engine::Camera>();
        camera.clearFlags = engine::CameraClearFlags::SolidColor;
        camera.backgroundColor = {1.f, 0.f, 0.f, 1.f};
    }
    void TearDown() override { engine::QualitySettings::ResetLevels(); }

    void Box(const char* name, float z, const engine::Color& color, float x = 0.f) {
        auto& go = world_.Spawn(name);
        go.transform().SetLocalPosition({x, 0.f, z});
        go.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Box({2.f, 2.f, 0.5f}));
        go.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Unlit", color));
    }
    void Scale(float renderScale) {
        engine::QualitySettings::Level level;
        level.renderScale = renderScale;
        engine::QualitySettings::SetLevel(kLevel, level);
    }
    void Describe(const engine::QualitySettings::Level& level) { engine::QualitySettings::SetLevel(kLevel, level); }
    std::vector<uint8_t> Draw(const engine::ui::DrawList* ui = nullptr) {
        renderer_.Render(kWidth, kHeight, ui);
        return renderer_.ReadPixels(kWidth, kHeight);
    }
    static Rgb At(const std::vector<uint8_t>& pixels, int x, int yFromTop) {
        const size_t i = (static_cast<size_t>(yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    platform::sdl::SdlWindow window_;
    platform::gl::Renderer renderer_;
    engine::testing::World world_;
};

TEST_F(RendererTest, SceneAtTheRenderScaleFillsTheWholeWindow) {
    Box("Near", 6.f, {0.f, 1.f, 0.f, 1.f});
    for (float scale : {1.f, 0.5f}) {
        Scale(scale);
        const auto pixels = Draw();
        EXPECT_EQ(renderer_.stats().sceneWidth, static_cast<int>(kWidth * scale)) << scale;
        EXPECT_EQ(renderer_.stats().sceneHeight, static_cast<int>(kHeight * scale)) << scale;
        ASSERT_EQ(pixels.size(), static_cast<size_t>(kWidth * kHeight * 4));
        EXPECT_EQ(At(pixels, kWidth / 2, kHeight / 2), (Rgb{0, 255, 0})) << "the box, scale " << scale;
        // The corners of all four sides: the scaled picture covers the window, nothing is left black.
        for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
            EXPECT_EQ(At(pixels, x, y), (Rgb{255, 0, 0})) << x << "," << y << " scale " << scale;
    }
}

TEST_F(RendererTest, InterfaceIsDrawnAtTheWindowsOwnResolution) {
    // A white bar from x = 10 to 20 window pixels: at half the scene's resolution
    // its edges must still fall on those pixels, unblurred.
    engine::ui::DrawList ui;
    ui.screenSize = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
    engine::ui::DrawQuad bar;
    bar.corners = {{{10.f, 0.f}, {10.f, 36.f}, {20.f, 36.f}, {20.f, 0.f}}};
    bar.color = engine::Color::White();
    ui.quads.push_back(bar);
    for (float scale : {1.f, 0.5f}) {
        Scale(scale);
        const auto pixels = Draw(&ui);
        EXPECT_EQ(At(pixels, 9, 18), (Rgb{255, 0, 0})) << "scale " << scale;
        EXPECT_EQ(At(pixels, 10, 18), (Rgb{255, 255, 255})) << "scale " << scale;
        EXPECT_EQ(At(pixels, 19, 18), (Rgb{255, 255, 255})) << "scale " << scale;
        EXPECT_EQ(At(pixels, 20, 18), (Rgb{255, 0, 0})) << "scale " << scale;
    }
}

TEST_F(RendererTest, NearestFirstOrderShowsWhatIsInFrontWhicheverWasMadeFirst) {
    // Two pairs of overlapping boxes, the nearer one blue: on the left it is made
    // before the farther one, on the right after it. Both show blue where they overlap.
    Box("Near left", 6.f, {0.f, 0.f, 1.f, 1.f}, -3.f);
    Box("Far left", 9.f, {0.f, 1.f, 0.f, 1.f}, -3.f);
    Box("Far right", 9.f, {0.f, 1.f, 0.f, 1.f}, 3.f);
    Box("Near right", 6.f, {0.f, 0.f, 1.f, 1.f}, 3.f);
    const auto pixels = Draw();
    EXPECT_EQ(At(pixels, 19, kHeight / 2), (Rgb{0, 0, 255})) << "near made first";
    EXPECT_EQ(At(pixels, 44, kHeight / 2), (Rgb{0, 0, 255})) << "near made last";
    EXPECT_EQ(At(pixels, 40, kHeight / 2), (Rgb{0, 255, 0})) << "the far box shows beside the near one";
}

// Anti-aliased, a slanted edge is drawn with pixels between its two colours;
// without, every pixel is one or the other. At a smaller render scale the
// smoothed scene still fills the window.
TEST_F(RendererTest, AntiAliasingSmoothsEdgesAtAnyRenderScale) {
    auto& go = world_.Spawn("Slanted");
    go.transform().SetLocalPosition({0.f, 0.f, 6.f});
    go.transform().SetLocalEulerAngles({0.f, 0.f, 30.f});
    go.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Box({2.f, 2.f, 0.5f}));
    go.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Unlit", engine::Color{0.f, 1.f, 0.f, 1.f}));
    auto blended = [](const std::vector<uint8_t>& pixels) {
        int n = 0;
        for (size_t i = 0; i < pixels.size(); i += 4)
            n += pixels[i] > 40 && pixels[i] < 215 && pixels[i + 1] > 40 && pixels[i + 1] < 215;
        return n;
    };
    struct Case {
        int samples;
        float scale;
    };
    for (Case c : {Case{1, 1.f}, Case{4, 1.f}, Case{4, 0.5f}}) {
        engine::QualitySettings::Level level;
        level.antiAliasing = c.samples;
        level.renderScale = c.scale;
        Describe(level);
        const auto pixels = Draw();
        EXPECT_EQ(renderer_.stats().samples, c.samples) << c.samples << " at " << c.scale;
        EXPECT_EQ(At(pixels, kWidth / 2, kHeight / 2), (Rgb{0, 255, 0})) << c.samples << " at " << c.scale;
        EXPECT_EQ(At(pixels, 0, 0), (Rgb{255, 0, 0})) << c.samples << " at " << c.scale;
        if (c.samples == 1 && c.scale == 1.f) EXPECT_EQ(blended(pixels), 0);
        else EXPECT_GT(blended(pixels), 6) << c.samples << " at " << c.scale;
    }
}

// A thinner level draws a share of each effect and leaves the effect itself whole.
TEST_F(RendererTest, EffectDensityThinsOnlyWhatIsDrawn) {
    auto& go = world_.Spawn("Sparks");
    go.transform().SetLocalPosition({0.f, 0.f, 6.f});
    auto& sparks = go.AddComponent<engine::ParticleSystem>();
    sparks.main.startSpeed = 0.f;
    sparks.main.startLifetime = 100.f;
    sparks.emission.rateOverTime = 0.f;
    sparks.Emit(100);
    struct Case {
        float density;
        int drawn;
    };
    for (Case c : {Case{1.f, 100}, Case{0.35f, 35}, Case{0.f, 0}}) {
        engine::QualitySettings::Level level;
        level.effectDensity = c.density;
        Describe(level);
        Draw();
        EXPECT_EQ(renderer_.stats().particles, c.drawn) << c.density;
        EXPECT_EQ(sparks.particleCount(), 100) << c.density;
    }
}

TEST_F(RendererTest, ALevelWithoutLensFlaresDrawsNone) {
    auto& lamp = world_.Spawn("Lamp");
    lamp.transform().SetLocalPosition({0.f, 0.f, 10.f});
    lamp.AddComponent<engine::LensFlare>();
    for (bool flares : {true, false}) {
        engine::QualitySettings::Level level;
        level.lensFlares = flares;
        Describe(level);
        Draw();
        EXPECT_EQ(renderer_.stats().flares, flares ? 1 : 0);
    }
}

} // namespace
