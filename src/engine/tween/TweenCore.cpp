/*
 * Drives a tween's clock through delay, loops and completion, leaving the drawing to Render.
 * Advance adds frame time and calls Goto, which turns elapsed time into a loop and position, then
 * moves forward or backward from rendered_, the last spot drawn. User callbacks run in the middle
 * of this and may kill or move the tween, so state is stored before they run and checked again
 * afterwards.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include "engine/Object.h"

namespace engine::tween {
namespace {
// Frame times summed in floating point land a hair short of round durations;
// this much short still counts as the end.
constexpr double kEndTolerance = 1e-6;
} // namespace

TweenCore::TweenCore() = default;
TweenCore::~TweenCore() = default;

void TweenCore::SetTarget(const Object& target) {
    targetLife_ = target.life();
    targetId_ = target.instanceId();
}

// A tween that was never given a target is never lost.
bool TweenCore::TargetLost() const { return targetLife_ && !targetLife_->alive; }

int TweenCore::completedLoops() const {
    if (!started_) return 0;
    // Needed because completion may be granted slightly early, where the division below would
    // round down to one loop fewer.
    if (completed_) return loops;
    if (duration <= 0.f) return 0;
    double t = std::max(0.0, elapsed_ - delay);
    return static_cast<int>(std::floor(t / duration));
}

// The delay counts once, not per loop: 0.5 s delay and three loops of 2 s give 6.5.
double TweenCore::FullDuration() const {
    if (endless()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(std::max(duration, 0.f)) * loops;
}

// --- driving ---

void TweenCore::Advance(float dt) {
    if (!active_ || !playing_ || completed_) return;
    Goto(elapsed_ + dt, true);
    // Checked again because onComplete may have called Restart, which clears completed_ and must
    // keep the tween alive.
    if (active_ && completed_) {
        if (autoKill) Kill(false);
        else playing_ = false;
    }
}

void TweenCore::Goto(double newElapsed, bool fire, int outerIncrements) {
    if (TargetLost()) return;
    locked_ = true;
    if (newElapsed < 0.0) newElapsed = 0.0;
    // A callback that moves the tween enters Goto again and raises version_. Fire then returns
    // false to this outer call, which stops instead of overwriting the newer state.
    const uint32_t version = ++version_;
    const double previous = elapsed_;
    elapsed_ = newElapsed;

    if (newElapsed < delay) {
        // Rewound into the delay (a parent playing backwards, a restart): show the start.
        if (started_ && previous > newElapsed) {
            GotoBackward(Spot{}, false, outerIncrements);
            completed_ = false;
        }
        return;
    }

    bool first = false;
    if (!started_) {
        started_ = true;
        first = true;
        Startup();
        // Passes true, so onStart runs even on a silent move, such as Complete on a tween that has
        // not begun.
        if (!Fire(onStart, true, version)) return;
    }

    const double t = newElapsed - delay;
    const bool done = !endless() && t >= static_cast<double>(std::max(duration, 0.f)) * loops - kEndTolerance;
    const Spot to = Locate(t, done);
    const bool forward = first || to.loop > rendered_.loop || (to.loop == rendered_.loop && to.pos >= rendered_.pos);
    if (forward) {
        if (!GotoForward(to, fire, outerIncrements, first, version)) return;
    } else {
        GotoBackward(to, fire, outerIncrements);
    }

    const bool wasCompleted = completed_;
    completed_ = done;
    if (!Fire(onUpdate, fire, version)) return;
    // GotoForward reports the loops before the last one; the last is reported here, once, before
    // onComplete.
    if (done && !wasCompleted) {
        if (!Fire(onStepComplete, fire, version)) return;
        Fire(onComplete, fire, version);
    }
}

TweenCore::Spot TweenCore::Locate(double t, bool done) const {
    if (duration <= 0.f) return Spot{endless() ? 0 : loops - 1, 0.0};
    // At t = 6 with three loops of 2 s, the division below would give loop 3 at 0, past the last
    // loop; this gives the end of loop 2.
    if (done) return Spot{loops - 1, static_cast<double>(duration)};
    int loop = static_cast<int>(std::floor(t / duration));
    double pos = std::max(0.0, t - static_cast<double>(loop) * duration);
    return Spot{loop, pos};
}

// Odd Yoyo loops are mirrored: with a duration of 2, position 0.5 in loop 1 is drawn at 1.5.
double TweenCore::Effective(Spot s) const {
    if (duration <= 0.f) return 0.0;
    bool backward = loopType == LoopType::Yoyo && (s.loop % 2) == 1;
    return backward ? duration - s.pos : s.pos;
}

double TweenCore::EffectiveEnd(int loop) const { return Effective(Spot{loop, static_cast<double>(duration)}); }

int TweenCore::Increments(int loop) const { return loopType == LoopType::Incremental ? loop : 0; }

bool TweenCore::Fire(const std::function<void()>& callback, bool fire, uint32_t version) {
    if (fire && callback) callback();
    return active_ && version_ == version;
}

// Walks through every loop end, so a long frame skips none. With Restart and a duration of 2,
// going from 1.5 in loop 0 to 0.5 in loop 2 draws 1.5 to 2, 0 to 2, then 0 to 0.5.
bool TweenCore::GotoForward(Spot to, bool fire, int outer, bool first, uint32_t version) {
    Spot from = first ? Spot{} : rendered_;
    bool begin = first || restartPending_;
    restartPending_ = false;
    while (from.loop < to.loop) {
        Render(Effective(from), EffectiveEnd(from.loop), Increments(from.loop) + outer, fire, begin);
        // Stored before the callback, so a move made inside it starts from what was really drawn.
        rendered_ = Spot{from.loop, static_cast<double>(duration)};
        if (!Fire(onStepComplete, fire, version)) return false;
        from = Spot{from.loop + 1, 0.0};
        // Restart and Incremental jump back to the start: rewind silently, as one
        // move, so a sequence puts its children back in reverse order.
        begin = loopType != LoopType::Yoyo;
        if (begin) Render(duration, 0.0, Increments(from.loop) + outer, false, false);
    }
    Render(Effective(from), Effective(to), Increments(to.loop) + outer, fire, begin);
    rendered_ = to;
    return true;
}

// Across loops, the current loop is silently rewound and the target loop silently played to its
// end, skipping those between. Only the last leg, back to the target position, may fire callbacks.
void TweenCore::GotoBackward(Spot to, bool fire, int outer) {
    Spot from = rendered_;
    if (from.loop != to.loop) {
        Render(Effective(from), Effective(Spot{from.loop, 0.0}), Increments(from.loop) + outer, false, false);
        Render(Effective(Spot{to.loop, 0.0}), EffectiveEnd(to.loop), Increments(to.loop) + outer, false, false);
        from = Spot{to.loop, static_cast<double>(duration)};
    }
    Render(Effective(from), Effective(to), Increments(to.loop) + outer, fire, false);
    rendered_ = to;
}

// --- control ---

void TweenCore::Kill(bool complete) {
    if (!active_ || nested_) return;
    if (complete) Complete();
    // Complete may already have killed the tween through autoKill or onComplete; without this
    // check onKill would run twice.
    if (!active_) return;
    active_ = false;
    playing_ = false;
    if (onKill) onKill();
}

void TweenCore::Complete() {
    // An endless tween has no end to jump to; its completion never comes.
    if (!active_ || nested_ || endless() || completed_) return;
    // A silent jump: onUpdate and onStepComplete are skipped, and onComplete is called by hand
    // below.
    Goto(FullDuration(), false);
    if (!active_ || !completed_) return;
    if (onComplete) onComplete();
    if (active_ && completed_) {
        if (autoKill) Kill(false);
        else playing_ = false;
    }
}

void TweenCore::Play() {
    if (active_ && !nested_ && !completed_) playing_ = true;
}

void TweenCore::Restart(bool includeDelay) {
    if (!active_ || nested_) return;
    const double to = includeDelay ? 0.0 : static_cast<double>(delay);
    if (started_) Goto(to, false);
    elapsed_ = to;
    // Cleared by hand, since a tween of zero duration counts as done again as soon as Goto reaches
    // the end of its delay.
    completed_ = false;
    // Makes the next forward move count as a loop start, so sequence callbacks placed at the very
    // beginning fire again.
    restartPending_ = true;
    playing_ = true;
}

// Unlike Kill, this runs no callback and also works on a nested tween.
void TweenCore::KillSilently() {
    active_ = false;
    playing_ = false;
}

} // namespace engine::tween
