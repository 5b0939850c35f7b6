// Frame cost at 1280x720 of the demo scene and of a ride in traffic (the
// autopilot riding an endless ride): engine step plus drawing, finished on the
// GPU (Mesa's software renderer offscreen when there is no display). The HUD's
// own cost is measured by ui_layout_bench and hud_bench.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/gl/Renderer.h"
#include "platform/sdl/SdlWindow.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "ride/GameManager.h"
#include "common/GameStateManager.h"
#include "sim/RideAutopilot.h"
#include "scenes/DemoScene.h"
#include "scenes/RideSceneBuilder.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Rig {
    platform::sdl::SdlWindow window;
    std::unique_ptr<platform::gl::Renderer> renderer;
    std::unique_ptr<engine::Engine> engine;
    bool ok = false;

    game::RideAutopilot pilot;
    bool ride = false;
    int64_t frame = 0;

    explicit Rig(bool rideScene) : ride(rideScene) {
        if (!window.Open("Close Call bench", kWidth, kHeight, false)) return;
        renderer = std::make_unique<platform::gl::Renderer>();
        if (!renderer->Init()) return;
        engine = std::make_unique<engine::Engine>();
        engine::PlayerPrefs::UseMemoryStore();
        if (ride) {
            game::GameStateManager::gameMode = game::GameMode::Endless;
            game::RideSceneBuilder::RegisterScenes();
            engine->scenes().LoadNow("map1Day");
        } else {
            game::RegisterDemoScene();
            engine->scenes().LoadNow("Demo");
        }
        ok = true;
    }
    ~Rig() {
        engine.reset();
        renderer.reset();
    }
    void Frame() {
        if (ride)
            if (game::GameManager* gm = game::GameManager::Instance()) pilot.Drive(*gm, frame);
        ++frame;
        engine->Step(1.f / 60.f);
        renderer->Render(window.pixelWidth(), window.pixelHeight());
        glFinish();
        window.Swap();
    }
};

void RunFrames(benchmark::State& state, bool ride) {
    Rig rig(ride);
    if (!rig.ok) {
        state.SkipWithError("no GL context");
        return;
    }
    // Uploads and shader warm-up out of the measurement; a ride gets under way with traffic first.
    for (int i = 0; i < (ride ? 900 : 30); ++i) rig.Frame();
    for (auto _ : state) rig.Frame();
    const auto& s = rig.renderer->stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
void BM_DemoFrame(benchmark::State& state) { RunFrames(state, false); }
void BM_RideFrame(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RideFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
