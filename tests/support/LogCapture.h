/*
 * Swaps the engine's log sink for one that stores messages, and hands the earlier sink back on
 * destruction. Nested captures must therefore end in reverse order of creation.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

// Collects the warnings and errors logged while alive.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Debug::SetSink([this](engine::LogType type, std::string_view message) {
            if (type != engine::LogType::Log) messages.emplace_back(message);
        });
    }
    ~LogCapture() { engine::Debug::SetSink(std::move(previous_)); }
    // The installed sink holds this object's address, and a copy's destructor would set the sink a
    // second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const {
        for (const auto& m : messages) {
            if (m.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> messages;

private:
    engine::Debug::Sink previous_;
};

} // namespace testsupport
