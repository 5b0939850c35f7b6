/*
 * Forwards each handle call to the core behind a weak pointer. A method locks that pointer for the
 * length of one call, so with the core gone a setter changes nothing but still returns the handle
 * for chaining, and a query answers false or zero. Settings are written straight into the core's
 * public fields, while control calls go to the core's own methods. The templates are defined here
 * and instantiated at the end for the two handle types.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    // Negative delays become 0, and so does NaN, because the comparison is false for it.
    if (auto c = core_.lock()) c->delay = seconds > 0.f ? seconds : 0.f;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease) {
    if (auto c = core_.lock()) c->ease = ease;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
    if (auto c = core_.lock()) {
        if (c->locked() && c->nested()) return self(); // its sequence has measured it already
        // Normalizes the count: -5 becomes -1 (endless), 0 becomes 1, 3 stays 3, so the core is
        // never asked to play zero loops through this setter.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetUpdate(bool isIndependentUpdate) {
    if (auto c = core_.lock()) c->independentUpdate = isIndependentUpdate;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetAutoKill(bool autoKill) {
    if (auto c = core_.lock()) c->autoKill = autoKill;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(const Object& target) {
    if (auto c = core_.lock()) c->SetTarget(target);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetRelative(bool isRelative) {
    if (auto c = core_.lock()) c->relative = isRelative;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnStart(std::function<void()> action) {
    if (auto c = core_.lock()) c->onStart = std::move(action);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnUpdate(std::function<void()> action) {
    if (auto c = core_.lock()) c->onUpdate = std::move(action);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnStepComplete(std::function<void()> action) {
    if (auto c = core_.lock()) c->onStepComplete = std::move(action);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> action) {
    if (auto c = core_.lock()) c->onComplete = std::move(action);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::AddOnComplete(std::function<void()> action) {
    // An empty action must not reach the closure below, where calling it would throw
    // std::bad_function_call.
    if (!action) return self();
    if (auto c = core_.lock()) {
        if (!c->onComplete) {
            c->onComplete = std::move(action);
        } else {
            // Both actions move into one closure before the assignment replaces the old one.
            // Further calls nest, so adding a, b and c gives ((a, b), c) and still runs them in
            // that order.
            c->onComplete = [first = std::move(c->onComplete), then = std::move(action)] {
                first();
                then();
            };
        }
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnKill(std::function<void()> action) {
    if (auto c = core_.lock()) c->onKill = std::move(action);
    return self();
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) {
    if (auto c = core_.lock()) c->Kill(complete);
}

template <class Self>
void TweenHandle<Self>::Complete() {
    if (auto c = core_.lock()) c->Complete();
}

template <class Self>
void TweenHandle<Self>::Pause() {
    // A nested core ignores Pause here, since its sequence drives it; Play and Restart are
    // forwarded without this check.
    if (auto c = core_.lock(); c && !c->nested()) c->Pause();
}

template <class Self>
void TweenHandle<Self>::Play() {
    if (auto c = core_.lock()) c->Play();
}

template <class Self>
void TweenHandle<Self>::Restart(bool includeDelay) {
    if (auto c = core_.lock()) c->Restart(includeDelay);
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    auto c = core_.lock();
    return c && c->active();
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    auto c = core_.lock();
    // With autoKill off a completed core can stay active, so completion is tested separately.
    return c && c->active() && c->playing() && !c->completed();
}

template <class Self>
bool TweenHandle<Self>::IsComplete() const {
    auto c = core_.lock();
    return c && c->completed();
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
    auto c = core_.lock();
    return c ? c->completedLoops() : 0;
}

template <class Self>
float TweenHandle<Self>::Elapsed() const {
    auto c = core_.lock();
    if (!c) return 0.f;
    // The core's clock includes the delay. With a delay of 0.5, an elapsed time of 0.3 gives -0.2
    // and is reported as 0, while 2.0 gives 1.5.
    double t = c->elapsed() - c->delay;
    return t > 0.0 ? static_cast<float>(t) : 0.f;
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    auto c = core_.lock();
    if (!c) return 0.f;
    // Without loops the delay is left out too: the result is the bare length of one loop.
    return includeLoops ? static_cast<float>(c->FullDuration()) : c->duration;
}

// Other files see only the declarations, so a new handle type needs its own line here or its calls
// fail to link.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

} // namespace engine::tween
