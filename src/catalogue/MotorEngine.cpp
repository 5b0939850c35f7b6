#include "catalogue/MotorEngine.h"

#include "garage/RecordJson.h"

namespace game {

void to_json(nlohmann::json& j, const MotorEngine& value) {
    j = nlohmann::json{
        {"EngineType", static_cast<std::int32_t>(value.EngineType)},
        {"BaseValue", value.BaseValue},
        {"UpgradeIncrementMax", value.UpgradeIncrementMax},
    };
}

void from_json(const nlohmann::json& j, MotorEngine& value) {
    record::ReadEnum(j, "EngineType", value.EngineType);
    record::Read(j, "BaseValue", value.BaseValue);
    record::Read(j, "UpgradeIncrementMax", value.UpgradeIncrementMax);
}

} // namespace game
