#pragma once
#include <cstdint>

#include "common/RecordFields.h"

namespace game {

// How a catalogue record is bought. 2 is unused by this game and stays free.
enum class BuyMethod : std::int32_t { CASH = 0, DIAMOND = 1, REWARD_ADS = 3 };

// One way to buy a record: an amount of gold (CASH) or diamonds (DIAMOND), or
// the number of rewarded adverts to watch (REWARD_ADS).
struct BuyProperties {
    game::BuyMethod BuyMethod = game::BuyMethod::CASH;
    int Cost = 0;

    static constexpr auto Fields() {
        return record::AuthoredFields(record::Field("BuyMethod", &BuyProperties::BuyMethod),
                                      record::Field("Cost", &BuyProperties::Cost));
    }
};

} // namespace game
