/*
 * Gives Vector3Animation access to an object's local scale and leaves the interpolation to the
 * engine's own scale tween.
 */
#pragma once
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "uianim/TweenAnimation.h"
#include "uianim/Vector3Animation.h"

namespace Tern::TweenAnimation {

// Local scale.
class ScaleAnimation final : public Vector3Animation {
protected:
    std::string_view KindName() const override { return "Scale"; }
    const engine::Object* Bind(TweenAnimation& owner) override {
        transform_ = &owner.transform();
        // The game object is returned as the target, so unlike the canvas group or image kinds
        // this one needs no reference set in the scene.
        return &owner.gameObject();
    }
    engine::Vector3 Current() const override { return transform_->localScale(); }
    void Apply(const engine::Vector3& value) override { transform_->SetLocalScale(value); }
    engine::tween::Tween TweenTo(const engine::Vector3& end, float duration) override {
        return engine::tween::ScaleTo(*transform_, end, duration);
    }

private:
    engine::Transform* transform_ = nullptr;
};

} // namespace Tern::TweenAnimation
