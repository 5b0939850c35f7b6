/*
 * Records step ids in a list loaded on first use and stored by Save; IsTracking searches it from
 * the start, and Tracking appends without looking for an existing entry.
 */
#include "persistence/UserTracking.h"

#include <algorithm>

#include "persistence/PlayerRecordStore.h"

namespace game {

namespace {
constexpr const char* kKey = "UserTracking";
}

UserTracking::Data& UserTracking::GetData() { return playerdata::Loaded(data_, kKey); }

void UserTracking::Save() { playerdata::SaveRecord(kKey, GetData()); }

void UserTracking::Unload() { data_.reset(); }

bool UserTracking::IsTracking(const std::string& id) {
    const auto& steps = GetData().trackings;
    return std::find(steps.begin(), steps.end(), id) != steps.end();
}

void UserTracking::Tracking(const std::string& id) { GetData().trackings.push_back(id); }

} // namespace game
