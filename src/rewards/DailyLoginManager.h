#pragma once
#include <string>
#include <vector>

#include "common/ManagerUI.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui {
class Canvas;
class ScrollRect;
} // namespace engine::ui

namespace game {

class DailyLoginElement;
class DailyLoginStats;
class IRewardGarage;

// The daily login screen: a calendar of one reward per distinct day the game
// is opened. Every unlocked reward waits until claimed, one at a time, so a
// player back after days away claims them in a row; cash can be doubled by a
// rewarded advert. The calendar runs once and ends with its last day.
class DailyLoginManager : public ManagerUI {
public:
    IRewardGarage* mainGarageManager = nullptr; // shows a bike reward; set by the scene builder
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    engine::Transform* elementParent = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::ScrollRect* scrollRect = nullptr;
    std::string elementTemplate;                  // the card's template
    float cardStep = 0.f;                         // above zero: cards laid left to right this far apart
    engine::GameObject* claimAndReward = nullptr; // claim cash
    engine::GameObject* claimWithAd = nullptr;    // claim cash twice over for an advert
    engine::GameObject* claim = nullptr;          // claim any other reward
    engine::GameObject* noAdvertNote = nullptr;   // says why the doubled claim takes no touch
    engine::GameObject* calendarDone = nullptr;   // shown once every day is claimed
    float lastTimeUpdate = 0.f;
    float timeRequireUpdate = 1.f; // seconds of game time between refreshes
    bool isShowBtnClaim = false;
    const DailyLoginStats* claimStats = nullptr; // the reward offered for claiming
    std::vector<DailyLoginElement*> dailyLoginElements;

    // Counts today's login and lays the cards out (once, at garage start).
    void Initialized();
    // Refreshes; true when a reward is offered for claiming.
    bool CanClaim();
    void UpdateAllElement();

    void InitializedShow() override {}
    void Show() override;
    void Hide() override;
    void OnPopupHide(ManagerPopup* /*popup*/) override {}

    // The claim buttons. Each pays the offered day once, however often it is pressed.
    void ClaimReward();
    void ClaimX2Reward();
    void ShowClaimBtn(const DailyLoginStats& dailyLoginStats);
    void DisableAllBtn();

protected:
    void Update() override;

private:
    void CreateCards();
    void LayOutCards();
    void ScrollToOffered();
    void RefreshButtons();
    void AnnounceBike(const std::string& motorId);
    // Pays the day, marks it claimed and saves both before anything announces it.
    static bool PayDay(const DailyLoginStats& day, int goldFactor);
};

} // namespace game
