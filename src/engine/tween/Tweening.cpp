/*
 * Builds the cores for property tweens, virtual tweens, delayed calls and sequences, and hands
 * them to the runner. Each path allocates a core from the pool, makes a weak handle to it, then
 * moves the shared pointer into the runner, which becomes the owner. The caller's handle therefore
 * does not keep the tween alive.
 */
#include "engine/tween/Tweening.h"

#include <memory>

#include "engine/BlockPool.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenerCore.h"

namespace engine::tween {
namespace {

// Tweens come and go with every animation shown: their memory is recycled.
template <class Core, class... Args>
std::shared_ptr<Core> Make(Args&&... args) {
    // allocate_shared places the core and its reference counts in one block, so one pool
    // allocation serves both.
    return std::allocate_shared<Core>(PoolAllocator<Core>{}, std::forward<Args>(args)...);
}

template <class T, class SetArg = const T&, class Getter, class Setter>
Tween Start(Getter getter, Setter setter, const T& end, float duration) {
    auto core = Make<TweenerCore<T, SetArg>>(std::move(getter), std::move(setter), end, duration);
    // Must come before the move below, which leaves the local pointer empty.
    Tween handle(core);
    TweenRunner::Instance().Add(std::move(core));
    return handle;
}

} // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    // SetArg is float here, so the setter's type matches the core's and it is moved in without a
    // wrapper.
    return Start<float, float>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter, const Vector2& end, float duration) {
    return Start<Vector2>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& end, float duration) {
    return Start<Vector3>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end, float duration) {
    return Start<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter, const Quaternion& end,
         float duration) {
    return Start<Quaternion>(std::move(getter), std::move(setter), end, duration);
}

Tween RotateTo(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter, const Vector3& endEuler,
               float duration, RotateMode mode) {
    // An orientation cannot hold whole turns: an end of 360 degrees is the same as 0, so this path
    // would not move from 0 to 360.
    if (mode == RotateMode::Fast) return To(std::move(getter), std::move(setter), Quat::Euler(endEuler), duration);
    // Beyond 360: interpolate the angles themselves, turning each into an orientation.
    std::function<Vector3()> angles = [g = std::move(getter)] { return Quat::ToEuler(g()); };
    // The tween runs on plain angles: from 10 to 370 degrees it passes 190 at half progress, where
    // the shortest arc would stand still.
    std::function<void(const Vector3&)> apply = [s = std::move(setter)](const Vector3& e) { s(Quat::Euler(e)); };
    return Start<Vector3>(std::move(angles), std::move(apply), endEuler, duration);
}

Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    auto core = Make<TweenerCore<float, float>>(nullptr, std::move(onValue), to, duration);
    // Marks the start as given, so Startup takes it and never calls the null getter.
    core->SetFrom(from);
    Tween handle(core);
    TweenRunner::Instance().Add(std::move(core));
    return handle;
}

Tween DelayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale) {
    auto core = Make<SequenceCore>();
    // The interval does nothing but take up time; the action runs as the completion callback of
    // this otherwise empty sequence.
    core->AppendInterval(seconds > 0.f ? seconds : 0.f);
    core->independentUpdate = ignoreTimeScale;
    core->onComplete = std::move(action);
    Tween handle(core);
    TweenRunner::Instance().Add(std::move(core));
    return handle;
}

Sequence NewSequence() {
    auto core = Make<SequenceCore>();
    Sequence handle(core);
    // If the runner is ticking, the sequence waits in added_ and first plays on the next tick.
    TweenRunner::Instance().Add(std::move(core));
    return handle;
}

} // namespace engine::tween
