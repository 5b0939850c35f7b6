/*
 * Builds the show and hide tweens of a vector value, while derived classes say where it lives.
 * Initialized must come first, since it stores the option pointers the other methods read. Show
 * jumps to From and moves to EndTo; Hide does the reverse.
 */
#include "uianim/Vector3Animation.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweening.h"
#include "uianim/AnimationFactory.h"
#include "uianim/TweenAnimation.h"

namespace Tern::TweenAnimation {

void Vector3Animation::Initialized(AnimationFactory& animationFactory) {
    TweenAnimation& owner = animationFactory.tweenAnimation();
    baseOptions_ = &owner._baseOptions;
    options_ = &owner._vector3Options;
    const engine::Object* target = Bind(owner);
    // Tells that a target was found at the start; target_ tells whether it still exists.
    bound_ = target != nullptr;
    if (!bound_) {
        engine::Debug::LogWarning(engine::Debug::Format("TweenAnimation on '", owner.gameObject().name(), "': ", KindName(),
                                                        " has no target to animate; it only keeps time."));
        return;
    }
    target_ = target;
    // An EndTo of (-1, -1, -1) gives a zero offset and is replaced by the current value, while
    // (-1, -1, 0) gives a squared length of 1 and is kept. The result is written to the owner's
    // options, so later plays use it.
    const engine::Vector3 offset = options_->EndTo + engine::Vector3(1.f);
    if (glm::dot(offset, offset) < 0.0000000001f) options_->EndTo = Current();
}

void Vector3Animation::SetAnimationFrom() {
    if (bound_ && target_) Apply(options_->From);
}

engine::tween::Tween Vector3Animation::Show(float durationDelta) {
    // Set at once, so the value already rests at From during the start delay.
    SetAnimationFrom();
    return Play(options_->EndTo, baseOptions_->ShowEase, durationDelta);
}

engine::tween::Tween Vector3Animation::Hide(float durationDelta) {
    if (bound_ && target_) Apply(options_->EndTo);
    return Play(options_->From, baseOptions_->HideEase, durationDelta);
}

engine::tween::Tween Vector3Animation::Play(const engine::Vector3& end, engine::tween::Ease ease, float durationDelta) {
    const float duration = baseOptions_->Duration * durationDelta;
    const bool live = bound_ && target_;
    // Without a target the motion still takes its time, so whatever waits for it goes on.
    engine::tween::Tween tween = live ? TweenTo(end, duration) : engine::tween::Virtual(0.f, 1.f, duration, nullptr);
    // Duration and delay scale alike: 0.4 and 0.1 seconds with a durationDelta of 2 become 0.8 and
    // 0.2.
    tween.SetEase(ease).SetUpdate(baseOptions_->IgnoreTimeScale).SetDelay(baseOptions_->StartDelay * durationDelta);
    if (live) tween.SetTarget(*target_.get());
    return tween;
}

} // namespace Tern::TweenAnimation
