// Start-up cost of the synthesised sounds and per-frame cost of the audio mirror.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "engine/testing/World.h"
#include "platform/al/OpenALBackend.h"
#include "presentation/GameClips.h"

// A bank with the game's recipes and no clip made yet.
static engine::ClipBank GameBank() {
    engine::ClipBank bank;
    game::GameClips::RegisterAll(bank);
    return bank;
}

// Every clip the game knows, made from nothing: what a cold start pays.
static void BM_SynthesiseEveryClip(benchmark::State& state) {
    engine::ClipBank bank = GameBank();
    for (auto _ : state) {
        bank.Clear();
        for (const std::string& name : bank.Names()) benchmark::DoNotOptimize(bank.Get(name));
    }
    state.SetLabel(std::to_string(bank.Names().size()) + " clips");
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond);

static void BM_SynthesiseOne(benchmark::State& state, const char* name) {
    engine::ClipBank bank = GameBank();
    for (auto _ : state) {
        bank.Clear();
        benchmark::DoNotOptimize(bank.Get(name));
    }
}
BENCHMARK_CAPTURE(BM_SynthesiseOne, MenuMusic, "MenuMusic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseOne, EngineLoop, "EngineLoop")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseOne, CarCrash1, "CarCrash1")->Unit(benchmark::kMillisecond);

// A ride's worth of sources (the audio manager's ~40 plus traffic), each frame:
// the engine step advancing their clocks and the backend mirroring them.
static void BM_FrameWithSources(benchmark::State& state, bool withDevice) {
    engine::testing::World world;
    auto backend = withDevice ? platform::OpenALBackend::OpenLoopback(22050) : nullptr;
    if (withDevice && !backend) {
        state.SkipWithError("no loopback device");
        return;
    }
    auto clip = GameBank().Get("EngineLoop");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& source = world.Spawn("Source").AddComponent<engine::AudioSource>();
        source.clip = clip;
        source.loop = true;
        source.spatialBlend = i % 2 ? 1.f : 0.f;
        source.transform().SetPosition({static_cast<float>(i), 0.f, 5.f});
        source.Play();
    }
    for (auto _ : state) {
        world.Step();
        if (backend) backend->Update();
    }
}
BENCHMARK_CAPTURE(BM_FrameWithSources, Headless, false)->Arg(64);
BENCHMARK_CAPTURE(BM_FrameWithSources, OpenALLoopback, true)->Arg(64);

BENCHMARK_MAIN();
