/*
 * Tracks the pointer over the drag area and passes presses, releases and drag starts on to
 * listeners. A press and a drag step both refresh currentPointer, while a release clears touching
 * and leaves the last position standing.
 */
#include "garage/DragScreen.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace game {

void DragScreen::Awake() {
    if (!image) image = GetComponent<engine::ui::Graphic>();
}

bool DragScreen::EnableRaycastTarget() const { return image && image->raycastTarget; }

void DragScreen::SetEnableRaycastTarget(bool enable) {
    if (image) image->raycastTarget = enable;
}

engine::Vector2 DragScreen::ConvertPointer(engine::Vector2 screenPosition, int width, int height) {
    // Whole-number halves, as the screen's centre pixel is found on the device.
    const float halfWidth = static_cast<float>(width / 2);
    // On a 1080 x 1921 screen the halves are 540 and 960, so the pixel (1040, 460) becomes (1,
    // -1).
    const float halfHeight = static_cast<float>(height / 2);
    return {(screenPosition.x - halfWidth) / kPixelsPerUnit, (screenPosition.y - halfHeight) / kPixelsPerUnit};
}

engine::Vector2 DragScreen::Convert(engine::Vector2 screenPosition) {
    return ConvertPointer(screenPosition, engine::Screen::width(), engine::Screen::height());
}

void DragScreen::OnPointerDown(engine::ui::PointerEventData& e) {
    touching = true;
    // The state is brought up to date before the event goes out, so a listener reads the position
    // of this press.
    currentPointer = Convert(e.position);
    Event_OnPointerDown.Invoke(e);
}

void DragScreen::OnPointerUp(engine::ui::PointerEventData& e) {
    touching = false;
    Event_OnPointerUp.Invoke(e);
}

void DragScreen::OnBeginDrag(engine::ui::PointerEventData& e) { Event_OnBeginDrag.Invoke(e); }

void DragScreen::OnDrag(engine::ui::PointerEventData& e) { currentPointer = Convert(e.position); }

} // namespace game
