/*
 * Keeps tweens and callbacks at fixed times and plays them from one playhead. The building calls
 * check the edit, place an item and stretch the duration. TweenCore then drives Render with a
 * stretch of time, which RenderItem turns into a local time for each child or a crossing test for
 * each callback. Items stay in the order they were added, not sorted by time.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine::tween {

SequenceCore::SequenceCore() {
    // A sequence's own clock runs straight; its children carry the curves.
    ease = Ease::Linear;
    duration = 0.f;
}

bool SequenceCore::CanEdit(const char* what) const {
    if (!active() || locked()) {
        Debug::LogWarning(Debug::Format("Tween sequence: ", what, " ignored, the sequence has already started or died."));
        return false;
    }
    return true;
}

// The child is changed only after every check has passed, so a refused tween can still play by
// itself.
bool SequenceCore::Accept(const std::shared_ptr<TweenCore>& child) {
    if (!CanEdit("adding a tween")) return false;
    if (!child || !child->active() || child->nested() || child->locked() || child.get() == this) {
        Debug::LogWarning("Tween sequence: a tween that is dead, started or already in a sequence cannot be added.");
        return false;
    }
    if (child->endless()) {
        // An endless child would never let the sequence move on.
        Debug::LogWarning("Tween sequence: an endless tween plays one loop inside a sequence.");
        // Must happen before Place reads FullDuration, which is infinite for an endless tween.
        child->loops = 1;
    }
    child->MarkNested();
    return true;
}

// The span is read once here, so later changes to the child's delay, duration or loops do not move
// the timeline. The duration only grows: with 2 s so far, a 0.5 s child at 1 leaves 2, while one
// at 1.8 makes it 2.3.
void SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& child) {
    Item item;
    item.at = at;
    item.span = child->FullDuration();
    item.tween = child;
    duration = static_cast<float>(std::max(static_cast<double>(duration), at + item.span));
    items_.push_back(std::move(item));
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& child) {
    if (!Accept(child)) return false;
    // Saved before Place moves the end. Join, Insert and intervals at the end leave it alone, so a
    // Join after AppendInterval still starts with the last appended tween, not after the gap.
    lastAppendAt_ = duration;
    Place(duration, child);
    return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& child) {
    if (!Accept(child)) return false;
    Place(lastAppendAt_, child);
    return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& child) {
    if (!Accept(child)) return false;
    Place(std::max(0.0, at), child);
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanEdit("an interval")) return false;
    duration += static_cast<float>(std::max(0.0, seconds));
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanEdit("an interval")) return false;
    seconds = std::max(0.0, seconds);
    for (auto& item : items_) item.at += seconds;
    // Shifted with the items, or a later Join would start too early.
    lastAppendAt_ += seconds;
    duration += static_cast<float>(seconds);
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) { return InsertCallback(duration, std::move(callback)); }

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanEdit("a callback")) return false;
    Item item;
    item.at = std::max(0.0, at);
    item.callback = std::move(callback);
    duration = static_cast<float>(std::max(static_cast<double>(duration), item.at));
    items_.push_back(std::move(item));
    return true;
}

// Bends the playhead itself: with InQuad and a duration of 4, position 2 becomes 4 * 0.25 = 1.
// Back and Elastic can leave the timeline's range, which RenderItem clamps for each child.
double SequenceCore::Eased(double position) const {
    if (ease == Ease::Linear || duration <= 0.f) return position;
    return duration * static_cast<double>(Evaluate(ease, static_cast<float>(position / duration)));
}

void SequenceCore::Render(double from, double to, int increments, bool fire, bool loopBegin) {
    from = Eased(from);
    to = Eased(to);
    // Forward moves play children in order, backward moves in reverse, so that
    // of two children on one property the one nearest the playhead writes last.
    if (to >= from) {
        for (size_t i = 0; i < items_.size(); ++i) RenderItem(items_[i], from, to, increments, fire, loopBegin);
    } else {
        for (size_t i = items_.size(); i-- > 0;) RenderItem(items_[i], from, to, increments, fire, loopBegin);
    }
}

void SequenceCore::RenderItem(Item& item, double from, double to, int increments, bool fire, bool loopBegin) {
    // Checked for each item, because a callback run just before may have killed the sequence.
    if (!active()) return;
    if (item.callback) {
        // The starting edge is excluded and the arriving edge included, so a callback at 1.0 fires
        // on 0.9 to 1.0 but not again on 1.0 to 1.1.
        bool crossed = to >= from ? (from < item.at && item.at <= to) : (to <= item.at && item.at < from);
        // At the start of a loop no earlier move has arrived at this point, so a callback placed
        // exactly there needs its own case.
        if (loopBegin && item.at == from) crossed = true;
        if (fire && crossed) item.callback();
        return;
    }
    TweenCore& child = *item.tween;
    if (!child.active()) return;
    const bool reached = to >= item.at;
    if (!reached && !child.started()) return; // start values are read when first reached
    // A started child behind the playhead is held at its end, and one ahead of it goes back to 0.
    const double local = std::clamp(to - item.at, 0.0, item.span);
    // Without this, a finished child would run its onUpdate again on each later move.
    if (child.started() && local == child.elapsed()) return;
    child.Goto(local, fire, increments);
}

} // namespace engine::tween
