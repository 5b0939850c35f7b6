#pragma once
#include <cstdint>

#include "common/CatalogueKinds.h"
#include "common/RecordFields.h"

namespace game {

// One performance stat of a bike: its value at upgrade level 0 and how many
// upgrade levels it has.
struct MotorEngine {
    // Names double as the upgrade keys of the player's bike data.
    using MotorEngineType = game::MotorEngineType;

    MotorEngineType EngineType = MotorEngineType::TOP_SPEED;
    float BaseValue = 0.f;
    int UpgradeIncrementMax = 0;

    static constexpr auto Fields() {
        return record::AuthoredFields(record::Field("EngineType", &MotorEngine::EngineType).Within(0, 3),
                                      record::Field("BaseValue", &MotorEngine::BaseValue).Within(0, 10000),
                                      record::Field("UpgradeIncrementMax", &MotorEngine::UpgradeIncrementMax).Within(0, 100));
    }
};

} // namespace game
