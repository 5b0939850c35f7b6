#include "screens/GamePlayManager.h"

#include "motor/InputController.h"
#include "ride/GameManager.h"
#include "ride/GameStateManager.h"
#include "ride/RideLinks.h"
#include "screens/TimeCountDown.h"

namespace game {

void GamePlayManager::Initialized(MotorMover& motor) {
    motorMover = &motor;
    if (missionManager) missionManager->Initialized();
    SetupContentByMode();
    if (timeCountDown)
        timeCountDown->RunCountDown(kOpeningCountdown, [this] { OnOpeningCountdownDone(); }, false);
    else
        OnOpeningCountdownDone();
}

void GamePlayManager::SetupContentByMode() {
    const GameMode mode = GameStateManager::gameMode;
    isTimerBoxShown = mode == GameMode::Career || mode == GameMode::TimeTrial;
    isScoreBoxShown = mode != GameMode::FreeRider;
}

void GamePlayManager::OnOpeningCountdownDone() {
    GameStateManager::gameState = GameState::Running;
    if (gameManager) gameManager->isOnFirstCountdown = false;
    isGamePlayShown = true;
    isMotoControllerShown = true;
    if (missionManager) missionManager->StartShowMission();
}

void GamePlayManager::ShowAddTime(const std::string& message) {
    (void)message;   // floating texts belong to the full HUD
}

void GamePlayManager::ShowAddScore(const std::string& message) {
    (void)message;
}

void GamePlayManager::HideAllGamePlayUI() {
    isGamePlayShown = false;
    isMotoControllerShown = false;
    if (InputController* in = inputController ? inputController : InputController::Instance()) in->ReleasedAllButton();
}

void GamePlayManager::ShowAllGamePlayUI() {
    isGamePlayShown = true;
    isMotoControllerShown = true;
    if (missionManager) missionManager->ShowPopup();
}

} // namespace game
