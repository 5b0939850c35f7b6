#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Object;
} // namespace engine

namespace engine::tween {

class TweenCore;

// Advances every live tween and sequence once; called by the engine each frame.
void TickAll();
// Drops every tween without a callback (engine shutdown).
void KillAllTweens();

// Kills every running tween; with `complete` each first jumps to its end.
void KillAll(bool complete = false);
// Kills the tweens bound to `target` by SetTarget; returns how many.
int KillTweensOf(const Object& target, bool complete = false);
// Tweens alive (playing, paused or waiting), not counting those inside sequences.
size_t ActiveTweenCount();

// The static holder of the root tweens, in creation order, which is also the
// order they are advanced in: of two tweens on one property the newer writes last.
// Tweens made while the runner ticks (from callbacks) join after the tick and
// play from the next frame. The lists keep their capacity, so a steady set of
// running tweens costs no allocation per frame.
class TweenRunner {
public:
    static TweenRunner& Instance();

    void Add(std::shared_ptr<TweenCore> core);
    void Tick(float deltaTime, float unscaledDeltaTime);
    void KillAll(bool complete);
    int Kill(uint64_t targetId, bool complete);
    void Clear();
    size_t ActiveCount() const;

private:
    TweenRunner();
    void Compact();
    template <class Pick>
    int KillWhere(bool complete, Pick pick);

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> added_;
    int busy_ = 0; // inside a tick or a kill: the lists must not move
};

} // namespace engine::tween
