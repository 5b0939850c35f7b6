/*
 * Turns a bike's catalogue bases and upgrade levels into the figures a ride runs on, and looks up
 * the player's level of a stat. From adds the upgrade increment to each base before applying that
 * stat's own scale and offset.
 */
#include "motor/MotorPerformance.h"

#include "common/GameStateManager.h"
#include "persistence/UserMotorData.h"

namespace game {

MotorPerformance MotorPerformance::From(float topSpeedBase, int topSpeedLevel, float handlingBase, int handlingLevel,
                                        float brakingBase, int brakingLevel, float finalGearRatio, float engineTorqueConstant,
                                        float speedTorqueCoeff) {
    MotorPerformance p;
    // Base 100 at level 2 gives (100 + 10) * 0.9 + 84 = 183 km/h, so maxSpeed becomes 73.2.
    p.topSpeedKmh = (topSpeedBase + kPerUpgradeIncrement * static_cast<float>(topSpeedLevel)) * 0.9f + 84.f;
    p.maxSpeed = p.topSpeedKmh * kOneOverMsToKmhFactor;
    // Needs maxSpeed set first; a top speed upgrade therefore raises acceleration too.
    p.maxAcceleration = p.maxSpeed * finalGearRatio * engineTorqueConstant * speedTorqueCoeff / 140.f;
    p.handling = (handlingBase + kPerUpgradeIncrement * static_cast<float>(handlingLevel)) * 5.f + 300.f;
    const float brakingKmhPerSecond = (brakingBase + kPerUpgradeIncrement * static_cast<float>(brakingLevel)) * 0.55f + 12.f;
    p.braking = brakingKmhPerSecond * kOneOverMsToKmhFactor;
    return p;
}

int MotorPerformance::UpgradeLevel(MotorEngine::MotorEngineType type, const std::string& motorId) {
    return UserMotorData::GetMotorUpgradeLevel(type, motorId);
}

} // namespace game
