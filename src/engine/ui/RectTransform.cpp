/*
 * Works out where a UI rectangle lies by walking up the parent chain on each query. ResolveNow
 * recurses to the root canvas, or to a fallback area when there is none, and Resolve then applies
 * one level at a time on the way back: anchors and offsets give the rectangle, and the object's
 * scale and rotation extend the parent's mapping to the screen. The corner, bounds, hit and
 * conversion queries start from that result. The setters rewrite only anchors, anchoredPosition
 * and sizeDelta, so their effect shows at the next query.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {

// The Transform's scale and rotation about the pivot, projected onto the screen plane.
Affine2 LocalPlacement(const Transform& t, Vector2 pivotPosition) {
    const Vector3& s = t.localScale();
    const Quaternion& q = t.localRotation();
    Affine2 a;
    if (q.x == 0.f && q.y == 0.f && q.z == 0.f) {
        a.axisX = {s.x, 0.f};
        a.axisY = {0.f, s.y};
    } else {
        Vector3 x = q * Vector3(1.f, 0.f, 0.f);
        Vector3 y = q * Vector3(0.f, 1.f, 0.f);
        // Dropping z after the rotation foreshortens a tilted axis: 60 degrees about y leaves the
        // x axis 0.5 long before the scale.
        a.axisX = Vector2(x.x, x.y) * s.x;
        a.axisY = Vector2(y.x, y.y) * s.y;
    }
    a.origin = pivotPosition;
    return a;
}

RectTransform::Resolved CanvasArea(const Canvas& canvas, const RectTransform& rt) {
    Rect area = canvas.canvasRect();
    float k = canvas.scaleFactor();
    RectTransform::Resolved r;
    // Own space has the pivot at its origin: an area 200 wide with pivot.x 0.5 spans -100 to 100,
    // and toScreen.origin puts the pivot back at 100 * k pixels.
    r.rect = Rect(-rt.pivot.x * area.width, -rt.pivot.y * area.height, area.width, area.height);
    r.toScreen.axisX = {k, 0.f};
    r.toScreen.axisY = {0.f, k};
    r.toScreen.origin = Vector2(rt.pivot.x * area.width, rt.pivot.y * area.height) * k;
    return r;
}

} // namespace

RectTransform* RectTransform::parentRectTransform() const {
    // Ancestors without a RectTransform are passed over, so their Transform's scale and rotation
    // play no part in the layout.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* rt = t->gameObject().GetComponent<RectTransform>()) return rt;
    return nullptr;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    // The walk does not stop at the first hit: a later one overwrites it, so the outermost canvas
    // wins.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

RectTransform::Resolved RectTransform::Resolve(const Resolved& parent) const {
    const Rect& pr = parent.rect;
    // With a parent spanning -100 to 100, anchors 0.25 and 0.75 land at -50 and 50. A sizeDelta of
    // 20 then makes the size 120, and pivot 0.5 with anchoredPosition 10 puts the pivot at 10.
    Vector2 aMin = pr.min() + pr.size() * anchorMin;
    Vector2 aMax = pr.min() + pr.size() * anchorMax;
    Vector2 size = (aMax - aMin) + sizeDelta;
    Vector2 pivotPosition = aMin + (aMax - aMin) * pivot + anchoredPosition;
    Resolved r;
    r.rect = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    r.toScreen = parent.toScreen * LocalPlacement(transform(), pivotPosition);
    return r;
}

RectTransform::Resolved RectTransform::ResolveNow() const {
    // Only a root canvas ends the recursion; a nested one is laid out like any other child.
    if (auto* c = gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) return CanvasArea(*c, *this);
    if (RectTransform* parent = parentRectTransform()) return Resolve(parent->ResolveNow());
    // Not under a canvas: laid out in a screen-sized area at the origin.
    Resolved screen;
    screen.rect = Rect(0.f, 0.f, Canvas::kFallbackScreenSize.x, Canvas::kFallbackScreenSize.y);
    return Resolve(screen);
}

Rect RectTransform::rect() const { return ResolveNow().rect; }

Affine2 RectTransform::localToScreen() const { return ResolveNow().toScreen; }

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    Resolved r = ResolveNow();
    const Rect& q = r.rect;
    return {r.toScreen.Apply({q.xMin(), q.yMin()}), r.toScreen.Apply({q.xMin(), q.yMax()}),
            r.toScreen.Apply({q.xMax(), q.yMax()}), r.toScreen.Apply({q.xMax(), q.yMin()})};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    auto c = WorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = Vector3(c[size_t(i)], 0.f);
}

Rect RectTransform::screenRect() const {
    auto c = WorldCorners();
    float x0 = c[0].x, y0 = c[0].y, x1 = x0, y1 = y0;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const { return ResolveNow().toScreen.InverseApply(screenPoint); }

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Resolved r = ResolveNow();
    // Tested in the rectangle's own space, so a rotated one is hit by its true shape and not by
    // its screen bounds.
    return r.rect.Contains(r.toScreen.InverseApply(screenPoint));
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1.f) - pivot); }

void RectTransform::SetOffsetMin(Vector2 value) {
    // Moves the lower-left corner while the upper-right stays. With pivot 0.5, sizeDelta 100 and
    // anchoredPosition 0, raising offsetMin from -50 to -30 gives sizeDelta 80 and
    // anchoredPosition 10, and offsetMax is still 50.
    Vector2 change = value - offsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (Vector2(1.f) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 change = value - offsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

Rect RectTransform::parentRect() const {
    if (auto* c = gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) return c->canvasRect();
    if (RectTransform* parent = parentRectTransform()) return parent->rect();
    return Rect(0.f, 0.f, Canvas::kFallbackScreenSize.x, Canvas::kFallbackScreenSize.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = int(axis);
    float parentSize = parentRect().size()[i];
    // The anchors already span part of the parent, so only the rest is stored: with a parent of
    // 400 and anchors 0.25 to 0.75, a size of 300 needs a sizeDelta of 100.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    anchorMin[i] = anchorMax[i] = fromEnd ? 1.f : 0.f;
    sizeDelta[i] = size;
    // For the right edge, inset 10, size 100 and pivot 0.5 give -60, which leaves the right side
    // 10 inside the parent.
    anchoredPosition[i] = fromEnd ? -inset - size * (1.f - pivot[i]) : inset + size * pivot[i];
}

void RectTransform::Stretch() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    sizeDelta = {0.f, 0.f};
    anchoredPosition = {0.f, 0.f};
}

Vector2 RectTransform::localPosition() const {
    Rect pr = parentRect();
    Vector2 aMin = pr.min() + pr.size() * anchorMin;
    Vector2 aMax = pr.min() + pr.size() * anchorMax;
    // Must stay the same formula as pivotPosition in Resolve, or SetLocalPosition would miss its
    // target.
    return aMin + (aMax - aMin) * pivot + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vector2 p) { anchoredPosition += p - localPosition(); }

} // namespace engine::ui
