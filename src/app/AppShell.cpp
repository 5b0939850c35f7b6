#include "app/AppShell.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "ads/local/LocalAdverts.h"
#include "app/DesktopServices.h"
#include "app/Screenshot.h"
#include "app/UiFrame.h"
#include "app/UiProbe.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipBank.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiSystem.h"
#include "menus/QualityLevels.h"
#include "persistence/TimeWrapper.h"
#include "platform/al/AudioBackend.h"
#include "platform/gl/Renderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"
#include "ride/GameManager.h"
#include "scenes/AdvertScreensBuilder.h"
#include "scenes/AudioManagerTemplate.h"
#include "scenes/DemoScene.h"
#include "scenes/GameScenes.h"
#include "screens/GamePause.h"
#include "sim/RideAutopilot.h"

namespace app {

using engine::Debug::Format;

namespace {
constexpr int kPlatformFrameRate = 60; // what "-1, leave it to the platform" means here
constexpr uint64_t kHeartbeatSeconds = 60;
constexpr int kRestartAfterFrames = 300; // five seconds to see how the run ended

double MillisecondsSince(uint64_t ticks) {
    return static_cast<double>(SDL_GetPerformanceCounter() - ticks) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}
} // namespace

AppShell::AppShell(AppOptions options) : options_(std::move(options)) {}

AppShell::~AppShell() { Shutdown(); }

int AppShell::Run() {
    if (!options_.stats.empty()) {
        std::string error;
        stats_ = FrameStatsFile::Open(options_.stats, error);
        if (!stats_) {
            engine::Debug::LogError(Format("closecall: --stats: ", error));
            return kStatsUnwritable;
        }
    }
    if (const int failed = Start(); failed != 0) {
        Shutdown();
        return failed;
    }
    lastTicks_ = SDL_GetPerformanceCounter();
    const uint64_t startTicks = lastTicks_;
    uint64_t nextBeat = startTicks + kHeartbeatSeconds * SDL_GetPerformanceFrequency();
    for (frame_ = 0;; ++frame_) {
        uint64_t frameStart = SDL_GetPerformanceCounter();
        std::vector<std::string> screenshots;
        if (script_) screenshots = script_->Push(frame_, window_ ? window_->id() : 0, probe_.get());
        // Presses made while a full-screen advert covers the window are the advert's, not the game's.
        if (input_) input_->SetCovered(adverts_ && adverts_->CoversTheGame());
        PollEvents();
        float dt = FrameDelta();
        FrameTimes times;
        if (!quitting_) {
            if (input_) input_->BeginFrame(dt);
            // The autopilot presses keys before the frame, as a player's events arrive.
            if (autopilot_)
                if (game::GameManager* gm = game::GameManager::Instance()) {
                    autopilot_->Drive(*gm, frame_);
                    RestartFinishedRide(*gm);
                }
            // A full-screen advert covers the game, which stands still behind it.
            if (adverts_) adverts_->BeginFrame(dt);
            engine_->Step(adverts_ ? adverts_->GameDelta(dt) : dt);
            // AUDIO: the sound backend mirrors the engine's sources once per frame.
            if (audio_) audio_->Update();
            services_->Update(engine::Application::isPaused());
        }
        times.updateMs = MillisecondsSince(frameStart);
        bool last = quitting_ || engine::Application::quitRequested() || (options_.frames > 0 && frame_ + 1 >= options_.frames);
        Draw(screenshots, last, times);
        RecordFrame(times);
        if (last) break;
        // Long runs (a soak, a night of demo) say once a minute that they go on.
        if (const uint64_t now = SDL_GetPerformanceCounter(); now >= nextBeat) {
            nextBeat = now + kHeartbeatSeconds * SDL_GetPerformanceFrequency();
            engine::Debug::Log(
                Format("closecall: ", frame_ + 1, " frames after ", (now - startTicks) / SDL_GetPerformanceFrequency(), " s"));
        }
        Pace(frameStart);
    }
    if (!windowClosed_) engine::Application::NotifyQuit();
    engine::Debug::Log(Format("closecall: ", frame_ + 1, " frames, ", engine::Time::frameCount(), " engine frames"));
    if (stats_) {
        const FrameTimeSummary s = stats_->Finish();
        engine::Debug::Log(Format("closecall: frame times mean ", s.meanMs, " ms, p99 ", s.p99Ms, " ms, max ", s.maxMs, " ms; ",
                                  s.over16_7Ms, " frames over 16.7 ms (stats in ", options_.stats, ")"));
    }
    if (options_.afterLastFrame) options_.afterLastFrame();
    Shutdown();
    if (script_ && script_->failures() > 0) {
        std::fprintf(stderr, "closecall: %d script checks failed\n", script_->failures());
        return kScriptFailed;
    }
    // A requested picture that is missing is a failed run, however well it went.
    return outputFailed_ ? kOutputUnwritten : 0;
}

int AppShell::Start() {
    // A script that does not parse stops the run before anything happens (the command
    // line read it once already; it is read again here).
    if (!options_.script.empty()) {
        std::string error;
        script_ = EventScript::Load(options_.script, error);
        if (!script_) {
            engine::Debug::LogError(Format("--script: ", error));
            return kBadScript;
        }
    }
    if (!options_.dataDir.empty()) engine::DataFolder::SetOverride(options_.dataDir);
    if (options_.date) game::TimeWrapper::SetCurrentDate(options_.date);
    // Pushed events and the quit signal need SDL's event queue even with no window.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        engine::Debug::LogError(Format("SDL cannot start: ", SDL_GetError()));
        return 1;
    }
    if (!options_.headless) {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
        window_ = std::make_unique<platform::sdl::SdlWindow>();
        if (!window_->Open("Close Call", options_.width, options_.height, options_.fullscreen)) return 1;
        engine::Debug::Log(Format("closecall: ", window_->glDescription()));
        renderer_ = std::make_unique<platform::gl::Renderer>();
        if (!renderer_->Init()) return 1;
        game::QualityLevels::DescribeFromPresets();
        ui_ = std::make_unique<engine::ui::DrawList>();
        uiSystem_ = std::make_unique<engine::ui::UiSystem>();
    }
    // Fixed-step runs with no one watching go as fast as they can.
    pace_ = !options_.unpaced && !(options_.fixedDt && (options_.headless || (window_ && window_->offscreen())));

