#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/RideLinks.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"

namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

class CustomText;
class GameManager;
class MissionStats;

// The career mission as the rider sees it during the ride: a banner with the
// goal, then the goal's own panel (a progress bar with the checkpoints for a
// timed finish, or a counter of what is still to do), kept up to date every
// physics step.
class MissionManager : public engine::Component, public IMissionDisplay {
public:
    using Animation = Tern::TweenAnimation::TweenAnimationBase;

    static constexpr float kBannerDelay = 2.f; // game seconds after "GO!", and again before the goal panel
    static constexpr float kCounterSpace = 36.f;

    // --- scene references ---
    GameManager* gameManager = nullptr;
    Animation* missionInfoAnimation = nullptr;
    CustomText* titleInfo = nullptr;
    CustomText* missionInfoTxt = nullptr;
    Animation* missionProgressionAnimation = nullptr;
    engine::ui::RectTransform* fillRect = nullptr;
    engine::ui::RectTransform* checkPointParent = nullptr;
    std::string checkPointPrefab;          // template of one marker
    std::vector<Animation*> allCheckPoint; // the markers made, by checkpoint index
    Animation* missionRiderDistance = nullptr;
    CustomText* missionRiderTxt = nullptr;
    engine::ui::Text* distanceUnitTxt = nullptr; // the distance panel's caption, in the speed unit
    Animation* missionOverTake = nullptr;
    CustomText* missionOverTakeTxt = nullptr;
    Animation* missionMaxCombo = nullptr;
    CustomText* missionMaxComboTxt = nullptr;

    const MissionStats* currentMission = nullptr;
    float cacheFillRectSize_x = 0.f;
    float cacheFillRectSize_y = 0.f;

    void Initialized() override;
    void StartShowMission() override;
    void ShowPopup() override;
    void HidePopup();
    void TrackMission() override;
    void TriggerCheckPoint(int index) override;

    // The goal's panel for the ride's mission; null outside the career or with no mission.
    Animation* GoalPanel() const;

private:
    bool IsCareerMission() const;
    void CreateCheckPointMarkers();
    engine::Co IEShowMission();
    void SetCounter(CustomText* text, int64_t value, int64_t& shown, std::string (*format)(int64_t));
    GameManager* Run() const;

    // What the counters show now, so a text is rewritten only when its reading changes.
    int64_t shownDistance_ = -1;
    int64_t shownOvertakes_ = -1;
    int64_t shownCombo_ = -1;
    int shownMiles_ = -1;
};

} // namespace game
