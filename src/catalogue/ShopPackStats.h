#pragma once
#include <string>

#include "common/RecordFields.h"

namespace game {

// One pack the shop would sell (resources/ShopPacks/Shop Pack N.json), listed
// by N on its panel: 0 the diamond packs, 1 the coin packs. (The free packs of
// the day are records of their own, ShopFreePackStats.)
class ShopPackStats {
public:
    int panel = 0;
    std::string currency = "Gold"; // "Gold" or "Diamond"
    int amount = 0;
    std::string label; // "Pile of cash"
    std::string tag;   // a ribbon ("BEST VALUE"); empty for none

    static constexpr auto Fields() {
        return record::AuthoredFields(record::Field("panel", &ShopPackStats::panel),
                                      record::Field("currency", &ShopPackStats::currency),
                                      record::Field("amount", &ShopPackStats::amount),
                                      record::Field("label", &ShopPackStats::label), record::Field("tag", &ShopPackStats::tag));
    }

    int GetIndex() const { return index_; }
    void SetName(const std::string& name);

private:
    int index_ = 0;
};

} // namespace game
