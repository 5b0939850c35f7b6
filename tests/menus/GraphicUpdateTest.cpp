// The graphics level in a scene: the engine's quality level, the sun's shadows
// and the cameras' far clip, from the preset of the player's setting.
#include <gtest/gtest.h>

#include "catalogue/GraphicData.h"
#include "catalogue/ResourcesWrapper.h"
#include "engine/GameObject.h"
#include "engine/QualitySettings.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/testing/World.h"
#include "menus/CameraRegisterGraphic.h"
#include "menus/GraphicUpdate.h"
#include "persistence/UserSetting.h"
#include "support/GameState.h"
#include "support/LogCapture.h"

namespace {

using engine::LightShadows;
using game::GraphicUpdate;
using game::UserSetting;
using Graphic = UserSetting::EGrapgicType;

const game::GraphicData& Preset(const char* id) {
    const game::GraphicData* preset = game::ResourcesWrapper::GetGraphicData(id);
    EXPECT_NE(preset, nullptr) << id;
    static const game::GraphicData none;
    return preset ? *preset : none;
}

// A scene as the builders make one: a sun that may cast shadows, a lamp that
// never does, a camera, and the updater that knows of the sun and the camera.
class GraphicScene : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameState();
        engine::SceneManager::RegisterScene("Graphics", [this] { Build(); });
        Load();
    }
    void Load() {
        world.engine.scenes().LoadNow("Graphics");
        world.Step();
    }
    void Build() {
        sun = &engine::CreateGameObject("Sun").AddComponent<engine::Light>(engine::LightType::Directional);
        sun->shadows = LightShadows::Soft;
        lamp = &engine::CreateGameObject("Lamp").AddComponent<engine::Light>(engine::LightType::Directional);
        camera = &engine::CreateGameObject("Camera").AddComponent<engine::Camera>();
        updater = &engine::CreateGameObject("GraphicUpdate").AddComponent<GraphicUpdate>();
        updater->directionalLights = {sun, lamp};
        updater->cameras = {camera};
    }

    engine::testing::World world;
    engine::Light* sun = nullptr;
    engine::Light* lamp = nullptr;
    engine::Camera* camera = nullptr;
    GraphicUpdate* updater = nullptr;
};

TEST_F(GraphicScene, EachLevelSetsItsQualityShadowsAndFarClip) {
    for (Graphic level : {Graphic::Ultra, Graphic::High, Graphic::Medium}) {
        UserSetting::GetData().GrapgicType = level;
        Load();
        const game::GraphicData& preset = Preset(game::GrapgicTypeName(level));
        EXPECT_EQ(GraphicUpdate::Current(), updater);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), preset.QualityLevel) << game::GrapgicTypeName(level);
        EXPECT_EQ(sun->shadows, preset.LightShadows) << game::GrapgicTypeName(level);
        EXPECT_EQ(lamp->shadows, LightShadows::None) << "a light without shadows is never given any";
        EXPECT_FLOAT_EQ(camera->farClipPlane, preset.FarClipPlane);
    }
}

// The presets are steps up: each sees at least as far and draws at least the
// shadows of the one below, at a higher quality level.
TEST(GraphicPresets, EachLevelIsAStepUp) {
    const char* order[] = {"Low", "Medium", "High", "Ultra"};
    for (int i = 1; i < 4; ++i) {
        const game::GraphicData& lower = Preset(order[i - 1]);
        const game::GraphicData& upper = Preset(order[i]);
        EXPECT_GT(upper.QualityLevel, lower.QualityLevel) << order[i];
        EXPECT_GT(upper.FarClipPlane, lower.FarClipPlane) << order[i];
        EXPECT_GE(static_cast<int>(upper.LightShadows), static_cast<int>(lower.LightShadows)) << order[i];
    }
    EXPECT_EQ(Preset("Low").LightShadows, LightShadows::None);
    EXPECT_NE(Preset("High").LightShadows, LightShadows::None) << "High draws the sun's shadows";
    EXPECT_EQ(Preset("Ultra").LightShadows, LightShadows::Soft);
}

// Low switches the sun's shadows off; in the same scene no later level brings
// them back: only loading the scene again does.
TEST_F(GraphicScene, ShadowsTurnedOffStayOffUntilTheSceneLoadsAgain) {
    UserSetting::SetGraphic(Graphic::Low);
    EXPECT_EQ(sun->shadows, LightShadows::None);
    UserSetting::SetGraphic(Graphic::High);
    EXPECT_EQ(sun->shadows, LightShadows::None);
    EXPECT_FLOAT_EQ(camera->farClipPlane, Preset("High").FarClipPlane) << "the rest of the level does change";
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), Preset("High").QualityLevel);
    Load();
    EXPECT_EQ(sun->shadows, Preset("High").LightShadows);
}

TEST_F(GraphicScene, ACameraMadeLaterRegistersAndFollowsTheLevel) {
    UserSetting::SetGraphic(Graphic::High);
    auto& late = world.Spawn("Bike camera").AddComponent<engine::Camera>();
    late.farClipPlane = 42.f;
    late.gameObject().AddComponent<game::CameraRegisterGraphic>();
    EXPECT_FLOAT_EQ(late.farClipPlane, 42.f) << "it registers when it starts";
    world.Step();
    EXPECT_FLOAT_EQ(late.farClipPlane, Preset("High").FarClipPlane);
    UserSetting::SetGraphic(Graphic::Ultra);
    EXPECT_FLOAT_EQ(late.farClipPlane, Preset("Ultra").FarClipPlane);
    EXPECT_FLOAT_EQ(camera->farClipPlane, Preset("Ultra").FarClipPlane);
}

// A camera that goes before the scene does (a bike's, at a respawn) is skipped.
TEST_F(GraphicScene, ACameraDestroyedBeforeTheSceneIsLeftOut) {
    auto& late = world.Spawn("Bike camera").AddComponent<engine::Camera>();
    GraphicUpdate::RegisterCamera(late);
    engine::Destroy(late.gameObject());
    world.Step();
    UserSetting::SetGraphic(Graphic::Low);
    EXPECT_FLOAT_EQ(camera->farClipPlane, Preset("Low").FarClipPlane);
}

// A damaged store names no level: the scene draws at the default one, and says so.
TEST_F(GraphicScene, AnUnknownStoredLevelDrawsAtMedium) {
    testsupport::LogCapture log;
    UserSetting::GetData().GrapgicType = static_cast<Graphic>(9);
    Load();
    EXPECT_EQ(updater->graphicData, &Preset("Medium"));
    EXPECT_FLOAT_EQ(camera->farClipPlane, Preset("Medium").FarClipPlane);
    EXPECT_TRUE(log.Contains("no graphics preset"));
}

TEST(GraphicUpdateAlone, ACameraWithNoUpdaterKeepsItsFarClip) {
    engine::testing::World world;
    testsupport::LogCapture log;
    auto& camera = world.Spawn("Camera").AddComponent<engine::Camera>();
    camera.farClipPlane = 77.f;
    GraphicUpdate::RegisterCamera(camera);
    EXPECT_FLOAT_EQ(camera.farClipPlane, 77.f);
    EXPECT_TRUE(log.Contains("no graphics updater"));
}

} // namespace
