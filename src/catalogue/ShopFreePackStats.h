#pragma once
#include <string>

#include "common/RecordFields.h"

namespace game {

// One of the shop's daily free packs, claimed in turn for a rewarded advert each
// (resources/ShopFreePacks/Shop Free Pack N.json; N is its place in the claim order, from 0).
class ShopFreePackStats {
public:
    int rewardCurrency = 0; // the player's currency it pays: 0 Gold, 1 Diamond
    int rewardValue = 0;

    static constexpr auto Fields() {
        return record::AuthoredFields(record::Field("rewardCurrency", &ShopFreePackStats::rewardCurrency),
                                      record::Field("rewardValue", &ShopFreePackStats::rewardValue));
    }

    // The place in the claim order: the number after the record name's last space.
    int GetIndex() const { return index_; }
    void SetName(const std::string& name);
    const std::string& GetName() const { return name_; }

private:
    std::string name_;
    int index_ = 0;
};

} // namespace game
