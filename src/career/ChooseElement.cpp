#include "career/ChooseElement.h"

#include <algorithm>
#include <string>

#include "catalogue/ResourcesWrapper.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/UserProfileData.h"

namespace game {

void ChooseElement::Initialized(const GameModeStats& stats) {
    gameModeStats = stats;
    SetupContent();
}

void ChooseElement::SetupContent() {
    SetupLock(UserProfileData::GetCurrentLevel());
    const bool career = gameModeStats.GameMode == GameMode::Career;
    if (careerTxt) careerTxt->gameObject().SetActive(career);
    if (highScoreTxt) highScoreTxt->gameObject().SetActive(!career);
    if (career) SetupCareer();
    else SetupHighScore();
}

// A mode opens at the level its record names; until then the bar shows how far the player has come.
void ChooseElement::SetupLock(int level) {
    const int required = gameModeStats.RequireLevel;
    const bool open = level >= required;
    if (lockParent) lockParent->SetActive(!open);
    if (levelTxt) levelTxt->SetText("<color=#FFC700>" + std::to_string(level) + "</color>/" + std::to_string(required));
    // A record that asks for no level at all is open and its bar full.
    if (fillLock)
        fillLock->fillAmount =
            required > 0 ? std::clamp(static_cast<float>(level) / static_cast<float>(required), 0.f, 1.f) : 1.f;
    if (button) button->interactable = open;
}

void ChooseElement::SetupCareer() {
    if (!careerTxt) return;
    const int missions = static_cast<int>(ResourcesWrapper::GetAllMissionData().size());
    careerTxt->SetText("<sprite=0>  <color=#FFDE00>" + std::to_string(UserProfileData::GetCurrentMissionId()) + "</color>/" +
                       std::to_string(missions));
}

void ChooseElement::SetupHighScore() {
    if (highScoreTxt)
        highScoreTxt->SetText("<sprite=0>  " + std::to_string(UserProfileData::GetHighScore(gameModeStats.GameMode)));
}

} // namespace game
