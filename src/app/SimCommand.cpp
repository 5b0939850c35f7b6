// `closecall sim ...`: runs one ride headless and prints its summary as JSON.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/DesktopServices.h"
#include "app/SimCommandLine.h"
#include "app/Subcommands.h"
#include "sim/RideSimulator.h"

namespace {

// The app's outside services around a simulated ride, in the ride's data folder.
class SimServices final : public game::ISimServices {
public:
    explicit SimServices(app::ServicesConfig config) : config_(std::move(config)) {}

    void Start() override {
        services_ = std::make_unique<app::DesktopServices>(config_);
        services_->StartTransports();
    }
    void Update(bool inBackground) override {
        if (services_) services_->Update(inBackground);
    }
    // A collector gets a moment for what the ride logged: a temporary data folder goes with the run.
    void Stop() override {
        if (services_) services_->Drain(kDrainLimit);
        services_.reset();
    }

private:
    static constexpr std::chrono::seconds kDrainLimit{3};
    app::ServicesConfig config_;
    std::unique_ptr<app::DesktopServices> services_;
};

int RunSim(int argc, char** argv) {
    app::SimCommandLine parsed = app::ParseSimCommandLine({argv + 1, argv + argc});
    if (!parsed.outcome.run) return parsed.outcome.Stop();

    SimServices services(parsed.services);
    parsed.options.services = &services;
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
