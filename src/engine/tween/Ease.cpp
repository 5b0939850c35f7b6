/*
 * Turns linear progress into eased progress with a closed formula per curve. Evaluate settles both
 * ends itself and passes only t strictly between 0 and 1 to EvaluateInside, whose formulas rely on
 * that range. The enum value also indexes the name table, which serves both parsing and printing.
 * Nothing here keeps state, so calls need no order.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine::tween {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f; // Penner's overshoot: about 10 % past the end
// Each half of the in-out curve is halved in height, so it needs the larger factor: 2.59 dips
// about 20 % before halving, 10 % after.
constexpr float kBackInOut = kBack * 1.525f;
// Applied to 10 * t, so one full wave takes 0.3 of the tween.
constexpr float kElastic = 2.f * kPi / 3.f;
constexpr float kElasticInOut = 2.f * kPi / 4.5f;

// Four parabolas with n = d * d, so neighbouring arcs meet at 1 where the branches change. For t =
// 0.5 the second arc applies: 0.5 - 0.5455 = -0.0455, whose square times 7.5625, plus 0.75, gives
// about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Power curves share one shape: in = t^p, out = 1 - (1-t)^p, in-out mirrors them.
float InPow(float t, float p) { return std::pow(t, p); }
float OutPow(float t, float p) { return 1.f - std::pow(1.f - t, p); }
// The factor 2^(p-1) makes both halves meet at 0.5. With p = 3, t = 0.25 gives 4 * 0.015625 =
// 0.0625 and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
float InOutPow(float t, float p) {
    return t < 0.5f ? std::pow(2.f, p - 1.f) * std::pow(t, p) : 1.f - std::pow(-2.f * t + 2.f, p) / 2.f;
}

float EvaluateInside(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
    case Ease::OutSine: return std::sin(t * kPi / 2.f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.f - (1.f - t) * (1.f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - (-2.f * t + 2.f) * (-2.f * t + 2.f) / 2.f;
    case Ease::InCubic: return InPow(t, 3.f);
    case Ease::OutCubic: return OutPow(t, 3.f);
    case Ease::InOutCubic: return InOutPow(t, 3.f);
    case Ease::InQuart: return InPow(t, 4.f);
    case Ease::OutQuart: return OutPow(t, 4.f);
    case Ease::InOutQuart: return InOutPow(t, 4.f);
    case Ease::InQuint: return InPow(t, 5.f);
    case Ease::OutQuint: return OutPow(t, 5.f);
    case Ease::InOutQuint: return InOutPow(t, 5.f);
    // Near t = 0 this is still 2^-10, about 0.001, so it needs the start pinned by Evaluate;
    // OutExpo misses 1 by the same amount.
    case Ease::InExpo: return std::pow(2.f, 10.f * t - 10.f);
    case Ease::OutExpo: return 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo: return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
    case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                        : (std::sqrt(1.f - (-2.f * t + 2.f) * (-2.f * t + 2.f)) + 1.f) / 2.f;
    case Ease::InElastic: return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * kElastic);
    case Ease::OutElastic: return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * kElastic) + 1.f;
    case Ease::InOutElastic:
        return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * kElasticInOut)) / 2.f
                        : std::pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * kElasticInOut) / 2.f + 1.f;
    case Ease::InBack: return (kBack + 1.f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        float u = t - 1.f;
        return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
        if (t < 0.5f) {
            float u = 2.f * t;
            return u * u * ((kBackInOut + 1.f) * u - kBackInOut) / 2.f;
        }
        float u = 2.f * t - 2.f;
        return (u * u * ((kBackInOut + 1.f) * u + kBackInOut) + 2.f) / 2.f;
    }
    case Ease::InBounce: return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached only by a value outside the enum; progress then stays linear.
    return t;
}

// The order must match the enum, because a position here is cast to and from an Ease.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",   "OutElastic",
    "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
};

} // namespace

// Testing !(t > 0) also sends NaN to 0, where t <= 0 would let it through to the curves.
float Evaluate(Ease ease, float t) {
    // The ends are pinned exactly: a finished tween must land on its end value,
    // not a rounding error away from it.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    return EvaluateInside(ease, t);
}

bool TryParseEase(std::string_view name, Ease& out) {
    for (int i = 0; i < kEaseCount; ++i) {
        if (kNames[static_cast<size_t>(i)] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

std::string_view EaseName(Ease ease) {
    auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

} // namespace engine::tween
