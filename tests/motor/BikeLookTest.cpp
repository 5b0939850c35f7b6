/*
 * Checks how a bike's look is put together from the items stored as in use on it. Each test
 * writes, or leaves out, choices in the user's motor data, asks for the look by motor id, and
 * compares paint with catalogue stats and skin and gloves with registered pictures. Where no
 * usable choice is stored, the motor's own default colour is expected.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/ItemLook.h"
#include "catalogue/ResourcesWrapper.h"
#include "engine/testing/World.h"
#include "motor/BikeLook.h"
#include "persistence/UserMotorData.h"
#include "scenes/GloveTextures.h"
#include "scenes/SkinTextures.h"
#include "support/GameState.h"
#include "support/LogCapture.h"

namespace {

using game::BikeLook;
using game::ItemLook;
using game::ItemStats;
using game::UserMotorData;

class BikeLookFixture : public ::testing::Test {
protected:
    // State is cleared before textures are registered, so choices stored by one test do not dress
    // the bike of the next.
    void SetUp() override {
        testsupport::ResetGameState();
        game::GloveTextures::RegisterAll();
        game::SkinTextures::RegisterAll();
    }
    static engine::Color PaintOf(const std::string& colorId) {
        return game::ResourcesWrapper::GetItemStats(ItemStats::EType::Color, colorId)->Color;
    }
    engine::testing::World world;
};

TEST_F(BikeLookFixture, ABikeNeverCustomisedWearsItsOwnPaintAndTheDefaultItems) {
    const BikeLook look = BikeLook::InUse("Motor 1");
    EXPECT_EQ(look.paint, game::ResourcesWrapper::GetMotorStats("Motor 1")->motorDefaultColor);
    EXPECT_EQ(look.bodySkin, ItemLook::Picture("Textures/Skin/Skin 0"));
    EXPECT_EQ(look.gloves, ItemLook::Picture("Textures/Glove/Glove 1"));
    // Two null pictures would compare equal above, so these checks prove that the default glove
    // and skin pictures exist.
    ASSERT_NE(look.gloves, nullptr);
    ASSERT_NE(look.bodySkin, nullptr);
}

TEST_F(BikeLookFixture, EachBikeWearsTheItemsInUseOnIt) {
    UserMotorData::ChangeUseItem("Motor 1", "Color 4", ItemStats::EType::Color);
    UserMotorData::ChangeUseItem("Motor 1", "Skin 2", ItemStats::EType::Skin);
    UserMotorData::ChangeUseItem("Motor 1", "Glove 3", ItemStats::EType::Glove);
    const BikeLook look = BikeLook::InUse("Motor 1");
    EXPECT_EQ(look.paint, PaintOf("Color 4"));
    EXPECT_EQ(look.bodySkin, ItemLook::Picture("Textures/Skin/Skin 2"));
    EXPECT_EQ(look.gloves, ItemLook::Picture("Textures/Glove/Glove 3"));
    // Motor 0 was given nothing, so its default paint shows that choices are kept per bike rather
    // than shared.
    EXPECT_EQ(BikeLook::InUse("Motor 0").paint, game::ResourcesWrapper::GetMotorStats("Motor 0")->motorDefaultColor);
}

// A stored item the catalogue no longer has gives the default look, said in the log.
TEST_F(BikeLookFixture, AnUnknownItemInUseGivesTheDefaultLook) {
    // Capturing starts before the lookup, because the message is expected from building the look.
    testsupport::LogCapture log;
    UserMotorData::ChangeUseItem("Motor 2", "Color 99", ItemStats::EType::Color);
    const BikeLook look = BikeLook::InUse("Motor 2");
    EXPECT_EQ(look.paint, game::ResourcesWrapper::GetMotorStats("Motor 2")->motorDefaultColor);
    EXPECT_TRUE(log.Contains("Color 99")) << "the log names the unknown item";
}

} // namespace
