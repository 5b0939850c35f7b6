#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace game {

// The local advert service's own thread: a timer queue run by one worker thread.
// On the real clock tasks run when their time comes; on the manual clock time moves
// only when Advance is called, which is how tests get exact, repeatable timings with
// the notices still arriving from the service's thread.
class LocalAdScheduler {
public:
    enum class Clock { Real, Manual };

    explicit LocalAdScheduler(Clock clock);
    ~LocalAdScheduler(); // Stop()
    LocalAdScheduler(const LocalAdScheduler&) = delete;
    LocalAdScheduler& operator=(const LocalAdScheduler&) = delete;

    // Seconds since the scheduler started, or the manual time.
    double Now() const;
    bool IsManual() const { return clock_ == Clock::Manual; }
    std::thread::id WorkerId() const { return worker_.get_id(); }

    // Runs `task` on the worker at Now() + `delay`. Tasks due at the same moment run
    // in the order they were scheduled. Ignored once stopped.
    void Schedule(double delay, std::function<void()> task);
    // Ends the worker (after the task it is running) and drops the pending tasks; the
    // owner of what tasks touch calls it before that goes. Not from inside a task.
    void Stop();

    // Manual clock: moves time on by `seconds`, then returns once every task due by
    // then has run, those they scheduled for no later included.
    void Advance(double seconds);
    // Returns once no task is due now and none is running. Not from inside a task.
    void WaitIdle();

private:
    using Key = std::pair<double, uint64_t>; // due time, order of scheduling

    void Work();
    double NowLocked() const;
    bool IdleLocked() const;

    const Clock clock_;
    const std::chrono::steady_clock::time_point start_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<Key, std::function<void()>> tasks_;
    uint64_t nextOrder_ = 0;
    double manualNow_ = 0.0;
    bool running_ = false;
    bool stop_ = false;
    std::thread worker_;
};

} // namespace game
