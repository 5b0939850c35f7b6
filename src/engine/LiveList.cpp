/*
 * Keeps a vector of component pointers sorted by instance id, so insertion and removal both find
 * their place by binary search. Each real change raises changes_, which tells a running ForEach
 * that its index is stale and that it must ask After for the next one.
 */
#include "engine/LiveList.h"

#include <algorithm>

namespace engine {

namespace {
bool Before(const Component* a, uint64_t id) { return a->instanceId() < id; }
} // namespace

void LiveList::Add(Component& component) {
    const uint64_t id = component.instanceId();
    // Most arrivals are new components, which go at the end.
    auto at = members_.empty() || members_.back()->instanceId() < id
                  ? members_.end()
                  : std::lower_bound(members_.begin(), members_.end(), id, Before);
    if (at != members_.end() && *at == &component) return;
    members_.insert(at, &component);
    ++changes_;
}

void LiveList::Remove(Component& component) {
    auto at = std::lower_bound(members_.begin(), members_.end(), component.instanceId(), Before);
    if (at == members_.end() || *at != &component) return;
    members_.erase(at);
    ++changes_;
}

// With ids 3, 5 and 9, After(5) is 2; once 5 has been removed it is 1, still the index of 9.
size_t LiveList::After(uint64_t id) const {
    auto at = std::upper_bound(members_.begin(), members_.end(), id,
                               [](uint64_t value, const Component* c) { return value < c->instanceId(); });
    return static_cast<size_t>(at - members_.begin());
}

} // namespace engine
