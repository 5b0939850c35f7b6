#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/OptionTable.h"
#include "common/GameEnums.h"

namespace app {

// What the garage would choose before a ride.
struct RideChoice {
    game::GameMode mode = game::GameMode::Endless;
    std::optional<int> mission;
    std::string bike;
    std::optional<game::TimeOfDay> timeOfDay;
    std::optional<game::Location> location;
    bool twoWay = false;
    std::string scene; // empty: one at random
};

struct RideCommandLine {
    RideChoice choice;
    AppOptions app; // the ride picks the scene: no --demo or --scene of the app's
    ParseOutcome outcome;
};

// `closecall ride ...`: `args` are the arguments after "ride".
RideCommandLine ParseRideCommandLine(const std::vector<std::string>& args);

} // namespace app
