/*
 * Supplies FloatAnimation with the fill amount of an image; the base class decides when the value
 * is read, set or tweened.
 */
#pragma once
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "uianim/FloatAnimation.h"
#include "uianim/TweenAnimation.h"

namespace Tern::TweenAnimation {

// Fill amount of the component's image.
class FillAmountAnimation final : public FloatAnimation {
protected:
    std::string_view KindName() const override { return "FillAmount"; }
    const engine::Object* Bind(TweenAnimation& owner) override {
        // With no image set, the base class only keeps time and never reaches the methods that
        // dereference image_.
        image_ = owner._image;
        return image_;
    }
    FloatOptions& OptionsOf(TweenAnimation& owner) override { return owner._floatOptions; }
    float Current() const override { return image_->fillAmount; }
    void Apply(float value) override { image_->fillAmount = value; }
    engine::tween::Tween TweenTo(float end, float duration) override {
        // Copied to a local so the lambdas hold the image and not this animation, which the tween
        // may outlive.
        auto* i = image_;
        return engine::tween::To([i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, end, duration);
    }

private:
    engine::ui::Image* image_ = nullptr;
};

} // namespace Tern::TweenAnimation