    engine::EngineConfig config;
    if (options_.seed) config.seed = *options_.seed;
    engine_ = std::make_unique<engine::Engine>(config);
    if (window_) {
        input_ = std::make_unique<platform::sdl::SdlInput>();
        input_->Open();
        input_->SetSurface(window_->windowWidth(), window_->windowHeight(), window_->pixelWidth(), window_->pixelHeight());
        engine::Screen::SetSize(window_->pixelWidth(), window_->pixelHeight());
    }
    // The script's checks look at the engine; its presses also need the window to click in.
    if (script_) {
        probe_ = std::make_unique<UiProbe>();
        if (window_)
            probe_->SetSurface(window_->windowWidth(), window_->windowHeight(), window_->pixelWidth(), window_->pixelHeight());
    }
    // AUDIO: created once the engine exists; headless runs get the silent backend.
    audio_ = platform::AudioBackend::Create(options_.headless);
    // A headless run builds nothing to be seen or heard; a window has its sounds made
    // by a worker meanwhile, so no frame waits for them.
    engine::Application::SetBatchMode(options_.headless);
    if (!options_.headless) StartMakingSounds();
    OpenPlayerStore();
    // Crash reports, analytics, remote configuration, attribution and reminders.
    services_ = std::make_unique<DesktopServices>(options_.services);
    services_->Start();
    StartAdverts();
    RegisterScenes();
    if (!options_.scene.empty() && !engine_->scenes().Has(options_.scene)) {
        engine::Debug::LogError(Format("--scene: there is no scene '", options_.scene, "'"));
        return kBadCommandLine;
    }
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

// The local advert service and the game's advert front on it; the window draws the
// adverts, a run with no window plays them by themselves. The demo scene is the
// engine's, not the game's: it has none.
void AppShell::StartAdverts() {
    if (options_.demo) return;
    game::LocalAdverts::Settings settings;
    settings.file = options_.ads;
    settings.seed = options_.seed ? *options_.seed : engine::EngineConfig{}.seed;
    settings.coldStartAdvert = !options_.beforeFirstScene && options_.scene.empty();
    adverts_ = std::make_unique<game::LocalAdverts>(std::move(settings));
    adverts_->Build();
    if (window_) game::AdvertScreensBuilder::Build(*adverts_);
    adverts_->StartAdverts();
}

void AppShell::RegisterScenes() {
    game::RegisterDemoScene();
    game::GameScenes::RegisterAll();
}

// The player's store in the data folder, before any scene reads a record from it.
void AppShell::OpenPlayerStore() {
    const std::filesystem::path file = engine::DataFolder::File(engine::DataFolder::kPrefsFileName);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!engine::PlayerPrefs::Open(file)) {
        engine::Debug::LogWarning("closecall: the preference store cannot be opened; playing on a fresh one in memory.");
        engine::PlayerPrefs::UseMemoryStore();
    }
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
    case SDL_WINDOWEVENT_MINIMIZED: engine::Application::NotifyPause(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: engine::Application::NotifyPause(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (window_) {
            input_->SetSurface(window_->windowWidth(), window_->windowHeight(), window_->pixelWidth(), window_->pixelHeight());
            engine::Screen::SetSize(window_->pixelWidth(), window_->pixelHeight());
            if (probe_)
                probe_->SetSurface(window_->windowWidth(), window_->windowHeight(), window_->pixelWidth(),
                                   window_->pixelHeight());
        }
        break;
    case SDL_WINDOWEVENT_CLOSE:
        if (!quitting_) engine::Application::NotifyWindowClosed();
        quitting_ = windowClosed_ = true;
        break;
    default: break;
    }
}

void AppShell::Draw(const std::vector<std::string>& screenshots, bool last, FrameTimes& times) {
    if (!window_ || !renderer_) return;
    const uint64_t drawStart = SDL_GetPerformanceCounter();
    int w = window_->pixelWidth(), h = window_->pixelHeight();
    platform::gl::UiAtlases atlases;
    BuildUiFrame(*uiSystem_, *ui_, atlases, w, h);
    renderer_->Render(w, h, ui_.get(), &atlases);
    const uint64_t presentStart = SDL_GetPerformanceCounter();
    times.renderMs = MillisecondsSince(drawStart);
    if (!screenshots.empty() || (last && !options_.screenshot.empty())) {
        std::vector<std::string> shots = screenshots;
        if (last && !options_.screenshot.empty()) shots.push_back(options_.screenshot);
        auto pixels = renderer_->ReadPixels(w, h);
        for (const auto& path : shots)
            if (!WritePng(path, w, h, pixels)) outputFailed_ = true;
    }
    window_->Swap();
    times.presentMs = MillisecondsSince(presentStart);
}

void AppShell::RecordFrame(const FrameTimes& times) {
    if (!stats_) return;
    const auto& drawn = renderer_ ? renderer_->stats() : platform::gl::Renderer::FrameStats{};
    stats_->Add(frame_, times, drawn.drawCalls, drawn.triangles);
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

void AppShell::StartMakingSounds() {
    game::AudioManagerTemplate::RegisterAll();
    soundMaker_ = std::thread([clips = engine::ClipBank::Shared().DeferAll()] {
        for (const auto& clip : clips) clip->Prepare();
    });
}

void AppShell::Shutdown() {
    if (soundMaker_.joinable()) soundMaker_.join();
    // Scene objects go first: their OnDestroy may still talk to sound or drawing.
    if (adverts_) adverts_->Stop(); // no advert notice reaches objects on their way out
    engine_.reset();
    adverts_.reset();  // after the advert front, which lets go of the service as it goes
    services_.reset(); // after the scene objects, which may still log events
    audio_.reset();
    uiSystem_.reset();
    renderer_.reset();
    input_.reset();
    window_.reset();
    if (SDL_WasInit(0)) SDL_Quit();
}

} // namespace app
