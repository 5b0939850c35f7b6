#include "persistence/UserShopData.h"

#include "persistence/PlayerRecordStore.h"
#include "persistence/TimeWrapper.h"

namespace game {

using playerdata::Field;
using playerdata::Json;

void to_json(Json& j, const UserShopData::Data& v) {
    j = Json::object();
    j["currentDay"] = v.currentDay;
    j["currentIndex"] = v.currentIndex;
}

void from_json(const Json& j, UserShopData::Data& v) {
    Field(j, "currentDay", v.currentDay);
    Field(j, "currentIndex", v.currentIndex);
}

namespace {
constexpr const char* kKey = "UserShopData";
}

UserShopData::Data& UserShopData::GetData() {
    if (!data_) data_ = playerdata::LoadRecord<Data>(kKey);
    return *data_;
}

void UserShopData::Save() { playerdata::SaveRecord(kKey, GetData()); }

void UserShopData::Unload() { data_.reset(); }

void UserShopData::CheckNextDay() {
    Data& data = GetData();
    std::string today = TimeWrapper::GetCurrentDate();
    if (data.currentDay.empty() || data.currentDay != today) {
        data.currentDay = today;
        data.currentIndex = 0;
    }
}

int UserShopData::GetCurrentClaim() { return GetData().currentIndex; }

void UserShopData::Claim() { GetData().currentIndex += 1; }

} // namespace game
