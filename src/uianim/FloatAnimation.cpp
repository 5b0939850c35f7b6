/*
 * Runs the motion shared by the one-number kinds, leaving access to the property to the subclass
 * hooks. Initialized binds the target and options first; Show and Hide then set the starting value
 * at once and let Play build the tween to the other end.
 */
#include "uianim/FloatAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweening.h"
#include "uianim/AnimationFactory.h"
#include "uianim/TweenAnimation.h"

namespace Tern::TweenAnimation {

void FloatAnimation::Initialized(AnimationFactory& animationFactory) {
    TweenAnimation& owner = animationFactory.tweenAnimation();
    // Points into the component's own options, so edits to them count from the next Show or Hide,
    // and the component must outlive this object.
    baseOptions_ = &owner._baseOptions;
    options_ = &OptionsOf(owner);
    const engine::Object* target = Bind(owner);
    bound_ = target != nullptr;
    if (!bound_) {
        engine::Debug::LogWarning(engine::Debug::Format("TweenAnimation on '", owner.gameObject().name(), "': ", KindName(),
                                                        " has no target to animate; it only keeps time."));
        return;
    }
    target_ = target;
    // Writes the resolved value back into the component's options: with alpha at 0.8, an EndTo of
    // -1 becomes 0.8 and stays so.
    if (options_->EndTo == -1.f) options_->EndTo = Current();
}

void FloatAnimation::SetAnimationFrom() {
    // bound_ records that a target existed at binding; target_ also turns false once that object
    // is gone.
    if (!bound_ || !target_) return;
    Apply(options_->From);
    if (auto edge = EdgeAction()) edge();
}

engine::tween::Tween FloatAnimation::Show(float durationDelta) {
    SetAnimationFrom();
    return Play(options_->EndTo, baseOptions_->ShowEase, durationDelta);
}

engine::tween::Tween FloatAnimation::Hide(float durationDelta) {
    if (bound_ && target_) {
        // Hiding starts from EndTo whatever the current value is, so a half-finished show jumps to
        // its end first.
        Apply(options_->EndTo);
        if (auto edge = EdgeAction()) edge();
    }
    return Play(options_->From, baseOptions_->HideEase, durationDelta);
}

engine::tween::Tween FloatAnimation::Play(float end, engine::tween::Ease ease, float durationDelta) {
    const float duration = baseOptions_->Duration * durationDelta;
    const bool live = bound_ && target_;
    // durationDelta stretches both duration and delay: 0.1925 with a delta of 2 gives 0.385.
    // Without a live target a virtual tween lasts as long, so completion callbacks keep their
    // timing.
    engine::tween::Tween tween = live ? TweenTo(end, duration) : engine::tween::Virtual(0.f, 1.f, duration, nullptr);
    tween.SetEase(ease).SetUpdate(baseOptions_->IgnoreTimeScale).SetDelay(baseOptions_->StartDelay * durationDelta);
    if (!live) return tween;
    tween.SetTarget(*target_.get());
    // The edge action holds the target only: the tween may outlive this animation,
    // never its target (a bound tween stops silently when the target goes).
    if (auto edge = EdgeAction()) tween.OnComplete(std::move(edge));
    return tween;
}

} // namespace Tern::TweenAnimation
