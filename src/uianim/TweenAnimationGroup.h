#pragma once
#include <vector>

#include "engine/Object.h"
#include "uianim/MemberCopy.h"
#include "uianim/TweenAnimationBase.h"

namespace engine {
class Transform;
} // namespace engine

namespace Tern::TweenAnimation {

// Shows or hides the animations of the direct children of `_parent` together.
// The completion action runs once per member.
class TweenAnimationGroup : public TweenAnimationBase {
public:
    engine::Transform* _parent = nullptr; // none: this object's own children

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
