#pragma once
#include "engine/Component.h"

namespace Tern::TweenAnimation {
class TweenAnimationBase;
}
namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace game {

// The bar over every garage screen: level, cash and diamonds with their shop
// buttons (the amounts are currency counters of their own), and either the
// settings button or the back button.
class TopBar : public engine::Component {
public:
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    engine::GameObject* settingBtnObj = nullptr;
    engine::GameObject* backBtnObj = nullptr;
    engine::ui::Button* backBtn = nullptr;

    void Show();
    void Hide();
    // Back button visible = isEnable, settings button visible = not isEnable.
    void ToggleBackBtn(bool isEnable);
    // Whether the back button takes touches (its look does not change).
    void ToggleRayCastBackBtn(bool isEnable);
    bool BackBtnTakesTouches() const;
};

} // namespace game
