/*
 * Each frame one of three readers, chosen by the steering setting and `useMouse`, returns a raw
 * steering value and sets brake and gas; ReadInput then eases that value into `tilt`. The
 * on-screen handlers only set flags, which ReadTouchAndTilt turns into steering and pedals at the
 * next read. Once the run is finished, steering eases back to zero and the readers leave the
 * pedals alone.
 */
#include "motor/InputController.h"

#include <cmath>

#include "common/ControllerStates.h"
#include "common/GameStateManager.h"
#include "common/RideLinks.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace game {

using engine::Mathf::Clamp;

InputController* InputController::Instance() {
    // The single-component accessor gives a reference, so the destroyed case is tested first to
    // give callers a null.
    return IsDestroyed() ? nullptr : &engine::SingleComponent<InputController>::Instance();
}

void InputController::Awake() {
    RegisterInstance();
    ControllerStates::Load();
    // The names are fixed here; changing `extentionStr` later has no effect on them.
    dpadAxis_ = "HorizontalDpad" + extentionStr;
    stickAxis_ = "HorizontalStick" + extentionStr;
    brakeButton_ = "Brake" + extentionStr;
    throttleButton_ = "Throttle" + extentionStr;
}

void InputController::Update() { ReadInput(engine::Time::deltaTime()); }

void InputController::ReleasedAllButton() {
    leftBrakePressed = rightBrakePressed = false;
    leftThrottlePressed = rightThrottlePressed = false;
    leftButtonPressed = rightButtonPressed = false;
}

// Sensitivity 0.5 gives a gain of 5.
float InputController::TiltGain() const { return ControllerStates::sensitivity * 4.f + 3.f; }

void InputController::ReadInput(float dt) {
    const bool finished = GameStateManager::gameState == GameState::Finished;
    float raw;
    if (ControllerStates::steeringType == SteeringType::Gamepad) raw = ReadGamepad(finished);
    else if (useMouse) raw = ReadMouse(finished);
    else raw = ReadTouchAndTilt(finished, dt);

    // Nothing moves the bike on its own before the opening countdown has run out.
    if (run && run->IsOnFirstCountdown()) {
        // Runs after the reader so that it overrides the pedals; steering stays live.
        brakePressed = false;
        gasPressed = false;
    }

    // Damping 30 at 60 frames per second covers half the remaining distance each frame. The cap at
    // 1 keeps a long frame from overshooting.
    oldTilt = engine::Mathf::Lerp(oldTilt, raw, std::min(1.f, tiltDamping * dt));
    tilt = oldTilt;
}

float InputController::ReadGamepad(bool finished) {
    float raw = engine::Input::GetAxis(dpadAxis_);
    // The stick counts only while the d-pad is near rest.
    if (std::fabs(raw) <= 0.1f) raw = Clamp(engine::Input::GetAxis(stickAxis_) * TiltGain() * 0.175f, -1.f, 1.f);
    if (finished) return 0.f;
    brakePressed = engine::Input::GetButton(brakeButton_);
    if (ControllerStates::throttleType == ThrottleType::Manual) gasPressed = engine::Input::GetButton(throttleButton_);
    else gasPressed = !brakePressed;
    return raw;
}

float InputController::ReadMouse(bool finished) {
    // With the mouse, any steering type but Tilt holds the current steering.
    float raw = oldTilt;
    if (ControllerStates::steeringType == SteeringType::Tilt) {
        float width = static_cast<float>(std::max(1, engine::Screen::width()));
        float x = Clamp(engine::Input::mousePosition().x, 0.f, width);
        // On a 1000-pixel-wide screen, x = 750 steers 0.5.
        raw = x / width * 2.f - 1.f;
    }
    if (finished) return 0.f;
    brakePressed = engine::Input::GetMouseButton(0);
    gasPressed = !engine::Input::GetMouseButton(1);
    return raw;
}

float InputController::ReadTouchAndTilt(bool finished, float dt) {
    float raw = 0.f;
    switch (ControllerStates::steeringType) {
    case SteeringType::Handlebar: raw = isHandlebarPressed ? handlebarTilt : 0.f; break;
    case SteeringType::Buttons: {
        // Moves from the damped value: at 60 frames per second raw leads by 0.1 and damping passes
        // on half, about 0.05 per frame.
        const float step = 6.f * dt;
        if (leftButtonPressed && !rightButtonPressed) raw = engine::Mathf::MoveTowards(oldTilt, -1.f, step);
        else if (rightButtonPressed && !leftButtonPressed) raw = engine::Mathf::MoveTowards(oldTilt, 1.f, step);
        else raw = engine::Mathf::MoveTowards(oldTilt, 0.f, step);
        break;
    }
    case SteeringType::Tilt:
    // With a gain of 5, a reading 0.2 away from the calibrated rest is already full steering.
    default: raw = Clamp((engine::Input::acceleration().x - ControllerStates::calibrationOffset) * TiltGain(), -1.f, 1.f); break;
    }
    if (finished) return 0.f; // brake and throttle keep their last values
    brakePressed = leftBrakePressed || rightBrakePressed;
    if (ControllerStates::throttleType == ThrottleType::Manual) gasPressed = leftThrottlePressed || rightThrottlePressed;
    else gasPressed = !brakePressed;
    return raw;
}

} // namespace game
