// A ten-minute endless ride on the autopilot: real seconds per simulated
// minute, and heap allocations per physics step and per close call once the
// ride is under way (after the countdown, the first shifts and the first close
// call, which makes the floating texts the later ones reuse).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "common/GameStateManager.h"
#include "engine/Time.h"
#include "ride/GameManager.h"
#include "sim/RideSimulator.h"

#include "support/CountingAllocator.h"

namespace {

constexpr float kRideSeconds = 600.f;
constexpr float kWarmUpSeconds = 10.f; // countdown, traffic pool and first shifts

int CloseCalls() {
    const game::GameManager* gm = game::GameManager::Instance();
    return gm ? gm->overtakeCount : 0;
}

// What changes at the moments that are not plain riding: a crash, the game over, the results.
struct RunEvents {
    int crashes = 0;
    game::GameState state = game::GameState::Running;
    static RunEvents Now() {
        const game::GameManager* gm = game::GameManager::Instance();
        return {gm ? gm->crashCount : 0, game::GameStateManager::gameState};
    }
    bool operator==(const RunEvents&) const = default;
};

void BM_TenMinuteRide(benchmark::State& state) {
    double stepsMeasured = 0.0, allocationsMeasured = 0.0, simulatedSeconds = 0.0;
    double closeCalls = 0.0, closeCallAllocations = 0.0, steadySteps = 0.0, steadyAllocations = 0.0;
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
        while ((sim.SceneTime() < kWarmUpSeconds || CloseCalls() == 0) && sim.StepFrame()) {}
        const float fixedStart = engine::Time::fixedTime();
        const long long allocStart = benchsupport::Allocations();
        for (;;) {
            // Frames with a close call, and steady frames (nothing but riding), counted apart.
            const int callsBefore = CloseCalls();
            const RunEvents eventsBefore = RunEvents::Now();
            const float fixedBefore = engine::Time::fixedTime();
            const long long before = benchsupport::Allocations();
            if (!sim.StepFrame()) break;
            const double made = static_cast<double>(benchsupport::Allocations() - before);
            if (const int calls = CloseCalls() - callsBefore; calls > 0) {
                closeCalls += calls;
                closeCallAllocations += made;
            } else if (RunEvents::Now() == eventsBefore && eventsBefore.state == game::GameState::Running) {
                steadySteps += (engine::Time::fixedTime() - fixedBefore) / engine::Time::fixedDeltaTime();
                steadyAllocations += made;
            }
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
    state.counters["allocs_per_steady_step"] = steadySteps > 0 ? steadyAllocations / steadySteps : 0.0;
    state.counters["allocs_per_close_call"] = closeCalls > 0 ? closeCallAllocations / closeCalls : 0.0;
    state.counters["close_calls"] = benchmark::Counter(closeCalls, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TenMinuteRide)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
