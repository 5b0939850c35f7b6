#pragma once
#include <string>
#include <vector>

#include "app/OptionTable.h"

namespace app {

struct EventsCommandLine {
    std::string dataDir; // empty: the player's data folder
    ParseOutcome outcome;
};

// `closecall events ...`: `args` are the arguments after "events".
EventsCommandLine ParseEventsCommandLine(const std::vector<std::string>& args);

} // namespace app
