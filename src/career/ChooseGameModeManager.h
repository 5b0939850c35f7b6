#pragma once
#include <vector>

#include "catalogue/GameModeStats.h"
#include "common/ManagerUI.h"

namespace game {

class ChooseElement;

// The game mode screen: career, endless, time trial and free ride, each from
// the player level its record names; playing one starts a ride.
class ChooseGameModeManager : public ManagerUI {
public:
    static constexpr float kLoadDelay = 1.f;

    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    std::vector<GameModeStats> gameModeStats; // in the order of the entries
    std::vector<ChooseElement*> chooseElements;

    void InitializedShow() override;
    void Show() override { PlayShow(*this, animation); }
    void Hide() override { PlayHide(*this, animation); }
    void OnPopupHide(ManagerPopup* /*popup*/) override {}

    // Bound to entry `index`: that mode (the career at its lowest mission not
    // yet won), in a ride scene loaded a second later.
    void PlayWithMode(int index);

private:
    // One ride per visit: presses during the second before the ride loads start no other.
    bool rideChosen_ = false;
};

} // namespace game
