#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Material;
}

namespace game {

class ItemStats;
class MotorStats;

// One bike as shown in the garage: paints the model's paintable materials with
// the bike's items in use (its colour and body skin) and dresses the gloves
// resting on its grips, or previews a single item.
class MenuMotorPainter : public engine::Component {
public:
    static constexpr const char* kMainColor1 = "_MainColor1";
    static constexpr const char* kMainColor2 = "_MainColor2";
    static constexpr const char* kMainTex = "_MainTex";

    std::vector<std::shared_ptr<engine::Material>> materialsToBeColored;
    // The gloves on the grips: a glove record puts its picture here.
    std::vector<std::shared_ptr<engine::Material>> materialsToBeGloved;

    void Initialized(MotorStats& motorStats);
    // Paints the model with the bike's items in use, kind by kind.
    void UpdateMotorCustomizeUse();
    // Shows one item on the model (a preview, or an item in use).
    void UpdateMotorCustomize(ItemStats& itemStats);
    void ToggleMotor(bool isEnable);

    MotorStats* motorStats() const { return motorStats_; }
    const std::string& motorId() const { return motorId_; }

private:
    void SetupMotorColor(ItemStats& record);
    void SetupMotorSkin(ItemStats& record);
    void SetupGlove(ItemStats& record);

    MotorStats* motorStats_ = nullptr;
    std::string motorId_;
};

} // namespace game
