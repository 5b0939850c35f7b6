// The fog as each camera draws it: however far the scene's fog is set to end,
// it is thick by the camera's far clip, so what a short view cannot reach fades
// into the fog instead of being cut off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/World.h"
#include "platform/gl/Renderer.h"
#include "platform/sdl/SdlWindow.h"

namespace {

constexpr int kSize = 32;

TEST(FogReach, AWallJustInsideTheFarClipIsLostInTheFog) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::sdl::SdlWindow window;
    platform::gl::Renderer renderer;
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || !window.Open("fog test", kSize, kSize, false) || !renderer.Init())
        GTEST_SKIP() << "no OpenGL 3.3 context here";
    engine::testing::World world;
    engine::RenderSettings::Reset();
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = {0.f, 1.f, 0.f, 1.f};
    auto& eye = world.Spawn("Eye").AddComponent<engine::Camera>();
    eye.clearFlags = engine::CameraClearFlags::SolidColor;
    eye.backgroundColor = {0.f, 0.f, 0.f, 1.f};
    auto& wall = world.Spawn("Wall");
    wall.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Box({400.f, 400.f, 1.f}));
    wall.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Unlit", engine::Color{1.f, 0.f, 0.f, 1.f}));
    struct Case {
        engine::FogMode mode;
        float start, end, density;
    };
    for (Case c : {Case{engine::FogMode::Linear, 50.f, 600.f, 0.f}, Case{engine::FogMode::Exponential, 0.f, 0.f, 0.001f},
                   Case{engine::FogMode::ExponentialSquared, 0.f, 0.f, 0.001f}}) {
        engine::RenderSettings::fogMode = c.mode;
        engine::RenderSettings::fogStartDistance = c.start;
        engine::RenderSettings::fogEndDistance = c.end;
        engine::RenderSettings::fogDensity = c.density;
        for (float far : {120.f, 1000.f}) {
            eye.farClipPlane = far;
            wall.transform().SetPosition({0.f, 0.f, 110.f});
            renderer.Render(kSize, kSize);
            const auto pixels = renderer.ReadPixels(kSize, kSize);
            const int red = pixels[(kSize / 2 * kSize + kSize / 2) * 4];
            // Near its far clip the wall is all fog; with room to spare it still shows.
            if (far < 200.f) EXPECT_LT(red, 30) << "mode " << static_cast<int>(c.mode);
            else EXPECT_GT(red, 60) << "mode " << static_cast<int>(c.mode);
        }
    }
    engine::RenderSettings::Reset();
}

} // namespace
