#include "motor/UIHandlebar.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "motor/InputController.h"

namespace game {

using engine::Mathf::Clamp;

float UIHandlebar::TiltForThumbX(float localX, float w) {
    if (w <= 0.f) return 0.f;
    const float x = Clamp(localX, -0.4f * w, 0.4f * w);
    return Clamp(4.f * x / w, -1.f, 1.f);
}

InputController* UIHandlebar::Input() const { return inputController ? inputController : InputController::Instance(); }

void UIHandlebar::FixedUpdate() {
    if (!thumbParentPlaced_ && thumb && thumb->parent()) {
        thumb->parent()->SetPosition(transform().position());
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
    if (setsSteering) PlaceThumb(p);
}

void UIHandlebar::OnDrag(engine::Vector2 p) { PlaceThumb(p); }

void UIHandlebar::PlaceThumb(engine::Vector2 p) {
    const engine::Vector2 fraction{Clamp(p.x, 0.f, 1.f), Clamp(p.y, 0.f, 1.f)};
    const engine::Vector3 screen{fraction.x * static_cast<float>(engine::Screen::width()),
                                 fraction.y * static_cast<float>(engine::Screen::height()), 0.f};
    if (thumb) thumb->SetPosition(screen);
    if (!setsSteering) return;
    const float localX = thumb ? thumb->localPosition().x : screen.x - transform().position().x;
    if (InputController* in = Input()) in->handlebarTilt = TiltForThumbX(localX, width);
}

} // namespace game
