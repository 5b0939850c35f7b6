/*
 * Converts a buying method and its cost to and from JSON, with the method stored as its number:
 * REWARD_ADS is written as 3.
 */
#include "catalogue/BuyProperties.h"

#include "garage/RecordJson.h"

namespace game {

void to_json(nlohmann::json& j, const BuyProperties& value) {
    j = nlohmann::json{{"BuyMethod", static_cast<std::int32_t>(value.BuyMethod)}, {"Cost", value.Cost}};
}

void from_json(const nlohmann::json& j, BuyProperties& value) {
    record::ReadEnum(j, "BuyMethod", value.BuyMethod);
    record::Read(j, "Cost", value.Cost);
}

} // namespace game
