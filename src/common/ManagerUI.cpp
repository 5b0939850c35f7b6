/*
 * Gives screens shared show and hide helpers, which pass the screen's own game object and
 * animation to the AnimatedShow functions.
 */
#include "common/ManagerUI.h"

#include "common/AnimatedShow.h"

namespace game {

void ManagerUI::PlayShow(engine::Component& screen, Tern::TweenAnimation::TweenAnimationBase* animation) {
    ShowAnimated(screen.gameObject(), animation);
}

void ManagerUI::PlayHide(engine::Component& screen, Tern::TweenAnimation::TweenAnimationBase* animation) {
    HideAnimated(screen.gameObject(), animation);
}

} // namespace game
