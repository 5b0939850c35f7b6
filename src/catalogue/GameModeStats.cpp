/*
 * Converts a mode record to and from JSON under the keys GameMode and RequireLevel, the mode being
 * stored as its number.
 */
#include "catalogue/GameModeStats.h"

#include "garage/RecordJson.h"

namespace game {

void to_json(nlohmann::json& j, const GameModeStats& v) {
    j = nlohmann::json::object();
    j["GameMode"] = static_cast<std::int32_t>(v.GameMode);
    j["RequireLevel"] = v.RequireLevel;
}

void from_json(const nlohmann::json& j, GameModeStats& v) {
    record::ReadEnum(j, "GameMode", v.GameMode);
    record::Read(j, "RequireLevel", v.RequireLevel);
}

} // namespace game
