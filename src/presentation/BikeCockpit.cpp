/*
 * Chooses the day or night digit set once at start, then changes the display's texture only when
 * the bike's gear reading differs from the last one shown.
 */
#include "presentation/BikeCockpit.h"

#include "common/GameStateManager.h"
#include "engine/render/MeshRenderer.h"
#include "motor/MotorMover.h"

namespace game {

void BikeCockpit::Start() {
    digits_ = GameStateManager::timeOfDay == TimeOfDay::Noon ? &dayDigits : &nightDigits;
    Show(motor ? motor->indicators.digitalGearValue : 0);
}

void BikeCockpit::Update() {
    if (motor && motor->indicators.digitalGearValue != shownGear_) Show(motor->indicators.digitalGearValue);
}

void BikeCockpit::Show(int gear) {
    shownGear_ = gear;
    if (!gearDisplay || !digits_ || digits_->empty()) return;
    // With seven pictures, a reading of 9 shows index 6 and -1 shows index 0.
    const size_t i = static_cast<size_t>(std::clamp(gear, 0, static_cast<int>(digits_->size()) - 1));
    gearDisplay->material().SetMainTexture((*digits_)[i]);
}

} // namespace game
