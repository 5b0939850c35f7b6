#pragma once
#include <nlohmann/json_fwd.hpp>

#include "common/GameEnums.h"

namespace game {

// A ride mode and the player level from which it can be played
// (resources/GameModes/*.json).
struct GameModeStats {
    game::GameMode GameMode = game::GameMode::Career;
    int RequireLevel = 1;
};

void to_json(nlohmann::json& j, const GameModeStats& value);
void from_json(const nlohmann::json& j, GameModeStats& value);

} // namespace game
