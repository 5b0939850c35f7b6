/*
 * Collects the animations on a parent's direct children once, at Awake, and plays that list
 * through a shared helper, a flag choosing show or hide. Children added after Awake are not picked
 * up, because Show and Hide reuse the stored list.
 */
#include "uianim/TweenAnimationGroup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "uianim/CompositeShow.h"

namespace Tern::TweenAnimation {

void TweenAnimationGroup::Awake() {
    if (!_parent) {
        engine::Debug::LogWarning(
            engine::Debug::Format("TweenAnimationGroup on '", gameObject().name(), "': no parent set; using its own children."));
        _parent = &transform();
    }
    _tweenAnimations.clear();
    for (engine::Transform* child : _parent->children())
        for (TweenAnimationBase* member : child->gameObject().GetComponents<TweenAnimationBase>())
            _tweenAnimations.emplace_back(member);
    // Room for the full member count is set aside here, so filling this buffer up to that size
    // later need not grow it.
    showing_.members.reserve(_tweenAnimations.size());
}

void TweenAnimationGroup::Show(float durationDelta, std::function<void()> onComplete) {
    gameObject().SetActive(true);
    detail::ShowMembers(_tweenAnimations, showing_, true, durationDelta, onComplete);
}

void TweenAnimationGroup::Hide(float durationDelta, std::function<void()> onComplete) {
    // Hiding switches the object on as well; this method itself does not switch it off again.
    gameObject().SetActive(true);
    detail::ShowMembers(_tweenAnimations, showing_, false, durationDelta, onComplete);
}

void TweenAnimationGroup::Kill() { detail::WarnUnsupported(*this, "TweenAnimationGroup", "Kill"); }

void TweenAnimationGroup::Complete() { detail::WarnUnsupported(*this, "TweenAnimationGroup", "Complete"); }

} // namespace Tern::TweenAnimation
