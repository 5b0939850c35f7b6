// `closecall ride ...`: opens the window straight into a ride scene, so a ride
// can be played (and pictured) without going through the menus.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppShell.h"
#include "app/CommandLine.h"
#include "app/Subcommands.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "missions/Utility.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "motor/MotorMover.h"
#include "ride/GameManager.h"
#include "common/GameStateManager.h"
#include "persistence/Globals.h"
#include "sim/RideSimulator.h"
#include "scenes/RideSceneBuilder.h"

namespace {

constexpr const char* kUsage =
    "usage: closecall ride [--mode career|endless|timetrial|freeride] [--mission N] [--bike ID] [--seed N]\n"
    "                      [--time noon|evening|night] [--location highway|desert|city|winter]\n"
    "                      [--two-way] [--scene map1Day|map2Day] [--data-dir DIR] [app options...]\n"
    "  app options: --frames N --fixed-dt S --screenshot FILE --script FILE --size WxH --fullscreen\n";

struct RideChoice {
    game::GameMode mode = game::GameMode::Endless;
    std::optional<int> mission;
    std::string bike;
    std::optional<game::TimeOfDay> timeOfDay;
    std::optional<game::Location> location;
    bool twoWay = false;
    std::string scene;
};

int Usage(const std::string& message) {
    std::fprintf(stderr, "closecall ride: %s\n%s", message.c_str(), kUsage);
    return 2;
}

std::optional<game::TimeOfDay> ParseTime(std::string_view v) {
    if (v == "noon") return game::TimeOfDay::Noon;
    if (v == "evening") return game::TimeOfDay::Evening;
    if (v == "night") return game::TimeOfDay::Night;
    return std::nullopt;
}

std::optional<game::Location> ParseLocation(std::string_view v) {
    if (v == "highway") return game::Location::Highway;
    if (v == "desert") return game::Location::Desert;
    if (v == "city") return game::Location::City;
    if (v == "winter") return game::Location::Winter;
    return std::nullopt;
}

// The player's store in the data folder, as the game's start-up would open it.
bool OpenStore() {
    const std::filesystem::path file = engine::DataFolder::File(engine::DataFolder::kPrefsFileName);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!engine::PlayerPrefs::Open(file)) {
        engine::Debug::LogWarning("closecall ride: the preference store cannot be opened; riding on a fresh one.");
        engine::PlayerPrefs::UseMemoryStore();
        return false;
    }
    return true;
}

// What the garage would have set before loading the ride.
std::string SetUpRide(const RideChoice& choice) {
    OpenStore();
    game::UserDataSave::UnloadAllUserData();
    game::Globals::isInitialized = false;
    game::Globals::InitializeSettings();
    game::GameStateManager::gameMode = choice.mode;
    game::GameStateManager::gameState = game::GameState::Running;
    if (choice.mission) game::UserProfileData::SetCurrentMissionId(*choice.mission);
    if (!choice.bike.empty()) game::UserMotorData::ChangeUseMotorId(choice.bike);
    game::RideSceneBuilder::RegisterScenes();
    std::string scene = choice.scene.empty() ? game::Utility::SelectScene() : choice.scene;
    // Chosen after the scene pick, which starts every ride at noon.
    if (choice.timeOfDay) game::GameStateManager::timeOfDay = *choice.timeOfDay;
    if (choice.location) game::GameStateManager::location = *choice.location;
    game::GameStateManager::difficultyMode = choice.twoWay ? game::DifficultyMode::TwoWay : game::DifficultyMode::OneWay;
    engine::Time::SetTimeScale(1.f);
    engine::Debug::Log(engine::Debug::Format("closecall ride: ", scene));
    return scene;
}

// What happened, for a player watching a run with no window (make play on a server).
void ReportRide() {
    const game::GameManager* gm = game::GameManager::Instance();
    if (!gm) return;
    const int touches = gm->motorMover ? gm->motorMover->vehicleTouches : 0;
    engine::Debug::Log(engine::Debug::Format("closecall ride: score ", static_cast<int64_t>(gm->TotalScore()), ", ",
                                             engine::text::FormatNumber(gm->distanceInMeters * 0.001f, "F2"), " km, ", gm->overtakeCount,
                                             " close calls (best combo ", gm->maxCombo, "), ", touches,
                                             " touches, ", gm->crashCount, " crashes"));
}

int RunRide(int argc, char** argv) {
    RideChoice choice;
    // The app's own options pass through; argv[0] stays the program's name for the parser.
    std::vector<char*> appArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--mode") {
            if (!value(v)) return Usage("--mode needs a value");
            auto mode = game::RideSimulator::ParseMode(v);
            if (!mode) return Usage("unknown mode '" + v + "'");
            choice.mode = *mode;
        } else if (arg == "--mission") {
            int n = 0;
            if (!value(v)) return Usage("--mission needs a value");
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || end != v.data() + v.size() || n < 0)
                return Usage("--mission needs a whole number of 0 or more");
            choice.mission = n;
        } else if (arg == "--bike") {
            if (!value(v) || v.empty()) return Usage("--bike needs a bike identifier such as \"Motor 0\"");
            choice.bike = v;
        } else if (arg == "--time") {
            if (!value(v) || !(choice.timeOfDay = ParseTime(v))) return Usage("--time is noon, evening or night");
        } else if (arg == "--location") {
            if (!value(v) || !(choice.location = ParseLocation(v)))
                return Usage("--location is highway, desert, city or winter");
        } else if (arg == "--two-way") {
            choice.twoWay = true;
        } else if (arg == "--scene") {
            if (!value(v) || (v != "map1Day" && v != "map2Day")) return Usage("--scene is map1Day or map2Day");
            choice.scene = v;
        } else {
            appArgs.push_back(argv[i]);
        }
    }
    app::ParseResult parsed = app::ParseCommandLine(static_cast<int>(appArgs.size()), appArgs.data());
    if (!parsed.error.empty()) return Usage(parsed.error);
    if (parsed.options.demo || !parsed.options.scene.empty()) return Usage("the ride chooses its own scene");
    parsed.options.beforeFirstScene = [choice] { return SetUpRide(choice); };
    parsed.options.afterLastFrame = ReportRide;
    app::AppShell shell(std::move(parsed.options));
    return shell.Run();
}

app::SubcommandRegistrar rideRegistrar{"ride", RunRide, "opens the window straight into a ride"};

} // namespace
