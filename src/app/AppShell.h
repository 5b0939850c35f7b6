#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "app/EventScript.h"
#include "app/FrameStats.h"

namespace engine {
class Engine;
namespace ui {
struct DrawList;
class UiSystem;
} // namespace ui
} // namespace engine

namespace game {
class GameManager;
class LocalAdverts;
class RideAutopilot;
} // namespace game

namespace platform {
class AudioBackend;
namespace gl {
class Renderer;
}
namespace sdl {
class SdlInput;
class SdlWindow;
} // namespace sdl
} // namespace platform

namespace app {

class DesktopServices;
class UiProbe;

// The desktop app around the engine: window and GL context (or none when
// headless), the frame loop paced at the application's target frame rate,
// input, sound, drawing and the application notifications a phone would send.
class AppShell {
public:
    explicit AppShell(AppOptions options);
    ~AppShell();

    // The process exit code: 0, 1 when the app cannot start, else one of these.
    int Run();

    static constexpr int kBadScript = 2;       // a --script line does not parse: nothing runs
    static constexpr int kScriptFailed = 3;    // a press found nothing or an expectation did not hold
    static constexpr int kStatsUnwritable = 2; // --stats names a file that cannot be written
    static constexpr int kBadCommandLine = 2;  // the command line names something that is not there
    static constexpr int kOutputUnwritten = 2; // a requested output (a screenshot) could not be written

    // The scene the shell starts in when none is named.
    static constexpr const char* kStartupScene = "Startup";
    static constexpr const char* kDemoScene = "Demo";

private:
    // 0 when the shell is ready; else the exit code (2: the command line names
    // something that is not there, 1: the platform cannot start).
    int Start();
    void OpenPlayerStore();
    void RegisterScenes();
    void StartAdverts();
    void RestartFinishedRide(game::GameManager& gm);
    std::string StartSceneName() const;
    void PollEvents();
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void Draw(const std::vector<std::string>& screenshots, bool last, FrameTimes& times);
    void RecordFrame(const FrameTimes& times);
    void Pace(uint64_t frameStartTicks);
    float FrameDelta();
    void StartMakingSounds();
    void Shutdown();

    AppOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::sdl::SdlWindow> window_;
    std::unique_ptr<platform::sdl::SdlInput> input_;
    std::unique_ptr<platform::gl::Renderer> renderer_;
    std::unique_ptr<platform::AudioBackend> audio_;
    std::unique_ptr<engine::ui::DrawList> ui_;
    std::unique_ptr<engine::ui::UiSystem> uiSystem_;
    std::unique_ptr<game::RideAutopilot> autopilot_; // --autopilot
    std::unique_ptr<DesktopServices> services_;
    std::unique_ptr<game::LocalAdverts> adverts_;
    std::optional<EventScript> script_;
    std::unique_ptr<UiProbe> probe_;
    std::unique_ptr<FrameStatsFile> stats_; // --stats
    std::thread soundMaker_;                // synthesises the game's sounds once, at start
    bool quitting_ = false;
    bool windowClosed_ = false;
    bool pace_ = true;
    uint64_t lastTicks_ = 0;
    int frame_ = 0;
    bool outputFailed_ = false; // a screenshot asked for could not be written
    int overSinceFrame_ = -1;   // the frame since which the autopilot's run is over
};

} // namespace app
