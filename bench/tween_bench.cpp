// Cost of the tween step: per-frame time for many running tweens and
// sequences, and heap allocations per frame (expected: none in steady state).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/testing/World.h"
#include "engine/tween/Tweening.h"

#include "support/CountingAllocator.h"

namespace {

using namespace engine::tween;

// Steps only the tween runner, so the engine's own frame work is not counted.
void RunTicks(benchmark::State& state, engine::testing::World& world) {
    world.Step(); // every tween started
    long long before = benchsupport::Allocations();
    for (auto _ : state) TickAll();
    long long allocations = benchsupport::Allocations() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = static_cast<double>(ActiveTweenCount());
}

void BM_TickTweens(benchmark::State& state) {
    engine::testing::World world;
    std::vector<float> values(static_cast<size_t>(state.range(0)), 0.f);
    for (float& v : values)
        To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    RunTicks(state, world);
}
BENCHMARK(BM_TickTweens)->Arg(100)->Arg(1000)->Arg(10000);

void BM_TickSequences(benchmark::State& state) {
    engine::testing::World world;
    std::vector<engine::Vector3> values(static_cast<size_t>(state.range(0)), engine::Vector3(0.f));
    for (auto& v : values) {
        auto get = [&v] { return v; };
        auto set = [&v](const engine::Vector3& x) { v = x; };
        Sequence s = NewSequence();
        s.Append(To(get, set, engine::Vector3(1.f), 0.2f).SetEase(Ease::OutBack))
            .AppendInterval(0.1f)
            .Append(To(get, set, engine::Vector3(0.f), 0.2f))
            .AppendCallback([] {})
            .SetLoops(-1, LoopType::Restart);
    }
    RunTicks(state, world);
}
BENCHMARK(BM_TickSequences)->Arg(100)->Arg(1000);

// A whole short life: create, play to the end, auto-kill. Allocations happen at creation only.
void BM_TweenLifetime(benchmark::State& state) {
    engine::testing::World world;
    float v = 0.f;
    long long before = benchsupport::Allocations();
    for (auto _ : state) {
        To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.05f);
        for (int i = 0; i < 4; ++i) world.Step();
    }
    state.counters["allocs_per_tween"] =
        benchmark::Counter(static_cast<double>(benchsupport::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TweenLifetime);

} // namespace

BENCHMARK_MAIN();
