#include "career/ChooseGameModeManager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "catalogue/ResourcesWrapper.h"
#include "menus/LoadSceneManager.h"
#include "missions/Utility.h"
#include "persistence/UserProfileData.h"
#include "common/GameStateManager.h"

namespace game {

void ChooseGameModeManager::InitializedShow() {
    for (size_t i = 0; i < chooseElements.size() && i < gameModeStats.size(); ++i) {
        chooseElements[i].gameModeStats = gameModeStats[i];
        SetupContent(chooseElements[i]);
    }
}

// A mode opens at the level its record names.
void ChooseGameModeManager::SetupContent(ChooseElement& element) {
    const int level = UserProfileData::GetCurrentLevel();
    const int required = element.gameModeStats.RequireLevel;
    const bool open = level >= required;
    if (element.lockParent) element.lockParent->SetActive(!open);
    if (element.levelTxt)
        element.levelTxt->SetText("<color=#FFC700>" + std::to_string(level) + "</color>/" + std::to_string(required));
    if (element.button) element.button->interactable = open;
}

void ChooseGameModeManager::PlayWithMode(int index) {
    if (index < 0 || index >= static_cast<int>(gameModeStats.size())) return;
    const GameMode mode = gameModeStats[static_cast<size_t>(index)].GameMode;
    GameStateManager::gameMode = mode;
    if (mode == GameMode::Career)
        UserProfileData::CalculatorMission(static_cast<int>(ResourcesWrapper::GetAllMissionData().size()));
    LoadSceneManager::LoadScene(Utility::SelectScene(), kLoadDelay);
}

} // namespace game
