#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/ItemStats.h"
#include "catalogue/MotorEngine.h"

namespace game {

// Class letter of a bike, shown by name in the garage.
enum class MotoRank : std::int32_t { E = 0, D = 1, C = 2, B = 3, A = 4, S = 5, SS = 6, SSS = 7 };

const char* MotoRankName(MotoRank rank);

// One motorbike of the catalogue (resources/Stats/Motor/Motor N.json).
class MotorStats : public ItemStats {
public:
    MotorStats() { Type = EType::Motor; }

    MotoRank rank = MotoRank::E;
    std::string newName;
    int star = 0;
    int requiredLevel = 0;
    engine::Color motorDefaultColor = engine::Color::White();
    int lifeCount = 1;
    std::string GarageMotorPrefab; // template path of the garage model
    std::string InGameMotorPrefab; // template path of the ridable bike
    std::string soundEventName;
    int baseUpgradePrice = 500;
    int perUpgradeIncrement = 5;
    std::vector<MotorEngine> MotorEngines;

    static constexpr auto Fields() {
        return record::Extend(ItemStats::Fields(), record::Field("rank", &MotorStats::rank).Within(0, 7),
                              record::Field("newName", &MotorStats::newName),
                              record::Field("star", &MotorStats::star).Within(0, 10),
                              record::Field("requiredLevel", &MotorStats::requiredLevel).Within(0, 1000),
                              record::Field("motorDefaultColor", &MotorStats::motorDefaultColor),
                              record::Field("lifeCount", &MotorStats::lifeCount).Within(1, 100),
                              record::Field("GarageMotorPrefab", &MotorStats::GarageMotorPrefab),
                              record::Field("InGameMotorPrefab", &MotorStats::InGameMotorPrefab),
                              record::Field("soundEventName", &MotorStats::soundEventName),
                              record::Field("baseUpgradePrice", &MotorStats::baseUpgradePrice).Within(0, 100000000),
                              record::Field("perUpgradeIncrement", &MotorStats::perUpgradeIncrement).Within(0, 1000),
                              record::Field("MotorEngines", &MotorStats::MotorEngines));
    }

    // Why this record cannot be ridden (no ridable model, a missing or senseless
    // engine stat); empty when it can.
    std::string Unusable() const;

    // A bike record is a bike whatever its Type says.
    void OnFieldsRead() { Type = EType::Motor; }

    float GetBaseValue(MotorEngine::MotorEngineType type) const;
    int GetUpgradeMaxLevel(MotorEngine::MotorEngineType type) const;
    // Price of the next level when the stat is at `curUpdate`: each level adds half the base price.
    int GetUpgradePrice(int curUpdate) const;
    // The value shown in the garage for a stat at an upgrade level.
    float GetUpgradeValue(MotorEngine::MotorEngineType type, int level) const;
    // Top-speed power used by the challenge checks; 0 for other stats.
    float GetPowerValue(MotorEngine::MotorEngineType type, int level) const;

private:
    const MotorEngine* FindEngine(MotorEngine::MotorEngineType type) const;
};

} // namespace game
