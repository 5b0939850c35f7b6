/*
 * Collects the other animations on its own object once, at Awake, and plays them through the
 * shared helper, a flag choosing show or hide.
 */
#include "uianim/TweenAnimationObject.h"

#include "engine/GameObject.h"
#include "uianim/CompositeShow.h"
#include "uianim/TweenSequenceCustom.h"

namespace Tern::TweenAnimation {

void TweenAnimationObject::Awake() {
    _tweenAnimations.clear();
    for (TweenAnimationBase* member : gameObject().GetComponents<TweenAnimationBase>()) {
        // Leaving itself out keeps Show and Hide from calling themselves through their own list.
        // The cast drops TweenSequenceCustom and types derived from it; a TweenSequenceAnimation
        // on this object stays a member.
        if (member == this || dynamic_cast<TweenSequenceCustom*>(member)) continue;
        _tweenAnimations.emplace_back(member);
    }
    showing_.members.reserve(_tweenAnimations.size());
}

void TweenAnimationObject::Show(float durationDelta, std::function<void()> onComplete) {
    gameObject().SetActive(true);
    detail::ShowMembers(_tweenAnimations, showing_, true, durationDelta, onComplete);
}

void TweenAnimationObject::Hide(float durationDelta, std::function<void()> onComplete) {
    gameObject().SetActive(true);
    detail::ShowMembers(_tweenAnimations, showing_, false, durationDelta, onComplete);
}

void TweenAnimationObject::Kill() { detail::WarnUnsupported(*this, "TweenAnimationObject", "Kill"); }

void TweenAnimationObject::Complete() { detail::WarnUnsupported(*this, "TweenAnimationObject", "Complete"); }

} // namespace Tern::TweenAnimation
