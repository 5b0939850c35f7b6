#include "persistence/UserTracking.h"

#include <algorithm>

#include "persistence/PlayerRecordStore.h"

namespace game {

using playerdata::Field;
using playerdata::Json;

void to_json(Json& j, const UserTracking::Data& v) {
    j = Json::object();
    j["trackings"] = v.trackings;
}

void from_json(const Json& j, UserTracking::Data& v) { Field(j, "trackings", v.trackings); }

namespace {
constexpr const char* kKey = "UserTracking";
}

UserTracking::Data& UserTracking::GetData() {
    if (!data_) data_ = playerdata::LoadRecord<Data>(kKey);
    return *data_;
}

void UserTracking::Save() { playerdata::SaveRecord(kKey, GetData()); }

void UserTracking::Unload() { data_.reset(); }

bool UserTracking::IsTracking(const std::string& id) {
    const auto& steps = GetData().trackings;
    return std::find(steps.begin(), steps.end(), id) != steps.end();
}

void UserTracking::Tracking(const std::string& id) { GetData().trackings.push_back(id); }

} // namespace game
