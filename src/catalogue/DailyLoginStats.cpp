#include "catalogue/DailyLoginStats.h"

#include "catalogue/ItemStats.h"
#include "garage/RecordJson.h"

namespace game {

void DailyLoginStats::SetName(const std::string& name) {
    name_ = name;
    day_ = IndexOfId(name);
}

void to_json(nlohmann::json& j, const DailyLoginStats& v) {
    j = nlohmann::json::object();
    j["RewardType"] = static_cast<std::int32_t>(v.RewardType);
    j["Icon"] = v.Icon;
    j["carId"] = v.carId;
    j["carSkin"] = v.carSkin;
    j["gold"] = v.gold;
}

void from_json(const nlohmann::json& j, DailyLoginStats& v) {
    record::ReadEnum(j, "RewardType", v.RewardType);
    record::Read(j, "Icon", v.Icon);
    record::Read(j, "carId", v.carId);
    record::Read(j, "carSkin", v.carSkin);
    record::Read(j, "gold", v.gold);
}

} // namespace game
