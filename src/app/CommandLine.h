#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/OptionTable.h"
#include "app/ServicesConfig.h"
#include "common/GameEnums.h"

namespace app {

struct AppOptions {
    std::string dataDir;
    std::optional<uint32_t> seed;
    bool headless = false;
    int frames = 0;               // 0: until the player quits
    std::string screenshot;       // PNG of the last frame
    std::optional<float> fixedDt; // seconds per frame instead of the wall clock
    bool demo = false;
    std::string scene;  // start scene; empty: the game's start-up scene
    std::string script; // timed input events
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool autopilot = false;                          // the autopilot rides the ride scenes
    std::optional<std::chrono::year_month_day> date; // today's local date instead of the clock's
    ServicesConfig services = ServicesConfig::FromEnvironment();
    std::string stats;    // per-frame times as JSON lines, and their summary
    bool unpaced = false; // draw as fast as possible instead of at the target frame rate
    std::string ads;      // the local advert service's file; empty: the resource default
    // Set by subcommands: runs once the engine and the scenes exist, before the
    // first scene is built; a non-empty result is the scene to start in.
    std::function<std::string()> beforeFirstScene;
    // Set by subcommands: runs after the last frame, while the scene still exists.
    std::function<void()> afterLastFrame;
};

// The options of the app shell, shared by `closecall` and `closecall ride`.
void AddAppOptions(OptionTable& table, AppOptions& options);

// Kinds of value that more than one command takes.
ValueKind GameModeKind(game::GameMode& target);                         // career|endless|timetrial|freeride
ValueKind BikeKind(std::string& target);                                // a bike identifier such as "Motor 0"
ValueKind MissionKind(std::optional<int>& target);                      // a career mission number
ValueKind DateKind(std::optional<std::chrono::year_month_day>& target); // YYYY-MM-DD
ValueKind AdsFileKind(std::string& target);                             // a readable advert service file

struct AppCommandLine {
    AppOptions options;
    ParseOutcome outcome;
};

// `closecall [options]`: `args` are the arguments after the program's name.
AppCommandLine ParseAppCommandLine(const std::vector<std::string>& args);

} // namespace app
