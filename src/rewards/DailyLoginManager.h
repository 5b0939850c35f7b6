#pragma once
#include <vector>

#include "common/ManagerUI.h"

namespace engine::ui {
class Text;
}

namespace game {

class DailyLoginStats;

// The daily login screen: one reward per distinct day the game is opened. It
// knows whether a reward is waiting (the garage opens on it then); the calendar
// of cards and the claim buttons join it with their own work.
class DailyLoginManager : public ManagerUI {
public:
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    engine::ui::Text* statusTxt = nullptr;
    const DailyLoginStats* claimStats = nullptr;   // the reward offered for claiming
    bool isShowBtnClaim = false;

    // Counts today's login and loads the calendar (once, at garage start).
    void Initialized();
    // Refreshes; true when a reward is offered for claiming.
    bool CanClaim();
    void UpdateAllElement();

    void InitializedShow() override {}
    void Show() override;
    void Hide() override;
    void OnPopupHide(ManagerPopup* /*popup*/) override {}

private:
    std::vector<const DailyLoginStats*> dailyLoginStats_;   // in day order
};

} // namespace game
