/*
 * Condenses spooled analytics records into one tally per event name, then lays the tallies out as
 * a text table.
 */
#include "platform/services/AnalyticsEventTable.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/LocalTime.h"

namespace platform::services {

std::vector<EventTally> TallyEvents(const std::vector<SpoolRecord>& records) {
    // The ordered map gives the rows their order by name.
    std::map<std::string, EventTally> byName;
    for (const SpoolRecord& r : records) {
        EventTally& row = byName[r.name];
        row.name = r.name;
        ++row.count;
        // Taking the maximum means the records need not be in time order.
        row.lastUnixMillis = std::max(row.lastUnixMillis, r.unixMillis);
    }
    std::vector<EventTally> rows;
    for (auto& [name, row] : byName) rows.push_back(std::move(row));
    return rows;
}

// Measures the columns first, then pads each line to them. Names align left and counts right: with
// a count width of 5, 42 gets three spaces before it, after the two that separate the columns.
std::string FormatEventTable(const std::vector<EventTally>& rows) {
    constexpr std::string_view kName = "event", kCount = "count", kLast = "last time";
    size_t nameWidth = kName.size(), countWidth = kCount.size();
    for (const EventTally& row : rows) {
        nameWidth = std::max(nameWidth, row.name.size());
        countWidth = std::max(countWidth, std::to_string(row.count).size());
    }
    auto line = [&](std::string_view name, std::string_view count, std::string_view last) {
        std::string out(name);
        out.append(nameWidth - name.size() + 2, ' ');
        out.append(countWidth - count.size(), ' ');
        out.append(count).append("  ").append(last);
        return out + '\n';
    };
    std::string table = line(kName, kCount, kLast);
    for (const EventTally& row : rows) {
        auto when = std::chrono::system_clock::time_point{std::chrono::milliseconds{row.lastUnixMillis}};
        std::string last = engine::LocalTime::Format(engine::LocalTime::FromSystem(when));
        // Index 10 follows the ten characters of a date such as 2024-06-11; the separator there
        // becomes a space.
        last[10] = ' ';
        table += line(row.name, std::to_string(row.count), last);
    }
    return table;
}

} // namespace platform::services
