#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace engine {

// The live components of one repeating hook (FixedUpdate, Update, LateUpdate),
// kept in the order they were added to their objects: the order the frame step
// calls them in. A walk sees the list as a scan of every component in that order
// would: a component that goes live or stops being live during the walk is
// called, or not, by where it stands relative to the one being called.
class LiveList {
public:
    void Add(Component& component);
    void Remove(Component& component);
    size_t size() const { return members_.size(); }
    void Reserve(size_t capacity) { members_.reserve(capacity); }

    template <class Call>
    void ForEach(Call&& call) {
        uint64_t seen = changes_;
        size_t next = 0;
        uint64_t lastId = 0;
        for (;;) {
            if (changes_ != seen) {
                // A hook changed the list: go on after the last one called.
                seen = changes_;
                next = After(lastId);
            }
            if (next >= members_.size()) return;
            Component& c = *members_[next++];
            lastId = c.instanceId();
            call(c);
        }
    }

private:
    size_t After(uint64_t id) const;

    std::vector<Component*> members_; // by instance id, which follows the order of adding
    uint64_t changes_ = 0;
};

} // namespace engine
