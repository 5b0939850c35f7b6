/*
 * Forwards each building call on a sequence handle to the SequenceCore behind it and returns the
 * handle, so calls can be chained. The handle holds the core weakly: once the core is gone, a call
 * does nothing. The core's bool result is dropped here, so a refused edit shows only in the log.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine::tween {
namespace {
// The cast checks nothing at run time, so core_ must refer to a SequenceCore.
std::shared_ptr<SequenceCore> AsSequence(const std::weak_ptr<TweenCore>& core) {
    return std::static_pointer_cast<SequenceCore>(core.lock());
}
} // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto s = AsSequence(core_)) s->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto s = AsSequence(core_)) s->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto s = AsSequence(core_)) s->Insert(atSeconds, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = AsSequence(core_)) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto s = AsSequence(core_)) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto s = AsSequence(core_)) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto s = AsSequence(core_)) s->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

} // namespace engine::tween
