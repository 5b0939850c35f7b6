#pragma once
#include <string_view>

#include "common/ServiceFronts.h"

namespace game {

// Where the player data reports progress events: the game's analytics front.
struct ProgressAnalytics {
    // An event with no parameter passes an empty `param`.
    static void LogEvent(std::string_view name, std::string_view param = {}, std::string_view value = {}) {
        if (param.empty()) ServiceFronts::Analytics().LogEvent(name);
        else ServiceFronts::Analytics().LogEvent(name, AnalyticsParameter(param, value));
    }
};

} // namespace game
