#pragma once
#include <string>
#include <vector>

#include "app/OptionTable.h"
#include "app/ServicesConfig.h"
#include "sim/RideSimulator.h"

namespace app {

struct SimCommandLine {
    game::SimOptions options;
    ServicesConfig services = ServicesConfig::FromEnvironment();
    ParseOutcome outcome;
};

// `closecall sim ...`: `args` are the arguments after "sim". The input file is read here, so
// that a bad one stops the command before the ride is built.
SimCommandLine ParseSimCommandLine(const std::vector<std::string>& args);

} // namespace app
