#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace game {

// Where the player data reports progress events. The analytics front plugs its
// LogEvent in at start-up; until it does (and in tests) events go nowhere.
struct ProgressAnalytics {
    using Sink = std::function<void(std::string_view name, std::string_view param, std::string_view value)>;

    static void SetSink(Sink sink) { sink_() = std::move(sink); }
    // An event with no parameter passes an empty `param`.
    static void LogEvent(std::string_view name, std::string_view param = {}, std::string_view value = {}) {
        if (sink_()) sink_()(name, param, value);
    }

private:
    static Sink& sink_() {
        static Sink sink;
        return sink;
    }
};

} // namespace game
