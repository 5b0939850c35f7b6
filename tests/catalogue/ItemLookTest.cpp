#include <gtest/gtest.h>

#include <string>

#include "catalogue/ItemLook.h"
#include "catalogue/ResourcesWrapper.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/LogCapture.h"

namespace {

using game::ItemLook;
using game::ItemStats;

// The picture is painted once per path: the base colour where the pattern does
// not run, the accent where it does.
TEST(ItemLook, APictureIsPaintedOnceInItsTwoColours) {
    const ItemLook* look = ItemLook::Find("Textures/Glove/Glove 2");
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->pattern, "knuckles");
    auto texture = ItemLook::Texture("Textures/Glove/Glove 2");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture, ItemLook::Texture("Textures/Glove/Glove 2"));
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    };
    const int middle = texture->width() / 2;
    EXPECT_TRUE(near(texture->GetPixel(middle, texture->height() / 3), look->base));
    EXPECT_TRUE(near(texture->GetPixel(middle, texture->height() * 3 / 4), look->accent)) << "the knuckle band";
}

// Said in the log when first asked for, then remembered as missing.
TEST(ItemLook, AMissingPictureIsNoneAndSaidOnce) {
    testsupport::LogCapture log;
    EXPECT_EQ(ItemLook::Find("Textures/Glove/Glove 404"), nullptr);
    EXPECT_TRUE(log.Contains("Textures/Glove/Glove 404"));
    const size_t said = log.messages.size();
    EXPECT_EQ(ItemLook::Texture("Textures/Glove/Glove 404"), nullptr);
    EXPECT_EQ(ItemLook::Find("Textures/Glove/Glove 404"), nullptr);
    EXPECT_EQ(ItemLook::Texture(""), nullptr) << "an item without a picture";
    EXPECT_EQ(log.messages.size(), said);
}

// Every glove and skin of the catalogue has its picture, and every list
// picture a record names is in the atlas.
TEST(ItemLook, EveryGloveAndSkinHasItsPictureAndIcon) {
    for (ItemStats::EType kind : {ItemStats::EType::Glove, ItemStats::EType::Skin}) {
        for (const ItemStats* item : game::ResourcesWrapper::GetAllItemStats(kind)) {
            EXPECT_NE(ItemLook::Find(item->Skin), nullptr) << item->GetId();
            EXPECT_NE(engine::ui::SpriteAtlas::Default().Find(item->Icon), nullptr) << item->GetId();
            const std::string overlay = ItemLook::Find(item->Skin)->OverlaySprite(kind == ItemStats::EType::Glove);
            if (!overlay.empty()) {
                EXPECT_NE(engine::ui::SpriteAtlas::Default().Find(overlay), nullptr) << item->GetId();
            }
        }
    }
    for (const game::MotorStats* bike : game::ResourcesWrapper::GetAllMotorStats())
        EXPECT_NE(engine::ui::SpriteAtlas::Default().Find(bike->Icon), nullptr) << bike->GetId();
}

} // namespace
