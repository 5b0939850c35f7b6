#pragma once
#include <vector>

#include "common/ManagerUI.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Button;
class ScrollRect;
} // namespace engine::ui

namespace game {

// The shop screen, on one of three side-by-side panels: 0 diamonds, 1 coins,
// 2 free gold. (The packs and their claims join it with their own work.)
class ShopManager : public ManagerUI {
public:
    static constexpr float kPanelSeconds = 0.385f;

    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    engine::ui::ScrollRect* scrollRect = nullptr;
    std::vector<engine::ui::Button*> allButtonSelected;   // the panel tabs, in panel order

    void InitializedShow() override {}
    void Show() override { PlayShow(*this, animation); }
    void Hide() override { PlayHide(*this, animation); }
    void OnPopupHide(ManagerPopup* /*popup*/) override {}

    void SetSelectPanelWithAnimation(int index);
    void SetSelectPanelWithOutAnimation(int index);

    int selectedPanel() const { return selectedPanel_; }
    // The scroll position that shows a panel.
    static float PanelPosition(int index);

protected:
    void OnDestroy() override { tween_.Kill(); }

private:
    void SetSelectPanel(int index, bool animate);

    int selectedPanel_ = 0;
    engine::tween::Tween tween_;
};

} // namespace game
