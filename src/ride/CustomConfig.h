#pragma once
#include <nlohmann/json_fwd.hpp>

namespace game {

// Money earned per action on the results screen, from the remote configuration.
// 0 means "not configured": the results screen then keeps its own default.
struct CustomConfig {
    float moneyEarnPerTotalDistance = 0.f;
    float moneyEarnPerCloseOverTakes = 0.f;
    float moneyEarnPerHighSpeed = 0.f;
    float moneyEarnPerOppositeDirection = 0.f;
};

void to_json(nlohmann::json& j, const CustomConfig& value);
void from_json(const nlohmann::json& j, CustomConfig& value);

} // namespace game
