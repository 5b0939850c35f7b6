#pragma once
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "uianim/TweenAnimation.h"
#include "uianim/Vector3Animation.h"

namespace Tern::TweenAnimation {

// Local position; on a UI rectangle, its pivot's place in the parent rectangle.
class MoveLocalAnimation final : public Vector3Animation {
protected:
    std::string_view KindName() const override { return "MoveLocal"; }
    const engine::Object* Bind(TweenAnimation& owner) override {
        transform_ = &owner.transform();
        rect_ = owner.GetComponent<engine::ui::RectTransform>();
        return &owner.gameObject();
    }
    engine::Vector3 Current() const override { return Get(transform_, rect_); }
    void Apply(const engine::Vector3& value) override { Set(transform_, rect_, value); }
    engine::tween::Tween TweenTo(const engine::Vector3& end, float duration) override {
        // Captures the targets, not this animation: the tween is bound to their object.
        auto* t = transform_;
        auto* r = rect_;
        return engine::tween::To([t, r] { return Get(t, r); }, [t, r](const engine::Vector3& v) { Set(t, r, v); }, end, duration);
    }

private:
    // A UI rectangle is placed by its layout, not its transform: move its pivot instead.
    static engine::Vector3 Get(engine::Transform* t, engine::ui::RectTransform* r) {
        if (!r) return t->localPosition();
        engine::Vector2 p = r->localPosition();
        return {p.x, p.y, t->localPosition().z};
    }
    static void Set(engine::Transform* t, engine::ui::RectTransform* r, const engine::Vector3& v) {
        if (!r) {
            t->SetLocalPosition(v);
            return;
        }
        r->SetLocalPosition({v.x, v.y});
        engine::Vector3 lp = t->localPosition();
        t->SetLocalPosition({lp.x, lp.y, v.z});
    }
    engine::Transform* transform_ = nullptr;
    engine::ui::RectTransform* rect_ = nullptr;
};

} // namespace Tern::TweenAnimation
