#include "career/ChallegeManager.h"

#include <string>

#include "common/ServiceFronts.h"
#include "engine/ui/Text.h"
#include "catalogue/ResourcesWrapper.h"
#include "menus/LoadSceneManager.h"
#include "missions/Utility.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserTracking.h"
#include "common/GameStateManager.h"

namespace game {

namespace {
constexpr const char* kFirstPlay = "gamestep_4_click_play";
}

void ChallegeManager::InitializedShow() {
    // The first mission is open from the first look at the career.
    UserProfileData::UnlockMission(0);
    if (!missionTxt) return;
    const int current = UserProfileData::GetCurrentMissionId();
    const size_t count = ResourcesWrapper::GetAllMissionData().size();
    std::string text = "MISSION " + std::to_string(current + 1) + " OF " + std::to_string(count);
    if (const MissionStats* mission = ResourcesWrapper::GetMissionStats(current)) text += "\n" + mission->description;
    missionTxt->SetText(text);
}

void ChallegeManager::CallBack_Play() {
    ServiceFronts::Adverts().ShowInterstitial("carrermode", {});
    GameStateManager::gameMode = GameMode::Career;
    if (!UserTracking::IsTracking(kFirstPlay)) {
        ServiceFronts::Analytics().LogEvent(kFirstPlay);
        UserTracking::Tracking(kFirstPlay);
    }
    LoadSceneManager::LoadScene(Utility::SelectScene(), kLoadDelay);
}

} // namespace game
