#pragma once
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

// A handle to a sequence: tweens, intervals and callbacks on one timeline,
// looped and timed as one tween. Build it before its first frame; a tween put
// in a sequence is played by the sequence alone (its handle still answers
// queries, but Kill/Pause/Play/Restart on it are ignored).
class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle<Sequence>::TweenHandle;

    // After everything so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the last appended tween.
    Sequence& Join(const Tween& tween);
    // At `atSeconds` from the sequence's start.
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    operator Tween() const { return Tween(core_); } // NOLINT: a sequence is a tween
};

} // namespace engine::tween
