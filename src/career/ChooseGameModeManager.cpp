/*
 * Pairs the screen's entries with their mode records, then turns a press on an entry into a ride:
 * it stores the chosen mode in GameStateManager and asks for the scene to load after kLoadDelay.
 */
#include "career/ChooseGameModeManager.h"

#include "career/ChooseElement.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/GameStateManager.h"
#include "menus/LoadSceneManager.h"
#include "missions/Utility.h"
#include "persistence/UserProfileData.h"

namespace game {

void ChooseGameModeManager::InitializedShow() {
    rideChosen_ = false;
    // The shorter list sets the end, so with four entries and three records the fourth entry is
    // left as it was.
    for (size_t i = 0; i < chooseElements.size() && i < gameModeStats.size(); ++i)
        if (chooseElements[i]) chooseElements[i]->Initialized(gameModeStats[i]);
}

void ChooseGameModeManager::PlayWithMode(int index) {
    if (rideChosen_ || index < 0 || index >= static_cast<int>(gameModeStats.size())) return;
    rideChosen_ = true;
    const GameMode mode = gameModeStats[static_cast<size_t>(index)].GameMode;
    GameStateManager::gameMode = mode;
    if (mode == GameMode::Career)
        UserProfileData::CalculatorMission(static_cast<int>(ResourcesWrapper::GetAllMissionData().size()));
    LoadSceneManager::LoadScene(Utility::SelectScene(), kLoadDelay);
}

} // namespace game
