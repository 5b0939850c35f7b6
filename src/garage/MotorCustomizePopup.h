#pragma once
#include <string>
#include <vector>

#include "catalogue/ItemStats.h"
#include "common/ManagerPopup.h"

namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

class ButtonBuyMethod;
class ImageToggle;
class ItemOption;
class ListItemOptionManager;
class MainGarageManager;

// The customisation popup over the bike screen: one list per item kind behind
// its tab; a tapped item is previewed on the bike at once, an owned one is put
// in use, a locked one offers its ways to buy. Items are owned per bike.
class MotorCustomizePopup : public ManagerPopup {
public:
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    MainGarageManager* mainGarageManager = nullptr;
    std::vector<ButtonBuyMethod*> buttonBuyMethods;         // button i offers a record's way to buy i
    std::vector<ListItemOptionManager*> allListItemOptions; // one per tab
    std::vector<ImageToggle*> allButtonToggle;
    ListItemOptionManager* currentListOptionManager = nullptr;
    ItemOption* selectItemOption = nullptr;

    void Show() override;
    void Hide() override;
    void ToggleListItem(int id);
    void OnChangeItemSelection(ItemOption& itemOption);
    void CallBack_BuyItem(int buyIndex);
    void DisableButtonBuyMethod();
    void ToggleButton(int id);
    bool IsShowPanel() const { return isShowPanel_; }

protected:
    void Awake() override;

private:
    void Listen();
    void RepaintInUse() const;
    void BuyWithCurrency(const BuyProperties& price, const std::string& motorId, const std::string& itemId,
                         ItemStats::EType kind);
    void BuyWithAdvert(int buyIndex, const BuyProperties& price, const std::string& motorId, const std::string& itemId,
                       ItemStats::EType kind);
    void ShowOwned(const std::string& motorId, const std::string& itemId);

    bool isShowPanel_ = false;
    bool listening_ = false;
};

} // namespace game
