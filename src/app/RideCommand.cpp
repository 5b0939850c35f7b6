// `closecall ride ...`: opens the window straight into a ride scene, so a ride
// can be played (and pictured) without going through the menus.
#include <cstdio>
#include <string>

#include "app/AppShell.h"
#include "app/RideCommandLine.h"
#include "app/Subcommands.h"
#include "common/GameStateManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "missions/Utility.h"
#include "motor/MotorMover.h"
#include "persistence/Globals.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "ride/GameManager.h"

namespace {

// What the garage would have set before loading the ride.
// The app shell has opened the player's store by now.
std::string SetUpRide(const app::RideChoice& choice) {
    game::UserDataSave::UnloadAllUserData();
    game::Globals::isInitialized = false;
    game::Globals::InitializeSettings();
    game::GameStateManager::gameMode = choice.mode;
    game::GameStateManager::gameState = game::GameState::Running;
    if (choice.mission) game::UserProfileData::SetCurrentMissionId(*choice.mission);
    if (!choice.bike.empty()) game::UserMotorData::ChangeUseMotorId(choice.bike);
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
                                             engine::text::FormatNumber(gm->distanceInMeters * 0.001f, "F2"), " km, ",
                                             gm->overtakeCount, " close calls (best combo ", gm->maxCombo, "), ", touches,
                                             " touches, ", gm->crashCount, " crashes"));
}

int RunRide(int argc, char** argv) {
    app::RideCommandLine parsed = app::ParseRideCommandLine({argv + 1, argv + argc});
    if (!parsed.outcome.run) return parsed.outcome.Stop();
    parsed.app.beforeFirstScene = [choice = parsed.choice] { return SetUpRide(choice); };
    parsed.app.afterLastFrame = ReportRide;
    app::AppShell shell(std::move(parsed.app));
    return shell.Run();
}

app::SubcommandRegistrar rideRegistrar{"ride", RunRide, "opens the window straight into a ride"};

} // namespace
