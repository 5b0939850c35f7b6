#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class InputController;

// The handlebar widget: turns with the steering, and while held its thumb
// follows the touch and gives the steering value (full lock a quarter of the
// widget's width from its centre). The HUD's event trigger calls the pointer
// handlers with the touch in screen fractions.
class UIHandlebar : public engine::Component {
public:
    InputController* inputController = nullptr; // null: the scene's reader
    float width = 400.f;                        // widget width in UI units
    engine::Transform* thumb = nullptr;
    bool setsSteering = true; // false: the newer handle (UIHandle) only moves its thumb

    void OnPointerDown(engine::Vector2 screenFraction);
    void OnPointerUp(engine::Vector2 screenFraction);
    void OnDrag(engine::Vector2 screenFraction);

    // The steering for a thumb at local x: clamp(4 x / w, -1, 1) with x held within ±0.4 w.
    static float TiltForThumbX(float localX, float width);

protected:
    void FixedUpdate() override;

private:
    void PlaceThumb(engine::Vector2 screenFraction);
    InputController* Input() const;
    bool thumbParentPlaced_ = false;
};

} // namespace game
