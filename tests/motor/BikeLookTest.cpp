#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/ItemLook.h"
#include "catalogue/ResourcesWrapper.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/World.h"
#include "motor/BikeLook.h"
#include "persistence/UserMotorData.h"
#include "scenes/BikeTemplates.h"
#include "support/GameState.h"
#include "support/LogCapture.h"

namespace {

using game::BikeLook;
using game::ItemStats;
using game::UserMotorData;

class BikeLookFixture : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetGameState(); }

    static engine::Color PaintOf(const std::string& colorId) {
        return game::ResourcesWrapper::GetItemStats(ItemStats::EType::Color, colorId)->Color;
    }
    engine::testing::World world;
};

TEST_F(BikeLookFixture, ABikeNeverCustomisedWearsItsOwnPaintAndTheDefaultItems) {
    const BikeLook look = BikeLook::InUse("Motor 1");
    EXPECT_EQ(look.paint, game::ResourcesWrapper::GetMotorStats("Motor 1")->motorDefaultColor);
    EXPECT_EQ(look.bodySkin, game::ItemLook::Texture("Textures/Skin/Skin 0"));
    EXPECT_EQ(look.gloves, game::ItemLook::Texture("Textures/Glove/Glove 1"));
    ASSERT_NE(look.gloves, nullptr);
}

TEST_F(BikeLookFixture, EachBikeWearsTheItemsInUseOnIt) {
    UserMotorData::ChangeUseItem("Motor 1", "Color 4", ItemStats::EType::Color);
    UserMotorData::ChangeUseItem("Motor 1", "Skin 2", ItemStats::EType::Skin);
    UserMotorData::ChangeUseItem("Motor 1", "Glove 3", ItemStats::EType::Glove);
    const BikeLook look = BikeLook::InUse("Motor 1");
    EXPECT_EQ(look.paint, PaintOf("Color 4"));
    EXPECT_EQ(look.bodySkin, game::ItemLook::Texture("Textures/Skin/Skin 2"));
    EXPECT_EQ(look.gloves, game::ItemLook::Texture("Textures/Glove/Glove 3"));
    EXPECT_EQ(BikeLook::InUse("Motor 0").paint, game::ResourcesWrapper::GetMotorStats("Motor 0")->motorDefaultColor);
}

// A stored item the catalogue no longer has gives the default look, said in the log.
TEST_F(BikeLookFixture, AnUnknownItemInUseGivesTheDefaultLook) {
    testsupport::LogCapture log;
    UserMotorData::ChangeUseItem("Motor 2", "Color 99", ItemStats::EType::Color);
    const BikeLook look = BikeLook::InUse("Motor 2");
    EXPECT_EQ(look.paint, game::ResourcesWrapper::GetMotorStats("Motor 2")->motorDefaultColor);
    EXPECT_TRUE(log.Contains("Color 99")) << "the log names the unknown item";
}

// The ride's bike is built in the paint, skin and gloves chosen for it in the garage.
TEST_F(BikeLookFixture, TheRidesBikeIsBuiltInItsLook) {
    UserMotorData::ChangeUseItem("Motor 3", "Color 5", ItemStats::EType::Color);
    UserMotorData::ChangeUseItem("Motor 3", "Skin 1", ItemStats::EType::Skin);
    UserMotorData::ChangeUseItem("Motor 3", "Glove 4", ItemStats::EType::Glove);
    const BikeLook look = BikeLook::InUse("Motor 3");
    game::BikeTemplates::RegisterAll();
    engine::GameObject* bike = engine::Templates::Instantiate("Prefabs/InGameMotor/Motor 3");
    ASSERT_NE(bike, nullptr);
    int painted = 0, gloved = 0;
    for (engine::MeshRenderer* renderer : bike->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Material& m = renderer->material();
        painted += m.color() == look.paint && m.mainTexture() == look.bodySkin ? 1 : 0;
        gloved += m.mainTexture() == look.gloves ? 1 : 0;
    }
    EXPECT_GE(painted, 1) << "the body wears the paint over the skin";
    EXPECT_GE(gloved, 2) << "both hands wear the gloves";
}

} // namespace
