#include "common/ManagerUI.h"

#include "engine/GameObject.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

void ManagerUI::PlayShow(engine::Component& screen, Tern::TweenAnimation::TweenAnimationBase* animation) {
    screen.gameObject().SetActive(true);
    if (animation) animation->Show(1.f);
}

void ManagerUI::PlayHide(engine::Component& screen, Tern::TweenAnimation::TweenAnimationBase* animation) {
    if (!animation) {
        screen.gameObject().SetActive(false);
        return;
    }
    // A show started before the hide ends kills the hide, and this with it.
    animation->Hide(1.f, [object = engine::Ref<engine::GameObject>(screen.gameObject())] {
        if (engine::GameObject* go = object.get()) go->SetActive(false);
    });
}

} // namespace game
