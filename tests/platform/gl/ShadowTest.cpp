// The sun's shadows on a real GL context (Mesa's software renderer offscreen):
// a box held over the ground shades it where the sun's mode, the box and the
// ground allow, and nowhere else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/World.h"
#include "platform/gl/Renderer.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using engine::LightShadows;
using engine::Vector3;

constexpr int kWidth = 160, kHeight = 120;

class ShadowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_EVENTS) != 0 || !window_.Open("shadow test", kWidth, kHeight, false) || !renderer_.Init())
            GTEST_SKIP() << "no OpenGL 3.3 context here";
        engine::RenderSettings::Reset();
        engine::RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1.f};
        // The eye above the ground, looking down at it ahead.
        auto& eye = world_.Spawn("Eye");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0.f, 5.f, 0.f});
        eye.transform().LookAt({0.f, 0.f, 10.f});
        camera_ = &eye.AddComponent<engine::Camera>();
        camera_->clearFlags = engine::CameraClearFlags::SolidColor;
        camera_->backgroundColor = {0.f, 0.f, 1.f, 1.f};
        // The sun straight overhead: a shadow lies right under what casts it.
        auto& sunObject = world_.Spawn("Sun");
        sunObject.transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
        sun_ = &sunObject.AddComponent<engine::Light>(engine::LightType::Directional);
        ground_ = &Solid("Ground", {40.f, 0.1f, 40.f}, {0.f, -0.05f, 10.f});
        box_ = &Solid("Box", {2.f, 2.f, 2.f}, {0.f, 2.f, 10.f});
    }
    void TearDown() override { engine::RenderSettings::Reset(); }

    engine::MeshRenderer& Solid(const char* name, Vector3 size, Vector3 at) {
        auto& go = world_.Spawn(name);
        go.transform().SetPosition(at);
        go.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Box(size));
        return go.AddComponent<engine::MeshRenderer>(
            std::make_shared<engine::Material>("Standard", engine::Color{0.5f, 0.5f, 0.5f, 1.f}));
    }
    // The red of the ground's pixel at that point of it (0..255).
    int GroundAt(const std::vector<uint8_t>& pixels, Vector3 point) const {
        const Vector3 vp = camera_->WorldToViewportPoint(point, static_cast<float>(kWidth) / kHeight);
        const int x = static_cast<int>(vp.x * kWidth), y = kHeight - 1 - static_cast<int>(vp.y * kHeight);
        return pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
    }
    // How much darker the ground under the box is than the ground beside it.
    int Shade() {
        renderer_.Render(kWidth, kHeight);
        const auto pixels = renderer_.ReadPixels(kWidth, kHeight);
        return GroundAt(pixels, {3.5f, 0.f, 9.4f}) - GroundAt(pixels, {0.f, 0.f, 9.4f});
    }

    platform::sdl::SdlWindow window_;
    platform::gl::Renderer renderer_;
    engine::testing::World world_;
    engine::Camera* camera_ = nullptr;
    engine::Light* sun_ = nullptr;
    engine::MeshRenderer* ground_ = nullptr;
    engine::MeshRenderer* box_ = nullptr;
};

TEST_F(ShadowTest, TheSunShadesTheGroundUnderTheBoxInEitherModeOnly) {
    struct Case {
        LightShadows mode;
        bool shaded;
    };
    for (Case c : {Case{LightShadows::None, false}, Case{LightShadows::Hard, true}, Case{LightShadows::Soft, true}}) {
        sun_->shadows = c.mode;
        const int shade = Shade();
        if (c.shaded) EXPECT_GT(shade, 60) << "mode " << static_cast<int>(c.mode);
        else EXPECT_LE(std::abs(shade), 2) << "mode " << static_cast<int>(c.mode);
        EXPECT_EQ(renderer_.stats().shadowCasters > 0, c.shaded);
    }
}

TEST_F(ShadowTest, WhatCastsNoShadowAndWhatTakesNoneStayLit) {
    sun_->shadows = LightShadows::Soft;
    box_->castShadows = false;
    EXPECT_LE(std::abs(Shade()), 2) << "a box that casts no shadow";
    box_->castShadows = true;
    ground_->receiveShadows = false;
    EXPECT_LE(std::abs(Shade()), 2) << "a ground that takes none";
    ground_->receiveShadows = true;
    EXPECT_GT(Shade(), 60);
}

// A box beyond the shadows' reach ahead of the eye shades nothing; the ground
// there is drawn lit rather than cut off at an edge.
TEST_F(ShadowTest, ShadowsEndWithTheirReach) {
    sun_->shadows = LightShadows::Hard;
    engine::RenderSettings::shadowDistance = 3.f;
    EXPECT_LE(std::abs(Shade()), 2);
    engine::RenderSettings::shadowDistance = 30.f;
    EXPECT_GT(Shade(), 60);
}

} // namespace
