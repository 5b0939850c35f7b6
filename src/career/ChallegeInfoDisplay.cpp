/*
 * Fills the career's info panel from a bike record and a mission record. The bike part is filled
 * even without a mission; the goal, rewards, road tags and bonus bars need one. The records are
 * kept as plain pointers that each step reads, and widgets left null are skipped.
 */
#include "career/ChallegeInfoDisplay.h"

#include <string>

#include "career/ChallegeInfo.h"
#include "catalogue/CatalogueIcons.h"
#include "catalogue/MissionStats.h"
#include "catalogue/MotorStats.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/Utility.h"
#include "persistence/UserProfileData.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

namespace {
const char* LocationName(Location location) {
    switch (location) {
    case Location::Highway: return "Highway";
    case Location::Desert: return "Desert";
    case Location::City: return "City";
    case Location::Winter: return "Winter";
    }
    // Reached only by a value outside the enumeration; the tag then gets an empty name.
    return "";
}

const char* DifficultyModeName(DifficultyMode mode) { return mode == DifficultyMode::TwoWay ? "TwoWay" : "OneWay"; }
} // namespace

void ChallegeInfoDisplay::SetUpInfo(MotorStats* motor, MissionStats* mission) {
    motorStats = motor;
    missionStats = mission;
    SetUpBike();
    // The steps below dereference the mission without checking, so this test has to stay ahead of
    // them.
    if (!missionStats) return;
    SetUpMission();
    SetUpBonus();
    if (animationInfo) animationInfo->Show(1.f);
}

void ChallegeInfoDisplay::SetUpBike() {
    if (!motorStats) return;
    if (nameMotorTxt) nameMotorTxt->SetText(motorStats->newName);
    if (imgMotor) {
        imgMotor->sprite = CatalogueIcons::Sprite(motorStats->Icon);
        imgMotor->color = motorStats->motorDefaultColor;
    }
}

void ChallegeInfoDisplay::SetUpMission() {
    const MissionStats& m = *missionStats;
    if (infoRecommended) infoRecommended->SetActive(m.IsReady() && (m.IsNormal() || m.IsHard()));
    if (missionNameTxt) missionNameTxt->SetText("Mission " + std::to_string(m.GetId()));
    if (missionDesTxt) missionDesTxt->SetText(m.description);
    if (missionCashTxt) missionCashTxt->SetText(Utility::IntToStr(m.cashReward));
    if (bonusDesTxt) bonusDesTxt->SetText("complete the mission " + std::to_string(m.timeForGold) + " seconds earlier");
    if (bonusGemsTxt) bonusGemsTxt->SetText(std::to_string(m.goldReward));
    // A list with fewer than two tags is allowed: the absent one is passed as null, which SetTag
    // ignores.
    SetTag(challegeInfos.size() > 0 ? challegeInfos[0] : nullptr, locationSpr, static_cast<int>(m.location),
           LocationName(m.location));
    SetTag(challegeInfos.size() > 1 ? challegeInfos[1] : nullptr, difficultyModeSpr, static_cast<int>(m.difficultyMode),
           DifficultyModeName(m.difficultyMode));
}

void ChallegeInfoDisplay::SetUpBonus() {
    const bool taken = UserProfileData::GetBonusMissionData(missionStats->GetId());
    // isAnim holds the state last applied, so the bars are switched only when it changes; until
    // then they stay as the scene set them.
    if (taken == isAnim) return;
    isAnim = taken;
    for (engine::GameObject* bar : barsCompleteBonus)
        if (bar) bar->SetActive(taken);
}

void ChallegeInfoDisplay::SetTag(ChallegeInfo* tag, const std::vector<const engine::ui::Sprite*>& sprites, int index,
                                 const char* name) {
    if (!tag) return;
    // An index beyond the list leaves the former picture in place while the name still changes.
    if (tag->img && index >= 0 && index < static_cast<int>(sprites.size())) tag->img->sprite = sprites[index];
    if (tag->txtName) tag->txtName->SetText(name);
}

} // namespace game
