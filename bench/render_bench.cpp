// Frame cost of the demo scene, of a ride in traffic (the autopilot riding an
// endless ride) and of the garage's home screen (the showroom), as the app
// draws them: engine step, the interface (the ride's HUD, the garage's screens)
// and drawing, finished on the GPU (Mesa's software renderer offscreen when
// there is no display). The ride is measured at each quality level at
// 1280x720 and at the default level (Medium) at 1920x1080, with the heap
// allocations a frame makes, all told and in the drawing alone (the interface's
// layout, the renderer, the swap): the drawing's should be none; what is left is
// the game's own, such as a floating text made for a close call while its pool grows.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdint>
#include <cstdlib>

#include "app/UiFrame.h"
#include "common/GameStateManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/QualitySettings.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiSystem.h"
#include "menus/QualityLevels.h"
#include "persistence/UserDataSave.h"
#include "platform/gl/Renderer.h"
#include "platform/sdl/SdlWindow.h"
#include "ride/GameManager.h"
#include "scenes/DemoScene.h"
#include "scenes/GameScenes.h"
#include "scenes/RideSceneBuilder.h"
#include "sim/RideAutopilot.h"

#include "support/CountingAllocator.h"

namespace {

constexpr int kDefaultLevel = 1; // Medium

enum class Scene { Demo, Ride, Garage };

struct Rig {
    platform::sdl::SdlWindow window;
    std::unique_ptr<platform::gl::Renderer> renderer;
    std::unique_ptr<engine::Engine> engine;
    engine::ui::UiSystem ui;
    engine::ui::DrawList drawList;
    bool ok = false;

    game::RideAutopilot pilot;
    Scene scene;
    int64_t frame = 0;
    uint64_t drawAllocations = 0; // made while laying out the interface and drawing

    Rig(Scene which, int width, int height, int level) : scene(which) {
        if (!window.Open("Close Call bench", width, height, false)) return;
        renderer = std::make_unique<platform::gl::Renderer>();
        if (!renderer->Init()) return;
        game::QualityLevels::DescribeFromPresets();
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
        // After the scene, whose settings choose the game's own level.
        engine::QualitySettings::SetQualityLevel(level);
        ok = true;
    }
    ~Rig() {
        engine.reset();
        renderer.reset();
        engine::QualitySettings::SetQualityLevel(kDefaultLevel);
    }
    void Frame() {
        if (scene == Scene::Ride)
            if (game::GameManager* gm = game::GameManager::Instance()) pilot.Drive(*gm, frame);
        ++frame;
        engine->Step(1.f / 60.f);
        const uint64_t before = benchsupport::Allocations();
        platform::gl::UiAtlases atlases;
        app::BuildUiFrame(ui, drawList, atlases, window.pixelWidth(), window.pixelHeight());
        renderer->Render(window.pixelWidth(), window.pixelHeight(), &drawList, &atlases);
        glFinish();
        window.Swap();
        drawAllocations += benchsupport::Allocations() - before;
    }
};

void RunFrames(benchmark::State& state, Scene scene, int width, int height, int level) {
    Rig rig(scene, width, height, level);
    if (!rig.ok) {
        state.SkipWithError("no GL context");
        return;
    }
    // Uploads and shader warm-up out of the measurement; a ride gets under way
    // with traffic first, the garage's home screen finishes showing.
    for (int i = 0; i < (scene == Scene::Ride ? 900 : scene == Scene::Garage ? 120 : 30); ++i) rig.Frame();
    const uint64_t allocationsBefore = benchsupport::Allocations();
    rig.drawAllocations = 0;
    for (auto _ : state) rig.Frame();
    const auto allocations = static_cast<double>(benchsupport::Allocations() - allocationsBefore);
    const auto frames = static_cast<double>(state.iterations());
    const auto& s = rig.renderer->stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["ui_quads"] = s.uiQuads;
    state.counters["scene_height"] = s.sceneHeight;
    state.counters["allocs_per_frame"] = allocations / frames;
    state.counters["draw_allocs_per_frame"] = static_cast<double>(rig.drawAllocations) / frames;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
void BM_DemoFrame(benchmark::State& state) { RunFrames(state, Scene::Demo, 1280, 720, kDefaultLevel); }
// Argument: the quality level (0 Low, 1 Medium, 2 High, 3 Ultra).
void BM_RideFrame(benchmark::State& state) { RunFrames(state, Scene::Ride, 1280, 720, static_cast<int>(state.range(0))); }
void BM_RideFrame1080p(benchmark::State& state) { RunFrames(state, Scene::Ride, 1920, 1080, kDefaultLevel); }
void BM_GarageFrame(benchmark::State& state) { RunFrames(state, Scene::Garage, 1280, 720, kDefaultLevel); }
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RideFrame)->ArgName("quality")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RideFrame1080p)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
