// Frame cost of the demo scene at 1280x720: engine step plus drawing, finished
// on the GPU (Mesa's software renderer offscreen when there is no display).
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/gl/Renderer.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/DemoScene.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct DemoRig {
    platform::sdl::SdlWindow window;
    std::unique_ptr<platform::gl::Renderer> renderer;
    std::unique_ptr<engine::Engine> engine;
    bool ok = false;

    DemoRig() {
        if (!window.Open("Close Call bench", kWidth, kHeight, false)) return;
        renderer = std::make_unique<platform::gl::Renderer>();
        if (!renderer->Init()) return;
        engine = std::make_unique<engine::Engine>();
        game::RegisterDemoScene();
        engine->scenes().LoadNow("Demo");
        ok = true;
    }
    ~DemoRig() {
        engine.reset();
        renderer.reset();
    }
    void Frame() {
        engine->Step(1.f / 60.f);
        renderer->Render(window.pixelWidth(), window.pixelHeight());
        glFinish();
        window.Swap();
    }
};

void BM_DemoFrame(benchmark::State& state) {
    DemoRig rig;
    if (!rig.ok) {
        state.SkipWithError("no GL context");
        return;
    }
    for (int i = 0; i < 30; ++i) rig.Frame();  // uploads and shader warm-up out of the measurement
    for (auto _ : state) rig.Frame();
    const auto& s = rig.renderer->stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
