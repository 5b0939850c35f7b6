/*
 * Converts touches on the widget into a steering value and turns the widget with the current tilt.
 * The pointer handlers set the held flag on the input reader and hand the touch to PlaceThumb,
 * which moves the thumb and, if setsSteering is on, writes handlebarTilt. FixedUpdate reads the
 * reader's separate tilt field for the rotation.
 */
#include "motor/UIHandlebar.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "motor/InputController.h"

namespace game {

using engine::Mathf::Clamp;

float UIHandlebar::TiltForThumbX(float localX, float w) {
    if (w <= 0.f) return 0.f;
    const float x = Clamp(localX, -0.4f * w, 0.4f * w);
    // With w = 400, x = 50 gives 0.5, and x = 100 or more gives full lock, 1.
    return Clamp(4.f * x / w, -1.f, 1.f);
}

InputController* UIHandlebar::Input() const { return inputController ? inputController : InputController::Instance(); }

// A widget of the HUD lives in a UI rectangle; a plain object keeps its transform.
namespace {
engine::ui::RectTransform* RectOf(engine::Transform* t) {
    return t ? t->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
}
} // namespace

void UIHandlebar::FixedUpdate() {
    // Retried each step until the thumb has a parent, then done once: the parent moves to the
    // widget's origin, so the thumb's local x is measured from there.
    if (!thumbParentPlaced_ && thumb && thumb->parent()) {
        engine::ui::RectTransform* own = RectOf(&transform());
        engine::ui::RectTransform* parent = RectOf(thumb->parent());
        if (own && parent) {
            const engine::Vector2 centre = own->localToScreen().Apply({0.f, 0.f});
            engine::ui::RectTransform* above = parent->parentRectTransform();
            parent->SetLocalPosition(above ? above->ScreenToLocal(centre) : centre);
        } else {
            thumb->parent()->SetPosition(transform().position());
        }
        thumbParentPlaced_ = true;
    }
    if (InputController* in = Input()) transform().SetLocalEulerAngles({0.f, 0.f, -in->tilt * 15.f});
}

void UIHandlebar::OnPointerDown(engine::Vector2 p) {
    if (InputController* in = Input()) in->isHandlebarPressed = true;
    PlaceThumb(p);
}

void UIHandlebar::OnPointerUp(engine::Vector2 p) {
    if (InputController* in = Input()) in->isHandlebarPressed = false;
    // The release point still sets the steering, and handlebarTilt keeps that value afterwards.
    if (setsSteering) PlaceThumb(p);
}

void UIHandlebar::OnDrag(engine::Vector2 p) { PlaceThumb(p); }

void UIHandlebar::PlaceThumb(engine::Vector2 p) {
    const engine::Vector2 fraction{Clamp(p.x, 0.f, 1.f), Clamp(p.y, 0.f, 1.f)};
    const engine::Vector2 screen{fraction.x * static_cast<float>(engine::Screen::width()),
                                 fraction.y * static_cast<float>(engine::Screen::height())};
    // Used only without a thumb; otherwise the thumb's own local x replaces it below.
    float localX = screen.x - transform().position().x;
    if (engine::ui::RectTransform* rect = RectOf(thumb)) {
        engine::ui::RectTransform* parent = rect->parentRectTransform();
        rect->SetLocalPosition(parent ? parent->ScreenToLocal(screen) : screen);
        localX = rect->localPosition().x;
    } else if (thumb) {
        thumb->SetPosition({screen.x, screen.y, 0.f});
        localX = thumb->localPosition().x;
    }
    // Checked after the move, so a handle that gives no steering still shows its thumb under the
    // touch.
    if (!setsSteering) return;
    if (InputController* in = Input()) in->handlebarTilt = TiltForThumbX(localX, width);
}

} // namespace game
