/*
 * Drives a ride from its start to its results. Awake prepares the run in a fixed order, since the
 * lives depend on the bike spawned and the traffic segment on the mission loaded. FixedUpdate then
 * scores the step and tests the end conditions. GameStateManager::gameState is the shared switch:
 * scoring and goal checks need Running, while crash resets, game overs and finishes set Finished.
 * A time-out, or a crash in endless mode, goes through StartGameOver to the continue popup or,
 * with no lives left, to HandleFinish, which ends the run once.
 */
#include "ride/GameManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "catalogue/MissionStats.h"
#include "catalogue/MotorStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/GameConst.h"
#include "common/GameStateManager.h"
#include "common/PlayerStats.h"
#include "common/ServiceFronts.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "missions/Utility.h"
#include "motor/InputController.h"
#include "motor/MotorMover.h"
#include "persistence/Globals.h"
#include "persistence/SaveManager.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserTracking.h"

namespace game {

namespace {
constexpr int kRideFrameRate = 60;
// The lives of a bike whose record is missing: the record's own default.
constexpr int kFallbackLifeCount = 1;

bool IsMode(GameMode mode) { return GameStateManager::gameMode == mode; }
bool Running() { return GameStateManager::gameState == GameState::Running; }

// The result becomes part of the end_mode_ event name, so changing a string here changes the
// event. A value outside the enum reports as career.
const char* ModeName(GameMode mode) {
    switch (mode) {
    case GameMode::Career: return "career";
    case GameMode::Endless: return "endless";
    case GameMode::TimeTrial: return "timetrial";
    case GameMode::FreeRider: return "freerider";
    }
    return "career";
}

// The speed band of a close call: ×2 above 100 km/h, one more every 50 km/h, up to 400.
int SpeedBand(float kmh) {
    // The range runs from just above 100 up to and including 400: 101 and 150 give 2, 151 gives 3,
    // 400 gives 7, while 100 and 401 both give 1.
    if (kmh <= 100.f || kmh > 400.f) return 1;
    return 2 + static_cast<int>(std::ceil((kmh - 100.f) / 50.f)) - 1;
}
} // namespace

// --- run start ---

void GameManager::Awake() {
    TrackFirstPlay();
    BecomeInstance();
    RequestInterstitial("choosemode_select_mode_play");
    // Comes before LoadMission and LayCheckPoints, which set timeLeft and fill the checkpoint
    // lists that this clears.
    ResetRunValues();
    SpawnMotor();
    // The lives of the bike ridden, which is another one when the chosen one cannot be.
    GameStateManager::Reset(motorStats ? motorStats->lifeCount : UsedBikeLifeCount());
    LoadMission();
    // In career mode this overwrites the location and difficulty with the mission's, so it must
    // run before ChooseTrafficSegment reads them.
    LayCheckPoints();
    ChooseTrafficSegment();
    ++PlayerStats::gamesPlayedAfterLastAd;
    SaveManager::CountPlay();
    // Skipped when no bike could be spawned, since Initialized takes the bike by reference.
    if (gamePlayManager && motorMover) gamePlayManager->Initialized(*motorMover);
    if (links.weather) links.weather->SetRandomWeather();
}

// The tracking mark lets the first-play event go out once, while mission_start goes out at the
// start of each ride, whatever the mode.
void GameManager::TrackFirstPlay() {
    if (!UserTracking::IsTracking("gamestep_5_first_play")) {
        LogEvent("gamestep_5_first_play");
        UserTracking::Tracking("gamestep_5_first_play");
    }
    ServiceFronts::Analytics().LogEvent("mission_start",
                                        AnalyticsParameter("level_id", std::to_string(UserProfileData::GetCurrentMissionId())));
}

void GameManager::BecomeInstance() {
    // Replaces whatever controller was registered before, without a check; OnDestroy allows for
    // this.
    instance_ = engine::Ref<GameManager>(this);
    Globals::InitializeSettings();
    // The platform applies it; a ride always asks for 60 whatever the menus ran at.
    engine::Application::SetTargetFrameRate(kRideFrameRate);
}

void GameManager::ResetRunValues() {
    isOnFirstCountdown = true;
    score = distanceInMeters = 0.f;
    combo = overtakeCount = 0;
    comboTimer = kComboWindow;
    scoreBoostState = ScoreBoostState::None;
    curHighSpeedTimer = totalHighSpeedTimer = 0.f;
    curOpposingLaneTimer = totalOpposingLaneTimer = 0.f;
    timeLeft = 100.f;
    isMissionCompleted = isMissionCompletedWithStar = false;
    isShowContinuePopup = false;
    checkPointZList.clear();
    checkPointPassedList.clear();
    maxCombo = crashCount = 0;
    isRunOver = runOverWithFinish = false;
}

// Why a bike cannot be ridden here; empty when it can.
std::string GameManager::UnridableBecause(const MotorStats* stats) {
    // The null test comes first because the later ones read the record. The first reason found is
    // returned and ends up in ChooseRidableBike's warning.
    if (!stats) return "it is not in the catalogue";
    if (std::string why = stats->Unusable(); !why.empty()) return why;
    if (!engine::Templates::Has(stats->InGameMotorPrefab)) return "there is no bike template '" + stats->InGameMotorPrefab + "'";
    return {};
}

// The player's bike, or when its record cannot be ridden, "Motor 0", then the
// first ridable one of the catalogue: a damaged record never ends every ride.
const MotorStats* GameManager::ChooseRidableBike(const std::string& motorId) {
    const MotorStats* chosen = ResourcesWrapper::GetMotorStats(motorId);
    const std::string why = UnridableBecause(chosen);
    if (why.empty()) return chosen;
    chosen = nullptr;
    // When the default bike was itself the one asked for, it has just failed, so it is not tested
    // again.
    if (motorId != GameConst::DefaultMotorId &&
        UnridableBecause(ResourcesWrapper::GetMotorStats(GameConst::DefaultMotorId)).empty())
        chosen = ResourcesWrapper::GetMotorStats(GameConst::DefaultMotorId);
    // The !chosen test keeps the default bike, or else the first ridable one in index order,
    // although the loop runs to the end.
    for (const MotorStats* stats : ResourcesWrapper::SortedByIndex(ResourcesWrapper::GetAllMotorStats()))
        if (!chosen && UnridableBecause(stats).empty()) chosen = stats;
    engine::Debug::LogWarning("Bike '" + motorId + "' cannot be ridden (" + why + "); " +
                              (chosen ? "riding " + chosen->GetId() + " instead." : std::string("no bike can be ridden.")));
    return chosen;
}

void GameManager::SpawnMotor() {
    const std::string motorId = UserMotorData::GetUseMotorId();
    motorStats = ChooseRidableBike(motorId);
    // Driving on the left mirrors the start lane across x = 0.
    const float x = Globals::driveOnLeft ? -MotorMover::kLaneStartX : MotorMover::kLaneStartX;
    engine::GameObject* bike = nullptr;
    if (motorStats) bike = engine::Templates::Instantiate(motorStats->InGameMotorPrefab, {x, 0.f, 0.f}, engine::Quat::Identity());
    // Both failures below return with motorMover null. The ride then goes on without a bike, and
    // SpeedKmh, IsOpposing and IsWheeling answer 0 or false.
    if (!bike) {
        engine::Debug::LogError("The ride has no bike template for '" + motorId + "'.");
        return;
    }
    motorMover = bike->GetComponentInChildren<MotorMover>(true);
    if (!motorMover) {
        engine::Debug::LogError("Bike template '" + motorStats->InGameMotorPrefab + "' has no MotorMover.");
        return;
    }
    // The bike brings its own hands; the scene's links fill in everything else.
    IRiderHands* ownHands = motorMover->links.riderHands;
    // Overwrites the whole set of links, riderHands included, so the bike's own pointer has to be
    // saved first; it is put back when the scene gives none.
    motorMover->links = links;
    if (!motorMover->links.riderHands) motorMover->links.riderHands = ownHands;
    motorMover->motorStats = motorStats;
    motorMover->input = inputController;
}

// Awake asks for this when no bike could be ridden. The chosen bike may still have a record with a
// life count, even one that UnridableBecause rejects.
int GameManager::UsedBikeLifeCount() {
    std::string motorId = UserMotorData::GetUseMotorId();
    if (const MotorStats* motor = ResourcesWrapper::GetMotorStats(motorId)) return motor->lifeCount;
    engine::Debug::LogWarning(engine::Debug::Format("GameStateManager: no catalogue record for the bike \"", motorId,
                                                    "\"; the run gets ", kFallbackLifeCount, " life"));
    return kFallbackLifeCount;
}

void GameManager::LoadMission() {
    currentMission = ResourcesWrapper::GetPlayableMission(UserProfileData::GetCurrentMissionId());
    if (!currentMission)
        engine::Debug::LogWarning(engine::Debug::Format("Mission ", UserProfileData::GetCurrentMissionId(),
                                                        " is not in the catalogue; the ride has no goal."));
    // Career takes the mission's duration; the other modes, and a career ride with no mission,
    // start from 100 seconds.
    timeLeft = IsMode(GameMode::Career) && currentMission ? static_cast<float>(currentMission->duration) : 100.f;
}

void GameManager::LayCheckPoints() {
    if (!IsMode(GameMode::Career) || !currentMission) return;
    const MissionStats& m = *currentMission;
    if (m.missionType == MissionType::Finish_in_Time) {
        for (int i = 1; i <= m.cpCount; ++i) {
            // The gates split the distance into cpCount + 1 equal parts: 3000 m with two gates
            // puts them at 1000 and 2000 m, with the finish line at 3000.
            const float z = m.totalDistanceInMeters / static_cast<float>(m.cpCount + 1) * static_cast<float>(i);
            if (engine::Templates::Has(checkPointPrefab))
                engine::Templates::Instantiate(checkPointPrefab, {0.f, 0.01f, z}, engine::Quat::Identity(), checkPointParent);
            // Recorded even when the gate template is missing, so passing the spot still adds its
            // time.
            checkPointZList.push_back(z);
            checkPointPassedList.push_back(false);
        }
        if (engine::Templates::Has(finishLinePrefab))
            engine::Templates::Instantiate(finishLinePrefab, {0.f, 0.2f, m.totalDistanceInMeters}, engine::Quat::Identity(),
                                           checkPointParent);
    }
    GameStateManager::location = m.location;
    GameStateManager::difficultyMode = m.difficultyMode;
}

void GameManager::ChooseTrafficSegment() {
    const bool twoWay = GameStateManager::difficultyMode == DifficultyMode::TwoWay;
    // Locations other than City use the Generic segments, and difficulties other than TwoWay use
    // the one-way ones.
    const std::string name = GameStateManager::location == Location::City ? (twoWay ? "City_TwoWay" : "City_OneWay")
                                                                          : (twoWay ? "Generic_TwoWay" : "Generic_OneWay");
    if (links.traffic) links.traffic->SetTrafficSegment(name);
}

void GameManager::OnDestroy() {
    // BecomeInstance may already have registered the next ride's controller, which must survive
    // the destruction of the old one.
    if (instance_.get() == this) instance_.reset();
}

// --- every physics step ---

void GameManager::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    // Scoring goes first so that the goal check sees this step's distance and combo. While
    // isOnFirstCountdown is set the clock stands still, because ModeCheck is skipped.
    ScoreTick(step);
    if (!isOnFirstCountdown) ModeCheck(step);
}

