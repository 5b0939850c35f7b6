#include "catalogue/MotorStats.h"

#include "garage/RecordJson.h"

namespace game {

namespace {
// The garage shows top speed on a scale of its own, and every other stat grows
// by 11.5 % of its base per level.
constexpr float kTopSpeedDisplayFactor = 2.0133333f;
constexpr float kStatGrowthPerLevel = 0.115f;
} // namespace

const char* MotoRankName(MotoRank rank) {
    switch (rank) {
    case MotoRank::E: return "E";
    case MotoRank::D: return "D";
    case MotoRank::C: return "C";
    case MotoRank::B: return "B";
    case MotoRank::A: return "A";
    case MotoRank::S: return "S";
    case MotoRank::SS: return "SS";
    case MotoRank::SSS: return "SSS";
    }
    return "";
}

const MotorEngine* MotorStats::FindEngine(MotorEngine::MotorEngineType type) const {
    for (const MotorEngine& engine : MotorEngines)
        if (engine.EngineType == type) return &engine;
    return nullptr;
}

float MotorStats::GetBaseValue(MotorEngine::MotorEngineType type) const {
    const MotorEngine* engine = FindEngine(type);
    return engine ? engine->BaseValue : 0.f;
}

int MotorStats::GetUpgradeMaxLevel(MotorEngine::MotorEngineType type) const {
    const MotorEngine* engine = FindEngine(type);
    return engine ? engine->UpgradeIncrementMax : 0;
}

int MotorStats::GetUpgradePrice(int curUpdate) const {
    return baseUpgradePrice + curUpdate * (baseUpgradePrice / 2);
}

float MotorStats::GetUpgradeValue(MotorEngine::MotorEngineType type, int level) const {
    const MotorEngine* engine = FindEngine(type);
    if (!engine) return 0.f;
    float base = engine->BaseValue;
    if (type == MotorEngine::MotorEngineType::TOP_SPEED)
        return (base + static_cast<float>(level * perUpgradeIncrement)) * kTopSpeedDisplayFactor;
    return base + static_cast<float>(level) * kStatGrowthPerLevel * base;
}

float MotorStats::GetPowerValue(MotorEngine::MotorEngineType type, int level) const {
    if (type != MotorEngine::MotorEngineType::TOP_SPEED) return 0.f;
    const MotorEngine* engine = FindEngine(type);
    if (!engine) return 0.f;
    return engine->BaseValue + static_cast<float>(level * perUpgradeIncrement);
}

void to_json(nlohmann::json& j, const MotorStats& value) {
    to_json(j, static_cast<const ItemStats&>(value));
    j["rank"] = static_cast<std::int32_t>(value.rank);
    j["newName"] = value.newName;
    j["star"] = value.star;
    j["requiredLevel"] = value.requiredLevel;
    j["motorDefaultColor"] = record::ColorToJson(value.motorDefaultColor);
    j["lifeCount"] = value.lifeCount;
    j["GarageMotorPrefab"] = value.GarageMotorPrefab;
    j["InGameMotorPrefab"] = value.InGameMotorPrefab;
    j["soundEventName"] = value.soundEventName;
    j["baseUpgradePrice"] = value.baseUpgradePrice;
    j["perUpgradeIncrement"] = value.perUpgradeIncrement;
    j["MotorEngines"] = value.MotorEngines;
}

void from_json(const nlohmann::json& j, MotorStats& value) {
    from_json(j, static_cast<ItemStats&>(value));
    value.Type = ItemStats::EType::Motor;   // a bike record is a bike whatever the file says
    record::ReadEnum(j, "rank", value.rank);
    record::Read(j, "newName", value.newName);
    record::Read(j, "star", value.star);
    record::Read(j, "requiredLevel", value.requiredLevel);
    record::ReadColor(j, "motorDefaultColor", value.motorDefaultColor);
    record::Read(j, "lifeCount", value.lifeCount);
    record::Read(j, "GarageMotorPrefab", value.GarageMotorPrefab);
    record::Read(j, "InGameMotorPrefab", value.InGameMotorPrefab);
    record::Read(j, "soundEventName", value.soundEventName);
    record::Read(j, "baseUpgradePrice", value.baseUpgradePrice);
    record::Read(j, "perUpgradeIncrement", value.perUpgradeIncrement);
    record::Read(j, "MotorEngines", value.MotorEngines);
}

} // namespace game
