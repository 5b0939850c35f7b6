/*
 * Passes the ride's shake, push and reset calls on to the shaker and the mover, and drops a call
 * whose target is absent.
 */
#include "presentation/RideCamera.h"

#include "engine/GameObject.h"
#include "presentation/CameraMover.h"
#include "presentation/CameraShaker.h"

namespace game {

// Searches on first need and keeps the result; a failed search is repeated on the next call, so
// the mover may appear late.
CameraMover* RideCamera::Mover() {
    if (!mover) mover = engine::FindObjectOfType<CameraMover>();
    return mover;
}

void RideCamera::ShakeForCrash(float speedKmh) {
    if (shaker) shaker->CrashWithSpeed(speedKmh);
}
void RideCamera::ShakeForLanding(float wheelieValue) {
    if (shaker) shaker->FallShake(wheelieValue);
}
void RideCamera::ShakeContinuous(float amount) {
    if (shaker) shaker->ShakeWithSpeed(amount);
}
void RideCamera::PushForCrash() {
    if (CameraMover* m = Mover()) m->Push();
}
void RideCamera::ResetCamera() {
    if (CameraMover* m = Mover()) m->Reset();
}

} // namespace game
