#pragma once
#include <cstdint>
#include <string_view>

namespace engine::tween {

// The standard easing curves (Robert Penner's set). Each maps 0 to 0 and 1 to 1;
// Back and Elastic overshoot in between.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Eased progress for t in [0, 1]; t outside is clamped.
float Evaluate(Ease ease, float t);

// "OutBack" -> Ease::OutBack; false (and `out` untouched) for an unknown name.
bool TryParseEase(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

} // namespace engine::tween
