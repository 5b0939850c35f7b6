/*
 * Checks that the look chosen for a bike reaches what is drawn. The first test samples pixels of a
 * generated skin against the two colours of its catalogue entry. The second picks a paint and a
 * skin, builds a ride and follows the bike's transform down to the material of its body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalogue/ItemLook.h"
#include "catalogue/ResourcesWrapper.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Textures.h"
#include "persistence/UserMotorData.h"
#include "ride/RideFixture.h"
#include "scenes/BikeTemplates.h"
#include "scenes/SkinTextures.h"

namespace {

using game::ItemType;

// Allows 0.02 per channel, about 5 steps out of 255, for rounding in stored pixels. Alpha is not
// compared.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

// A skin's picture is its base where the pattern does not run and its accent where it does.
TEST(SkinTextures, ASkinIsPaintedInItsTwoColours) {
    game::SkinTextures::RegisterAll();
    const game::ItemLook* look = game::ItemLook::Find(ItemType::Skin, "Textures/Skin/Skin 2"); // checker
    auto picture = engine::Textures::Load("Textures/Skin/Skin 2");
    ASSERT_NE(look, nullptr);
    ASSERT_NE(picture, nullptr);
    game::SkinTextures::RegisterAll();
    EXPECT_EQ(engine::Textures::Load("Textures/Skin/Skin 2"), picture) << "registered once: one picture";
    // Both points share one height but lie in neighbouring quarters of the width: for a picture
    // 128 wide they are (20, 20) and (48, 20), on squares of opposite colour.
    const int quarter = picture->width() / 4;
    EXPECT_TRUE(Near(picture->GetPixel(quarter / 2 + 4, quarter / 2 + 4), look->accent));
    EXPECT_TRUE(Near(picture->GetPixel(quarter + quarter / 2, quarter / 2 + 4), look->base));
}

// The bike of a ride wears the paint chosen for it over the skin chosen for it.
TEST_F(RideFixture, TheBikeRidesInItsPaintOverItsSkin) {
    // The choices are saved before the scene is built, so the bike is put together with them from
    // the start.
    BuildRide(game::GameMode::Endless, [] {
        const std::string bike = game::UserMotorData::GetUseMotorId();
        game::UserMotorData::ChangeUseItem(bike, "Color 5", ItemType::Color);
        game::UserMotorData::ChangeUseItem(bike, "Skin 1", ItemType::Skin);
    });
    world.Step();
    const std::string bike = game::UserMotorData::GetUseMotorId();
    EXPECT_EQ(game::BikeTemplates::PaintOf(bike, {}), game::ResourcesWrapper::GetItemStats(ItemType::Color, "Color 5")->Color);
    engine::Transform* body = motor->transform().Find("Model/Body");
    ASSERT_NE(body, nullptr);
    auto* renderer = body->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Compares pointers, so the body must use the very picture registered for the skin. The paint
    // is checked through PaintOf above, not on the material.
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), engine::Textures::Load("Textures/Skin/Skin 1"));
}

} // namespace
