/*
 * Keeps a button's on state, its two sets of objects and its optional mark in step; both clicks
 * and outside callers go through Toggle, which raises no event and plays no sound.
 */
#include "menus/ButtonAnimtion.h"

#include "engine/GameObject.h"
#include "uianim/TweenAnimation.h"

namespace game {

// The look of the authored state, with no motion: nothing was chosen yet.
void ButtonAnimtion::Awake() { ShowObjects(isActivate); }

void ButtonAnimtion::Toggle(bool isEnable) {
    isActivate = isEnable;
    ShowObjects(isEnable);
    if (!tweenAnimation) return;
    // A mark that is not showing has nothing to hide, so no animation plays.
    if (isEnable) tweenAnimation->Show(1.f);
    else if (tweenAnimation->IsShow()) tweenAnimation->Hide(1.f);
}

void ButtonAnimtion::OnPointerClick(engine::ui::PointerEventData& /*e*/) {
    if (isActivate) return;
    // Switched on before the event, so listeners already read IsActivate as true.
    Toggle(true);
    OnClick.Invoke();
    if (audioGlobal) audioGlobal();
}

void ButtonAnimtion::ShowObjects(bool isEnable) {
    for (engine::GameObject* go : activateObjects)
        if (go) go->SetActive(isEnable);
    for (engine::GameObject* go : deActivateObjects)
        if (go) go->SetActive(!isEnable);
}

} // namespace game
