#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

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
};

void to_json(nlohmann::ordered_json& j, const MotoData& value);
void from_json(const nlohmann::ordered_json& j, MotoData& value);

} // namespace game
