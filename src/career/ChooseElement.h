#pragma once
#include "catalogue/GameModeStats.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace game {

// One entry of the mode screen: its button, what the mode has given the
// player so far (the career's progress, another mode's best score) and, while
// the player's level is below the mode's, the lock with how far the level has come.
class ChooseElement : public engine::Component {
public:
    engine::ui::Button* button = nullptr;
    engine::ui::Text* careerTxt = nullptr;
    engine::ui::Text* highScoreTxt = nullptr;
    engine::GameObject* lockParent = nullptr;
    engine::ui::Image* fillLock = nullptr; // the level bar under the lock
    engine::ui::Text* levelTxt = nullptr;
    GameModeStats gameModeStats;

    void Initialized(const GameModeStats& stats);
    // Fills the entry for the player as they are now.
    void SetupContent();

private:
    void SetupLock(int level);
    void SetupCareer();
    void SetupHighScore();
};

} // namespace game
