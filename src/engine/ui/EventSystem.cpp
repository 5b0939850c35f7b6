/*
 * Routes mouse and touch input to UI components as hover, press, drag and click events. Each
 * frame, Update passes the mouse or the touches to Process, which reloads the pointer's objects
 * from weak references, hit-tests when needed, runs hover, press, drag and release in that order,
 * then stores the objects back. The templates at the top pick the nearest ancestor with an enabled
 * handler and call it. A press records its targets in the pointer's event data, and the later drag
 * and release steps work from that record.
 */
#include "engine/ui/EventSystem.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {

namespace {

template <class I>
bool HasHandler(const GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (const auto& c : go.components())
        if (c->enabled() && ComponentCast<I>(*c)) return true;
    return false;
}

// The nearest object from `start` upwards with an enabled handler of that kind.
template <class I>
GameObject* FindHandler(GameObject* start) {
    // Objects that are inactive or have only disabled handlers are passed over, so the event can
    // still reach a parent. A null start gives null.
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (HasHandler<I>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls every enabled handler of that kind on the object. By index: a handler may add components.
template <class I, class Call>
bool Execute(GameObject* go, Call&& call) {
    // Null is accepted because a recorded target loads as null once its object is destroyed.
    if (!go || !go->activeInHierarchy()) return false;
    bool any = false;
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->enabled()) continue;
        if (I* handler = ComponentCast<I>(*c)) {
            call(*handler);
            any = true;
        }
    }
    return any;
}

// Only the nearest handling object gets the event; its ancestors are not told. It is returned so
// that Press can record it as the pressed object.
template <class I, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
    GameObject* target = FindHandler<I>(start);
    if (target) Execute<I>(target, call);
    return target;
}

constexpr float kDoubleClickSeconds = 0.3f;

} // namespace

// The raw pointers in the event data are renewed here at the start of each Process, since an
// object may have been destroyed since the last frame.
void EventSystem::Pointer::Load() {
    data.pointerCurrentRaycast = over.get();
    data.pointerEnter = enter.get();
    data.pointerPress = press.get();
    data.rawPointerPress = rawPress.get();
    data.pointerDrag = drag.get();
    data.pointerClick = click.get();
}

// Must run after the handlers and steps have changed the event data, or the next Load would bring
// back the old targets.
void EventSystem::Pointer::Store() {
    over = data.pointerCurrentRaycast;
    enter = data.pointerEnter;
    press = data.pointerPress;
    rawPress = data.rawPointerPress;
    drag = data.pointerDrag;
    click = data.pointerClick;
}

// An unknown id gets a new entry, which is kept for later frames. The returned reference holds
// only until another new id makes the vector grow.
EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : pointers_)
        if (p.data.pointerId == id) return p;
    Pointer& p = pointers_.emplace_back();
    p.data.pointerId = id;
    return p;
}

GameObject* EventSystem::RaycastTop(Vector2 position) {
    const auto& hits = raycaster_.Raycast(position);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Hit-tests afresh at the last known position instead of using the stored result. The mouse can be
// asked about before its first Process; an unknown finger gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    for (Pointer& p : pointers_)
        if (p.data.pointerId == pointerId && p.hasPosition) return RaycastTop(p.data.position) != nullptr;
    if (pointerId == -1) return RaycastTop(Input::mousePosition()) != nullptr;
    return false;
}

void EventSystem::Update() {
    // Process marks each pointer it handles, so a held finger still unmarked after the reading was
    // not reported this frame. The mouse is exempt below because it goes unread while there are
    // touches.
    for (Pointer& p : pointers_) p.seen = false;
    if (Input::touchCount() > 0) ReadTouches();
    else ReadMouse();
    // A finger that vanished without an end (the app lost focus) still lets go.
    for (Pointer& p : pointers_)
        if (!p.seen && p.down && p.data.pointerId >= 0) Process({p.data.pointerId, p.data.position, false, true});
}

void EventSystem::OnDisable() {
    for (Pointer& p : pointers_)
        if (p.down) Process({p.data.pointerId, p.data.position, false, true});
}

void EventSystem::ReadMouse() { Process({-1, Input::mousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)}); }

void EventSystem::ReadTouches() {
    for (const Touch& t : Input::touches()) {
        bool began = t.phase == TouchPhase::Began;
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        Process({t.fingerId, t.position, began, ended});
    }
}

