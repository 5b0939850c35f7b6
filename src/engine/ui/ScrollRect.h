#pragma once
#include "engine/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

// A content rectangle moved inside a viewport by dragging, with optional
// inertia. Positions are normalised: 0 shows the content's left/bottom edge,
// 1 its right/top edge. onValueChanged fires in LateUpdate of a frame in which
// the content moved, with the normalised position. Clip the content by putting
// a RectMask2D on the viewport.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr; // this object's rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
    UiEvent<Vector2> onValueChanged;

    Vector2 velocity{0.f};

    Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p) {
        SetNormalizedPosition(p.x, 0);
        SetNormalizedPosition(p.y, 1);
    }
    float horizontalNormalizedPosition() { return NormalizedPosition(0); }
    float verticalNormalizedPosition() { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void StopMovement() { velocity = Vector2(0.f); }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    RectTransform* view() const;
    void UpdateBounds();
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);
    void SetContentPosition(Vector2 position);
    Vector2 CalculateOffset(Vector2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);
    void UpdatePrevData();

    Rect viewBounds_;    // in the viewport's space
    Rect contentBounds_; // the content in the viewport's space, grown to the viewport when smaller
    Vector2 pointerStart_{0.f};
    Vector2 contentStart_{0.f};
    Vector2 prevPosition_{0.f};
    Rect prevViewBounds_, prevContentBounds_;
    bool dragging_ = false;
    bool hasPrev_ = false;
};

} // namespace engine::ui
