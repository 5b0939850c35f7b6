/*
 * Passes touches on the HUD's riding controls to the bike and the input reader. The wheelie
 * handlers call the MotorMover; the others set a flag in the InputController and switch the
 * button's pressed look. The control setting decides the steering type and which steering widgets
 * show, once on Awake and again at each change. A bike, reader or button that is null is skipped.
 */
#include "motor/MotoControlButton.h"

#include "common/ControllerStates.h"
#include "engine/GameObject.h"
#include "motor/InputController.h"
#include "motor/MotorMover.h"
#include "persistence/UserSetting.h"

namespace game {

void MotoControlButton::Awake() {
    // Applied directly first, because the listener added below hears only later changes.
    ApplyControlSetting();
    controlListener_ = UserSetting::OnControlChange.Add([this](UserSetting::EControlType) { ApplyControlSetting(); });
    listening_ = true;
}

void MotoControlButton::OnDestroy() {
    // The listener captured `this`, so it must be removed before the component is gone, or the
    // next setting change would call into a dead object.
    if (listening_) UserSetting::OnControlChange.Remove(controlListener_);
    listening_ = false;
}

void MotoControlButton::ApplyControlSetting() {
    switch (UserSetting::GetControlType()) {
    case UserSetting::EControlType::Buttons: ControllerStates::SetSteeringType(SteeringType::Buttons); break;
    case UserSetting::EControlType::Tilt: ControllerStates::SetSteeringType(SteeringType::Tilt); break;
    // Left as it was, the handlebar setting would show a widget that steers nothing.
    case UserSetting::EControlType::HandleBar: ControllerStates::SetSteeringType(SteeringType::Handlebar); break;
    }
    // Visibility follows the steering type held in ControllerStates, the same value
    // InputController reads, so the widgets shown match the steering in force.
    const bool buttons = ControllerStates::steeringType == SteeringType::Buttons;
    if (leftButton) leftButton->SetActive(buttons);
    if (rightButton) rightButton->SetActive(buttons);
    if (handlebar) handlebar->SetActive(ControllerStates::steeringType == SteeringType::Handlebar);
}

// An assigned reader wins over the shared one; the result can still be null.
InputController* MotoControlButton::Input() const { return inputController ? inputController : InputController::Instance(); }

MotorMover* MotoControlButton::Motor() const { return motorMover; }

void MotoControlButton::SetPressedLook(engine::GameObject* button, bool pressed) {
    // The look is the first child, so a button without children shows no change.
    if (button && button->transform().childCount() > 0) button->transform().GetChild(0).gameObject().SetActive(pressed);
}

void MotoControlButton::OnWheeliePressed() {
    if (MotorMover* m = Motor()) m->StartWheelie();
}
void MotoControlButton::OnWheelieReleased() {
    if (MotorMover* m = Motor()) m->EndWheelie();
}
void MotoControlButton::OnBrakePressed() {
    // The single brake button uses the left flag; InputController brakes when either the left or
    // the right flag is set. The throttle button works the same way.
    if (InputController* in = Input()) in->OnLeftBrakePressed();
    SetPressedLook(brakeButton, true);
}
void MotoControlButton::OnBrakeReleased() {
    if (InputController* in = Input()) in->OnLeftBrakeReleased();
    SetPressedLook(brakeButton, false);
}
void MotoControlButton::OnThrottlePressed() {
    if (InputController* in = Input()) in->OnLeftThrottlePressed();
    SetPressedLook(throttleButton, true);
}
void MotoControlButton::OnThrottleReleased() {
    if (InputController* in = Input()) in->OnLeftThrottleReleased();
    SetPressedLook(throttleButton, false);
}
void MotoControlButton::OnLeftPressed() {
    if (InputController* in = Input()) in->OnLeftButtonPressed();
    SetPressedLook(leftButton, true);
}
void MotoControlButton::OnLeftReleased() {
    if (InputController* in = Input()) in->OnLeftButtonReleased();
    SetPressedLook(leftButton, false);
}
void MotoControlButton::OnRightPressed() {
    if (InputController* in = Input()) in->OnRightButtonPressed();
    SetPressedLook(rightButton, true);
}
void MotoControlButton::OnRightReleased() {
    if (InputController* in = Input()) in->OnRightButtonReleased();
    SetPressedLook(rightButton, false);
}

void MotoControlButton::OffAllBtn() {
    // Changes looks only; the held flags are cleared by InputController::ReleasedAllButton.
    for (engine::GameObject* b : {brakeButton, throttleButton, leftButton, rightButton}) SetPressedLook(b, false);
}

} // namespace game
