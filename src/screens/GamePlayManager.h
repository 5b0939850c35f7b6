#pragma once
#include <string>

#include "engine/Component.h"

namespace game {

class GameManager;
class InputController;
class MotorMover;
class TimeCountDown;
class IMissionDisplay;

// The in-ride HUD. This is its start: the opening countdown that lets a ride
// begin, the mode-dependent boxes and the show/hide of the play UI that the
// run controller drives. The texts, indicators and floating texts build on it.
class GamePlayManager : public engine::Component {
public:
    // Scene references.
    GameManager* gameManager = nullptr;
    InputController* inputController = nullptr;
    TimeCountDown* timeCountDown = nullptr;
    IMissionDisplay* missionManager = nullptr;
    MotorMover* motorMover = nullptr;   // set by Initialized

    // What is shown: the HUD group, the riding controls, the mode's boxes.
    bool isGamePlayShown = false;
    bool isMotoControllerShown = false;
    bool isTimerBoxShown = true;
    bool isScoreBoxShown = true;

    static constexpr int kOpeningCountdown = 3;

    // Called once by the run controller when the ride scene is created.
    void Initialized(MotorMover& motor);
    void ShowAddTime(const std::string& message);
    void ShowAddScore(const std::string& message);
    void HideAllGamePlayUI();
    void ShowAllGamePlayUI();

private:
    void SetupContentByMode();
    void OnOpeningCountdownDone();
};

} // namespace game
