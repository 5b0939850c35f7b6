/*
 * Moves an object in world space, or in screen pixels when it is a UI rectangle with a parent
 * rectangle. Reading, setting and tweening all go through the same Get and Set pair, so the three
 * agree on which space is in use.
 */
#pragma once
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "uianim/TweenAnimation.h"
#include "uianim/Vector3Animation.h"

namespace Tern::TweenAnimation {

// World position; on a UI rectangle under another, its pivot in screen pixels.
class MoveAnimation final : public Vector3Animation {
protected:
    std::string_view KindName() const override { return "Move"; }
    const engine::Object* Bind(TweenAnimation& owner) override {
        transform_ = &owner.transform();
        // May be null for an object that is not a UI rectangle; Get and Set then use the
        // transform.
        rect_ = owner.GetComponent<engine::ui::RectTransform>();
        return &owner.gameObject();
    }
    engine::Vector3 Current() const override { return Get(transform_, rect_); }
    void Apply(const engine::Vector3& value) override { Set(transform_, rect_, value); }
    engine::tween::Tween TweenTo(const engine::Vector3& end, float duration) override {
        // The lambdas take these copies and call static helpers, so the tween doesn't depend on
        // this animation staying alive.
        auto* t = transform_;
        auto* r = rect_;
        return engine::tween::To([t, r] { return Get(t, r); }, [t, r](const engine::Vector3& v) { Set(t, r, v); }, end, duration);
    }

private:
    // A UI rectangle's world is the screen: its pivot in screen pixels (z from the transform).
    static engine::ui::RectTransform* Placeable(engine::ui::RectTransform* r) {
        // A rectangle with no parent rectangle has no space to convert screen pixels into, so it
        // is moved through its transform. This is tested on every read and write.
        return r && r->parentRectTransform() ? r : nullptr;
    }
    static engine::Vector3 Get(engine::Transform* t, engine::ui::RectTransform* r) {
        if (!Placeable(r)) return t->position();
        // The local origin is the pivot, so (0, 0) maps to the pivot's place on screen.
        engine::Vector2 p = r->localToScreen().Apply({0.f, 0.f});
        return {p.x, p.y, t->position().z};
    }
    static void Set(engine::Transform* t, engine::ui::RectTransform* r, const engine::Vector3& v) {
        if (!Placeable(r)) {
            t->SetPosition(v);
            return;
        }
        // Only x and y are converted and stored; v.z has no effect on a parented rectangle.
        r->SetLocalPosition(r->parentRectTransform()->ScreenToLocal({v.x, v.y}));
    }
    engine::Transform* transform_ = nullptr;
    engine::ui::RectTransform* rect_ = nullptr;
};

} // namespace Tern::TweenAnimation