float GameManager::SpeedKmh() const { return motorMover ? motorMover->GetSpeedKmh() : 0.f; }
bool GameManager::IsOpposing() const { return motorMover && motorMover->isOnOppositeLane; }
bool GameManager::IsWheeling() const { return motorMover && motorMover->wheelieState == WheelieState::Wheeling; }

void GameManager::ScoreTick(float step) {
    if (!Running()) return;
    const float speed = SpeedKmh();
    const bool high = speed >= GameStateManager::minOvertakeSpeed;
    const bool opposing = IsOpposing();

    // Career rides get no boost, so their multiplier stays 1. Elsewhere a wheelie outranks the
    // speed and lane boosts, which then raise the wheelie's own multiplier in the switch below.
    if (IsMode(GameMode::Career)) scoreBoostState = ScoreBoostState::None;
    else if (IsWheeling()) scoreBoostState = ScoreBoostState::Wheelie;
    else if (high && opposing) scoreBoostState = ScoreBoostState::Two;
    else if (high || opposing) scoreBoostState = ScoreBoostState::One;
    else scoreBoostState = ScoreBoostState::None;

    if (speed > 40.f) {
        float multiplier = 1.f;
        switch (scoreBoostState) {
        case ScoreBoostState::None: multiplier = 1.f; break;
        case ScoreBoostState::One: multiplier = 1.4f; break;
        case ScoreBoostState::Two: multiplier = 1.8f; break;
        case ScoreBoostState::Wheelie: multiplier = high && opposing ? 4.f : (high || opposing) ? 2.4f : 1.4f; break;
        }
        const float k = IsMode(GameMode::Endless) ? 0.0000004f : 0.0000007f;
        // The cube rewards speed steeply: at 100 km/h with boost One outside endless mode, a step
        // adds 1.4 × 1,000,000 × 0.0000007 = 0.98, and at 200 km/h eight times that. Changing the
        // physics step length would change how fast the score grows.
        score += multiplier * speed * speed * speed * k; // per step, not per second
    }
    distanceInMeters = motorMover ? motorMover->GetPosZ() : 0.f;
    // Dropping below minOvertakeSpeed ends the combo at once, whatever time is left on it.
    if (!high) combo = 0;
    // The step that takes the timer to zero or below leaves the combo alone; the next one clears
    // it unless CloseCall has refilled the timer.
    if (comboTimer > 0.f) comboTimer -= step;
    else if (combo >= 1) combo = 0;

    if (high) {
        // The cur timers measure the present unbroken stretch and fall back to 0 when it ends; the
        // total timers add up over the whole run.
        curHighSpeedTimer += step;
        totalHighSpeedTimer += step;
    } else {
        curHighSpeedTimer = 0.f;
    }
    // The lane timers have their own bound of 30 km/h, so standing or crawling on the opposing
    // side counts for nothing.
    if (speed >= 30.f && opposing) {
        curOpposingLaneTimer += step;
        totalOpposingLaneTimer += step;
    } else {
        curOpposingLaneTimer = 0.f;
    }
}

