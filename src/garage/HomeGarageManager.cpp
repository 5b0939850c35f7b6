/*
 * Puts the bike on show on the home screen's info display and the camera in home mode. The display
 * is filled again in InitializedShow, since another bike may have been chosen since Initialized.
 */
#include "garage/HomeGarageManager.h"

#include "garage/CameraManager.h"
#include "garage/MainGarageManager.h"
#include "garage/MotorInfoDisplay.h"

namespace game {

void HomeGarageManager::Initialized() { ShowVisibleBike(); }

void HomeGarageManager::InitializedShow() {
    ShowVisibleBike();
    if (cameraManager) cameraManager->ChangeCameraMode(CameraManager::Mode::Home, true);
}

void HomeGarageManager::Show() { PlayShow(*this, animation); }

void HomeGarageManager::Hide() { PlayHide(*this, animation); }

// This screen keeps no state that depends on a popup, so there is nothing to restore.
void HomeGarageManager::OnPopupHide(ManagerPopup* /*popup*/) {}

void HomeGarageManager::ShowVisibleBike() {
    if (motorInfoDisplay && mainGarageManager) motorInfoDisplay->SetupInfo(mainGarageManager->currentShowingStats);
}

} // namespace game
