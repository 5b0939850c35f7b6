/*
 * Turns a button index into a normalised scroll position and moves the view there, at once or with
 * a tween. ScrollMap clamps the index and animates; UpdateScrollToButton makes the move and keeps
 * the tween in listTween so that the next move can end it.
 */
#include "career/RoadMapScroll.h"

#include <algorithm>

#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void RoadMapScroll::ScrollMap(int index) {
    if (mapButtons.empty()) return;
    currentNumber = std::clamp(index, 0, static_cast<int>(mapButtons.size()) - 1);
    UpdateScrollToButton(currentNumber, true);
}

// The index must be in range and its button not null; UpdateScrollToButton checks both before
// calling.
float RoadMapScroll::TargetPosition(int buttonIndex) const {
    const auto* button = mapButtons[static_cast<size_t>(buttonIndex)]->GetComponent<engine::ui::RectTransform>();
    if (!button || !listContent || !listViewPort) return 0.f;
    const float contentWidth = listContent->rect().width;
    const float windowWidth = listViewPort->rect().width;
    // A map no wider than its window does not scroll.
    if (contentWidth <= windowWidth) return 0.f;
    // With content 5600 wide, a window of 1600 and a button at x 200: (2800 + 200 - 800) / 4000 =
    // 0.55.
    const float position = (contentWidth * 0.5f + button->anchoredPosition.x - windowWidth * 0.5f) / (contentWidth - windowWidth);
    return std::clamp(position, 0.f, 1.f);
}

void RoadMapScroll::UpdateScrollToButton(int buttonIndex, bool isMove) {
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(mapButtons.size()) || !mapButtons[buttonIndex] || !scroll) return;
    const float target = TargetPosition(buttonIndex);
    // A tween still running would go on writing the position against the new target, so it ends
    // first.
    listTween.Kill();
    scroll->StopMovement();
    if (!isMove) {
        scroll->SetHorizontalNormalizedPosition(target);
        return;
    }
    engine::ui::ScrollRect* view = scroll;
    listTween = engine::tween::To([view] { return view->horizontalNormalizedPosition(); },
                                  [view](float v) { view->SetHorizontalNormalizedPosition(v); }, target, kScrollSeconds)
                    .SetEase(engine::tween::Ease::OutBack)
                    .SetUpdate(true)
                    .SetTarget(*scroll);
}

} // namespace game
