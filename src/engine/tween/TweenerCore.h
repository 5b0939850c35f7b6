#pragma once
// Internal: included by the .cpp files that create tweens, not by game headers.
#include <functional>
#include <utility>

#include "engine/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

// Unclamped interpolation (Back and Elastic overshoot), relative ends and
// incremental loops for each value kind a tweener can drive.
template <class T>
struct TweenMath {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Offset(const T& base, const T& by) { return base + by; }
    static T Increment(const T& value, const T& start, const T& end, int loops) {
        return value + (end - start) * static_cast<float>(loops);
    }
};

template <>
struct TweenMath<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Offset(const Color& base, const Color& by) {
        return {base.r + by.r, base.g + by.g, base.b + by.b, base.a + by.a};
    }
    static Color Increment(const Color& value, const Color& start, const Color& end, int loops) {
        float k = static_cast<float>(loops);
        return {value.r + (end.r - start.r) * k, value.g + (end.g - start.g) * k, value.b + (end.b - start.b) * k,
                value.a + (end.a - start.a) * k};
    }
};

template <>
struct TweenMath<Quaternion> {
    // glm's slerp takes the short way and extrapolates past 0 and 1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return glm::normalize(glm::slerp(a, b, t)); }
    // A relative end turns on from the start.
    static Quaternion Offset(const Quaternion& base, const Quaternion& by) { return glm::normalize(by * base); }
    static Quaternion Increment(const Quaternion& value, const Quaternion& start, const Quaternion& end, int loops) {
        Quaternion step = glm::normalize(end * glm::inverse(start));
        float angle = glm::angle(step);
        if (angle < 1e-6f) return value;
        Quaternion turns = glm::angleAxis(angle * static_cast<float>(loops), glm::axis(step));
        return glm::normalize(turns * value);
    }
};

// A property tween: reads the start through `getter` when its delay is over,
// writes every frame through `setter` (which takes a number by value, so the
// game's setter is kept as it is given, with no wrapper to allocate).
template <class T, class SetArg = const T&>
class TweenerCore final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(SetArg)>;

    TweenerCore(Getter getter, Setter setter, const T& end, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), endSetting_(end), start_(end), end_(end) {
        duration = seconds;
    }

    // Starts from `from` instead of the value found at start.
    void SetFrom(const T& from) {
        from_ = from;
        hasFrom_ = true;
    }
    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        if (hasFrom_) start_ = from_;
        else if (getter_) start_ = getter_();
        end_ = relative ? TweenMath<T>::Offset(start_, endSetting_) : endSetting_;
    }

    void Render(double /*from*/, double to, int increments, bool /*fire*/, bool /*loopBegin*/) override {
        if (!setter_) return;
        float progress = duration > 0.f ? Evaluate(ease, static_cast<float>(to / duration)) : 1.f;
        T value = TweenMath<T>::Lerp(start_, end_, progress);
        if (increments != 0) value = TweenMath<T>::Increment(value, start_, end_, increments);
        setter_(value);
    }

private:
    Getter getter_;
    Setter setter_;
    T endSetting_;
    T start_;
    T end_;
    T from_{};
    bool hasFrom_ = false;
};

} // namespace engine::tween
