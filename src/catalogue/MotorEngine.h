#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "common/CatalogueKinds.h"

namespace game {

// One performance stat of a bike: its value at upgrade level 0 and how many
// upgrade levels it has.
struct MotorEngine {
    // Names double as the upgrade keys of the player's bike data.
    using MotorEngineType = game::MotorEngineType;

    MotorEngineType EngineType = MotorEngineType::TOP_SPEED;
    float BaseValue = 0.f;
    int UpgradeIncrementMax = 0;
};

void to_json(nlohmann::json& j, const MotorEngine& value);
void from_json(const nlohmann::json& j, MotorEngine& value);

} // namespace game
