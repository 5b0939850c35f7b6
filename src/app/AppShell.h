#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/EventScript.h"

namespace engine {
class Engine;
namespace ui {
struct DrawList;
class UiSystem;
}
} // namespace engine

namespace game {
class GameManager;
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

// The desktop app around the engine: window and GL context (or none when
// headless), the frame loop paced at the application's target frame rate,
// input, sound, drawing and the application notifications a phone would send.
class AppShell {
public:
    explicit AppShell(AppOptions options);
    ~AppShell();

    // The process exit code.
    int Run();

    // The scene the shell starts in when none is named.
    static constexpr const char* kStartupScene = "Startup";
    static constexpr const char* kDemoScene = "Demo";

private:
    // 0 when the shell is ready; else the exit code (2: the command line names
    // something that is not there, 1: the platform cannot start).
    int Start();
    void RegisterScenes();
    void RestartFinishedRide(game::GameManager& gm);
    std::string StartSceneName() const;
    void PollEvents();
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void Draw(const std::vector<std::string>& screenshots, bool last);
    void Pace(uint64_t frameStartTicks);
    float FrameDelta();
    void Shutdown();

    AppOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::sdl::SdlWindow> window_;
    std::unique_ptr<platform::sdl::SdlInput> input_;
    std::unique_ptr<platform::gl::Renderer> renderer_;
    std::unique_ptr<platform::AudioBackend> audio_;
    std::unique_ptr<engine::ui::DrawList> ui_;
    std::unique_ptr<engine::ui::UiSystem> uiSystem_;
    std::unique_ptr<game::RideAutopilot> autopilot_;   // --autopilot
    std::optional<EventScript> script_;
    bool quitting_ = false;
    bool windowClosed_ = false;
    bool pace_ = true;
    uint64_t lastTicks_ = 0;
    int frame_ = 0;
    bool outputFailed_ = false;   // a screenshot asked for could not be written
    int overSinceFrame_ = -1;     // the frame since which the autopilot's run is over
};

} // namespace app
