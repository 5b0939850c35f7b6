#include "common/AnimatedShow.h"

#include "engine/GameObject.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

void ShowAnimated(engine::GameObject& object, Tern::TweenAnimation::TweenAnimationBase* animation) {
    object.SetActive(true);
    if (animation) animation->Show(1.f);
}

void HideAnimated(engine::GameObject& object, Tern::TweenAnimation::TweenAnimationBase* animation) {
    if (!animation || !object.activeSelf()) {
        object.SetActive(false);
        return;
    }
    // A show started before the hide ends kills the hide, and this with it.
    animation->Hide(1.f, [target = engine::Ref<engine::GameObject>(object)] {
        if (engine::GameObject* go = target.get()) go->SetActive(false);
    });
}

} // namespace game
