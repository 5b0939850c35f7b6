#pragma once
#include "engine/tween/Tween.h"

namespace Tern::TweenAnimation {

class AnimationFactory;

// One property animation: Show plays From -> EndTo, Hide plays EndTo -> From.
class IAnimation {
public:
    virtual ~IAnimation() = default;
    // Binds to the component's target and options; resolves a sentinel EndTo.
    virtual void Initialized(AnimationFactory& animationFactory) = 0;
    virtual void SetAnimationFrom() = 0;
    virtual engine::tween::Tween Show(float durationDelta) = 0;
    virtual engine::tween::Tween Hide(float durationDelta) = 0;
};

} // namespace Tern::TweenAnimation
