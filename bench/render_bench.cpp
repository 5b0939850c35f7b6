// Frame cost at 1280x720 of the demo scene, of a ride in traffic (the
// autopilot riding an endless ride) and of the garage's home screen (the
// showroom with its interface over it): engine step plus drawing, finished on
// the GPU (Mesa's software renderer offscreen when there is no display). The
// ride's HUD is measured on its own by ui_layout_bench and hud_bench; the
// garage frame includes its interface, as the player sees it.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdlib>

#include "app/UiFrame.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiSystem.h"
#include "platform/gl/Renderer.h"
#include "platform/sdl/SdlWindow.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "ride/GameManager.h"
#include "common/GameStateManager.h"
#include "persistence/UserDataSave.h"
#include "sim/RideAutopilot.h"
#include "scenes/DemoScene.h"
#include "scenes/GameScenes.h"
#include "scenes/RideSceneBuilder.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

enum class Scene { Demo, Ride, Garage };

struct Rig {
    platform::sdl::SdlWindow window;
    std::unique_ptr<platform::gl::Renderer> renderer;
    std::unique_ptr<engine::Engine> engine;
    bool ok = false;

    game::RideAutopilot pilot;
    Scene scene;
    bool ride = false;
    int64_t frame = 0;
    engine::ui::UiSystem ui;
    engine::ui::DrawList drawList;

    explicit Rig(Scene which) : scene(which), ride(which == Scene::Ride) {
        if (!window.Open("Close Call bench", kWidth, kHeight, false)) return;
        renderer = std::make_unique<platform::gl::Renderer>();
        if (!renderer->Init()) return;
        engine = std::make_unique<engine::Engine>();
        engine::Screen::SetSize(window.pixelWidth(), window.pixelHeight());
        engine::PlayerPrefs::UseMemoryStore();
        game::UserDataSave::UnloadAllUserData();
        switch (scene) {
        case Scene::Ride:
            game::GameStateManager::gameMode = game::GameMode::Endless;
            game::RideSceneBuilder::RegisterScenes();
            engine->scenes().LoadNow("map1Day");
            break;
        case Scene::Demo:
            game::RegisterDemoScene();
            engine->scenes().LoadNow("Demo");
            break;
        case Scene::Garage:
            game::GameScenes::RegisterAll();
            engine->scenes().LoadNow("MainGarage");
            break;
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
        if (scene == Scene::Garage) {
            platform::gl::UiAtlases atlases;
            app::BuildUiFrame(ui, drawList, atlases, window.pixelWidth(), window.pixelHeight());
            renderer->Render(window.pixelWidth(), window.pixelHeight(), &drawList, &atlases);
        } else {
            renderer->Render(window.pixelWidth(), window.pixelHeight());
        }
        glFinish();
        window.Swap();
    }
};

void RunFrames(benchmark::State& state, Scene scene) {
    Rig rig(scene);
    if (!rig.ok) {
        state.SkipWithError("no GL context");
        return;
    }
    // Uploads and shader warm-up out of the measurement; a ride gets under way
    // with traffic first, the garage's home screen finishes showing.
    for (int i = 0; i < (scene == Scene::Ride ? 900 : scene == Scene::Garage ? 120 : 30); ++i) rig.Frame();
    for (auto _ : state) rig.Frame();
    const auto& s = rig.renderer->stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["ui_quads"] = s.uiQuads;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
void BM_DemoFrame(benchmark::State& state) { RunFrames(state, Scene::Demo); }
void BM_RideFrame(benchmark::State& state) { RunFrames(state, Scene::Ride); }
void BM_GarageFrame(benchmark::State& state) { RunFrames(state, Scene::Garage); }
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RideFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