void EventSystem::Process(const PointerInput& input) {
    Pointer& p = PointerFor(input.pointerId);
    p.seen = true;
    p.Load();
    PointerEventData& d = p.data;
    // The UI is looked through only when the pointer does something: one that
    // stays put is over what it was over (and a headless run, with no pointer, never looks).
    const bool acts = !p.hasPosition || input.position != d.position || input.pressed || input.released;
    // Taken before the position is overwritten. A pointer's first frame has nothing to compare
    // with, so its delta is zero.
    d.delta = p.hasPosition ? input.position - d.position : Vector2(0.f);
    d.position = input.position;
    p.hasPosition = true;
    if (acts) d.pointerCurrentRaycast = RaycastTop(input.position);

    const bool mouse = input.pointerId < 0;
    // The mouse hovers all the time; a finger only while it touches.
    if ((mouse && acts) || input.pressed) UpdateHover(p, d.pointerCurrentRaycast);
    // Press runs before Release so that a tap that begins and ends within one frame still gives
    // down, up and click. The release frame skips Drag.
    if (input.pressed) Press(p);
    if (p.down && !input.released) Drag(p);
    if (input.released && p.down) Release(p);
    // Runs after Release, so a lifted finger sends its exit last.
    if (!mouse && input.released) UpdateHover(p, nullptr);
    p.Store();
}

// Enter handlers are preferred; an object with just an exit handler is tracked too, so that it
// hears the pointer leave. The new target is recorded before the callbacks, so OnPointerExit
// already sees it in pointerEnter.
void EventSystem::UpdateHover(Pointer& p, GameObject* over) {
    PointerEventData& d = p.data;
    GameObject* target = FindHandler<IPointerEnterHandler>(over);
    if (!target) target = FindHandler<IPointerExitHandler>(over);
    if (target == d.pointerEnter) return;
    GameObject* previous = d.pointerEnter;
    d.pointerEnter = target;
    Execute<IPointerExitHandler>(previous, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    Execute<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Press(Pointer& p) {
    PointerEventData& d = p.data;
    d.pressPosition = d.position;
    d.delta = Vector2(0.f);
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.used = false;
    GameObject* over = d.pointerCurrentRaycast;
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler, the click handler counts as pressed, which lets Drag compare it with
    // the drag target.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(over);
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    d.pointerClick = FindHandler<IPointerClickHandler>(over);
    d.pointerDrag = FindHandler<IDragHandler>(over);
    // Sent at the press, before any movement, so a handler can clear useDragThreshold, which was
    // set to true above.
    Execute<IInitializePotentialDragHandler>(d.pointerDrag,
                                             [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    p.down = true;
}

void EventSystem::Drag(Pointer& p) {
    PointerEventData& d = p.data;
    if (!d.pointerDrag) return;
    if (!d.dragging) {
        Vector2 moved = d.position - d.pressPosition;
        float threshold = float(dragThreshold);
        // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 100 against
        // 100 and starts the drag.
        if (d.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        Execute<IBeginDragHandler>(d.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // The drag belongs to someone else (a list behind a button): the press is off.
        if (d.pointerPress != d.pointerDrag) {
            Execute<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            // Cleared so that Release does not send a second PointerUp.
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    // Also reached in the frame the drag begins, so OnDrag can directly follow OnBeginDrag.
    if (d.IsPointerMoving()) Execute<IDragHandler>(d.pointerDrag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p) {
    PointerEventData& d = p.data;
    Execute<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHere = FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast);
    if (d.eligibleForClick && d.pointerClick && d.pointerClick == clickHere) {
        float now = float(Time::unscaledTime());
        // A click within the limit of the previous one extends the count: clicks at 1.0, 1.2 and
        // 1.6 seconds count 1, 2 and 1.
        d.clickCount = now - d.clickTime < kDoubleClickSeconds ? d.clickCount + 1 : 1;
        d.clickTime = now;
        Execute<IPointerClickHandler>(d.pointerClick, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) Execute<IEndDragHandler>(d.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.eligibleForClick = false;
    d.dragging = false;
    // The targets are dropped last because the up, click and end-drag calls above still need them.
    d.pointerPress = d.rawPointerPress = d.pointerDrag = d.pointerClick = nullptr;
    p.down = false;
}

} // namespace engine::ui
