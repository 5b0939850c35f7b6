#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

// A bar whose filled part is a rectangle anchored at the left: the fraction
// (0..1) is that rectangle's right anchor.
class BarFillAnimation : public engine::Component {
public:
    engine::ui::RectTransform* fillRect = nullptr; // its own rectangle when not set

    float value() const;
    // Sets the fraction at once (a running animation stops).
    void ForceChangeValue(float value);
    // Animates the fraction to `value` over `duration` seconds (ease-in-quad), then calls onComplete.
    void ChangeValue(float value, float duration, std::function<void()> onComplete = {});

private:
    engine::ui::RectTransform* Fill();
    engine::tween::Tween tween_;
};

} // namespace game
