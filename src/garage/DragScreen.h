#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {
class Graphic;
}

namespace game {

// The full-screen transparent area behind the garage screens that turns the
// player's drags into orbits of the camera. Pointer positions are kept in drag
// units: 500 pixels from the centre of the screen make one unit.
class DragScreen : public engine::Component,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler,
                   public engine::ui::IBeginDragHandler,
                   public engine::ui::IDragHandler {
public:
    static constexpr float kPixelsPerUnit = 500.f;

    engine::ui::UiEvent<engine::ui::PointerEventData&> Event_OnBeginDrag;
    engine::ui::UiEvent<engine::ui::PointerEventData&> Event_OnPointerDown;
    engine::ui::UiEvent<engine::ui::PointerEventData&> Event_OnPointerUp;

    engine::ui::Graphic* image = nullptr; // the area's own graphic when not set
    bool touching = false;
    engine::Vector2 currentPointer{0.f};

    // Whether the area receives touches at all (its image's raycast target).
    bool EnableRaycastTarget() const;
    void SetEnableRaycastTarget(bool enable);

    // A screen position in pixels (origin bottom left) in drag units, for a screen of width x height pixels.
    static engine::Vector2 ConvertPointer(engine::Vector2 screenPosition, int width, int height);

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;

protected:
    void Awake() override;

private:
    static engine::Vector2 Convert(engine::Vector2 screenPosition);
};

} // namespace game
