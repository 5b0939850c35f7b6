/*
 * Keeps the login calendar's record in one cached object, which is loaded through GetData, changed
 * in memory and written by Save. Unload drops the cache, so unsaved changes are lost.
 */
#include "persistence/UserDaily.h"

#include <algorithm>

#include "persistence/PlayerRecordStore.h"
#include "persistence/TimeWrapper.h"

namespace game {

std::optional<UserDaily::Data> UserDaily::data_;

namespace {
constexpr const char* kKey = "UserDaily";
}

UserDaily::Data& UserDaily::GetData() { return playerdata::Loaded(data_, kKey); }

void UserDaily::Save() { playerdata::SaveRecord(kKey, GetData()); }

void UserDaily::Unload() { data_.reset(); }

int UserDaily::GetCurrentDay() { return GetData().day; }

void UserDaily::CheckLastLogin() {
    Data& data = GetData();
    std::string today = TimeWrapper::GetCurrentDate();
    // Dates are compared for equality alone, so moving the clock back a day also counts as a new
    // login.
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