void GameManager::ModeCheck(float step) {
    if (GameStateManager::gameState == GameState::Finished) return;
    // The clock runs down in all modes, although only career and time trial end on it.
    timeLeft = std::max(0.f, timeLeft - step);
    if (!IsMode(GameMode::Career) && !IsMode(GameMode::TimeTrial)) return;
    // The time-out is tested before the goal. StartGameOver sets Finished, so a goal reached in
    // that same step is not counted.
    if (timeLeft <= 0.f && !isShowContinuePopup && !isMissionCompleted) StartGameOver(0.f);
    if (!IsMode(GameMode::Career) || !Running() || isShowContinuePopup) return;
    CheckMissionGoal();
}

void GameManager::CheckMissionGoal() {
    if (!currentMission) return;
    const MissionStats& m = *currentMission;
    bool completed = false;
    switch (m.missionType) {
    case MissionType::Finish_in_Time:
        completed = m.totalDistanceInMeters - distanceInMeters <= 0.f;
        if (!completed) CheckCheckPoints();
        break;
    case MissionType::Y_Distance_in_X_Secs: completed = m.totalDistanceInMeters - distanceInMeters <= 0.f; break;
    // Tests the running combo, not maxCombo: with a targetCount of 5 the mission completes on a
    // step where the combo stands at 5.
    case MissionType::Y_MaxCombo_in_X_Secs: completed = m.targetCount - combo <= 0; break;
    case MissionType::Y_Overtakes_in_X_Secs: completed = m.targetCount - overtakeCount <= 0; break;
    }
    if (completed) CompleteMission();
}

