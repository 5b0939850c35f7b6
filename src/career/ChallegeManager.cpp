/*
 * Runs the career map: builds the mission points, grades them against the bike in use, and carries
 * a selection through to a ride. The first show builds the points; later shows keep them and
 * refresh them from the player data. Both end by opening the map of the furthest unlocked mission
 * and selecting its point. Taps on points, map changes and the opening all meet in one selection
 * step, which sets the current point that the buttons and play then read. Points are indexed by
 * mission number, and map and point lookups rely on that.
 */
#include "career/ChallegeManager.h"

#include <algorithm>
#include <string>

#include "career/ChallegeElement.h"
#include "career/ChallegeInfoDisplay.h"
#include "career/MapElement.h"
#include "career/PathManager.h"
#include "career/RoadMapScroll.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/GameStateManager.h"
#include "common/ServiceFronts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "menus/LoadSceneManager.h"
#include "missions/Utility.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserTracking.h"
#include "presentation/AudioGlobal.h"

namespace game {

namespace {
constexpr const char* kFirstPlay = "gamestep_4_click_play";
constexpr const char* kDefaultMotor = "Motor 0";

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void ChallegeManager::InitializedShow() {
    // Clears the block on play left by the last ride, so the button works again when the map is
    // shown.
    playing_ = false;
    if (!isInitialized) SetUp();
    else ReloadItem();
}

// --- the points ---

void ChallegeManager::SetUp() {
    waypoints.clear();
    for (PathManager* path : pathManagers)
        if (path) waypoints.insert(waypoints.end(), path->waypoints.begin(), path->waypoints.end());
    isInitialized = true;
    // Unlocked before the points are made, since they read the lock state as they are built.
    UserProfileData::UnlockMission(0);
    const int power = MotorPower();
    const int missions = static_cast<int>(ResourcesWrapper::GetAllMissionData().size());
    for (int i = 0; i < static_cast<int>(waypoints.size()); ++i) {
        // Stops at the first mission without a record rather than skipping it, so a point's index
        // stays equal to its mission number.
        if (!ResourcesWrapper::GetMissionStats(i)) break;
        CreatePoint(i, power);
    }
    // One point per waypoint that has a mission; the rest stays off the map, and says so.
    const int points = static_cast<int>(challegeElements.size());
    if (points != static_cast<int>(waypoints.size()) || points != missions)
        engine::Debug::LogWarning("career map: " + std::to_string(waypoints.size()) + " waypoints and " +
                                  std::to_string(missions) + " missions; " + std::to_string(points) + " points are shown.");
    SelectHighestUnlocked();
    for (PathManager* path : pathManagers)
        if (path) path->UpdateLineRenderer();
}

void ChallegeManager::CreatePoint(int missionId, int motoPower) {
    engine::GameObject* point = engine::Templates::Instantiate(challegeTemplate, challegeParent);
    ChallegeElement* element = point ? point->GetComponent<ChallegeElement>() : nullptr;
    if (!element) {
        engine::Debug::LogWarning("career map: no point template '" + challegeTemplate + "'.");
        if (point) engine::Destroy(*point);
        return;
    }
    element->id = missionId;
    element->Initialized(*ResourcesWrapper::GetMissionStats(missionId));
    element->SetUpText();
    RefreshPoint(*element, motoPower);
    point->SetName("Challege " + std::to_string(missionId));
    // Hidden until ShowMap turns on the points of the map it opens.
    point->SetActive(false);
    // Needs the point under its parent already, because the parent's height decides which side the
    // bubbles go.
    element->MovePoint(waypoints[static_cast<size_t>(missionId)]);
    challegeElements.push_back(element);
    if (element->btn) {
        if (roadMapScroll) roadMapScroll->mapButtons.push_back(element->btn);
        element->btn->onClick.AddListener([this, element] {
            AudioGlobal::CallBack_ButtonClick();
            CallBack_Challege(element);
        });
    }
}

// The points themselves are reused. DeActive must run for each, or a point still marked selected
// would ignore the next Selected and keep its old texts.
void ChallegeManager::ReloadItem() {
    const int power = MotorPower();
    for (ChallegeElement* element : challegeElements) {
        element->gameObject().SetActive(false);
        // Rebuilt from the player data: the selection look shows what the last ride changed.
        element->DeActive();
        if (MissionStats* record = ResourcesWrapper::GetMissionStats(element->id)) element->Initialized(*record);
        element->SetUpText();
        RefreshPoint(*element, power);
    }
    SelectHighestUnlocked();
}

// The order is fixed: grading decides the colour SetUnlock paints, and completion then paints grey
// over it.
void ChallegeManager::RefreshPoint(ChallegeElement& element, int motoPower) {
    const bool unlocked = UserProfileData::IsUnlockMission(element.id);
    element.missionStats->CalculateMisssionDifficulty(motoPower, !unlocked);
    element.SetUnlock(unlocked);
    element.ChangeChallegeStatus(UserProfileData::GetCompleteMission(element.id));
}

// The map of the furthest mission unlocked, with that mission selected. Past the
// last mission (every one completed) it is the last point.
void ChallegeManager::SelectHighestUnlocked() {
    if (challegeElements.empty()) return;
    // With 78 points, a highest of 80 becomes 77, on map 77 / 26 = 2; a highest of 30 opens map 1.
    const int highest = std::clamp(HighestUnlocked(), 0, static_cast<int>(challegeElements.size()) - 1);
    ShowMap(highest / kMissionsPerMap);
    SelectedChallegeElement(challegeElements[static_cast<size_t>(highest)]);
}

// The list need not be in order, hence the search; an empty one counts as mission 0.
int ChallegeManager::HighestUnlocked() const {
    const std::vector<int>& unlocked = UserProfileData::GetData().UnlockMissionDatas;
    return unlocked.empty() ? 0 : *std::max_element(unlocked.begin(), unlocked.end());
}

// Also sets currentMotorStats, which the info panel uses, so it has to run before the first
// selection.
int ChallegeManager::MotorPower() {
    std::string motorId = UserMotorData::GetUseMotorId();
    currentMotorStats = ResourcesWrapper::GetMotorStats(motorId);
    if (!currentMotorStats) {
        engine::Debug::LogWarning("career map: the bike in use '" + motorId + "' has no record; '" + std::string(kDefaultMotor) +
                                  "' is graded instead.");
        motorId = kDefaultMotor;
        currentMotorStats = ResourcesWrapper::GetMotorStats(motorId);
        if (!currentMotorStats) return 0;
    }
    const auto topSpeed = MotorEngine::MotorEngineType::TOP_SPEED;
    const int level = UserMotorData::GetMotorUpgradeLevel(topSpeed, motorId);
    // The cast drops the fraction: 87.9 becomes 87.
    return static_cast<int>(currentMotorStats->GetPowerValue(topSpeed, level));
}

// --- maps ---

int ChallegeManager::MapCount() const {
    // Rounds up, so a part-filled map counts: 53 points give (53 + 25) / 26 = 3, and 52 give 2.
    return (static_cast<int>(challegeElements.size()) + kMissionsPerMap - 1) / kMissionsPerMap;
}

// The map's picture goes with its points: they sit on its road.
void ChallegeManager::ShowMap(int mapIndex) {
    currentMap_ = mapIndex;
    for (size_t i = 0; i < listSprMap.size(); ++i) SetShown(listSprMap[i], static_cast<int>(i) == mapIndex);
    DisplayChallengesForMap(mapIndex);
}

void ChallegeManager::DisplayChallengesForMap(int mapIndex) {
    // Map indexes start at 0, so map 1 shows missions 26 to 51.
    const int first = mapIndex * kMissionsPerMap;
    for (ChallegeElement* element : challegeElements)
        element->gameObject().SetActive(element->id >= first && element->id < first + kMissionsPerMap);
    for (MapElement* button : listMapElements)
        if (button) button->DeActive();
    if (mapIndex >= 0 && mapIndex < static_cast<int>(listMapElements.size()) && listMapElements[mapIndex])
        listMapElements[mapIndex]->Active();
}

void ChallegeManager::CallBack_Map(int mapIndex) {
    ServiceFronts::Adverts().ShowInterstitial("select_map", {});
    if (mapIndex < 0 || mapIndex >= MapCount()) {
        engine::Debug::LogWarning("Map index out of range");
        return;
    }
    ShowMap(mapIndex);
    // Selects the map's first point: map 2 gives index 52. The MapCount test above guarantees that
    // it exists.
    SelectedChallegeElement(challegeElements[static_cast<size_t>(mapIndex * kMissionsPerMap)]);
}

// --- selection and play ---

void ChallegeManager::CallBack_Challege(ChallegeElement* element) { SelectedChallegeElement(element); }

void ChallegeManager::SelectedChallegeElement(ChallegeElement* element) {
    ServiceFronts::Adverts().ShowInterstitial("select_checkpoint", {});
    // Null or a point not in the list is ignored, so element can be dereferenced below.
    if (std::find(challegeElements.begin(), challegeElements.end(), element) == challegeElements.end()) return;
    for (ChallegeElement* other : challegeElements)
        if (other != element) other->DeActive();
    // Set before ChangeStatusButton, which reads the lock and the record from it. Locked points
    // may be selected too.
    currentChallegeElement = element;
    ChangeStatusButton();
    if (challegeInfoDisplay) challegeInfoDisplay->SetUpInfo(currentMotorStats, element->missionStats);
    element->Selected(MotorPower());
    if (roadMapScroll) roadMapScroll->ScrollMap(element->id);
}

// Play takes the unlocked look and touches only for an unlocked mission; upgrading
// is offered when the bike is under-powered for a mission it may play.
void ChallegeManager::ChangeStatusButton() {
    const bool unlocked = currentChallegeElement && currentChallegeElement->GetUnlock();
    if (btnPlay) btnPlay->interactable = unlocked;
    SetShown(btnPlayUnlock, unlocked);
    SetShown(btnPlayLock, !unlocked);
    const MissionStats* mission = currentChallegeElement ? currentChallegeElement->missionStats : nullptr;
    SetShown(btnUpgrade, unlocked && mission && mission->IsReady() && !mission->IsEasy());
}

void ChallegeManager::CallBack_Play() {
    // One ride per press, and never of a locked mission.
    if (playing_ || !currentChallegeElement || !currentChallegeElement->GetUnlock()) return;
    // Stays set through the load delay, so further presses do nothing until InitializedShow clears
    // it.
    playing_ = true;
    ServiceFronts::Adverts().ShowInterstitial("carrermode", {});
    // The scene calls below take neither mode nor mission, so both are stored first.
    GameStateManager::gameMode = GameMode::Career;
    UserProfileData::SetCurrentMissionId(currentChallegeElement->id);
    // The event is logged only while it is not yet marked as tracked.
    if (!UserTracking::IsTracking(kFirstPlay)) {
        ServiceFronts::Analytics().LogEvent(kFirstPlay);
        UserTracking::Tracking(kFirstPlay);
    }
    currentChallegeElement->StopGlow();
    LoadSceneManager::LoadScene(Utility::SelectScene(), kLoadDelay);
}

} // namespace game
