#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {

class Graphic;

// Base of the widgets a player presses: interactable (also through every
// CanvasGroup above) and a colour tint of the target graphic per state.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normalColor{1.f, 1.f, 1.f, 1.f};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
        Color pressedColor{0.784f, 0.784f, 0.784f, 1.f};
        Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
        float colorMultiplier = 1.f;
        float fadeDuration = 0.1f; // real time, so menus fade the same while the game is paused
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Graphic tinted by the transition; the Graphic on this object when not set.
    Graphic* targetGraphic = nullptr;

    // interactable, and every CanvasGroup above allows interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Colour for the current state, before the multiplier.
    Color StateColor() const;
    void ApplyTint(bool instant);

private:
    bool pressed_ = false;
    bool hovered_ = false;
    Color tintFrom_{1.f, 1.f, 1.f, 1.f};
    Color tintTo_{1.f, 1.f, 1.f, 1.f};
    float fadeElapsed_ = 0.f;
};

} // namespace engine::ui