void GameManager::CompleteMission() {
    isMissionCompleted = true;
    // Time added by checkpoints, close calls and continues counts too. With a timeForGold of 20,
    // finishing with 20 seconds left earns the star and 19.9 does not.
    isMissionCompletedWithStar = timeLeft >= static_cast<float>(currentMission->timeForGold);
    HandleFinish(true);
}

void GameManager::CheckCheckPoints() {
    // Gates are stored in riding order, so the first one not passed is the next to reach. At most
    // one is taken per step; a second one already behind the bike is taken on the next.
    auto it = std::find(checkPointPassedList.begin(), checkPointPassedList.end(), false);
    if (it == checkPointPassedList.end()) return;
    const size_t index = static_cast<size_t>(it - checkPointPassedList.begin());
    if (distanceInMeters < checkPointZList[index]) return;
    *it = true;
    timeLeft += static_cast<float>(currentMission->cpTimeIncrement);
    if (gamePlayManager) gamePlayManager->ShowAddTime("+" + std::to_string(currentMission->cpTimeIncrement) + "s");
    if (links.missionDisplay) links.missionDisplay->TriggerCheckPoint(static_cast<int>(index));
}

// --- close calls ---

void GameManager::CloseCall(bool isLeft) {
    (void)isLeft; // the side does not change the points
    comboTimer = kComboWindow;
    ++combo;
    ++overtakeCount;
    maxCombo = std::max(maxCombo, combo);
    // Free riders still build up combos and overtake counts, but get no points and no time.
    if (IsMode(GameMode::FreeRider)) return;

    const float speed = SpeedKmh();
    // The combo caps the points: at 120 km/h the speed part is 20 × 20 + 500 = 900, but a combo of
    // 3 limits it to 300. On the opposing lane without a wheelie that becomes 900, and the speed
    // band of 2 makes it 1800.
    int points = std::min(static_cast<int>((speed - 100.f) * 20.f + 500.f), 100 * combo);
    // Integer division drops the last digit, so 526 becomes 520. Done before the whole-number
    // multipliers, it keeps the final points a multiple of 10.
    points = points / 10 * 10;
    if (IsWheeling()) points *= 2;
    if (IsOpposing()) points *= 3;
    points *= SpeedBand(speed);
    score += static_cast<float>(points);

    const float added = IsWheeling() ? 0.3f : 0.1f;
    timeLeft += added;
    if (gamePlayManager) {
        char text[32];
        // %g prints the short form, such as +0.3s, where std::to_string would write six decimals.
        std::snprintf(text, sizeof text, "+%gs", static_cast<double>(added));
        gamePlayManager->ShowAddTime(text);
        gamePlayManager->ShowAddScore("+" + std::to_string(points));
    }
}

