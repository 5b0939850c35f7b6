/*
 * Checks how an item's look is found from its kind and picture path, and that the shipped items
 * have what they need to be drawn. ItemLook::Find answers from a file per kind and remembers what
 * it failed to find, so a missing path is logged once only. The last test joins the catalogue
 * records to their looks, icons and atlas sprites.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/CatalogueIcons.h"
#include "catalogue/ItemLook.h"
#include "catalogue/ResourcesWrapper.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/LogCapture.h"

namespace {

using game::ItemLook;
using game::ItemStats;
using game::ItemType;

TEST(ItemLook, ALookIsReadFromItsKindsFileByPicturePath) {
    const ItemLook* glove = ItemLook::Find(ItemType::Glove, "Textures/Glove/Glove 2");
    ASSERT_NE(glove, nullptr);
    EXPECT_EQ(glove->pattern, "stripe");
    EXPECT_EQ(glove->base, engine::Color(0.78f, 0.08f, 0.07f, 1.f));
    const ItemLook* skin = ItemLook::Find(ItemType::Skin, "Textures/Skin/Skin 3");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->pattern, "flames");
    // The overlay's sprite name combines the kind with the pattern, so a new pattern needs atlas
    // art under that name.
    EXPECT_EQ(skin->OverlaySprite(ItemType::Skin), "skin_flames");
    EXPECT_EQ(ItemLook::Find(ItemType::Skin, "Textures/Glove/Glove 2"), nullptr) << "each kind has its own file";
}

// Said in the log when first asked for, then remembered as missing.
TEST(ItemLook, AMissingLookIsNoneAndSaidOnce) {
    // The capture has to exist before the first lookup, because later ones are silent. For the
    // same reason no earlier test in the process may ask for this path.
    testsupport::LogCapture log;
    EXPECT_EQ(ItemLook::Find(ItemType::Glove, "Textures/Glove/Glove 404"), nullptr);
    EXPECT_TRUE(log.Contains("Textures/Glove/Glove 404"));
    const size_t said = log.messages.size();
    EXPECT_EQ(ItemLook::Find(ItemType::Glove, "Textures/Glove/Glove 404"), nullptr);
    EXPECT_EQ(ItemLook::Find(ItemType::Glove, ""), nullptr) << "an item without a picture";
    EXPECT_EQ(ItemLook::Picture(""), nullptr);
    EXPECT_EQ(log.messages.size(), said);
}

// Every glove and skin of the catalogue has its look, and every list picture
// a record or a look names is in the atlas.
TEST(ItemLook, EveryGloveAndSkinHasItsLookAndIcon) {
    const auto& atlas = engine::ui::SpriteAtlas::Default();
    for (ItemType kind : {ItemType::Glove, ItemType::Skin}) {
        for (const ItemStats* item : game::ResourcesWrapper::GetAllItemStats(kind)) {
            // The key is the record's Skin field, for gloves too, not its identifier or its Icon.
            const ItemLook* look = ItemLook::Find(kind, item->Skin);
            ASSERT_NE(look, nullptr) << item->GetId();
            EXPECT_NE(game::CatalogueIcons::Sprite(item->Icon), nullptr) << item->GetId();
            const std::string overlay = look->OverlaySprite(kind);
            // Only a "plain" look may go without an overlay sprite.
            if (look->pattern != "plain") {
                EXPECT_FALSE(overlay.empty()) << item->GetId() << " draws its pattern on its tile";
                EXPECT_NE(atlas.Find(overlay), nullptr) << item->GetId();
            }
        }
    }
    for (const game::MotorStats* bike : game::ResourcesWrapper::GetAllMotorStats())
        EXPECT_NE(game::CatalogueIcons::Sprite(bike->Icon), nullptr) << bike->GetId();
}

} // namespace
