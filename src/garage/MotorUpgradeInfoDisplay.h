#pragma once
#include <vector>

#include "garage/MotorInfoDisplay.h"

namespace engine {
class GameObject;
}
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

class MotorUpgradeElement;

// The bike screen's card: the bike's information with its four stats, and the
// upgrade and customise buttons that only an owned bike offers.
class MotorUpgradeInfoDisplay : public MotorInfoDisplay {
public:
    std::vector<MotorUpgradeElement*> upgradeElements;
    engine::GameObject* upgradeButton = nullptr;
    engine::GameObject* customizeButton = nullptr;
    engine::GameObject* lockedNote = nullptr; // in their place while the bike is locked
    // Shows and hides the upgrade content (the buttons above) as ownership changes.
    Tern::TweenAnimation::TweenAnimationBase* contentUpgradeAnimation = nullptr;
    // Played while the upgrade popup is open.
    Tern::TweenAnimation::TweenAnimationBase* upgradeModeAnimation = nullptr;

    // Both play their animation only when the state changes.
    void ToggleContentUpgrade(bool isEnable);
    void ChangeUpgradeMode(bool isEnable);

    bool isShowUpgradeContent() const { return isShowUpgradeContent_; }
    bool isUpgradeMode() const { return isUpgradeMode_; }

protected:
    void OnDisplay() override;

private:
    bool isShowUpgradeContent_ = true;
    bool isUpgradeMode_ = false;
};

} // namespace game
