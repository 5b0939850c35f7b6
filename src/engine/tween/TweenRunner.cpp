/*
 * Holds the root cores and steps them once per tick; the free functions forward to one shared
 * instance. busy_ counts the ticks and kills in progress. While it is above zero, new cores wait
 * in added_ and dead ones stay where they are, so indices hold while callbacks run. When the
 * outermost pass ends, Compact() drops dead and nested cores and appends the waiting ones.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

void TickAll() { TweenRunner::Instance().Tick(Time::deltaTime(), Time::unscaledDeltaTime()); }

void KillAllTweens() { TweenRunner::Instance().Clear(); }

void KillAll(bool complete) { TweenRunner::Instance().KillAll(complete); }

int KillTweensOf(const Object& target, bool complete) { return TweenRunner::Instance().Kill(target.instanceId(), complete); }

size_t ActiveTweenCount() { return TweenRunner::Instance().ActiveCount(); }

TweenRunner& TweenRunner::Instance() {
    static TweenRunner runner;
    return runner;
}

TweenRunner::TweenRunner() {
    tweens_.reserve(256);
    added_.reserve(64);
}

void TweenRunner::Add(std::shared_ptr<TweenCore> core) { (busy_ > 0 ? added_ : tweens_).push_back(std::move(core)); }

void TweenRunner::Tick(float deltaTime, float unscaledDeltaTime) {
    ++busy_;
    // Index loop over a list that cannot grow or shrink while busy: callbacks
    // kill by marking, and new tweens wait in added_.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenCore& core = *tweens_[i];
        // A nested core is moved by its sequence; advancing it here as well would move it twice.
        if (!core.active() || core.nested()) continue;
        // Tested before Advance, so that no setter or callback runs for a destroyed target.
        if (core.TargetLost()) {
            core.KillSilently();
            continue;
        }
        core.Advance(core.independentUpdate ? unscaledDeltaTime : deltaTime);
    }
    --busy_;
    Compact();
}

void TweenRunner::Compact() {
    // A kill made from a tick callback gets here with busy_ still at 1 and leaves the cleanup to
    // the end of the tick.
    if (busy_ > 0) return;
    auto gone = [](const std::shared_ptr<TweenCore>& c) { return !c->active() || c->nested(); };
    // remove_if keeps the survivors in order, which preserves the creation order that decides who
    // writes last.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), gone), tweens_.end());
    for (auto& c : added_)
        if (!gone(c)) tweens_.push_back(std::move(c));
    added_.clear();
}

template <class Pick>
int TweenRunner::KillWhere(bool complete, Pick pick) {
    ++busy_;
    int killed = 0;
    for (auto* list : {&tweens_, &added_}) {
        const size_t count = list->size(); // not the tweens our callbacks make
        for (size_t i = 0; i < count; ++i) {
            // Refers to the core itself, not to the list slot, so a callback that makes added_
            // reallocate does not invalidate it.
            TweenCore& core = *(*list)[i];
            if (core.nested() || !core.active() || !pick(core)) continue;
            core.Kill(complete);
            ++killed;
        }
    }
    --busy_;
    Compact();
    return killed;
}

void TweenRunner::KillAll(bool complete) {
    KillWhere(complete, [](const TweenCore&) { return true; });
}

int TweenRunner::Kill(uint64_t targetId, bool complete) {
    // 0 is the id of a core with no target; letting it through would match every unbound tween.
    if (targetId == 0) return 0;
    return KillWhere(complete, [targetId](const TweenCore& c) { return c.targetId() == targetId && !c.TargetLost(); });
}

void TweenRunner::Clear() {
    // Shutdown: no callbacks, the objects they would reach are gone already.
    for (auto* list : {&tweens_, &added_})
        for (auto& c : *list) c->KillSilently();
    tweens_.clear();
    added_.clear();
}

size_t TweenRunner::ActiveCount() const {
    size_t n = 0;
    for (auto* list : {&tweens_, &added_})
        for (auto& c : *list)
            if (c->active() && !c->nested()) ++n;
    return n;
}

} // namespace engine::tween