// --- crash, reset, game over ---

void GameManager::HandleMotorCrashCheckGameMode() {
    ++crashCount;
    RequestInterstitial("gameplay_motor_crash");
    // An endless crash leads to the game over; the other modes put the bike back after the same 5
    // seconds and the ride goes on.
    if (!IsMode(GameMode::Endless)) {
        StartCoroutine(IEResetMotor(kCrashWait));
    } else if (!isShowContinuePopup && !isMissionCompleted) {
        StartGameOver(kCrashWait);
    }
}

engine::Co GameManager::IEResetMotor(float seconds) {
    // Finished is temporary here: it stops the scoring and the clock during the wait, so a crash
    // costs no mission time.
    GameStateManager::gameState = GameState::Finished;
    HideGamePlayUI();
    co_await engine::WaitForSeconds{seconds};
    GameStateManager::gameState = GameState::Running;
    ShowGamePlayUI();
    if (motorMover) motorMover->ResetMotor(false);
}

void GameManager::StartGameOver(float delay) {
    GameStateManager::gameState = GameState::Finished;
    HideGamePlayUI();
    // Set before the delay, so that another crash or a time-out during the wait does not start a
    // second game over.
    isShowContinuePopup = true;
    StartCoroutine(IEGameOver(delay));
}

engine::Co GameManager::IEGameOver(float delay) {
    if (delay > 0.f) co_await engine::WaitForSeconds{delay};
    PauseGame();
    // lifeCount is the number of continues left. A bike with 1 life is offered the popup once,
    // ContinueGame takes it to 0, and the next game over goes straight to a lost finish.
    if (GameStateManager::lifeCount <= 0) {
        HandleFinish(false);
        co_return;
    }
    ReleaseAllButtons();
    if (links.continuePopup) links.continuePopup->Show();
    if (!UserTracking::IsTracking(UserTracking::kEndGameStep))
        ServiceFronts::Analytics().LogEvent("gamestep_6_first_play_out_of_time",
                                            AnalyticsParameter("progression", Progression()));
}

// The share of the mission's distance ridden, in whole percent. Missions whose
// goal is not a distance have no distance to divide by: they report 0.
int GameManager::Progression() const {
    if (!currentMission || currentMission->totalDistanceInMeters <= 0.f) return 0;
    const float percent = distanceInMeters / currentMission->totalDistanceInMeters * 100.f;
    // The clamp keeps the value within the range of int, outside which the cast is undefined. 750
    // m of 3000 m gives 25; results above 100 or below 0 are passed on.
    return static_cast<int>(std::clamp(percent, -1.0e6f, 1.0e6f));
}

// --- continue ---

