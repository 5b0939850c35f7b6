/*
 * Turns the camera pivot in two ways: following a drag in LateUpdate, or by a timed tween in
 * RotateTo. A press records the pivot's angles and the pointer, and each later frame aims at those
 * angles plus the pointer's offset. Following stops while enableRotate is off or the drag area
 * takes no touches, which is how a turn that holds the area keeps drags out.
 */
#include "garage/CameraRotateAround.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/TransformTweens.h"
#include "garage/DragScreen.h"

namespace game {

void CameraRotateAround::Start() {
    const engine::Vector3 angles = transform().localEulerAngles();
    startEulerAngle = {angles.x, angles.y};
    if (dragScreen) {
        listenedTo_ = engine::Ref<DragScreen>(dragScreen);
        pointerDownListener_ =
            dragScreen->Event_OnPointerDown.AddListener([this](engine::ui::PointerEventData&) { BeginDrag(); });
    }
}

void CameraRotateAround::OnDestroy() {
    // The tween's completion captures this, so it must not outlive the component.
    turn_.Kill();
    // The drag area may already be gone with the scene.
    if (DragScreen* area = listenedTo_.get()) {
        // Uses the area remembered in Start, since dragScreen is a plain pointer that cannot tell
        // whether its object still exists.
        area->Event_OnPointerDown.RemoveListener(pointerDownListener_);
        if (holdingDragArea_) area->SetEnableRaycastTarget(true);
    }
}

void CameraRotateAround::BeginDrag() {
    const engine::Vector3 angles = transform().localEulerAngles();
    startEulerAngle = {angles.x, angles.y};
    startedPos = dragScreen->currentPointer;
}

// After the frame's updates, so the drag of this frame is already stored.
void CameraRotateAround::LateUpdate() {
    if (!enableRotate || !dragScreen || !dragScreen->EnableRaycastTarget()) return;
    // After release the last position stays, so the pivot keeps easing towards the final target.
    if (dragScreen->touching) currentPos = dragScreen->currentPointer;

    const engine::Vector3 read = transform().localEulerAngles();
    const float a = read.x;
    // A pitch of 45 is put back to 42 and one of 5 to 9.1 before the follow step below.
    if (a < 9.f || a > 42.f) {
        xStop = a > 42.f ? 42.f : 9.1f;
        const engine::Vector3 now = transform().localEulerAngles();
        HoldPitch(xStop, now.y, now.z, a);
    }

    difference = currentPos - startedPos;
    // From pitch 20 and yaw 90, an offset of (0.2, 0.1) gives pitch 17 and yaw 100.
    rotateTo = {startEulerAngle.x - kPitchPerUnit * difference.y, startEulerAngle.y + kYawPerUnit * difference.x, 0.f};
    const engine::Quaternion target = engine::Quat::Euler(rotateTo);
    // Starts from the current rotation each frame, so the motion slows near the target; a 0.02 s
    // frame covers 14% of what is left.
    transform().SetLocalRotation(
        engine::Quat::Slerp(transform().localRotation(), target, kFollowRate * engine::Time::deltaTime()));

    if (a > 50.f && a < 357.f) {
        if (a > 150.f) xStop = 357.1f;
        else if (a < 150.f) xStop = 49.9f;
        HoldPitch(xStop, read.y, read.z, a);
    }
}

// Moving startedPos.y to the pointer zeroes the vertical offset, so travel past the limit need not
// be undone before dragging back has an effect. The sideways part of the drag carries on
// untouched.
void CameraRotateAround::HoldPitch(float pitch, float yaw, float roll, float startPitch) {
    transform().SetLocalEulerAngles({pitch, yaw, roll});
    startEulerAngle.x = startPitch;
    startedPos.y = currentPos.y;
}

void CameraRotateAround::RotateTo(const engine::Vector3& to, std::function<void()> onComplete, bool ignoreRaycast) {
    turn_.Kill();
    // A turn cut short by this one gives the drag area back, or nothing ever would.
    SetHoldingDragArea(!ignoreRaycast);
    turn_ = engine::tween::LocalRotateTo(transform(), to, kTurnSeconds)
                .SetEase(engine::tween::Ease::InOutCubic)
                .OnComplete([this, onComplete = std::move(onComplete)] {
                    // Released before the callback, which may start another turn that holds the
                    // area again.
                    SetHoldingDragArea(false);
                    if (onComplete) onComplete();
                });
}

void CameraRotateAround::SetHoldingDragArea(bool hold) {
    // Acts only on a change, so a turn that never held the area does not switch its touches back
    // on.
    if (hold == holdingDragArea_ || !dragScreen) return;
    holdingDragArea_ = hold;
    dragScreen->SetEnableRaycastTarget(!hold);
}

void CameraRotateAround::ResetCam(std::function<void()> onComplete) { RotateTo({0.f, 0.f, 0.f}, std::move(onComplete)); }

void CameraRotateAround::ResetCamInstance() { transform().SetLocalEulerAngles({0.f, 0.f, 0.f}); }

} // namespace game
