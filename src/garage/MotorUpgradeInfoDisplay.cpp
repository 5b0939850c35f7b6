#include "garage/MotorUpgradeInfoDisplay.h"

#include "catalogue/MotorStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/AnimatedShow.h"
#include "engine/GameObject.h"
#include "garage/MotorUpgradeElement.h"
#include "persistence/UserMotorData.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

namespace {
// The bike every stat bar is measured against: the one with the highest index.
const MotorStats* BestMotor() {
    const MotorStats* best = nullptr;
    for (const MotorStats* bike : ResourcesWrapper::GetAllMotorStats())
        if (bike && (!best || bike->GetIndex() > best->GetIndex())) best = bike;
    return best;
}

void Play(Tern::TweenAnimation::TweenAnimationBase* animation, bool show) {
    if (!animation) return;
    if (show) ShowAnimated(animation->gameObject(), animation);
    else HideAnimated(animation->gameObject(), animation);
}
} // namespace

void MotorUpgradeInfoDisplay::OnDisplay() {
    const MotorStats* bike = motorStats();
    const bool owned = UserMotorData::IsMotorUnlock(bike->GetId());
    const MotorStats* best = BestMotor();
    for (MotorUpgradeElement* element : upgradeElements) {
        if (!element) continue;
        element->Initialized(bike, best);
        element->ToggleButtonUpgrade(owned);
    }
    ToggleContentUpgrade(owned);
}

void MotorUpgradeInfoDisplay::ToggleContentUpgrade(bool isEnable) {
    if (isShowUpgradeContent_ == isEnable) return;
    isShowUpgradeContent_ = isEnable;
    if (upgradeButton) upgradeButton->SetActive(isEnable);
    if (customizeButton) customizeButton->SetActive(isEnable);
    if (lockedNote) lockedNote->SetActive(!isEnable);
    Play(contentUpgradeAnimation, isEnable);
}

// The mode's animation plays forward into upgrade mode and back out of it, on
// an object that stays active (it may fade things out as well as in).
void MotorUpgradeInfoDisplay::ChangeUpgradeMode(bool isEnable) {
    if (isUpgradeMode_ == isEnable) return;
    isUpgradeMode_ = isEnable;
    if (!upgradeModeAnimation) return;
    if (isEnable) upgradeModeAnimation->Show(1.f);
    else upgradeModeAnimation->Hide(1.f);
}

} // namespace game
