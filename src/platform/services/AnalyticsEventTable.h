#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/AnalyticsSpoolFormat.h"

namespace platform::services {

// How often each event was logged and when last: what someone checking the
// funnel looks at first.
struct EventTally {
    std::string name;
    int64_t count = 0;
    int64_t lastUnixMillis = 0;
};

// One row per event name, sorted by name.
std::vector<EventTally> TallyEvents(const std::vector<SpoolRecord>& records);

// The rows as an aligned text table with a header: name, count, last time
// (local, "2024-06-11 08:00:02").
std::string FormatEventTable(const std::vector<EventTally>& rows);

} // namespace platform::services
