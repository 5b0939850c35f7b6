#pragma once
#include <vector>

#include "common/RecordFields.h"

namespace game {

// The older per-bike record, stored as plain JSON under "MOTO_DATA_<uniqueId>".
struct MotoData {
    bool isOwned = false;
    std::vector<int> ownedColor{0};
    int rewardWatched = 0;
    int currentColorIndex = 0;
    int powerUpgradeCur = 0;
    int handlingUpgradeCur = 0;
    int brakingUpgradeCur = 0;
    std::vector<int> decalOwned;
    int currentDecalIndex = 0;

    static constexpr auto Fields() {
        return record::StoredFields(record::Field("isOwned", &MotoData::isOwned),
                                    record::Field("ownedColor", &MotoData::ownedColor),
                                    record::Field("rewardWatched", &MotoData::rewardWatched),
                                    record::Field("currentColorIndex", &MotoData::currentColorIndex),
                                    record::Field("powerUpgradeCur", &MotoData::powerUpgradeCur),
                                    record::Field("handlingUpgradeCur", &MotoData::handlingUpgradeCur),
                                    record::Field("brakingUpgradeCur", &MotoData::brakingUpgradeCur),
                                    record::Field("decalOwned", &MotoData::decalOwned),
                                    record::Field("currentDecalIndex", &MotoData::currentDecalIndex));
    }
};

} // namespace game
