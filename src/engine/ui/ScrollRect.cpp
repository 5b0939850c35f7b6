/*
 * Scrolls by changing the content's anchoredPosition, whether from a drag, inertia, the elastic
 * spring or a normalised position. Each of these paths first refreshes both bounds in the
 * viewport's space, because CalculateOffset judges only the stored values. A drag is measured from
 * the pointer and content positions kept in OnBeginDrag. LateUpdate moves the content when no drag
 * is on, derives velocity from its movement during one, and compares the result with the values
 * from UpdatePrevData to decide whether to invoke onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* ScrollRect::view() const { return viewport ? viewport : GetComponent<RectTransform>(); }

void ScrollRect::UpdateBounds() {
    RectTransform* v = view();
    if (!v || !content) return;
    RectTransform::Resolved vr = v->ResolveNow();
    viewBounds_ = vr.rect;
    // The content's corners in the viewport's space.
    RectTransform::Resolved cr = content->ResolveNow();
    const Rect& q = cr.rect;
    Vector2 lo(1e30f), hi(-1e30f);
    // All four corners are needed, since under rotation any of them may be the outermost.
    for (Vector2 c :
         {Vector2(q.xMin(), q.yMin()), Vector2(q.xMax(), q.yMax()), Vector2(q.xMin(), q.yMax()), Vector2(q.xMax(), q.yMin())}) {
        Vector2 p = vr.toScreen.InverseApply(cr.toScreen.Apply(c));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view behaves as if as large, grown about its pivot.
    for (int a = 0; a < 2; ++a) {
        float excess = viewBounds_.size()[a] - (hi[a] - lo[a]);
        if (excess > 0.f) {
            // A view of 300 over content of 200 leaves an excess of 100; with pivot 0.25 the low
            // side grows by 25 and the high side by 75.
            lo[a] -= excess * content->pivot[a];
            hi[a] += excess * (1.f - content->pivot[a]);
        }
    }
    contentBounds_ = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

float ScrollRect::NormalizedPosition(int a) {
    UpdateBounds();
    float hidden = contentBounds_.size()[a] - viewBounds_.size()[a];
    // With nothing hidden the division below is meaningless, so the answer is just one end or the
    // other.
    if (hidden <= 0.f || Mathf::Approximately(hidden, 0.f))
        return viewBounds_.min()[a] > contentBounds_.min()[a] + 1e-3f ? 1.f : 0.f;
    // Content from -100 to 500 in a view from 0 to 300 hides 300, and 100 of that lies before the
    // view: 0.33.
    return (viewBounds_.min()[a] - contentBounds_.min()[a]) / hidden;
}

// Neither clamps the value nor looks at the horizontal and vertical flags, so code can scroll an
// axis that dragging cannot.
void ScrollRect::SetNormalizedPosition(float value, int a) {
    if (!content) return;
    UpdateBounds();
    float hidden = contentBounds_.size()[a] - viewBounds_.size()[a];
    // The inverse of NormalizedPosition: a value of 0.5 with 300 hidden and the view starting at 0
    // wants the content to start at -150.
    float wantedMin = viewBounds_.min()[a] - value * hidden;
    float move = wantedMin - contentBounds_.min()[a];
    if (std::fabs(move) <= 0.01f) return;
    Vector2 p = content->anchoredPosition;
    p[a] += move;
    content->anchoredPosition = p;
    velocity[a] = 0.f;
    UpdateBounds();
}

void ScrollRect::SetContentPosition(Vector2 position) {
    // A locked axis keeps its present position whatever the caller computed. Callers must have
    // checked that content is set.
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    content->anchoredPosition = position;
    UpdateBounds();
}

// How far the content must move back to sit inside the view after moving by `delta`.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.f);
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 lo = contentBounds_.min() + delta, hi = contentBounds_.max() + delta;
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        // Content from 20 to 620 in a view from 0 to 300 gives -20, and content from -400 to 200
        // gives 100. The bounds are grown to at least the view's size, so apart from rounding both
        // ends cannot need correcting at once.
        float minOffset = viewBounds_.min()[a] - lo[a];
        float maxOffset = viewBounds_.max()[a] - hi[a];
        if (minOffset < -0.001f) offset[a] = minOffset;
        else if (maxOffset > 0.001f) offset[a] = maxOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    // The result approaches viewSize but does not reach it: in a view of 100, an overstretch of
    // 100 yields about 35.5.
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * Mathf::Sign(overStretching);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // Stops coasting content at once. The spring still runs, as LateUpdate also acts on a nonzero
    // offset.
    if (e.button == InputButton::Left) velocity = Vector2(0.f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !content || !view()) return;
    UpdateBounds();
    pointerStart_ = view()->ScreenToLocal(e.position);
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so resistance at an edge does
    // not accumulate and moving the pointer back retraces the path.
    Vector2 pointerDelta = view()->ScreenToLocal(e.position) - pointerStart_;
    Vector2 position = contentStart_ + pointerDelta;
    // Offset calculated against where the content is now, as the drag moves it there.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    // The position is now exactly at the edge; subtracting the rubber distance lets the content
    // hang over by that much.
    if (movementType == MovementType::Elastic) {
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.f) position[a] -= RubberDelta(offset[a], viewBounds_.size()[a]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == InputButton::Left) dragging_ = false;
}

void ScrollRect::Start() { UpdatePrevData(); }

void ScrollRect::UpdatePrevData() {
    if (!content) return;
    UpdateBounds();
    prevPosition_ = content->anchoredPosition;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2(0.f));
    if (!dragging_ && dt > 0.f && (offset != Vector2(0.f) || velocity != Vector2(0.f))) {
        Vector2 position = content->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.f) {
                // Spring back over about `elasticity` seconds.
                float v = velocity[a];
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], v, elasticity, dt);
                // Below one unit per second counts as stopped, so the velocity does not linger at
                // tiny values.
                if (std::fabs(v) < 1.f) v = 0.f;
                velocity[a] = v;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at 0.135, two half-second
                // steps keep about 0.367 each, which multiplies to 0.135.
                velocity[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[a]) < 1.f) velocity[a] = 0.f;
                position[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0.f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The content has to be moved first, because CalculateOffset can only correct an
            // overshoot that the refreshed bounds contain.
            content->anchoredPosition = position;
            UpdateBounds();
            position += CalculateOffset(Vector2(0.f));
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0.f) {
        Vector2 newVelocity = (content->anchoredPosition - prevPosition_) / dt;
        // Blending evens out jerky pointer movement: a frame of 0.02 s goes 0.2 of the way to the
        // new velocity, and from 0.1 s on it is taken whole.
        velocity = glm::mix(velocity, newVelocity, std::min(1.f, dt * 10.f));
    }
    if (!hasPrev_ || content->anchoredPosition != prevPosition_ || !(viewBounds_ == prevViewBounds_) ||
        !(contentBounds_ == prevContentBounds_)) {
        bool first = !hasPrev_;
        // Recorded before the callback, so content moved by a listener differs from the record and
        // is reported by the next LateUpdate. The first recording is silent.
        UpdatePrevData();
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

} // namespace engine::ui
