/*
 * Describes one bike's saved state together with the field list that maps it to JSON. The list
 * drives both reading and writing, so a member left out of it is not saved under its own name. A
 * freshly made record is the starting state of a bike with nothing stored.
 */
#pragma once
#include <vector>

#include "common/RecordFields.h"

namespace game {

// The older per-bike record, stored as plain JSON under "MOTO_DATA_<uniqueId>".
struct MotoData {
    bool isOwned = false;
    // Colour 0 is owned from the start, which matches the starting currentColorIndex of 0.
    std::vector<int> ownedColor{0};
    int rewardWatched = 0;
    int currentColorIndex = 0;
    int powerUpgradeCur = 0;
    int handlingUpgradeCur = 0;
    int brakingUpgradeCur = 0;
    std::vector<int> decalOwned;
    int currentDecalIndex = 0;
    record::OtherFields others;

    // Colour and decal numbers index short authored lists; counts and levels are small.
    static constexpr int kMostIndex = 1000;
    static constexpr int kMostCount = 1000000;

    // The quoted names are the stored ones: a member may be renamed, but its text must stay. A
    // stored powerUpgradeCur of 5000 is read as 1000.
    static constexpr auto Fields() {
        return record::KeepingOthers(
            record::StoredFields(record::Field("isOwned", &MotoData::isOwned),
                                 record::Field("ownedColor", &MotoData::ownedColor).Within(0, kMostIndex),
                                 record::Field("rewardWatched", &MotoData::rewardWatched).Within(0, kMostCount),
                                 record::Field("currentColorIndex", &MotoData::currentColorIndex).Within(0, kMostIndex),
                                 record::Field("powerUpgradeCur", &MotoData::powerUpgradeCur).Within(0, kMostIndex),
                                 record::Field("handlingUpgradeCur", &MotoData::handlingUpgradeCur).Within(0, kMostIndex),
                                 record::Field("brakingUpgradeCur", &MotoData::brakingUpgradeCur).Within(0, kMostIndex),
                                 record::Field("decalOwned", &MotoData::decalOwned).Within(0, kMostIndex),
                                 record::Field("currentDecalIndex", &MotoData::currentDecalIndex).Within(0, kMostIndex)),
            &MotoData::others);
    }
};

} // namespace game
