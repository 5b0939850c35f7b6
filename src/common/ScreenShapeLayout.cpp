/*
 * Rewrites the RectTransform on enable, and afterwards only when the screen flips between wide and
 * tall, so values set elsewhere on the rectangle stay until the next flip or enable.
 */
#include "common/ScreenShapeLayout.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ScreenShapeLayout::Apply() {
    const bool isTall = IsTall(engine::Screen::width(), engine::Screen::height());
    // Recorded before the null check, so an object without a RectTransform is not tried again on
    // every update.
    applied_ = isTall ? 1 : 0;
    auto* rt = GetComponent<engine::ui::RectTransform>();
    if (!rt) return;
    const Placement& p = isTall ? tall : wide;
    rt->anchorMin = p.anchorMin;
    rt->anchorMax = p.anchorMax;
    rt->pivot = p.pivot;
    rt->anchoredPosition = p.anchoredPosition;
    rt->sizeDelta = p.sizeDelta;
}

void ScreenShapeLayout::Update() {
    const int wanted = IsTall(engine::Screen::width(), engine::Screen::height()) ? 1 : 0;
    if (wanted != applied_) Apply();
}

} // namespace game
