#include "persistence/UserDaily.h"

#include <algorithm>

#include "persistence/PlayerRecordStore.h"
#include "persistence/TimeWrapper.h"

namespace game {

using playerdata::Field;
using playerdata::Json;

void to_json(Json& j, const UserDaily::Data& v) {
    j = Json::object();
    j["claimDays"] = v.claimDays;
    j["lastLogin"] = v.lastLogin;
    j["day"] = v.day;
}

void from_json(const Json& j, UserDaily::Data& v) {
    Field(j, "claimDays", v.claimDays);
    Field(j, "lastLogin", v.lastLogin);
    Field(j, "day", v.day);
}

namespace {
constexpr const char* kKey = "UserDaily";
}

UserDaily::Data& UserDaily::GetData() {
    if (!data_) data_ = playerdata::LoadRecord<Data>(kKey);
    return *data_;
}

void UserDaily::Save() { playerdata::SaveRecord(kKey, GetData()); }

void UserDaily::Unload() { data_.reset(); }

int UserDaily::GetCurrentDay() { return GetData().day; }

void UserDaily::CheckLastLogin() {
    Data& data = GetData();
    std::string today = TimeWrapper::GetCurrentDate();
    if (data.lastLogin.empty() || data.lastLogin != today) {
        data.lastLogin = today;
        data.day += 1;
    }
}

void UserDaily::Claim(int day) { GetData().claimDays.push_back(day); }

bool UserDaily::IsClaim(int day) {
    const auto& days = GetData().claimDays;
    return std::find(days.begin(), days.end(), day) != days.end();
}

} // namespace game
