/*
 * Paints one bike model in the garage by setting colours and textures on two groups of materials.
 * Initialized ties the painter to a bike and applies the items in use; afterwards
 * UpdateMotorCustomize can lay a single item over them as a preview, and UpdateMotorCustomizeUse
 * puts the saved look back.
 */
#include "garage/MenuMotorPainter.h"

#include "catalogue/ItemLook.h"
#include "catalogue/ItemStats.h"
#include "catalogue/MotorStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/GameConst.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "persistence/UserMotorData.h"

namespace game {

void MenuMotorPainter::Initialized(MotorStats& motorStats) {
    motorStats_ = &motorStats;
    motorId_ = motorStats.GetId();
    UpdateMotorCustomizeUse();
}

void MenuMotorPainter::UpdateMotorCustomizeUse() {
    using Kind = ItemStats::EType;
    // Motor is looked up like the others but paints nothing, as UpdateMotorCustomize ignores that
    // kind.
    for (Kind kind : {Kind::Motor, Kind::Glove, Kind::Skin, Kind::Color}) {
        const std::string inUse = UserMotorData::GetCustomizeUseItemId(motorId_, kind);
        // When no record is found for a kind, its materials keep what they last showed.
        if (ItemStats* record = ResourcesWrapper::GetItemStats(kind, inUse)) UpdateMotorCustomize(*record);
    }
}

void MenuMotorPainter::UpdateMotorCustomize(ItemStats& itemStats) {
    switch (itemStats.Type) {
    case ItemStats::EType::Skin: SetupMotorSkin(itemStats); break;
    case ItemStats::EType::Color: SetupMotorColor(itemStats); break;
    case ItemStats::EType::Glove: SetupGlove(itemStats); break;
    case ItemStats::EType::Motor: break;
    }
}

void MenuMotorPainter::SetupMotorColor(ItemStats& record) {
    // The default colour is each bike's own paint.
    if (record.GetId() == GameConst::DefaultColorId && motorStats_) record.Color = motorStats_->motorDefaultColor;
    // Writes both colour slots of the paint with the same value, so no earlier colour is left in
    // either.
    for (const auto& material : materialsToBeColored) {
        if (!material) continue;
        material->SetColor(kMainColor1, record.Color);
        material->SetColor(kMainColor2, record.Color);
    }
}

// The skin's picture lies under the paint: its white keeps the colour, its pattern shades it.
void MenuMotorPainter::SetupMotorSkin(ItemStats& record) {
    const std::shared_ptr<engine::Texture2D> skin = ItemLook::Picture(record.Skin);
    for (const auto& material : materialsToBeColored)
        if (material) material->SetTexture(kMainTex, skin);
}

void MenuMotorPainter::SetupGlove(ItemStats& record) {
    const std::shared_ptr<engine::Texture2D> glove = ItemLook::Picture(record.Skin);
    // Without a picture the gloves keep the texture they have, whereas SetupMotorSkin passes on
    // whatever it gets.
    if (!glove) return;
    for (const auto& material : materialsToBeGloved)
        if (material) material->SetTexture(kMainTex, glove);
}

void MenuMotorPainter::ToggleMotor(bool isEnable) { gameObject().SetActive(isEnable); }

} // namespace game
