#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    std::string dataDir;
    std::optional<uint32_t> seed;
    bool headless = false;
    int frames = 0;               // 0: until the player quits
    std::string screenshot;       // PNG of the last frame
    std::optional<float> fixedDt; // seconds per frame instead of the wall clock
    bool demo = false;
    std::string scene;            // start scene; empty: the game's start-up scene
    std::string script;           // timed input events
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool autopilot = false;       // the autopilot rides the ride scenes
    bool help = false;
    // Set by subcommands: runs once the engine and the scenes exist, before the
    // first scene is built; a non-empty result is the scene to start in.
    std::function<std::string()> beforeFirstScene;
    // Set by subcommands: runs after the last frame, while the scene still exists.
    std::function<void()> afterLastFrame;
};

struct ParseResult {
    AppOptions options;
    std::string error;            // non-empty: a usage error (exit code 2)
};

ParseResult ParseCommandLine(int argc, char** argv);
std::string UsageText();

} // namespace app
