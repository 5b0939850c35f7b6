/*
 * Passes the camera on its own object to GraphicUpdate at start, and does nothing if there is
 * none.
 */
#include "menus/CameraRegisterGraphic.h"

#include "engine/render/Camera.h"
#include "menus/GraphicUpdate.h"

namespace game {

void CameraRegisterGraphic::Start() {
    if (auto* camera = GetComponent<engine::Camera>()) GraphicUpdate::RegisterCamera(*camera);
}

} // namespace game
