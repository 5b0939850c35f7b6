#pragma once
#include <vector>

#include "engine/Object.h"
#include "uianim/MemberCopy.h"
#include "uianim/TweenAnimationBase.h"

namespace Tern::TweenAnimation {

// Shows or hides the other animations on its own object together (sequence
// components excepted). The completion action runs once per member.
class TweenAnimationObject : public TweenAnimationBase {
public:
    void Show(float durationDelta, std::function<void()> onComplete = {}) override;
    void Hide(float durationDelta, std::function<void()> onComplete = {}) override;
    void Kill() override;
    void Complete() override;

    const std::vector<engine::Ref<TweenAnimationBase>>& tweenAnimations() const { return _tweenAnimations; }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<TweenAnimationBase>> _tweenAnimations;
    MemberCopy showing_;
};

} // namespace Tern::TweenAnimation
