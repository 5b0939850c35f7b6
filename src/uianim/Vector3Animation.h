#pragma once
#include <string_view>

#include "engine/Math.h"
#include "engine/Object.h"
#include "uianim/AnimationOptions.h"
#include "uianim/IAnimation.h"

namespace Tern::TweenAnimation {

class TweenAnimation;

// The shared body of the vector kinds; each kind says where its value lives.
class Vector3Animation : public IAnimation {
public:
    void Initialized(AnimationFactory& animationFactory) override;
    void SetAnimationFrom() override;
    engine::tween::Tween Show(float durationDelta) override;
    engine::tween::Tween Hide(float durationDelta) override;

protected:
    // Finds the target on the component's object; nullptr when it has none.
    virtual const engine::Object* Bind(TweenAnimation& owner) = 0;
    virtual std::string_view KindName() const = 0;
    // The value a sentinel EndTo stands for.
    virtual engine::Vector3 Current() const = 0;
    virtual void Apply(const engine::Vector3& value) = 0;
    virtual engine::tween::Tween TweenTo(const engine::Vector3& end, float duration) = 0;

private:
    engine::tween::Tween Play(const engine::Vector3& end, engine::tween::Ease ease, float durationDelta);

    engine::Ref<const engine::Object> target_;
    bool bound_ = false;
    BaseOptions* baseOptions_ = nullptr;
    Vector3Options* options_ = nullptr;
};

} // namespace Tern::TweenAnimation
