/*
 * Keeps one static list of screen toggles, which add themselves on Awake and leave on OnDestroy,
 * and plays a show or hide across them. Entries whose toggle is gone are dropped at each entry
 * point.
 */
#include "uianim/ScreenToggleManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "uianim/ScreenToggle.h"
#include "uianim/TweenAnimation.h"

namespace Tern::TweenAnimation {

std::vector<engine::Ref<ScreenToggle>> ScreenToggleManager::_currentScreenToggles;

void ScreenToggleManager::Register(ScreenToggle& toggle) {
    Prune();
    // Registering the same toggle twice keeps its first entry, so Toggle doesn't play its
    // animations twice.
    for (const auto& known : _currentScreenToggles)
        if (known.get() == &toggle) return;
    _currentScreenToggles.emplace_back(&toggle);
}

void ScreenToggleManager::Unregister(ScreenToggle& toggle) {
    auto& list = _currentScreenToggles;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& t) { return t.get() == &toggle; }), list.end());
    Prune();
}

void ScreenToggleManager::Toggle(bool isEnable, float durationDelta) {
    Prune();
    // A copy: showing a screen may create or destroy toggles.
    const auto toggles = _currentScreenToggles;
    for (const auto& toggle : toggles) {
        // Tested inside the loop because an earlier screen's animations may have destroyed or
        // deactivated this toggle.
        if (!toggle || !toggle->gameObject().activeInHierarchy()) continue;
        // Copied as well, so the loop doesn't depend on the toggle or its list surviving the calls
        // below.
        const auto animations = toggle->tweenAnimations();
        for (const auto& animation : animations) {
            if (!animation || !animation->registerScreenToggle()) continue;
            if (isEnable) animation->Show(durationDelta);
            else animation->Hide(durationDelta);
        }
    }
}

// The reference is to the live list, so a caller that may create or destroy toggles while
// iterating must copy it first.
const std::vector<engine::Ref<ScreenToggle>>& ScreenToggleManager::currentScreenToggles() {
    Prune();
    return _currentScreenToggles;
}

// Toggles that died without saying so (an engine torn down between tests).
void ScreenToggleManager::Prune() {
    auto& list = _currentScreenToggles;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& t) { return !t; }), list.end());
}

} // namespace Tern::TweenAnimation
