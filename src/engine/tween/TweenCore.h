#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {
class Object;
struct LifeToken;
} // namespace engine

namespace engine::tween {

// The timeline shared by tweeners and sequences. Game code never holds one:
// it holds a Tween or Sequence handle. The runner owns the root cores, a
// sequence owns the cores it was given.
//
// Time: `elapsed` counts seconds since the tween was created, start delay
// included. Goto() moves the playhead there, walking loop by loop so loop
// callbacks fire in order and sequences see every loop boundary.
class TweenCore {
public:
    TweenCore();
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // --- settings (set before or while playing) ---
    float delay = 0.f;
    float duration = 0.f;
    int loops = 1; // -1 = endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool independentUpdate = false; // unscaled time: runs on while the game is paused
    bool autoKill = true;
    bool relative = false; // tweeners: the end value is an offset from the start

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    void SetTarget(const Object& target);
    // True once a bound target has been destroyed; the tween must not touch it again.
    bool TargetLost() const;
    uint64_t targetId() const { return targetId_; }

    // --- state ---
    bool active() const { return active_; }
    bool playing() const { return playing_; }
    bool started() const { return started_; }
    bool completed() const { return completed_; }
    bool nested() const { return nested_; }
    bool locked() const { return locked_; }
    double elapsed() const { return elapsed_; }
    int completedLoops() const;
    bool endless() const { return loops < 0; }
    // Delay plus every loop; infinity for an endless tween.
    double FullDuration() const;

    // --- driving ---
    // Root tweens: one frame of their clock.
    void Advance(float dt);
    // Moves the playhead to `newElapsed`; `fire` = false renders without callbacks.
    // `outerIncrements` carries an incremental parent's loop count down.
    void Goto(double newElapsed, bool fire, int outerIncrements = 0);

    // --- control (the handles forward here) ---
    void Kill(bool complete);
    void Complete();
    void Pause() { playing_ = false; }
    void Play();
    void Restart(bool includeDelay);
    // Dies with no callback at all (target gone, engine shutdown).
    void KillSilently();

    // Called by a sequence taking ownership.
    void MarkNested() { nested_ = true; }

protected:
    // Reads start values; runs once, when the delay has elapsed.
    virtual void Startup() {}
    // Shows the state at effective loop time `to` (mirrored for backward Yoyo loops),
    // coming from `from`. `loopBegin`: the loop just started with a jump.
    virtual void Render(double from, double to, int increments, bool fire, bool loopBegin) = 0;

private:
    struct Spot {
        int loop = 0;
        double pos = 0.0;
    };
    Spot Locate(double t, bool done) const;
    double Effective(Spot s) const;
    double EffectiveEnd(int loop) const;
    int Increments(int loop) const;
    bool Fire(const std::function<void()>& callback, bool fire, uint32_t version);
    bool GotoForward(Spot to, bool fire, int outer, bool first, uint32_t version);
    void GotoBackward(Spot to, bool fire, int outer);

    std::shared_ptr<LifeToken> targetLife_;
    uint64_t targetId_ = 0;
    double elapsed_ = 0.0;
    Spot rendered_;
    uint32_t version_ = 0; // bumped by every jump, so a callback that moved us stops the old walk
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool completed_ = false;
    bool nested_ = false;
    bool locked_ = false;
    bool restartPending_ = false; // the next forward move begins a loop afresh
};

} // namespace engine::tween
