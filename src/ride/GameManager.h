#pragma once
#include <string>
#include <vector>

#include "common/GameEnums.h"
#include "common/RideLinks.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "ride/RunHud.h"

namespace engine {
class Transform;
}

namespace game {

class InputController;
class MotorMover;
class MotorStats;
class MissionStats;

// The one controller of a ride. At creation it prepares the run (bike,
// mission, checkpoints, traffic segment, weather); each physics step it ticks
// the score, the combo and the timers and checks the mode's end conditions; it
// takes close calls from the traffic and crashes from the motorbike, runs the
// reset, game-over and continue sequences, and hands over to the results.
class GameManager : public engine::Component, public IRunController {
public:
    // The ride's controller; null outside a ride.
    static GameManager* Instance() { return instance_.get(); }

    // --- scene references (set by the scene builder before the scene wakes) ---
    IRunHud* gamePlayManager = nullptr;
    IRunCountdown* timeCountDown = nullptr;
    InputController* inputController = nullptr;
    RideLinks links;
    std::string checkPointPrefab = "Prefabs/InGame/CheckPoint";
    std::string finishLinePrefab = "Prefabs/InGame/FinishLine";
    engine::Transform* checkPointParent = nullptr; // where gates are laid; null: the scene root

    // --- run values ---
    bool isOnFirstCountdown = true;
    float score = 0.f;
    float distanceInMeters = 0.f;
    int combo = 0;
    int overtakeCount = 0;
    float comboTimer = 3.5f;
    ScoreBoostState scoreBoostState = ScoreBoostState::None;
    float curHighSpeedTimer = 0.f, totalHighSpeedTimer = 0.f;
    float curOpposingLaneTimer = 0.f, totalOpposingLaneTimer = 0.f;
    float timeLeft = 100.f;
    bool isMissionCompleted = false, isMissionCompletedWithStar = false;
    bool isShowContinuePopup = false;
    MotorMover* motorMover = nullptr;
    const MotorStats* motorStats = nullptr;
    const MissionStats* currentMission = nullptr;
    std::vector<float> checkPointZList;
    std::vector<bool> checkPointPassedList;

    // Beyond the run values: what the results and the simulator report.
    int maxCombo = 0;
    int crashCount = 0;
    bool isRunOver = false; // HandleFinish has run
    bool runOverWithFinish = false;

    float TotalScore() const { return score; }
    // The "progression" of the first-play events (the pause panel's too).
    int Progression() const;

    // The lives of the bike the player rides, from its catalogue record; a bike
    // with no record gets one life (and a warning).
    static int UsedBikeLifeCount();

    // --- called by the other subsystems (the bike, its controls and the traffic through IRunController) ---
    bool IsOnFirstCountdown() const override { return isOnFirstCountdown; }
    void CloseCall(bool isLeft) override;
    void HandleMotorCrashCheckGameMode() override;
    void ContinueGame();
    void HandleFinish(bool isFinish);

    // The two halves of a physics step (FixedUpdate runs both).
    void ScoreTick(float step);
    void ModeCheck(float step);

    static constexpr float kComboWindow = 3.5f;
    static constexpr float kCrashWait = 5.f;
    static constexpr float kContinueBonusTime = 22.f;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // run start, in order
    void TrackFirstPlay();
    void BecomeInstance();
    void ResetRunValues();
    void SpawnMotor();
    static std::string UnridableBecause(const MotorStats* stats);
    static const MotorStats* ChooseRidableBike(const std::string& motorId);
    void LoadMission();
    void LayCheckPoints();
    void ChooseTrafficSegment();

    void CheckMissionGoal();
    void CheckCheckPoints();
    void CompleteMission();
    void StartGameOver(float delay);
    engine::Co IEGameOver(float delay);
    engine::Co IEResetMotor(float seconds);
    void OnContinueCountdownDone();

    void HideGamePlayUI();
    void ShowGamePlayUI();
    void ReleaseAllButtons();
    void PauseGame();
    void ResumeGame();
    void RequestInterstitial(const char* placement);
    void LogEvent(const std::string& name);
    float SpeedKmh() const;
    bool IsOpposing() const;
    bool IsWheeling() const;

    static inline engine::Ref<GameManager> instance_;
};

} // namespace game
