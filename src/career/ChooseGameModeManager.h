#pragma once
#include <vector>

#include "common/ManagerUI.h"
#include "catalogue/GameModeStats.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace game {

// One entry of the mode screen: its button, the player level it needs, its lock.
struct ChooseElement {
    engine::ui::Button* button = nullptr;
    engine::GameObject* lockParent = nullptr;
    engine::ui::Text* levelTxt = nullptr;
    GameModeStats gameModeStats;
};

// The game mode screen: career, endless, time trial and free ride, each from
// the player level its record names; playing one starts a ride.
class ChooseGameModeManager : public ManagerUI {
public:
    static constexpr float kLoadDelay = 1.f;

    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    std::vector<GameModeStats> gameModeStats;   // in the order of the entries
    std::vector<ChooseElement> chooseElements;

    void InitializedShow() override;
    void Show() override { PlayShow(*this, animation); }
    void Hide() override { PlayHide(*this, animation); }
    void OnPopupHide(ManagerPopup* /*popup*/) override {}

    void PlayWithMode(int index);

private:
    static void SetupContent(ChooseElement& element);
};

} // namespace game
