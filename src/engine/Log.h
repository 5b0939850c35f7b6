#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error };

// The engine's log: three kinds of message, no levels beyond them.
// Messages go to stderr unless a sink is installed (tests capture them).
namespace Debug {
using Sink = std::function<void(LogType, std::string_view)>;

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void Write(LogType type, std::string_view message);

// Replaces where messages go; returns the previous sink. An empty sink restores stderr.
Sink SetSink(Sink sink);

// Streams its arguments into one message.
template <class... Args>
std::string Format(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}
} // namespace Debug

} // namespace engine
