/*
 * Supplies FloatAnimation with the alpha of a canvas group, and keeps the group's raycast blocking
 * in step with that alpha at both ends of a motion.
 */
#pragma once
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "uianim/FloatAnimation.h"
#include "uianim/TweenAnimation.h"

namespace Tern::TweenAnimation {

// Alpha of the component's canvas group; touches are blocked only while it shows.
class FadeAnimation final : public FloatAnimation {
protected:
    std::string_view KindName() const override { return "Fade"; }
    const engine::Object* Bind(TweenAnimation& owner) override {
        // A null group leaves the animation unbound, and FloatAnimation then calls none of the
        // methods below that dereference it.
        group_ = owner._canvasGroup;
        return group_;
    }
    FloatOptions& OptionsOf(TweenAnimation& owner) override { return owner._canvasGroupOptions; }
    float Current() const override { return group_->alpha; }
    void Apply(float value) override { group_->alpha = value; }
    engine::tween::Tween TweenTo(float end, float duration) override {
        auto* g = group_;
        return engine::tween::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, end, duration);
    }
    // An invisible panel must never swallow touches.
    std::function<void()> EdgeAction() const override {
        // Fading in from 0 to 1 turns blocking off at the start and on only at completion; fading
        // out from 1 to 0 keeps it on until the end.
        auto* g = group_;
        return [g] { g->blocksRaycasts = g->alpha > 0.f; };
    }

private:
    engine::ui::CanvasGroup* group_ = nullptr;
};

} // namespace Tern::TweenAnimation
