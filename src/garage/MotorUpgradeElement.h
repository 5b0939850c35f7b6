#pragma once
#include <string>

#include "catalogue/MotorEngine.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

class MotorStats;

// One stat of the bike on show: a bar that fills to the current level with the
// next level's segment behind it, the value with what the next level adds (or
// MAX, or the cash sign when an upgrade is on offer) and the stage.
class MotorUpgradeElement : public engine::Component {
public:
    // Two images filled from the left: the next level behind, the current level in front.
    // The bar is as long as the stat's base is against the best bike's: it
    // spans that share of the area it is authored across (its parent).
    struct FillBar {
        engine::ui::Image* current = nullptr;
        engine::ui::Image* next = nullptr;
        engine::ui::RectTransform* bar = nullptr; // stretched over its area, then cut short

        void Set(float currentFill, float nextFill, float widthScale);
    };

    MotorEngine::MotorEngineType motorEngine = MotorEngine::MotorEngineType::TOP_SPEED;
    FillBar fillBar;
    engine::ui::Text* valueTxt = nullptr;
    engine::ui::Text* stageTxt = nullptr;
    Tern::TweenAnimation::TweenAnimationBase* selectedAnimation = nullptr;
    engine::ui::Button* upgradeButton = nullptr;
    engine::GameObject* upgradeMark = nullptr; // the sign on the row that it upgrades; shown with the button
    std::string finalString = "%params% %current_value%";
    std::string maxString = "<size=25><color=#C3F82E>MAX</color></size>";
    std::string nextAddString = "<size=25><color=#C3F82E>%value%</color></size>";
    std::string canUpgradeString = "<sprite=0>";

    void Initialized(const MotorStats* motorStats, const MotorStats* bestMotorStats);
    void SetupContent();
    void ToggleSelected(bool isEnable);
    void ToggleButtonUpgrade(bool isEnable);

    bool isSelected() const { return isSelected_; }
    const MotorStats* motorStats() const { return motorStats_; }

private:
    std::string ParamsText(int level, int max, bool owned) const;

    const MotorStats* motorStats_ = nullptr;
    const MotorStats* bestMotorStats_ = nullptr;
    std::string motorId_;
    bool isSelected_ = false;
};

} // namespace game
