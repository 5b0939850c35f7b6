/*
 * Shows the goal of a career mission and how much of it is left. Initialized looks up the current
 * mission and must run first, since everything else depends on currentMission; outside Career mode
 * the banner, goal panel and tracking stay idle. The mission type then decides which goal panel
 * appears and which reading TrackMission updates: a progress strip with checkpoint markers, or a
 * counter running down to zero.
 */
#include "screens/MissionManager.h"

#include <algorithm>
#include <cmath>

#include "catalogue/MissionStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/CustomText.h"
#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/TextUtils.h"
#include "missions/Utility.h"
#include "motor/MotorMover.h"
#include "persistence/Globals.h"
#include "persistence/UserProfileData.h"
#include "ride/GameManager.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

namespace {
// Builds the text from the rounded hundredths alone, so 123 gives "1.23". Equal values therefore
// always give equal text, which SetCounter relies on when it skips a rewrite.
std::string DistanceCounter(int64_t hundredths) {
    return engine::text::FormatNumber(static_cast<double>(hundredths) / 100.0, "F2");
}
std::string WholeCounter(int64_t count) { return std::to_string(count); }
} // namespace

GameManager* MissionManager::Run() const { return gameManager ? gameManager : GameManager::Instance(); }

// Tests the mission pointer as well as the mode, so code behind this check may use currentMission
// freely.
bool MissionManager::IsCareerMission() const { return currentMission && GameStateManager::gameMode == GameMode::Career; }

// --- start of the ride ---

void MissionManager::Initialized() {
    currentMission = ResourcesWrapper::GetMissionStats(UserProfileData::GetCurrentMissionId());
    if (!IsCareerMission()) return;
    if (titleInfo) titleInfo->SetText("MISSION");
    if (missionInfoTxt) missionInfoTxt->SetText(currentMission->description);
    if (currentMission->missionType != MissionType::Finish_in_Time) return;
    if (fillRect) {
        // The strip's full width has to be read before TrackMission starts to overwrite
        // sizeDelta.x, as every later width is a share of it.
        cacheFillRectSize_x = fillRect->sizeDelta.x;
        cacheFillRectSize_y = fillRect->sizeDelta.y;
    }
    if (currentMission->cpCount >= 1) CreateCheckPointMarkers();
}

// Markers sit where the gates sit on the road: the strip is the whole distance.
void MissionManager::CreateCheckPointMarkers() {
    if (!checkPointParent || checkPointPrefab.empty()) return;
    const float width = checkPointParent->rect().width;
    const int count = currentMission->cpCount;
    for (int i = 1; i <= count; ++i) {
        engine::GameObject* marker = engine::Templates::Instantiate(checkPointPrefab, &checkPointParent->transform());
        if (!marker) break;
        if (auto* rt = marker->GetComponent<engine::ui::RectTransform>()) {
            // Anchoring to the middle of the left edge makes the x position a plain distance from
            // the start of the strip.
            rt->anchorMin = rt->anchorMax = {0.f, 0.5f};
            // Dividing by count + 1 leaves a gap at both ends: with a width of 400 and 3
            // checkpoints the markers stand at 100, 200 and 300.
            rt->anchoredPosition = {width / static_cast<float>(count + 1) * static_cast<float>(i), 0.f};
        }
        Animation* light = marker->GetComponentInChildren<Animation>(true);
        if (!light)
            engine::Debug::LogWarning("MissionManager: the checkpoint marker '" + checkPointPrefab + "' has no animation.");
        // A marker without an animation is still stored, as null, so that positions in the list
        // keep matching checkpoint indices.
        allCheckPoint.push_back(light);
    }
}

void MissionManager::StartShowMission() {
    if (IsCareerMission()) StartCoroutine(IEShowMission());
}

engine::Co MissionManager::IEShowMission() {
    // The banner comes after one delay and the goal panel after a second, so the two do not open
    // together.
    co_await engine::WaitForSeconds{kBannerDelay};
    if (missionInfoAnimation) missionInfoAnimation->Show(1.f);
    co_await engine::WaitForSeconds{kBannerDelay};
    if (Animation* panel = GoalPanel()) panel->Show(1.f);
}

