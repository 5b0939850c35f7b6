#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace game {

// One performance stat of a bike: its value at upgrade level 0 and how many
// upgrade levels it has.
struct MotorEngine {
    // Names double as the upgrade keys of the player's bike data.
    enum class MotorEngineType : std::int32_t { TOP_SPEED = 0, ACCELERATION = 1, HANDLING = 2, BRAKING = 3 };

    MotorEngineType EngineType = MotorEngineType::TOP_SPEED;
    float BaseValue = 0.f;
    int UpgradeIncrementMax = 0;
};

// "TOP_SPEED", "ACCELERATION", "HANDLING", "BRAKING"; empty when unknown.
const char* MotorEngineTypeName(MotorEngine::MotorEngineType type);

void to_json(nlohmann::json& j, const MotorEngine& value);
void from_json(const nlohmann::json& j, MotorEngine& value);

} // namespace game
