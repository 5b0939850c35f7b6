#include "garage/MenuMotorPainter.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "catalogue/ItemStats.h"
#include "catalogue/MotorStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "persistence/UserMotorData.h"

namespace game {

namespace {
constexpr const char* kDefaultColorId = "Color 0";
}

void MenuMotorPainter::Initialized(MotorStats& motorStats) {
    motorStats_ = &motorStats;
    motorId_ = motorStats.GetId();
    UpdateMotorCustomizeUse();
}

void MenuMotorPainter::UpdateMotorCustomizeUse() {
    using Kind = ItemStats::EType;
    for (Kind kind : {Kind::Motor, Kind::Glove, Kind::Skin, Kind::Color}) {
        const std::string inUse = UserMotorData::GetCustomizeUseItemId(motorId_, kind);
        if (ItemStats* record = ResourcesWrapper::GetItemStats(kind, inUse)) UpdateMotorCustomize(*record);
    }
}

void MenuMotorPainter::UpdateMotorCustomize(ItemStats& itemStats) {
    if (itemStats.Type == ItemStats::EType::Skin) SetupMotorSkin(itemStats);
    else if (itemStats.Type == ItemStats::EType::Color) SetupMotorColor(itemStats);
}

void MenuMotorPainter::SetupMotorColor(ItemStats& record) {
    // The default colour is each bike's own paint.
    if (record.GetId() == kDefaultColorId && motorStats_) record.Color = motorStats_->motorDefaultColor;
    for (const auto& material : materialsToBeColored) {
        if (!material) continue;
        material->SetColor(kMainColor1, record.Color);
        material->SetColor(kMainColor2, record.Color);
    }
}

// Body textures are named by the skin records; until the game ships textures for
// them a skin leaves the paint as it is.
void MenuMotorPainter::SetupMotorSkin(ItemStats& record) {
    if (!record.Skin.empty()) return;
    for (const auto& material : materialsToBeColored)
        if (material) material->SetTexture(kMainTex, nullptr);
}

void MenuMotorPainter::ToggleMotor(bool isEnable) { gameObject().SetActive(isEnable); }

} // namespace game
