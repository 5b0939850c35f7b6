/*
 * Runs timed tasks on one worker thread. One mutex guards the task map, the flags and the manual
 * time; the map is sorted by due time, so its first entry is the next to run. wake_ rouses the
 * worker, and idle_ tells WaitIdle and Advance that nothing due is left.
 */
#include "ads/local/LocalAdScheduler.h"

#include <algorithm>

namespace game {

LocalAdScheduler::LocalAdScheduler(Clock clock)
    : clock_(clock), start_(std::chrono::steady_clock::now()), worker_([this] { Work(); }) {}

LocalAdScheduler::~LocalAdScheduler() { Stop(); }

void LocalAdScheduler::Stop() {
    std::map<Key, std::function<void()>> dropped; // released outside the lock
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // Destroying a task may run destructors that call back into the scheduler, and they would
        // deadlock on this mutex.
        dropped.swap(tasks_);
    }
    wake_.notify_all();
    // The check lets the destructor call Stop again after an explicit Stop.
    if (worker_.joinable()) worker_.join();
}

double LocalAdScheduler::Now() const {
    std::lock_guard lock(mutex_);
    return NowLocked();
}

double LocalAdScheduler::NowLocked() const {
    if (clock_ == Clock::Manual) return manualNow_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// Tasks due later do not count as work.
bool LocalAdScheduler::IdleLocked() const { return !running_ && (tasks_.empty() || tasks_.begin()->first.first > NowLocked()); }

void LocalAdScheduler::Schedule(double delay, std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        // A negative delay means now. The order number keeps keys unique, so emplace never drops a
        // task.
        Key key{NowLocked() + std::max(0.0, delay), nextOrder_++};
        tasks_.emplace(key, std::move(task));
    }
    wake_.notify_all();
}

void LocalAdScheduler::Advance(double seconds) {
    WaitIdle();
    // On the real clock the call only waits for work already due.
    if (clock_ != Clock::Manual) return;
    std::unique_lock lock(mutex_);
    const double target = manualNow_ + std::max(0.0, seconds);
    // Time stops at each task's moment, so a task sees the clock at its own due time
    // and what it schedules is timed from there.
    while (!stop_) {
        bool more = !tasks_.empty() && tasks_.begin()->first.first <= target;
        // From 0 with tasks at 1 and 3, Advance(2) stops at 1, then at 2, and leaves the second
        // task pending. The max keeps an overdue task from turning time back.
        manualNow_ = more ? std::max(manualNow_, tasks_.begin()->first.first) : target;
        wake_.notify_all();
        idle_.wait(lock, [this] { return stop_ || IdleLocked(); });
        if (!more) break;
    }
}

void LocalAdScheduler::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stop_ || IdleLocked(); });
}

void LocalAdScheduler::Work() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (!tasks_.empty() && tasks_.begin()->first.first <= NowLocked()) {
            std::function<void()> task = std::move(tasks_.begin()->second);
            tasks_.erase(tasks_.begin());
            running_ = true;
            // Run unlocked so the task can call Schedule or Now; running_ keeps waiters from
            // seeing the queue as idle meanwhile.
            lock.unlock();
            task();
            task = nullptr;
            lock.lock();
            running_ = false;
            continue;
        }
        idle_.notify_all();
        if (tasks_.empty() || clock_ == Clock::Manual) {
            wake_.wait(lock);
        } else {
            auto due = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(tasks_.begin()->first.first));
            wake_.wait_until(lock, due);
        }
    }
    idle_.notify_all();
}

} // namespace game
