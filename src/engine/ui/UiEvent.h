#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

using ListenerId = uint64_t;

// A list of listeners invoked in the order they were added (a button's onClick,
// a slider's onValueChanged). Listeners may add or remove listeners while the
// event runs: additions take effect from the next Invoke, removals at once.
template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId AddListener(Callback callback) {
        ListenerId id = nextId_++;
        listeners_.push_back({id, std::move(callback)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (auto& l : listeners_)
            if (l.id == id) l.removed = true;
        if (depth_ == 0) Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.removed = true;
        if (depth_ == 0) Compact();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_) n += l.removed ? 0 : 1;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            if (listeners_[i].removed) continue;
            Callback callback = listeners_[i].callback; // survives its own removal mid-call
            callback(args...);
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Listener {
        ListenerId id;
        Callback callback;
        bool removed = false;
    };
    void Compact() {
        std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
    }

    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
    int depth_ = 0;
};

} // namespace engine::ui
