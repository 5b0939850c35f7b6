#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace game {

// A multicast notification: listeners add themselves while they exist and
// remove themselves by the token they got. Raising it with no listener does nothing.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler handler) {
        listeners_.emplace_back(++lastToken_, std::move(handler));
        return lastToken_;
    }
    void Remove(Token token) {
        std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
    }
    bool HasListeners() const { return !listeners_.empty(); }
    void Clear() { listeners_.clear(); }

    void Invoke(Args... args) const {
        // A copy, so a listener may remove itself (or add another) while being called.
        auto listeners = listeners_;
        for (const auto& entry : listeners) entry.second(args...);
    }

private:
    std::vector<std::pair<Token, Handler>> listeners_;
    Token lastToken_ = 0;
};

} // namespace game
