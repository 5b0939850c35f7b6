#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/IAnalyticsLog.h"

// The analytics log on disk. analytics.jsonl in the data folder holds one event
// a line:
//   {"id":"<session>-<n>","ts":<unix ms>,"session":"<32 hex>","name":"mission_start","params":{"level_id":"3"}}
// At a size limit it is renamed analytics.<n>.jsonl (n counting up from 0), so
// the current file is always number last + 1. analytics.sent holds the sending
// cursor: the file number and byte offset up to which the collector has taken
// the events.
namespace platform::services {

inline constexpr std::string_view kSpoolFileName = "analytics.jsonl";
inline constexpr std::string_view kSpoolCursorFileName = "analytics.sent";

struct SpoolRecord {
    std::string id;
    int64_t unixMillis = 0;
    std::string session;
    std::string name;
    std::vector<engine::services::AnalyticsField> parameters;

    bool operator==(const SpoolRecord&) const = default;
};

// The record as one line, '\n' included. Texts that are not UTF-8 are mended
// (U+FFFD), so any event can be written.
std::string FormatSpoolLine(const SpoolRecord& record);
// One line without its '\n'. Nothing when it is not a record; a parameter of
// another kind (null, true, a list) is left out and the record kept.
std::optional<SpoolRecord> ParseSpoolLine(std::string_view line);

struct SpoolText {
    std::vector<SpoolRecord> records;
    size_t malformedLines = 0;
    bool tornTail = false; // the bytes end inside a line: a write cut short, set aside
};
// Any bytes in, never throws.
SpoolText ReadSpoolText(std::string_view bytes);

struct SpoolCursor {
    int64_t segment = 0; // file number
    int64_t offset = 0;  // bytes of that file the collector has taken

    bool operator==(const SpoolCursor&) const = default;
};
std::string FormatSpoolCursor(const SpoolCursor& cursor);
// Any bytes in, never throws: nothing unless a well-formed cursor.
std::optional<SpoolCursor> ParseSpoolCursor(std::string_view bytes);

struct SpoolSegment {
    int64_t number = 0;
    std::filesystem::path path;
};
// The rotated files, oldest first, then the current file (which may not exist yet).
std::vector<SpoolSegment> ListSpoolSegments(const std::filesystem::path& folder);

// Every event of every file of the folder, oldest first.
SpoolText ReadSpoolFolder(const std::filesystem::path& folder);

} // namespace platform::services
