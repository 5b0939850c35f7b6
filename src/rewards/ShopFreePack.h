#pragma once
#include "engine/Component.h"
#include "persistence/UserInventory.h"

namespace Tern::TweenAnimation {
class TweenAnimationBase;
}
namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game {

// One of the shop's free packs of the day: claimable in turn, each for a
// rewarded advert. A pack that is neither claimable nor claimed is covered by
// an overlay; a claimed one tells when the packs come back.
class ShopFreePack : public engine::Component {
public:
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr; // the overlay's show and hide
    engine::GameObject* overlay = nullptr;
    CurrencyType rewardCurrency = CurrencyType::Gold;
    engine::ui::Text* labelTxt = nullptr;
    engine::ui::Text* rewardTxt = nullptr;
    engine::GameObject* btnClaim = nullptr;
    engine::GameObject* claimed = nullptr;
    engine::ui::Text* timeTxt = nullptr;
    int rewardValue = 0;
    bool isShow = false; // the overlay is shown
    bool isClaimed = false;

    // Fills the label ("Golds", "Diamonds") and the amount.
    void Initialized(CurrencyType currency, int value);
    void ToggleClaimed(bool isEnable);
    void ToggleButtonClaim(bool isEnable);

    CurrencyType GetCurrencyType() const { return rewardCurrency; }
    int RewardValue() const { return rewardValue; }
    engine::ui::Text* TimeText() const { return timeTxt; }
};

} // namespace game
