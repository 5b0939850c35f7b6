/*
 * Draws a bar's fraction as the right anchor of one rectangle, set at once or moved by a tween;
 * both ways kill the running tween first, so two never pull at the same anchor.
 */
#include "screens/BarFillAnimation.h"

#include "engine/Object.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::ui::RectTransform* BarFillAnimation::Fill() {
    if (!fillRect) fillRect = GetComponent<engine::ui::RectTransform>();
    return fillRect;
}

// Doesn't look the rectangle up as Fill() does, so it reads 0 until fillRect is set.
float BarFillAnimation::value() const { return fillRect ? fillRect->anchorMax.x : 0.f; }

void BarFillAnimation::ForceChangeValue(float v) {
    tween_.Kill();
    if (engine::ui::RectTransform* fill = Fill()) fill->anchorMax.x = v;
}

void BarFillAnimation::ChangeValue(float v, float duration, std::function<void()> onComplete) {
    tween_.Kill();
    engine::ui::RectTransform* fill = Fill();
    // With nothing to animate, the callback still runs, at once, so a caller waiting on it goes
    // on.
    if (!fill) {
        if (onComplete) onComplete();
        return;
    }
    tween_ = engine::tween::To([fill] { return fill->anchorMax.x; }, [fill](float x) { fill->anchorMax.x = x; }, v,
                               duration)
                 .SetEase(engine::tween::Ease::InQuad)
                 .SetTarget(*fill) // the tween dies with the rectangle it moves
                 .OnComplete(std::move(onComplete));
}

} // namespace game
