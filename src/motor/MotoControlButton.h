#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class InputController;
class MotorMover;

// The on-screen riding controls of the HUD: wheelie, brake, throttle and the
// two steering buttons. Each area calls its handler on press and release (the
// HUD's event triggers bind them); the four riding buttons show their first
// child as the pressed look. Follows the player's control setting.
class MotoControlButton : public engine::Component {
public:
    InputController* inputController = nullptr; // null: the scene's reader
    MotorMover* motorMover = nullptr;           // the ride's bike, handed over by the HUD at the run start
    engine::GameObject* brakeButton = nullptr;
    engine::GameObject* throttleButton = nullptr;
    engine::GameObject* leftButton = nullptr;
    engine::GameObject* rightButton = nullptr;
    engine::GameObject* handlebar = nullptr; // the handlebar widget and its thumb

    void OnWheeliePressed();
    void OnWheelieReleased();
    void OnBrakePressed();
    void OnBrakeReleased();
    void OnThrottlePressed();
    void OnThrottleReleased();
    void OnLeftPressed();
    void OnLeftReleased();
    void OnRightPressed();
    void OnRightReleased();
    // Hides the pressed look of the four riding buttons.
    void OffAllBtn();
    // Each control setting chooses its steering: Buttons, Tilt, or the
    // handlebar widget for HandleBar. The steering buttons are shown only for
    // button steering, the handlebar only for handlebar steering.
    void ApplyControlSetting();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    InputController* Input() const;
    MotorMover* Motor() const;
    static void SetPressedLook(engine::GameObject* button, bool pressed);

    int controlListener_ = 0;
    bool listening_ = false;
};

} // namespace game
