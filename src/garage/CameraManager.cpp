/*
 * Connects the garage camera to its views, to drags and to the lens flares. Initialized publishes
 * the camera and pivot transforms through static fields that the flares share, and OnDestroy
 * withdraws them. ChangeCameraMode glides to an authored view and stops free rotation; the next
 * drag turns it back on.
 */
#include "garage/CameraManager.h"

#include "common/ScreenShapeLayout.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "garage/CameraRotateAround.h"
#include "garage/DragScreen.h"
#include "presentation/FrontLens.h"
#include "presentation/RearLensFlare.h"

namespace game {

void CameraManager::Initialized() {
    // The listener is not removed in OnDestroy, so it goes through a Ref and does nothing once the
    // manager is gone.
    if (dragScreen)
        dragScreen->Event_OnBeginDrag.AddListener([self = engine::Ref<CameraManager>(this)](engine::ui::PointerEventData&) {
            if (CameraManager* manager = self.get()) manager->BeginDragCamera();
        });
    eye_ = camera ? &camera->transform() : nullptr;
    FrontLens::camera = eye_;
    FrontLens::pivot = frontLensPivot;
    RearLensFlare::camera = eye_;
    RearLensFlare::pivot = rearLensPivot;
}

// Each link is cleared only if it still holds this manager's pointer, so links already set by
// another manager stay.
void CameraManager::OnDestroy() {
    // The shared flare links must not outlive this scene (only compared: the objects may be gone).
    if (FrontLens::camera == eye_) FrontLens::camera = nullptr;
    if (RearLensFlare::camera == eye_) RearLensFlare::camera = nullptr;
    if (FrontLens::pivot == frontLensPivot) FrontLens::pivot = nullptr;
    if (RearLensFlare::pivot == rearLensPivot) RearLensFlare::pivot = nullptr;
}

void CameraManager::BeginDragCamera() {
    if (rotateAround) rotateAround->enableRotate = true;
}

// A mode with no matching row changes only currentMode.
void CameraManager::ChangeCameraMode(Mode mode, bool rotation) {
    currentMode = mode;
    const bool tall = ScreenShapeLayout::IsTall(engine::Screen::width(), engine::Screen::height());
    for (const CameraPosition& row : customizePositions) {
        if (row.mode != mode || !row.position) continue;
        const engine::Transform& view = tall && row.tallPosition ? *row.tallPosition : *row.position;
        if (rotation && rotateAround) {
            // Off first, or the pivot's LateUpdate would write the rotation while the turn is
            // animating it.
            rotateAround->enableRotate = false;
            rotateAround->RotateTo(view.localEulerAngles(), {}, true);
        }
        if (cameraPosition) {
            // Two moves must not drive the same transform at once.
            move_.Kill();
            // Real time: the camera glides the same however the game's clock runs.
            move_ = engine::tween::LocalMoveTo(*cameraPosition, view.localPosition(), kMoveSeconds)
                        .SetEase(engine::tween::Ease::InOutCubic)
                        .SetUpdate(true);
        }
    }
}

} // namespace game
