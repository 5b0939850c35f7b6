#pragma once
#include <functional>

#include "engine/Component.h"

namespace Tern::TweenAnimation {

// What every screen and widget calls to appear and disappear. durationDelta
// scales durations and delays (the game passes 1); onComplete may be empty.
class TweenAnimationBase : public engine::Component {
public:
    virtual void Show(float durationDelta, std::function<void()> onComplete = {}) = 0;
    virtual void Hide(float durationDelta, std::function<void()> onComplete = {}) = 0;
    virtual void Kill() = 0;
    virtual void Complete() = 0;
};

} // namespace Tern::TweenAnimation
