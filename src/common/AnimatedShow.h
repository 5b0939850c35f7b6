#pragma once

namespace engine {
class GameObject;
}
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

// A widget shown through its animation: active first, then the show plays.
// Without an animation it only becomes active.
void ShowAnimated(engine::GameObject& object, Tern::TweenAnimation::TweenAnimationBase* animation);
// The hide plays, then the object is deactivated, so a hidden widget neither
// draws nor takes touches. A show started before the hide ends keeps it active.
void HideAnimated(engine::GameObject& object, Tern::TweenAnimation::TweenAnimationBase* animation);

} // namespace game