void GameManager::ContinueGame() {
    ++PlayerStats::lifetimeContinued;
    --GameStateManager::lifeCount;
    ++GameStateManager::usedLifeCount;
    SaveManager::SavePlayerStats();
    // A ride that ran out of time would otherwise end again on its first step after the countdown;
    // from 0 seconds left it resumes with 22.
    if (IsMode(GameMode::Career) || IsMode(GameMode::TimeTrial)) timeLeft += kContinueBonusTime;
    if (motorMover) motorMover->ResetMotor(true);
    // The state stays Finished until the countdown calls back, so clearing isShowContinuePopup
    // below does not let ModeCheck act early. With no countdown linked the ride resumes at once.
    if (timeCountDown)
        timeCountDown->RunCountDown(
            3, [this] { OnContinueCountdownDone(); }, true);
    else OnContinueCountdownDone();
    isShowContinuePopup = false;
}

// Undoes what StartGameOver and IEGameOver did: the pause, the hidden HUD and the Finished state.
void GameManager::OnContinueCountdownDone() {
    ResumeGame();
    ShowGamePlayUI();
    GameStateManager::gameState = GameState::Running;
    if (motorMover) motorMover->BlinkMotor();
}

// --- finish ---

void GameManager::HandleFinish(bool isFinish) {
    // A ride ends once: a late second ending (a reward arriving after a time-out) changes nothing.
    if (isRunOver) return;
    GameStateManager::gameState = GameState::Finished;
    HideGamePlayUI();
    if (links.traffic)
        if (engine::GameObject* root = links.traffic->VehicleRoot()) root->SetActive(false);
    // Set before the results are shown, so a call back into HandleFinish from there returns at the
    // top.
    isRunOver = true;
    runOverWithFinish = isFinish;
    if (links.gameFinish) links.gameFinish->Show(isFinish);

    const char* outcome = isFinish ? "Win" : "Lose";
    // Builds names such as end_mode_timetrial_Lose.
    LogEvent(std::string("end_mode_") + ModeName(GameStateManager::gameMode) + "_" + outcome);
    if (IsMode(GameMode::Career)) {
        const std::string missionId = std::to_string(UserProfileData::GetCurrentMissionId());
        LogEvent("end_mission_" + missionId + "_" + outcome);
        // The lose event repeats with each lost career ride until kEndGameStep is tracked, though
        // its own mark is set once. The first-win event below is stopped by its own mark and goes
        // out once.
        if (!isFinish && !UserTracking::IsTracking(UserTracking::kEndGameStep)) {
            ServiceFronts::Analytics().LogEvent("gamestep_7_first_play_lose", AnalyticsParameter("progression", Progression()));
            if (!UserTracking::IsTracking("gamestep_7_first_play_lose")) UserTracking::Tracking("gamestep_7_first_play_lose");
        }
        if (isFinish && !UserTracking::IsTracking("gamestep_8_first_play_win")) {
            LogEvent("gamestep_8_first_play_win");
            UserTracking::Tracking("gamestep_8_first_play_win");
        }
        // A lost career ride is reported as mission_end; mission_win is kept for completed ones.
        ServiceFronts::Analytics().LogEvent(isFinish ? "mission_win" : "mission_end", AnalyticsParameter("level_id", missionId));
    }
    ReleaseAllButtons();
    RequestInterstitial("gameplay_game_finish");
}

// --- helpers ---

void GameManager::HideGamePlayUI() {
    // With no HUD linked, held buttons are still released.
    if (gamePlayManager) gamePlayManager->HideAllGamePlayUI();
    else ReleaseAllButtons();
}

void GameManager::ShowGamePlayUI() {
    if (gamePlayManager) gamePlayManager->ShowAllGamePlayUI();
}

void GameManager::ReleaseAllButtons() {
    // Falls back to the shared input controller when the scene links none; with neither there is
    // nothing to release.
    if (inputController) inputController->ReleasedAllButton();
    else if (InputController* in = InputController::Instance()) in->ReleasedAllButton();
}

void GameManager::PauseGame() { Utility::PauseGame(); }

void GameManager::ResumeGame() { Utility::ResumeGame(true); }

void GameManager::RequestInterstitial(const char* placement) { ServiceFronts::Adverts().ShowInterstitial(placement, {}); }

void GameManager::LogEvent(const std::string& name) { ServiceFronts::Analytics().LogEvent(name); }

} // namespace game
