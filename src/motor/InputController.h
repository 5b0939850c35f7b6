#pragma once
#include <string>

#include "engine/SingleComponent.h"

namespace game {

class IRunController;

// Turns the player's devices into the three values the motorbike reads every
// frame: the steering `tilt` (-1 full left ... +1 full right), `gasPressed` and
// `brakePressed`. The source follows the control settings (ControllerStates):
// a game pad, the mouse, or touches, tilt and the on-screen buttons.
class InputController : public engine::SingleComponent<InputController> {
public:
    static InputController* Instance();

    // The ride's run controller (set by the ride scene builder); null outside a ride.
    IRunController* run = nullptr;

    float tilt = 0.f;
    // Held until the reader first runs, so a bike built before it already rolls.
    bool brakePressed = false;
    bool gasPressed = true;

    bool leftBrakePressed = false, rightBrakePressed = false;
    bool leftThrottlePressed = false, rightThrottlePressed = false;
    bool leftButtonPressed = false, rightButtonPressed = false;

    float oldTilt = 0.f;
    float tiltDamping = 30.f;
    bool useMouse = false;
    bool isHandlebarPressed = false;
    float handlebarTilt = 0.f;
    std::string extentionStr = "_Android";

    void OnLeftBrakePressed() { leftBrakePressed = true; }
    void OnLeftBrakeReleased() { leftBrakePressed = false; }
    void OnRightBrakeReleased() { rightBrakePressed = false; }
    void OnLeftThrottlePressed() { leftThrottlePressed = true; }
    void OnLeftThrottleReleased() { leftThrottlePressed = false; }
    void OnRightThrottleReleased() { rightThrottlePressed = false; }
    void OnLeftButtonPressed() { leftButtonPressed = true; }
    void OnLeftButtonReleased() { leftButtonPressed = false; }
    void OnRightButtonPressed() { rightButtonPressed = true; }
    void OnRightButtonReleased() { rightButtonPressed = false; }

    // Lets go of every held on-screen control (crash, finish, game over, hidden HUD).
    void ReleasedAllButton();

    // One frame of reading; Update calls it with the frame time.
    void ReadInput(float dt);

protected:
    void Awake() override;
    void Update() override;

private:
    // Each returns the raw steering and sets brake and throttle.
    float ReadGamepad(bool finished);
    float ReadMouse(bool finished);
    float ReadTouchAndTilt(bool finished, float dt);

    float TiltGain() const;

    // Named once: the axis names are built from the suffix, not every frame.
    std::string dpadAxis_, stickAxis_, brakeButton_, throttleButton_;
};

} // namespace game
