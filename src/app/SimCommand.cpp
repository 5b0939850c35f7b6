// `closecall sim ...`: runs one ride headless and prints its summary as JSON.
#include <cstdio>
#include <string>

#include "app/SimCommandLine.h"
#include "app/Subcommands.h"
#include "sim/RideSimulator.h"

namespace {

int RunSim(int argc, char** argv) {
    app::SimCommandLine parsed = app::ParseSimCommandLine({argv + 1, argv + argc});
    if (!parsed.outcome.run) return parsed.outcome.Stop();

    game::RideSimulator sim(std::move(parsed.options));
    std::string error;
    auto summary = sim.Run(error);
    if (!summary) {
        std::fprintf(stderr, "closecall sim: %s\n", error.c_str());
        return sim.outputFailed() ? 2 : 1;
    }
    std::printf("%s\n", summary->ToJson().c_str());
    if (sim.outputFailed()) {
        std::fprintf(stderr, "closecall sim: the trace file could not be written in full\n");
        return 2;
    }
    return 0;
}

app::SubcommandRegistrar simRegistrar{"sim", RunSim, "rides one run headless and prints its summary"};

} // namespace
