#include "app/AppShell.h"

#include <chrono>
#include <thread>

#include "app/Screenshot.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiSystem.h"
#include "platform/al/AudioBackend.h"
#include "platform/gl/Renderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/DemoScene.h"
#include "engine/GameObject.h"
#include "ride/GameManager.h"
#include "screens/GamePause.h"
#include "sim/RideAutopilot.h"
#include "scenes/RideSceneBuilder.h"
#include "app/UiFrame.h"

namespace app {

using engine::Debug::Format;

namespace {
constexpr int kPlatformFrameRate = 60;  // what "-1, leave it to the platform" means here
constexpr uint64_t kHeartbeatSeconds = 60;
constexpr int kRestartAfterFrames = 300;   // five seconds to see how the run ended
}

AppShell::AppShell(AppOptions options) : options_(std::move(options)) {}

AppShell::~AppShell() { Shutdown(); }

int AppShell::Run() {
    if (int failed = Start(); failed != 0) {
        Shutdown();
        return failed;
    }
    lastTicks_ = SDL_GetPerformanceCounter();
    const uint64_t startTicks = lastTicks_;
    uint64_t nextBeat = startTicks + kHeartbeatSeconds * SDL_GetPerformanceFrequency();
    for (frame_ = 0;; ++frame_) {
        uint64_t frameStart = SDL_GetPerformanceCounter();
        std::vector<std::string> screenshots;
        if (script_) screenshots = script_->Push(frame_, window_ ? window_->id() : 0);
        PollEvents();
        float dt = FrameDelta();
        if (!quitting_) {
            if (input_) input_->BeginFrame(dt);
            // The autopilot presses keys before the frame, as a player's events arrive.
            if (autopilot_)
                if (game::GameManager* gm = game::GameManager::Instance()) {
                    autopilot_->Drive(*gm, frame_);
                    RestartFinishedRide(*gm);
                }
            engine_->Step(dt);
            // AUDIO: the sound backend mirrors the engine's sources once per frame.
            if (audio_) audio_->Update();
        }
        bool last = quitting_ || engine::Application::quitRequested() ||
                    (options_.frames > 0 && frame_ + 1 >= options_.frames);
        Draw(screenshots, last);
        if (last) break;
        // Long runs (a soak, a night of demo) say once a minute that they go on.
        if (const uint64_t now = SDL_GetPerformanceCounter(); now >= nextBeat) {
            nextBeat = now + kHeartbeatSeconds * SDL_GetPerformanceFrequency();
            engine::Debug::Log(Format("closecall: ", frame_ + 1, " frames after ",
                                      (now - startTicks) / SDL_GetPerformanceFrequency(), " s"));
        }
        Pace(frameStart);
    }
    if (!windowClosed_) engine::Application::NotifyQuit();
    engine::Debug::Log(Format("closecall: ", frame_ + 1, " frames, ", engine::Time::frameCount(), " engine frames"));
    if (options_.afterLastFrame) options_.afterLastFrame();
    Shutdown();
    // A requested picture that is missing is a failed run, however well it went.
    return outputFailed_ ? 2 : 0;
}

int AppShell::Start() {
    if (!options_.dataDir.empty()) engine::DataFolder::SetOverride(options_.dataDir);
    // Pushed events and the quit signal need SDL's event queue even with no window.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        engine::Debug::LogError(Format("SDL cannot start: ", SDL_GetError()));
        return 1;
    }
    // What the command line names is checked before a window opens: the command
    // line read the script once already, but it is read again here.
    if (!options_.script.empty()) {
        std::string error;
        script_ = EventScript::Load(options_.script, error);
        if (!script_) {
            engine::Debug::LogError(Format("--script: ", error));
            return 2;
        }
    }
    engine::EngineConfig config;
    if (options_.seed) config.seed = *options_.seed;
    engine_ = std::make_unique<engine::Engine>(config);
    RegisterScenes();
    if (!options_.scene.empty() && !engine_->scenes().Has(options_.scene)) {
        engine::Debug::LogError(Format("--scene: there is no scene '", options_.scene, "'"));
        return 2;
    }
    if (!options_.headless) {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
        window_ = std::make_unique<platform::sdl::SdlWindow>();
        if (!window_->Open("Close Call", options_.width, options_.height, options_.fullscreen)) return 1;
        engine::Debug::Log(Format("closecall: ", window_->glDescription()));
        renderer_ = std::make_unique<platform::gl::Renderer>();
        if (!renderer_->Init()) return 1;
        ui_ = std::make_unique<engine::ui::DrawList>();
        uiSystem_ = std::make_unique<engine::ui::UiSystem>();
    }
    // Fixed-step runs with no one watching go as fast as they can.
    pace_ = !(options_.fixedDt && (options_.headless || (window_ && window_->offscreen())));

