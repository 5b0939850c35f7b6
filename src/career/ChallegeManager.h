#pragma once
#include "common/ManagerUI.h"

namespace engine::ui {
class Text;
}

namespace game {

// The career map: the missions of the two maps and the one to play next (the
// map itself joins this screen with its own work; for now it offers the
// player's current mission).
class ChallegeManager : public ManagerUI {
public:
    static constexpr float kLoadDelay = 1.f;

    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    engine::ui::Text* missionTxt = nullptr;

    void InitializedShow() override;
    void Show() override { PlayShow(*this, animation); }
    void Hide() override { PlayHide(*this, animation); }
    void OnPopupHide(ManagerPopup* /*popup*/) override {}

    // Plays the selected mission (the current one) as a career ride.
    void CallBack_Play();
};

} // namespace game
