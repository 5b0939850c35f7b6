#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}
namespace Tern::TweenAnimation {
class TweenAnimation;
}

namespace game {

// A choice of the settings screen that stays on once chosen: a click switches
// it on (never off; the screen switches the others off), shows its "on" objects,
// hides its "off" ones and plays its mark's show animation. A click on a button
// that is already on does nothing at all, not even a sound.
class ButtonAnimtion : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    std::vector<engine::GameObject*> activateObjects;   // shown while on
    std::vector<engine::GameObject*> deActivateObjects; // shown while off
    bool isActivate = false;
    Tern::TweenAnimation::TweenAnimation* tweenAnimation = nullptr; // optional mark of the on state
    // Raised when a click switches it on.
    engine::ui::UiEvent<> OnClick;
    // The click sound (the shared button sounds); null plays none.
    void (*audioGlobal)() = nullptr;

    bool IsActivate() const { return isActivate; }
    void Toggle(bool isEnable);
    void OnPointerClick(engine::ui::PointerEventData& e) override;

protected:
    void Awake() override;

private:
    void ShowObjects(bool isEnable);
};

} // namespace game
