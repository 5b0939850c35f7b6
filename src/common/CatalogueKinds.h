#pragma once
#include <cstdint>
#include <string>

namespace game {

// The kinds the catalogue and the player data share. Their names are catalogue
// folder names and player-data keys, and their numbers are stored, so neither
// may change. The catalogue records name them ItemStats::EType and
// MotorEngine::MotorEngineType.

// Kind of a catalogue item.
enum class ItemType : std::int32_t { Motor = 0, Glove = 1, Skin = 2, Color = 3 };

// One performance stat of a bike.
enum class MotorEngineType : std::int32_t { TOP_SPEED = 0, ACCELERATION = 1, HANDLING = 2, BRAKING = 3 };

// The kind's name as used for folders and keys ("Glove"); empty when unknown.
std::string ItemTypeName(ItemType type);

// "TOP_SPEED", "ACCELERATION", "HANDLING", "BRAKING"; empty when unknown.
const char* MotorEngineTypeName(MotorEngineType type);

} // namespace game
