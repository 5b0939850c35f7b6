#include "engine/tween/Tweening.h"

#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenerCore.h"

namespace engine::tween {
namespace {

template <class T, class Getter, class Setter>
Tween Start(Getter getter, Setter setter, const T& end, float duration) {
    auto core = std::make_shared<TweenerCore<T>>(std::move(getter), std::move(setter), end, duration);
    Tween handle(core);
    TweenRunner::Instance().Add(std::move(core));
    return handle;
}

} // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    std::function<void(const float&)> set = [s = std::move(setter)](const float& v) { s(v); };
    return Start<float>(std::move(getter), std::move(set), end, duration);
}

Tween To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter, const Vector2& end,
         float duration) {
    return Start<Vector2>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& end,
         float duration) {
    return Start<Vector3>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end, float duration) {
    return Start<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter, const Quaternion& end,
         float duration) {
    return Start<Quaternion>(std::move(getter), std::move(setter), end, duration);
}

Tween RotateTo(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
               const Vector3& endEuler, float duration, RotateMode mode) {
    if (mode == RotateMode::Fast) return To(std::move(getter), std::move(setter), Quat::Euler(endEuler), duration);
    // Beyond 360: interpolate the angles themselves, turning each into an orientation.
    std::function<Vector3()> angles = [g = std::move(getter)] { return Quat::ToEuler(g()); };
    std::function<void(const Vector3&)> apply = [s = std::move(setter)](const Vector3& e) { s(Quat::Euler(e)); };
    return Start<Vector3>(std::move(angles), std::move(apply), endEuler, duration);
}

Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    std::function<void(const float&)> set = [f = std::move(onValue)](const float& v) {
        if (f) f(v);
    };
    auto core = std::make_shared<TweenerCore<float>>(nullptr, std::move(set), to, duration);
    core->SetFrom(from);
    Tween handle(core);
    TweenRunner::Instance().Add(std::move(core));
    return handle;
}

Tween DelayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale) {
    auto core = std::make_shared<SequenceCore>();
    core->AppendInterval(seconds > 0.f ? seconds : 0.f);
    core->independentUpdate = ignoreTimeScale;
    core->onComplete = std::move(action);
    Tween handle(core);
    TweenRunner::Instance().Add(std::move(core));
    return handle;
}

Sequence NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    Sequence handle(core);
    TweenRunner::Instance().Add(std::move(core));
    return handle;
}

} // namespace engine::tween
