#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Ombra_Library::NET {

// Brings work from the advert SDKs' threads onto the main thread. Any thread may
// add an action; the main thread takes them out one at a time, oldest first, and runs
// each with the lock released, so an action may add more (they run on later turns).
class AdsCallbackQueue {
public:
    // Any thread. An empty action is ignored.
    void Enqueue(std::function<void()> action);
    // Main thread: runs the oldest action; false when there was none.
    bool RunOne();
    // Any thread; a snapshot.
    size_t Count() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> actions_;
};

} // namespace Ombra_Library::NET
