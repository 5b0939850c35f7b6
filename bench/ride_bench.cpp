// A ten-minute endless ride on the autopilot: real seconds per simulated
// minute, and heap allocations per physics step once the ride is under way.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Time.h"
#include "sim/RideSimulator.h"

#include "support/CountingAllocator.h"

namespace {

constexpr float kRideSeconds = 600.f;
constexpr float kWarmUpSeconds = 10.f;   // countdown, pool and first shifts

void BM_TenMinuteRide(benchmark::State& state) {
    double stepsMeasured = 0.0, allocationsMeasured = 0.0, simulatedSeconds = 0.0;
    for (auto _ : state) {
        game::SimOptions options;
        options.mode = game::GameMode::Endless;
        options.seconds = kRideSeconds;
        options.autopilot = true;
        options.seed = 3;
        game::RideSimulator sim(options);
        std::string error;
        if (!sim.Start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        while (sim.SceneTime() < kWarmUpSeconds && sim.StepFrame()) {
        }
        const float fixedStart = engine::Time::fixedTime();
        const long long allocStart = benchsupport::Allocations();
        while (sim.StepFrame()) {
        }
        allocationsMeasured += static_cast<double>(benchsupport::Allocations() - allocStart);
        stepsMeasured += (engine::Time::fixedTime() - fixedStart) / engine::Time::fixedDeltaTime();
        simulatedSeconds += sim.SceneTime();
        sim.Finish();
    }
    state.counters["sim_minutes"] = benchmark::Counter(simulatedSeconds / 60.0, benchmark::Counter::kAvgIterations);
    state.counters["real_s_per_sim_minute"] =
        benchmark::Counter(simulatedSeconds / 60.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] = stepsMeasured > 0 ? allocationsMeasured / stepsMeasured : 0.0;
}
BENCHMARK(BM_TenMinuteRide)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
