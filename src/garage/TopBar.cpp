#include "garage/TopBar.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/Utility.h"
#include "persistence/UserInventory.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

void TopBar::Show() {
    gameObject().SetActive(true);
    RefreshCurrencies(true);
    if (animation) animation->Show(1.f);
}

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

bool TopBar::BackBtnTakesTouches() const {
    if (!backBtn || !backBtn->gameObject().activeInHierarchy()) return false;
    const engine::ui::Graphic* graphic = backBtn->GetComponent<engine::ui::Graphic>();
    return graphic && graphic->raycastTarget;
}

// The amounts change from the shop, the daily rewards and the bike screen; the
// bar follows them without each of those knowing it.
void TopBar::Update() { RefreshCurrencies(false); }

void TopBar::RefreshCurrencies(bool force) {
    const int gold = UserInventory::GetCurrencyValue(CurrencyType::Gold);
    const int diamond = UserInventory::GetCurrencyValue(CurrencyType::Diamond);
    if (goldTxt && (force || gold != shownGold_)) goldTxt->SetText(Utility::IntToStr(gold));
    if (diamondTxt && (force || diamond != shownDiamond_)) diamondTxt->SetText(Utility::IntToStr(diamond));
    shownGold_ = gold;
    shownDiamond_ = diamond;
}

} // namespace game
