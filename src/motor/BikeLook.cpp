/*
 * Gathers a bike's paint, body skin and gloves from the items in use on it. InUse starts from
 * defaults and replaces a part only when its item is in the catalogue, so one unknown item costs
 * only its own part.
 */
#include "motor/BikeLook.h"

#include "catalogue/ItemLook.h"
#include "catalogue/ItemStats.h"
#include "catalogue/MotorStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/GameConst.h"
#include "engine/Log.h"
#include "persistence/UserMotorData.h"

namespace game {

namespace {
const ItemStats* ItemInUse(const std::string& motorId, ItemStats::EType kind) {
    const std::string id = UserMotorData::GetCustomizeUseItemId(motorId, kind);
    const ItemStats* item = ResourcesWrapper::GetItemStats(kind, id);
    if (!item)
        engine::Debug::LogWarning("The " + ItemTypeName(kind) + " '" + id + "' in use on " + motorId +
                                  " is not in the catalogue; the bike shows the default.");
    return item;
}
} // namespace

engine::Color BikeLook::PaintOf(const ItemStats& colorItem, const MotorStats& bike) {
    // The default colour item is shared by all bikes, so its own Color is ignored here.
    return colorItem.GetId() == GameConst::DefaultColorId ? bike.motorDefaultColor : colorItem.Color;
}

BikeLook BikeLook::InUse(const std::string& motorId) {
    BikeLook look;
    const MotorStats* bike = ResourcesWrapper::GetMotorStats(motorId);
    if (!bike) {
        engine::Debug::LogWarning("No bike '" + motorId + "' in the catalogue; it rides unpainted.");
        // An unknown bike gets white paint and no pictures.
        return look;
    }
    // Set before the colour lookup, so an unknown colour item leaves the bike's own colour instead
    // of white.
    look.paint = bike->motorDefaultColor;
    if (const ItemStats* color = ItemInUse(motorId, ItemStats::EType::Color)) look.paint = PaintOf(*color, *bike);
    if (const ItemStats* skin = ItemInUse(motorId, ItemStats::EType::Skin)) look.bodySkin = ItemLook::Picture(skin->Skin);
    if (const ItemStats* glove = ItemInUse(motorId, ItemStats::EType::Glove)) look.gloves = ItemLook::Picture(glove->Skin);
    return look;
}

} // namespace game
