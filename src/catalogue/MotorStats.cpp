/*
 * Works out a bike's figures from its authored stats: base value, level limit, upgrade price,
 * garage value and challenge power. The stat lookups go through FindEngine, and a stat that is not
 * listed reads as 0 instead of failing. Unusable reports such a gap as text, stopping at the first
 * problem it finds.
 */
#include "catalogue/MotorStats.h"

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

std::string MotorStats::Unusable() const {
    if (InGameMotorPrefab.empty()) return "it names no ridable model (InGameMotorPrefab)";
    for (MotorEngine::MotorEngineType type : {MotorEngine::MotorEngineType::TOP_SPEED, MotorEngine::MotorEngineType::ACCELERATION,
                                              MotorEngine::MotorEngineType::HANDLING, MotorEngine::MotorEngineType::BRAKING}) {
        const MotorEngine* engine = FindEngine(type);
        if (!engine) return std::string("it lists no ") + MotorEngineTypeName(type) + " stat";
        // The negated test also refuses NaN, which a plain "<= 0" would let through.
        if (!(engine->BaseValue > 0.f)) return std::string("its ") + MotorEngineTypeName(type) + " base value is not positive";
    }
    return {};
}

// The first entry wins when a type is listed twice. The pointer leads into MotorEngines, so
// changing that vector invalidates it.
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

// The halving is integer division. A base of 500 gives 500, 750 and 1000 at levels 0, 1 and 2.
int MotorStats::GetUpgradePrice(int curUpdate) const { return baseUpgradePrice + curUpdate * (baseUpgradePrice / 2); }

// The level is not held to UpgradeIncrementMax here. With base 100, level 2 and an increment of 5,
// top speed gives (100 + 10) * 2.0133333, about 221.5; another stat gives 100 + 2 * 0.115 * 100 =
// 123.
float MotorStats::GetUpgradeValue(MotorEngine::MotorEngineType type, int level) const {
    const MotorEngine* engine = FindEngine(type);
    if (!engine) return 0.f;
    float base = engine->BaseValue;
    if (type == MotorEngine::MotorEngineType::TOP_SPEED)
        return (base + static_cast<float>(level * perUpgradeIncrement)) * kTopSpeedDisplayFactor;
    return base + static_cast<float>(level) * kStatGrowthPerLevel * base;
}

// Top speed without the garage's display factor: base 100 at level 2 with an increment of 5 gives
// 110.
float MotorStats::GetPowerValue(MotorEngine::MotorEngineType type, int level) const {
    if (type != MotorEngine::MotorEngineType::TOP_SPEED) return 0.f;
    const MotorEngine* engine = FindEngine(type);
    if (!engine) return 0.f;
    return engine->BaseValue + static_cast<float>(level * perUpgradeIncrement);
}

} // namespace game
