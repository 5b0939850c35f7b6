#pragma once
#include <functional>

#include "engine/Component.h"

namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

class ManagerPopup;

// The contract of a full-screen screen of the garage or the ride: the screen
// switcher calls InitializedShow when the screen becomes current, then Show
// once the top bar has changed, Hide when another screen takes over, and
// OnPopupHide when the popup over it closes.
class ManagerUI : public engine::Component {
public:
    virtual void InitializedShow() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnPopupHide(ManagerPopup* popup) = 0;

    // The popup currently shown over this screen; it stays with the screen and
    // is shown again when the screen is shown through the switcher.
    ManagerPopup* PopupShow = nullptr;

protected:
    // Screens appear through their animation and leave nothing behind: a hidden
    // screen is deactivated when its hide ends, so it neither draws nor takes touches.
    static void PlayShow(engine::Component& screen, Tern::TweenAnimation::TweenAnimationBase* animation);
    static void PlayHide(engine::Component& screen, Tern::TweenAnimation::TweenAnimationBase* animation);
};

} // namespace game
