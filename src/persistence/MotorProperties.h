#pragma once
#include <string>

namespace game {

// The older description of a bike, read only by the older settings store's
// bike loader. Upgrade prices rise by half the base price per level.
struct MotorProperties {
    static constexpr int perUpgradeIncrement = 5;

    int uniqueId = 0;
    std::string name;
    int maxUpgrade = 330;
    int powerBase = 50, handlingBase = 50, brakingBase = 50;
    int powerUpgradeMax = 3, handlingUpgradeMax = 3, brakingUpgradeMax = 3;
    int lifeCount = 1;
    int baseUpgradePrice = 500;
    int paintPrice = 500;

    // Values the older store copies back from its per-bike record.
    bool isOwned = false;
    int rewardWatched = 0;
    int powerUpgradeCur = 0, handlingUpgradeCur = 0, brakingUpgradeCur = 0;

    int GetUpgradePrice(int level) const { return baseUpgradePrice + level * (baseUpgradePrice / 2); }
    int GetPowerUpgradePrice() const { return GetUpgradePrice(powerUpgradeCur); }
    int GetHandlingUpgradePrice() const { return GetUpgradePrice(handlingUpgradeCur); }
    int GetBrakingUpgradePrice() const { return GetUpgradePrice(brakingUpgradeCur); }
};

} // namespace game
