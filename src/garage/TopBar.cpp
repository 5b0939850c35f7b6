/*
 * Shows and hides the bar through an optional animation and swaps its settings and back buttons,
 * skipping whatever is not set.
 */
#include "garage/TopBar.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

void TopBar::Show() {
    gameObject().SetActive(true);
    if (animation) animation->Show(1.f);
}

// Deactivates nothing itself: with no animation set, the bar stays as it is.
void TopBar::Hide() {
    if (animation) animation->Hide(1.f);
}

void TopBar::ToggleBackBtn(bool isEnable) {
    if (backBtnObj) backBtnObj->SetActive(isEnable);
    if (settingBtnObj) settingBtnObj->SetActive(!isEnable);
}

void TopBar::ToggleRayCastBackBtn(bool isEnable) {
    if (!backBtn) return;
    if (engine::ui::Graphic* graphic = backBtn->GetComponent<engine::ui::Graphic>()) graphic->raycastTarget = isEnable;
}

// An inactive parent also makes this false, since activeInHierarchy covers the whole chain.
bool TopBar::BackBtnTakesTouches() const {
    if (!backBtn || !backBtn->gameObject().activeInHierarchy()) return false;
    const engine::ui::Graphic* graphic = backBtn->GetComponent<engine::ui::Graphic>();
    return graphic && graphic->raycastTarget;
}

} // namespace game
