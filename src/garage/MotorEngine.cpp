/*
 * Maps an engine stat to a string literal, so the returned pointer stays valid for the whole run
 * and needs no freeing.
 */
#include "garage/MotorEngine.h"

namespace game {

const char* MotorEngineTypeName(MotorEngine::MotorEngineType type) {
    switch (type) {
    case MotorEngine::MotorEngineType::TOP_SPEED: return "TOP_SPEED";
    case MotorEngine::MotorEngineType::ACCELERATION: return "ACCELERATION";
    case MotorEngine::MotorEngineType::HANDLING: return "HANDLING";
    case MotorEngine::MotorEngineType::BRAKING: return "BRAKING";
    }
    // Reached by a number cast to the enum outside its four values.
    return "";
}

} // namespace game
