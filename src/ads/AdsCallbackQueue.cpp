/*
 * A first-in, first-out list of actions behind one mutex, which is held only while the list itself
 * is touched.
 */
#include "ads/AdsCallbackQueue.h"

#include <utility>

namespace Ombra_Library::NET {

void AdsCallbackQueue::Enqueue(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

bool AdsCallbackQueue::RunOne() {
    std::function<void()> action;
    {
        std::lock_guard lock(mutex_);
        if (actions_.empty()) return false;
        action = std::move(actions_.front());
        actions_.pop_front();
    }
    // An action that calls Enqueue would lock the same non-recursive mutex again if it were still
    // held here.
    action();
    return true;
}

size_t AdsCallbackQueue::Count() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

void AdsCallbackQueue::Clear() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(actions_);
    }
    // The actions' captures are released here, outside the lock.
}

} // namespace Ombra_Library::NET
