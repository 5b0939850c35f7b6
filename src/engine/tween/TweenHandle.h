#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {
class Object;
} // namespace engine

namespace engine::tween {

class TweenCore;

// The part of a tween handle common to tweens and sequences. A handle is a weak
// reference: copy it, keep it after the tween has died; on a dead tween every
// setter and control call does nothing and the queries answer "not active".
// Setters chain: To(...).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(f).
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    Self& SetDelay(float seconds);
    Self& SetEase(Ease ease);
    // loops: how many times to play, -1 without end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled time, so it keeps playing while the game is paused.
    Self& SetUpdate(bool isIndependentUpdate);
    Self& SetAutoKill(bool autoKill);
    // The tween stops, untouched and silent, once `target` is destroyed; KillTweensOf finds it.
    Self& SetTarget(const Object& target);
    // Tweeners: the end value is an offset from the value found at start.
    Self& SetRelative(bool isRelative = true);

    Self& OnStart(std::function<void()> action);
    Self& OnUpdate(std::function<void()> action);
    Self& OnStepComplete(std::function<void()> action); // end of every loop
    Self& OnComplete(std::function<void()> action);     // replaces the completion action
    Self& AddOnComplete(std::function<void()> action);  // chains after the current one
    Self& OnKill(std::function<void()> action);

    // Stops the tween; with `complete` it first jumps to its end (and completes).
    void Kill(bool complete = false);
    // Jumps to the end and completes; an endless tween cannot complete.
    void Complete();
    void Pause();
    void Play();
    void Restart(bool includeDelay = true);

    bool IsActive() const;  // alive: not killed, not auto-killed after completing
    bool IsPlaying() const; // alive, not paused and not complete
    bool IsComplete() const;
    int CompletedLoops() const;
    // Seconds played after the delay, over every loop.
    float Elapsed() const;
    // One loop, or delay plus all loops (infinity when endless).
    float Duration(bool includeLoops = true) const;

    explicit operator bool() const { return IsActive(); }
    std::shared_ptr<TweenCore> core() const { return core_.lock(); }
    void Reset() { core_.reset(); }

protected:
    std::weak_ptr<TweenCore> core_;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

} // namespace engine::tween
