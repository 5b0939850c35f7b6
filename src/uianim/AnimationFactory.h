#pragma once
#include <memory>

#include "uianim/IAnimation.h"

namespace Tern::TweenAnimation {

class TweenAnimation;

// Makes the property animation that matches a TweenAnimation's kind.
class AnimationFactory {
public:
    explicit AnimationFactory(TweenAnimation& tweenAnimation) : _tweenAnimation(&tweenAnimation) {}

    // Created and initialised; nullptr for a kind outside the known ten.
    std::unique_ptr<IAnimation> CreateAnimation();

    TweenAnimation& tweenAnimation() const { return *_tweenAnimation; }

private:
    TweenAnimation* _tweenAnimation;
};

} // namespace Tern::TweenAnimation
