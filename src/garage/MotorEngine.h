#pragma once
#include <cstdint>

#include "common/RecordFields.h"

namespace game {

// One performance stat of a bike: its value at upgrade level 0 and how many
// upgrade levels it has.
struct MotorEngine {
    // Names double as the upgrade keys of the player's bike data.
    enum class MotorEngineType : std::int32_t { TOP_SPEED = 0, ACCELERATION = 1, HANDLING = 2, BRAKING = 3 };

    MotorEngineType EngineType = MotorEngineType::TOP_SPEED;
    float BaseValue = 0.f;
    int UpgradeIncrementMax = 0;

    static constexpr auto Fields() {
        return record::AuthoredFields(record::Field("EngineType", &MotorEngine::EngineType),
                                      record::Field("BaseValue", &MotorEngine::BaseValue),
                                      record::Field("UpgradeIncrementMax", &MotorEngine::UpgradeIncrementMax));
    }
};

// "TOP_SPEED", "ACCELERATION", "HANDLING", "BRAKING"; empty when unknown.
const char* MotorEngineTypeName(MotorEngine::MotorEngineType type);

} // namespace game
