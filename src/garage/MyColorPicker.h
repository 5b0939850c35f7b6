#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Texture2D;
}
namespace engine::ui {
class RectTransform;
}

namespace game {

// A free colour picker: a spectrum picture with a thumb dragged over it; the
// colour is the spectrum under the thumb. Listeners (UIColorRenderer,
// UIColorWidget) follow the value while the picker is active.
class MyColorPicker : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IDragHandler {
public:
    std::shared_ptr<engine::Texture2D> spectrum; // the selectable colours, stretched over the picker
    engine::ui::RectTransform* thumb = nullptr;  // a child placed on the picker's centre
    float width = 0.f, height = 0.f;             // the picker's rectangle; read at start when 0
    engine::ui::UiEvent<> onChange;

    // The picker of the scene, found on first use (null when there is none).
    static MyColorPicker* Instance();

    engine::Color Value() const { return mValue_; }
    // A different colour is stored and, while the picker is active, announced.
    void SetValue(const engine::Color& value);
    // The spectrum under the thumb, filtered between its pixels.
    engine::Color GetColor() const;

    // On a press (not a release) and on every drag the thumb jumps to the pointer.
    void OnPress(bool pressed);
    void OnDrag(engine::Vector2 delta);
    engine::Vector2 GetThumbPosition() const;
    void SetThumbPosition(engine::Vector2 position);

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;

    // Equal as the engine compares colours: the squared difference below 1e-10.
    static bool SameColor(const engine::Color& a, const engine::Color& b);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void MoveThumbToPointer();

    engine::Color mValue_ = engine::Color::White();
    engine::Vector2 pointer_{0.f};
    bool hasPointer_ = false;
};

} // namespace game
