#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace game {

// How a catalogue record is bought. 2 is unused by this game and stays free.
enum class BuyMethod : std::int32_t { CASH = 0, DIAMOND = 1, REWARD_ADS = 3 };

// One way to buy a record: an amount of gold (CASH) or diamonds (DIAMOND), or
// the number of rewarded adverts to watch (REWARD_ADS).
struct BuyProperties {
    game::BuyMethod BuyMethod = game::BuyMethod::CASH;
    int Cost = 0;
};

void to_json(nlohmann::json& j, const BuyProperties& value);
void from_json(const nlohmann::json& j, BuyProperties& value);

} // namespace game
