/*
 * Sends each message to the installed sink or, when there is none, to stderr with a prefix for
 * warnings and errors.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine::Debug {

namespace {
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}
} // namespace

void Write(LogType type, std::string_view message) {
    if (auto& sink = CurrentSink()) {
        sink(type, message);
        return;
    }
    const char* prefix = type == LogType::Error ? "error: " : type == LogType::Warning ? "warning: " : "";
    // A string_view need not end in a zero byte, so its length is passed along through %.*s.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

void Log(std::string_view message) { Write(LogType::Log, message); }
void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void LogError(std::string_view message) { Write(LogType::Error, message); }

Sink SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

} // namespace engine::Debug
