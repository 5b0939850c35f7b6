#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

// The rectangle of a UI object, placed relative to its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of its own rectangle)
// and an offset of the pivot from the anchors' reference point. Units are
// canvas units: screen pixels divided by the canvas scale factor.
//
// The layout reads the object's Transform for localScale and the z rotation
// (both about the pivot); the Transform's localPosition is NOT used: move UI
// with anchoredPosition (or SetLocalPosition, which converts).
//
// Nothing is cached: rect() and the corners follow the parent chain as it is
// now, so changing a parent's size is seen at once by every child.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.f, 0.f};
    Vector2 sizeDelta{100.f, 100.f};

    // The rectangle in this object's own space: its origin is the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Corners in screen pixels (origin bottom-left, y up): bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    std::array<Vector2, 4> WorldCorners() const;
    // Axis-aligned screen-pixel bounds of the corners.
    Rect screenRect() const;
    // This object's space (pivot origin, canvas units) to screen pixels.
    Affine2 localToScreen() const;

    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // A screen point in this rectangle's space (pivot origin), as the widgets use for dragging.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

    // Edge offsets: offsetMin = lower-left corner minus lower-left anchor point, offsetMax likewise.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Makes the rectangle exactly `size` long on that axis, keeping anchors and pivot position.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent: anchors 0..1, no offsets.
    void Stretch();
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // The pivot relative to the parent's pivot (what a plain transform calls its local position).
    Vector2 localPosition() const;
    void SetLocalPosition(Vector2 p);

    // The parent rectangle this one is laid out in (the canvas area for a canvas root).
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;
    // The root canvas this rectangle is drawn by, or nullptr when under none.
    Canvas* canvas() const;

    // Layout of one child: its rectangle and placement given its parent's.
    struct Resolved {
        Rect rect;        // own space, pivot origin
        Affine2 toScreen; // own space to screen pixels
    };
    Resolved Resolve(const Resolved& parent) const;
    // The layout as it is now, walking up to the canvas.
    Resolved ResolveNow() const;
};

} // namespace engine::ui
