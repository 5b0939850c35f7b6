/*
 * Counts the free packs claimed on the current shop day; CheckNextDay has to run before the count
 * is read or raised, since neither GetCurrentClaim nor Claim looks at the date.
 */
#include "persistence/UserShopData.h"

#include "persistence/PlayerRecordStore.h"
#include "persistence/TimeWrapper.h"

namespace game {

std::optional<UserShopData::Data> UserShopData::data_;

namespace {
constexpr const char* kKey = "UserShopData";
}

UserShopData::Data& UserShopData::GetData() { return playerdata::Loaded(data_, kKey); }

void UserShopData::Save() { playerdata::SaveRecord(kKey, GetData()); }

void UserShopData::Unload() { data_.reset(); }

void UserShopData::CheckNextDay() {
    Data& data = GetData();
    std::string today = TimeWrapper::GetCurrentDate();
    // The dates are compared for difference, not order, so a date set back also resets the count.
    if (data.currentDay.empty() || data.currentDay != today) {
        data.currentDay = today;
        data.currentIndex = 0;
    }
}

int UserShopData::GetCurrentClaim() { return GetData().currentIndex; }

void UserShopData::Claim() { GetData().currentIndex += 1; }

} // namespace game
