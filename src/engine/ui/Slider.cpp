/*
 * Maps a value in a range to the anchors of a fill and a handle, and pointer positions back to a
 * value. Changes pass through Set, which clamps, redraws and notifies only if the value differs. A
 * press or drag is turned into a fraction of the area by UpdateDrag, with handleOffset_ from the
 * press applied until the next one.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
    // Sorting the ends lets minValue lie above maxValue.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0.f;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::Set(float v, bool notify) {
    float next = Clamp(v);
    if (value_ == next) {
        // Redrawn even when the value is unchanged, since the range or the rectangles may have
        // changed.
        UpdateVisuals();
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (fillRect) {
        Vector2 lo(0.f), hi(1.f);
        // At 0.25 the fill covers 0 to 0.25, or 0.75 to 1 when reversed.
        if (reversed()) lo[a] = 1.f - n;
        else hi[a] = n;
        fillRect->anchorMin = lo;
        fillRect->anchorMax = hi;
    }
    if (handleRect) {
        Vector2 lo(0.f), hi(1.f);
        lo[a] = hi[a] = reversed() ? 1.f - n : n;
        handleRect->anchorMin = lo;
        handleRect->anchorMax = hi;
    }
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    handleOffset_ = Vector2(0.f);
    // Grabbing the handle keeps it under the finger instead of jumping its centre there.
    if (handleRect && handleRect->ContainsScreenPoint(e.pressPosition)) {
        handleOffset_ = handleRect->ScreenToLocal(e.pressPosition);
        return;
    }
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The area is the parent of the rectangle being moved, because the anchors set in
    // UpdateVisuals are fractions of that parent.
    RectTransform* area = handleRect ? handleRect->parentRectTransform() : fillRect ? fillRect->parentRectTransform() : nullptr;
    if (!area) return;
    Rect r = area->rect();
    const int a = axis();
    if (r.size()[a] <= 0.f) return;
    Vector2 local = area->ScreenToLocal(e.position);
    // The handle's own offset in its space ~ the area's space (handles are rarely scaled).
    local -= handleOffset_;
    // In an area from -100 to 100, a local position of 50 gives 0.75, or a value of 0.25 when
    // reversed.
    float n = Mathf::Clamp01((local[a] - r.min()[a]) / r.size()[a]);
    SetNormalizedValue(reversed() ? 1.f - n : n);
}

} // namespace engine::ui
