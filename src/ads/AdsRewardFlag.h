#pragma once
#include <atomic>

namespace Ombra_Library::NET {

// "The player earned the reward": raised by an SDK notice on any thread, taken by
// the main thread's next frame, which then pays the pending reward action.
class AdsRewardFlag {
public:
    void Set() { earned_.store(true, std::memory_order_release); }
    // Main thread: true once per raise (clears the flag).
    bool Take() { return earned_.exchange(false, std::memory_order_acq_rel); }
    bool IsSet() const { return earned_.load(std::memory_order_acquire); }

private:
    std::atomic<bool> earned_{false};
};

} // namespace Ombra_Library::NET
