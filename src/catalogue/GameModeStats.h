#pragma once
#include "common/GameEnums.h"
#include "common/RecordFields.h"

namespace game {

// A ride mode and the player level from which it can be played
// (resources/GameModes/*.json).
struct GameModeStats {
    game::GameMode GameMode = game::GameMode::Career;
    int RequireLevel = 1;

    static constexpr auto Fields() {
        return record::AuthoredFields(record::Field("GameMode", &GameModeStats::GameMode),
                                      record::Field("RequireLevel", &GameModeStats::RequireLevel));
    }
};

} // namespace game
