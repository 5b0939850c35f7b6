/*
 * Works out which scroll position centres a list entry and moves the view there, at once or by a
 * tween. SetupList has to run before UpdateScroll and again when the entry count or sizes change,
 * because TargetPosition relies on the lengths it stores.
 */
#include "garage/SnapScroll.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void SnapScroll::SetCurrentNumber(int value) { currentNumber_ = engine::Mathf::Clamp(value, 0, maxItem); }

void SnapScroll::SetupList() {
    // There is one gap fewer than entries: 5 entries of 200 with gaps of 20 make 1080.
    const float width = itemLength * static_cast<float>(maxItem) + static_cast<float>(itemSpace * (maxItem - 1));
    if (content) content->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, width);
    contentLength = width;
    viewPortLength = viewport ? viewport->rect().width : 0.f;
    contentMoveLength = contentLength - viewPortLength;
}

float SnapScroll::TargetPosition(int order) const {
    const float centre = itemLength * 0.5f + (itemLength + static_cast<float>(itemSpace)) * static_cast<float>(order);
    const float half = viewPortLength * 0.5f;
    // Entries near either end cannot be centred and stop at the edge. When the content fits the
    // viewport, one of these two returns applies to every entry, so the division below never meets
    // a zero length.
    if (centre <= half) return 0.f;
    if (centre >= contentLength - half) return 1.f;
    // With a content of 1080 and a viewport of 600, entry 2 has its centre at 540, giving (540 -
    // 300) / 480 = 0.5.
    return (centre - half) / contentMoveLength;
}

void SnapScroll::UpdateScroll(int order, bool isMove) {
    const float target = TargetPosition(order);
    // A glide still running would otherwise keep overwriting the new position.
    tween_.Kill();
    if (!scrollRect) return;
    if (!isMove) {
        scrollRect->SetHorizontalNormalizedPosition(target);
        return;
    }
    engine::ui::ScrollRect* view = scrollRect;
    tween_ = engine::tween::To([view] { return view->horizontalNormalizedPosition(); },
                               [view](float v) { view->SetHorizontalNormalizedPosition(v); }, target, kSnapSeconds)
                 .SetEase(engine::tween::Ease::OutBack)
                 .SetTarget(*scrollRect);
}

void SnapScroll::SetActiveArrowBtn(bool active) {
    // Entries count from 0, so with 5 of them the right arrow goes off at 4.
    if (rightArrow) rightArrow->interactable = active && currentNumber_ + 1 != maxItem;
    if (leftArrow) leftArrow->interactable = active && currentNumber_ != 0;
}

// The tween's callbacks hold a raw pointer to the scroll view, so it must not outlive this
// component.
void SnapScroll::OnDestroy() { tween_.Kill(); }

} // namespace game
