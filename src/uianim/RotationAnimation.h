#pragma once
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "uianim/TweenAnimation.h"
#include "uianim/Vector3Animation.h"

namespace Tern::TweenAnimation {

// Rotation to Euler angles (degrees), the short way round.
class RotationAnimation final : public Vector3Animation {
protected:
    std::string_view KindName() const override { return "Rotation"; }
    const engine::Object* Bind(TweenAnimation& owner) override {
        transform_ = &owner.transform();
        return &owner.gameObject();
    }
    // The sentinel reads the local angles (0-360); the motion itself is a world rotation.
    engine::Vector3 Current() const override { return transform_->localEulerAngles(); }
    void Apply(const engine::Vector3& value) override { transform_->SetRotation(engine::Quat::Euler(value)); }
    engine::tween::Tween TweenTo(const engine::Vector3& end, float duration) override {
        return engine::tween::RotateTo(*transform_, end, duration, engine::tween::RotateMode::Fast);
    }

private:
    engine::Transform* transform_ = nullptr;
};

} // namespace Tern::TweenAnimation
