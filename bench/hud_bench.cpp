// The ride HUD's per-step update (texts, indicators) and its heap allocations:
// a steady reading should cost none; a changing one only the texts it rewrites.
#include <benchmark/benchmark.h>

#include "common/GameStateManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/testing/World.h"
#include "motor/MotorMover.h"
#include "persistence/Globals.h"
#include "persistence/UserDataSave.h"
#include "ride/GameManager.h"
#include "scenes/RideSceneBuilder.h"
#include "screens/GamePlayManager.h"
#include "support/CountingAllocator.h"

namespace {

// Sets up one career ride and holds it at a mid-ride reading. The gm and hud pointers belong to
// the scene loaded into world, so use them only while this Ride is alive.
struct Ride {
    engine::testing::World world;
    game::GameManager* gm = nullptr;
    game::GamePlayManager* hud = nullptr;

    Ride() {
        // The memory store comes first, so the user data and settings steps below work on it and
        // not on preferences kept on disk.
        engine::PlayerPrefs::UseMemoryStore();
        game::UserDataSave::UnloadAllUserData();
        game::Globals::isInitialized = false;
        game::Globals::InitializeSettings();
        game::GameStateManager::gameMode = game::GameMode::Career;
        game::RideSceneBuilder::RegisterScenes();
        world.engine.scenes().LoadNow("map1Day");
        gm = game::GameManager::Instance();
        hud = dynamic_cast<game::GamePlayManager*>(gm->gamePlayManager);
        world.StepSeconds(3.2f); // past the opening countdown: the whole HUD is up
        // 150 * 0.4 gives a curSpeed of 60, set after the countdown steps so that they cannot
        // alter it.
        gm->motorMover->curSpeed = 150.f * 0.4f;
        gm->combo = 3;
    }
};

void Run(benchmark::State& state, bool changing) {
    Ride ride;
    auto* gm = ride.gm;
    auto* motor = gm->motorMover;
    for (int i = 0; i < 20; ++i) ride.hud->UpdateHud(); // warm caches and layouts
    const uint64_t before = benchsupport::allocationCount.load();
    int64_t steps = 0;
    for (auto _ : state) {
        if (changing) {
            // The world is not stepped in this loop, so these edits stand in for riding. Distance
            // grows by 1.2, which is 60 * 0.02, and curSpeed swings 60, 60.5, 60 as steps goes
            // even, odd, so it never drifts.
            gm->score += 37.f;
            gm->distanceInMeters += 1.2f;
            gm->timeLeft -= 0.02f;
            gm->comboTimer -= 0.02f;
            gm->curHighSpeedTimer += 0.02f;
            motor->curSpeed += (steps % 2 ? -0.5f : 0.5f);
        }
        ride.hud->UpdateHud();
        ++steps;
    }
    // Already a per-step average, so it is stored as a plain number; the max keeps the divisor at
    // 1 or more.
    state.counters["allocs_per_step"] =
        static_cast<double>(benchsupport::allocationCount.load() - before) / static_cast<double>(std::max<int64_t>(1, steps));
}

void BM_HudUpdateSteady(benchmark::State& state) { Run(state, false); }
void BM_HudUpdateChanging(benchmark::State& state) { Run(state, true); }

} // namespace

BENCHMARK(BM_HudUpdateSteady);
BENCHMARK(BM_HudUpdateChanging);
BENCHMARK_MAIN();
