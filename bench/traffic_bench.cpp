// Cost of one physics step of a ride in traffic: the whole pool of authored
// vehicles on the road ahead of a rider at speed, spawning, following, lane
// changes and recycling all running. Reports the time per step and the heap
// allocations per step after the warm-up (the pool is made once per ride, so a
// steady step should make none).
#include <benchmark/benchmark.h>

#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/World.h"
#include "motor/MotorMover.h"
#include "scenes/TrafficTemplates.h"
#include "support/CountingAllocator.h"
#include "traffic/MainTrafficManager.h"
#include "traffic/TrafficManager.h"
#include "traffic/TrafficMover.h"

namespace {

// A rider held at a steady 180 km/h in the second lane.
class SteadyRider : public engine::Component {
protected:
    void FixedUpdate() override {
        auto p = transform().position();
        p.z += 72.f * engine::Time::fixedDeltaTime();
        transform().SetPosition(p);
    }
};

void BM_TrafficStep(benchmark::State& state) {
    using namespace game;
    engine::testing::World world(3, 0.02f); // one physics step per frame
    GameStateManager::gameMode = GameMode::Endless;
    GameStateManager::gameState = GameState::Running;
    GameStateManager::motorState = MotorState::Going;
    GameStateManager::trafficWarmedUp = false;

    auto& riderObject = world.Spawn("Rider");
    riderObject.SetTag("Motor");
    riderObject.transform().SetPosition({1.48092f, 0.f, 0.f});
    auto& rider = riderObject.AddComponent<MotorMover>();
    rider.SetEnabled(false);
    rider.maxSpeed = rider.curSpeed = 72.f;
    riderObject.AddComponent<SteadyRider>();

    auto& scene = world.Spawn("Traffic");
    auto& main = scene.AddComponent<MainTrafficManager>();
    main.trafficPrefabsHighGfx = RegisterTrafficTemplates();
    main.trafficSegmentTypes = LoadRoadLayouts().segments;
    auto& manager = scene.AddComponent<TrafficManager>();
    manager.SetTrafficSegment("Generic_OneWay");

    // Warm-up, then ride until the target count keeps the whole pool busy.
    world.StepFrames(60);
    manager.minNumberOfTrafficVehicles = manager.maxNumberOfTrafficVehicles = static_cast<int>(manager.trafficVehicles.size());
    manager.targetTrafficVehicleCount = manager.maxNumberOfTrafficVehicles;
    manager.forceRespawn = true;
    world.StepFrames(3000);

    const uint64_t allocationsBefore = benchsupport::Allocations();
    int64_t steps = 0;
    for (auto _ : state) {
        world.Step();
        ++steps;
    }
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(benchsupport::Allocations() - allocationsBefore) / static_cast<double>(steps));
    state.counters["activeVehicles"] = manager.activeTrafficVehicleCount;
    state.counters["pool"] = static_cast<double>(manager.trafficVehicles.size());
    GameStateManager::trafficWarmedUp = false;
}
BENCHMARK(BM_TrafficStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
