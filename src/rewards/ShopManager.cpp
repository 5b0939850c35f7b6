#include "rewards/ShopManager.h"

#include "common/ServiceFronts.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace game {

float ShopManager::PanelPosition(int index) {
    if (index == 2) return 0.95f;
    if (index == 1) return 0.45f;
    return 0.f;
}

void ShopManager::SetSelectPanelWithAnimation(int index) {
    ServiceFronts::Adverts().ShowInterstitial("shop_top_btn", {});
    SetSelectPanel(index, true);
}

void ShopManager::SetSelectPanelWithOutAnimation(int index) { SetSelectPanel(index, false); }

void ShopManager::SetSelectPanel(int index, bool animate) {
    selectedPanel_ = index;
    // The selected tab is inert.
    for (size_t i = 0; i < allButtonSelected.size(); ++i)
        if (allButtonSelected[i]) allButtonSelected[i]->interactable = static_cast<int>(i) != index;
    tween_.Kill();
    if (!scrollRect) return;
    const float target = PanelPosition(index);
    if (!animate) {
        scrollRect->SetHorizontalNormalizedPosition(target);
        return;
    }
    engine::ui::ScrollRect* view = scrollRect;
    tween_ = engine::tween::To([view] { return view->horizontalNormalizedPosition(); },
                               [view](float v) { view->SetHorizontalNormalizedPosition(v); }, target, kPanelSeconds)
                 .SetEase(engine::tween::Ease::OutBack)
                 .SetTarget(*scrollRect);
}

} // namespace game
