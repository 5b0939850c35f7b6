/*
 * Looks bikes up in the list; the returned pointers point into the vector, so growing it can leave
 * them dangling.
 */
#include "motor/MotorManager.h"

namespace game {

MotorProperties* MotorManager::GetMotoByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(motors.size())) return nullptr;
    return &motors[static_cast<size_t>(index)];
}

// The first match wins if ids repeat.
MotorProperties* MotorManager::GetMotoById(int uniqueId) {
    for (MotorProperties& m : motors)
        if (m.uniqueId == uniqueId) return &m;
    return nullptr;
}

} // namespace game
