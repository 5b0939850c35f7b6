/*
 * Collects the tween animations below an object once, on Awake, and shows or hides them together.
 * Children added later are not picked up.
 */
#include "uianim/ScreenToggle.h"

#include "engine/GameObject.h"
#include "uianim/ScreenToggleManager.h"
#include "uianim/TweenAnimation.h"

namespace Tern::TweenAnimation {

void ScreenToggle::Awake() {
    // Inactive ones too: a toggle made with its screen hidden still owns them.
    _tweenAnimations.clear();
    for (TweenAnimation* animation : gameObject().GetComponentsInChildren<TweenAnimation>(true))
        _tweenAnimations.emplace_back(animation);
    ScreenToggleManager::Register(*this);
}

void ScreenToggle::OnDestroy() { ScreenToggleManager::Unregister(*this); }

void ScreenToggle::ShowAll() {
    // Walks a copy, as showing can activate objects and run their code. Unlike
    // ScreenToggleManager::Toggle, this ignores registerScreenToggle.
    const auto now = _tweenAnimations;
    for (const auto& animation : now)
        if (animation) animation->Show(1.f);
}

void ScreenToggle::HideAll() {
    const auto now = _tweenAnimations;
    for (const auto& animation : now)
        if (animation) animation->Hide(1.f);
}

} // namespace Tern::TweenAnimation
