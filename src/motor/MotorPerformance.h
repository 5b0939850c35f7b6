#pragma once
#include <string>

#include "catalogue/MotorEngine.h"

namespace game {

// The performance values of a bike in a ride, from its catalogue bases and the
// player's upgrade levels (5 per level on every stat). Internal speed unit.
struct MotorPerformance {
    static constexpr float kPerUpgradeIncrement = 5.f;

    float topSpeedKmh = 0.f;
    float maxSpeed = 0.f;
    float maxAcceleration = 0.f;
    float handling = 0.f;
    float braking = 0.f;

    static MotorPerformance From(float topSpeedBase, int topSpeedLevel, float handlingBase, int handlingLevel, float brakingBase,
                                 int brakingLevel, float finalGearRatio = 5.5f, float engineTorqueConstant = 30.f,
                                 float speedTorqueCoeff = 0.00017f);

    // The player's upgrade level of a stat of a bike.
    static int UpgradeLevel(MotorEngine::MotorEngineType type, const std::string& motorId);
};

} // namespace game
