#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::services {

// One parameter of an analytics event: a name and a text, whole-number or
// floating value, kept with its type.
using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsField {
    std::string name;
    AnalyticsValue value;

    bool operator==(const AnalyticsField&) const = default;
};

// Where analytics events are kept and delivered. Ready from the start of the
// process, network or not: Append never waits and never drops an event.
class IAnalyticsLog {
public:
    virtual ~IAnalyticsLog() = default;
    // Records the event with a timestamp, the session and an id of its own.
    virtual void Append(std::string_view name, const std::vector<AnalyticsField>& parameters) = 0;
    // Once per frame, on the main thread: moves delivery to the collector along.
    virtual void Pump() = 0;
    // Makes what was appended durable (the app going to the background or quitting).
    virtual void Flush() = 0;
};

} // namespace engine::services
