#pragma once
#include <functional>
#include <string_view>

#include "engine/Object.h"
#include "uianim/AnimationOptions.h"
#include "uianim/IAnimation.h"

namespace Tern::TweenAnimation {

class TweenAnimation;

// The shared body of the one-number kinds (fade, fill amount).
class FloatAnimation : public IAnimation {
public:
    void Initialized(AnimationFactory& animationFactory) override;
    void SetAnimationFrom() override;
    engine::tween::Tween Show(float durationDelta) override;
    engine::tween::Tween Hide(float durationDelta) override;

protected:
    virtual const engine::Object* Bind(TweenAnimation& owner) = 0;
    virtual FloatOptions& OptionsOf(TweenAnimation& owner) = 0;
    virtual std::string_view KindName() const = 0;
    virtual float Current() const = 0;
    virtual void Apply(float value) = 0;
    virtual engine::tween::Tween TweenTo(float end, float duration) = 0;
    // What to do when a Show or Hide begins and when it ends, after the value is
    // set; it must capture the target, not this animation (see Play).
    virtual std::function<void()> EdgeAction() const { return {}; }

private:
    engine::tween::Tween Play(float end, engine::tween::Ease ease, float durationDelta);

    engine::Ref<const engine::Object> target_;
    bool bound_ = false;
    BaseOptions* baseOptions_ = nullptr;
    FloatOptions* options_ = nullptr;
};

} // namespace Tern::TweenAnimation
