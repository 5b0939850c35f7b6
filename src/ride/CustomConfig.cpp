#include "ride/CustomConfig.h"

#include <nlohmann/json.hpp>

namespace game {

void to_json(nlohmann::json& j, const CustomConfig& v) {
    j = nlohmann::json{{"moneyEarnPerTotalDistance", v.moneyEarnPerTotalDistance},
                       {"moneyEarnPerCloseOverTakes", v.moneyEarnPerCloseOverTakes},
                       {"moneyEarnPerHighSpeed", v.moneyEarnPerHighSpeed},
                       {"moneyEarnPerOppositeDirection", v.moneyEarnPerOppositeDirection}};
}

// A missing key keeps the fresh record's 0; a key of the wrong type throws, and
// the caller keeps its previous record.
void from_json(const nlohmann::json& j, CustomConfig& v) {
    const CustomConfig fresh;
    v.moneyEarnPerTotalDistance = j.value("moneyEarnPerTotalDistance", fresh.moneyEarnPerTotalDistance);
    v.moneyEarnPerCloseOverTakes = j.value("moneyEarnPerCloseOverTakes", fresh.moneyEarnPerCloseOverTakes);
    v.moneyEarnPerHighSpeed = j.value("moneyEarnPerHighSpeed", fresh.moneyEarnPerHighSpeed);
    v.moneyEarnPerOppositeDirection = j.value("moneyEarnPerOppositeDirection", fresh.moneyEarnPerOppositeDirection);
}

} // namespace game
