/*
 * Maps the shared kinds to the fixed names used in folder paths and player-data keys, so changing
 * a string here would break lookups of existing data.
 */
#include "common/CatalogueKinds.h"

namespace game {

std::string ItemTypeName(ItemType type) {
    switch (type) {
    case ItemType::Motor: return "Motor";
    case ItemType::Glove: return "Glove";
    case ItemType::Skin: return "Skin";
    case ItemType::Color: return "Color";
    }
    // Reached by a number outside the enum, such as one cast from stored data.
    return {};
}

const char* MotorEngineTypeName(MotorEngineType type) {
    switch (type) {
    case MotorEngineType::TOP_SPEED: return "TOP_SPEED";
    case MotorEngineType::ACCELERATION: return "ACCELERATION";
    case MotorEngineType::HANDLING: return "HANDLING";
    case MotorEngineType::BRAKING: return "BRAKING";
    }
    return "";
}

} // namespace game
