/*
 * Turns pointer events into pressed and hovered flags, and the flags into a tint on the target
 * graphic. The pointer handlers only set flags; Update asks ApplyTint for the state's colour,
 * which starts a new fade when that colour changes, and then advances the fade. Because the state
 * is polled, a change of interactability shows without any event.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectiveState(gameObject()).interactable; }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::OnDisable() {
    // Cleared before tinting, or the instant tint could leave a pressed or highlighted look
    // behind.
    pressed_ = hovered_ = false;
    ApplyTint(true);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsInteractable()) return;
    pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Interactability is not checked here, so a widget disabled while held still loses its pressed
    // flag.
    if (e.button != InputButton::Left) return;
    pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

Color Selectable::StateColor() const {
    if (!IsInteractable()) return colors.disabledColor;
    if (pressed_) return colors.pressedColor;
    if (hovered_) return colors.highlightedColor;
    return colors.normalColor;
}

void Selectable::ApplyTint(bool instant) {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>(); // builders may add the graphic after the widget
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color c = StateColor();
    Color target(c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier,
                 c.a * colors.colorMultiplier);
    if (instant || colors.fadeDuration <= 0.f) {
        targetGraphic->tint = tintFrom_ = tintTo_ = target;
        fadeElapsed_ = colors.fadeDuration;
        return;
    }
    // Compared with the fade's goal, not the tint on show, which would restart the fade on every
    // frame.
    if (target == tintTo_) return;
    // Starting from the tint on show keeps a change in mid-fade from jumping.
    tintFrom_ = targetGraphic->tint;
    tintTo_ = target;
    fadeElapsed_ = 0.f;
}

void Selectable::Update() {
    if (transition != Transition::ColorTint) return;
    ApplyTint(false);
    if (!targetGraphic) return;
    // Also keeps a zero fadeDuration away from the division below.
    if (fadeElapsed_ >= colors.fadeDuration) {
        targetGraphic->tint = tintTo_;
        return;
    }
    fadeElapsed_ += Time::unscaledDeltaTime();
    targetGraphic->tint = Color::Lerp(tintFrom_, tintTo_, fadeElapsed_ / colors.fadeDuration);
}

} // namespace engine::ui