MissionManager::Animation* MissionManager::GoalPanel() const {
    if (!IsCareerMission()) return nullptr;
    switch (currentMission->missionType) {
    case MissionType::Finish_in_Time: return missionProgressionAnimation;
    case MissionType::Y_Distance_in_X_Secs: return missionRiderDistance;
    case MissionType::Y_Overtakes_in_X_Secs: return missionOverTake;
    case MissionType::Y_MaxCombo_in_X_Secs: return missionMaxCombo;
    }
    return nullptr;
}

// Opens the banner and the goal panel at once, without the delays of IEShowMission. The HUD calls
// this when the play UI comes back, for example after a pause.
void MissionManager::ShowPopup() {
    if (!IsCareerMission()) return;
    if (missionInfoAnimation) missionInfoAnimation->Show(1.f);
    if (Animation* panel = GoalPanel()) panel->Show(1.f);
}

void MissionManager::HidePopup() {
    if (missionInfoAnimation) missionInfoAnimation->Hide(1.f);
    if (missionProgressionAnimation) missionProgressionAnimation->Hide(1.f);
}

// --- every physics step of a career ride ---

void MissionManager::TrackMission() {
    GameManager* gm = Run();
    if (!IsCareerMission() || !gm) return;
    const MissionStats& m = *currentMission;
    switch (m.missionType) {
    case MissionType::Finish_in_Time:
        // The test for a positive length avoids a division by zero, and the cap keeps the strip
        // from growing past its full width. With a width of 300, 2500 m of 10000 m gives 75.
        if (fillRect && m.totalDistanceInMeters > 0.f)
            fillRect->sizeDelta.x = std::min(1.f, gm->distanceInMeters / m.totalDistanceInMeters) * cacheFillRectSize_x;
        break;
    case MissionType::Y_Distance_in_X_Secs: {
        // The bike's position along the road is used when there is a bike, otherwise the distance
        // the run has counted.
        const float ridden = gm->motorMover ? gm->motorMover->GetPosZ() : gm->distanceInMeters;
        // Past the line the ride is won in this very step: nothing is left to go.
        float left = std::max(0.f, m.totalDistanceInMeters - ridden) * 0.001f;
        const bool miles = Globals::speedUnit != SpeedUnit::Kmh;
        if (miles) left = Utility::KmToMiles(left);
        if (distanceUnitTxt && shownMiles_ != static_cast<int>(miles)) {
            shownMiles_ = static_cast<int>(miles);
            distanceUnitTxt->SetText(miles ? "MILES TO GO" : "KM TO GO");
        }
        // With 5000 m to ride and 3766 m done, 1234 m are left: 1.234 km becomes 123 and reads
        // 1.23. A change of unit needs no reset of shownDistance_, because the same hundredths
        // would give the same digits.
        SetCounter(missionRiderTxt, std::llround(static_cast<double>(left) * 100.0), shownDistance_, DistanceCounter);
        break;
    }
    case MissionType::Y_Overtakes_in_X_Secs:
        SetCounter(missionOverTakeTxt, std::max(0, m.targetCount - gm->overtakeCount), shownOvertakes_, WholeCounter);
        break;
    case MissionType::Y_MaxCombo_in_X_Secs:
        // This follows the current combo, not the best one: with a target of 10, a combo of 4
        // leaves 6, and the counter climbs again if the combo drops.
        SetCounter(missionMaxComboTxt, std::max(0, m.targetCount - gm->combo), shownCombo_, WholeCounter);
        break;
    }
}

void MissionManager::SetCounter(CustomText* text, int64_t value, int64_t& shown, std::string (*format)(int64_t)) {
    // The value is compared before any formatting, so an unchanged counter costs no string work in
    // a physics step.
    if (!text || value == shown) return;
    shown = value;
    text->SetText(TextUtils::MSpaceText(format(value), '.', kCounterSpace));
}

void MissionManager::TriggerCheckPoint(int index) {
    // Indices start at 0 for the first marker. The list is empty unless markers were created for a
    // Finish_in_Time mission, so calls in other rides end here.
    if (index < 0 || static_cast<size_t>(index) >= allCheckPoint.size() || !allCheckPoint[index]) return;
    allCheckPoint[index]->Show(1.f);
}

} // namespace game
