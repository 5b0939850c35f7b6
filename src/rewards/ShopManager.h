#pragma once
#include <string>
#include <vector>

#include "common/ManagerUI.h"
#include "engine/tween/Tween.h"
#include "persistence/UserInventory.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class ScrollRect;
class Text;
} // namespace engine::ui

namespace game {

class ShopFreePack;

// The shop screen, on one of three side-by-side panels: 0 diamonds, 1 coins,
// 2 free gold. The free gold panel holds the free packs of the day, claimed
// one after another for a rewarded advert and back at local midnight, and a
// pack of free gold with no daily limit. The other two panels show what the
// packs would hold; with no payment service on this device they sell nothing.
class ShopManager : public ManagerUI {
public:
    static constexpr float kPanelSeconds = 0.385f;
    static constexpr int kFreeGoldEvery = 5000;

    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    engine::ui::ScrollRect* scrollRect = nullptr;
    std::vector<engine::ui::Button*> allButtonSelected; // the panel tabs, in panel order
    std::vector<ShopFreePack*> shopFreePacks;           // in claim order
    std::vector<engine::ui::Button*> freePackButtons;   // the claim buttons that need an advert
    engine::ui::Text* noStoreTxt = nullptr;             // says why a pack was not bought
    engine::GameObject* noAdvertNote = nullptr;         // says why the free packs take no touch
    float updateTime = 1.f;
    float time = 0.f;

    void InitializedShow() override;
    void Show() override { PlayShow(*this, animation); }
    void Hide() override { PlayHide(*this, animation); }
    void OnPopupHide(ManagerPopup* /*popup*/) override {}

    void SetSelectPanelWithAnimation(int index);
    void SetSelectPanelWithOutAnimation(int index);
    void ReloadAllFreePackClaim();
    // The claim button of the next free pack of the day.
    void ClaimFreePack();
    // The free gold with no daily limit.
    void ClaimFreePackEvery();
    // A buy button of the diamond or coin packs: there is no store to pay in.
    void CallBack_BuyPack();

    int selectedPanel() const { return selectedPanel_; }
    // The scroll position that shows a panel, and the panel a scroll position shows.
    static float PanelPosition(int index);
    static int PanelAt(float position);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { tween_.Kill(); }

private:
    void SetSelectPanel(int index, bool animate);
    void SelectTab(int index);
    void Tick();
    void RefreshAdvertButtons();
    // Pays pack `index` of the day `day` once and saves, before the panel shows it.
    static bool PayFreePack(int index, const std::string& day, CurrencyType currency, int value);

    int selectedPanel_ = 0;
    engine::tween::Tween tween_;
};

} // namespace game