    if (window_) {
        input_ = std::make_unique<platform::sdl::SdlInput>();
        input_->Open();
        input_->SetSurface(window_->windowWidth(), window_->windowHeight(), window_->pixelWidth(), window_->pixelHeight());
        engine::Screen::SetSize(window_->pixelWidth(), window_->pixelHeight());
    }
    // AUDIO: created once the engine exists; headless runs get the silent backend.
    audio_ = platform::AudioBackend::Create(options_.headless);
    std::string scene = options_.beforeFirstScene ? options_.beforeFirstScene() : std::string();
    if (scene.empty()) scene = StartSceneName();
    engine::Debug::Log(Format("closecall: starting in scene '", scene, "'"));
    engine_->scenes().LoadNow(scene);
    if (options_.autopilot) autopilot_ = std::make_unique<game::RideAutopilot>();
    return 0;
}

// The app's autopilot rides on: once a run has been over (the continue offer or
// the finish) for a few seconds, it restarts the ride as the pause panel's
// RESTART does, so that a watched or soaked ride chains ride after ride.
void AppShell::RestartFinishedRide(game::GameManager& gm) {
    if (!gm.isRunOver && !gm.isShowContinuePopup) {
        overSinceFrame_ = -1;
        return;
    }
    if (overSinceFrame_ < 0) overSinceFrame_ = frame_;
    if (frame_ - overSinceFrame_ != kRestartAfterFrames) return;
    for (game::GamePause* pause : engine::FindObjectsOfType<game::GamePause>(true)) {
        pause->CallBack_Reset();
        return;
    }
}

void AppShell::RegisterScenes() {
    game::RegisterDemoScene();
    game::RideSceneBuilder::RegisterScenes();
    // The start-up and garage scenes register here as their builders land.
}

std::string AppShell::StartSceneName() const {
    if (options_.demo) return kDemoScene;
    if (!options_.scene.empty()) return options_.scene;
    if (engine_->scenes().Has(kStartupScene)) return kStartupScene;
    engine::Debug::LogWarning(Format("no scene '", kStartupScene, "' yet: starting in the demo scene"));
    return kDemoScene;
}

void AppShell::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (input_ && input_->Handle(e)) {
            if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat && window_)
                window_->ToggleFullscreen();
            continue;
        }
        if (e.type == SDL_QUIT) {
            // Closing the window is going to the background and then quitting, as on a phone.
            if (!quitting_) engine::Application::NotifyWindowClosed();
            quitting_ = windowClosed_ = true;
        } else if (e.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(e.window);
        }
    }
}

void AppShell::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        engine::Application::NotifyPause(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        engine::Application::NotifyPause(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (window_) {
            input_->SetSurface(window_->windowWidth(), window_->windowHeight(), window_->pixelWidth(), window_->pixelHeight());
            engine::Screen::SetSize(window_->pixelWidth(), window_->pixelHeight());
        }
        break;
    case SDL_WINDOWEVENT_CLOSE:
        if (!quitting_) engine::Application::NotifyWindowClosed();
        quitting_ = windowClosed_ = true;
        break;
    default:
        break;
    }
}

void AppShell::Draw(const std::vector<std::string>& screenshots, bool last) {
    if (!window_ || !renderer_) return;
    int w = window_->pixelWidth(), h = window_->pixelHeight();
    platform::gl::UiAtlases atlases;
    BuildUiFrame(*uiSystem_, *ui_, atlases, w, h);
    renderer_->Render(w, h, ui_.get(), &atlases);
    std::vector<std::string> shots = screenshots;
    if (last && !options_.screenshot.empty()) shots.push_back(options_.screenshot);
    if (!shots.empty()) {
        auto pixels = renderer_->ReadPixels(w, h);
        for (const auto& path : shots)
            if (!WritePng(path, w, h, pixels)) outputFailed_ = true;
    }
    window_->Swap();
}

float AppShell::FrameDelta() {
    uint64_t now = SDL_GetPerformanceCounter();
    float measured = static_cast<float>(now - lastTicks_) / static_cast<float>(SDL_GetPerformanceFrequency());
    lastTicks_ = now;
    if (options_.fixedDt) return *options_.fixedDt;
    return frame_ == 0 ? 1.f / kPlatformFrameRate : measured;
}

void AppShell::Pace(uint64_t frameStartTicks) {
    if (!pace_) return;
    int fps = engine::Application::targetFrameRate();
    if (fps <= 0) fps = kPlatformFrameRate;
    double frameSeconds = 1.0 / fps;
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStartTicks) / freq;
        double left = frameSeconds - spent;
        if (left <= 0.0) break;
        // Sleep most of the wait, spin the last half millisecond for an even pace.
        if (left > 0.002) std::this_thread::sleep_for(std::chrono::duration<double>(left - 0.0015));
    }
}

void AppShell::Shutdown() {
    // Scene objects go first: their OnDestroy may still talk to sound or drawing.
    engine_.reset();
    audio_.reset();
    uiSystem_.reset();
    renderer_.reset();
    input_.reset();
    window_.reset();
    if (SDL_WasInit(0)) SDL_Quit();
}

} // namespace app
