/*
 * Turns analytics events into JSON lines and back, and finds and reads the files that hold them. A
 * record becomes one line in FormatSpoolLine; on the way back, ReadSpoolFolder takes the files in
 * number order, ReadSpoolText cuts their bytes at line ends and ParseSpoolLine judges each line
 * alone, so a bad line costs only itself. The sending cursor has its own small format with the
 * same strictness. The functions share no state.
 */
#include "platform/services/AnalyticsSpoolFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>

namespace platform::services {

namespace {

using Json = nlohmann::ordered_json; // parameters keep the caller's order

Json ValueJson(const engine::services::AnalyticsValue& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

std::optional<engine::services::AnalyticsValue> ValueFrom(const Json& json) {
    if (json.is_string()) return engine::services::AnalyticsValue(json.get<std::string>());
    // The parser stores 3 as unsigned and -3 as signed, and is_number_integer is true for both, so
    // unsigned values are left to the range check below.
    if (json.is_number_integer() && !json.is_number_unsigned()) return engine::services::AnalyticsValue(json.get<int64_t>());
    if (json.is_number_unsigned()) {
        uint64_t n = json.get<uint64_t>();
        if (n <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return engine::services::AnalyticsValue(static_cast<int64_t>(n));
        return std::nullopt;
    }
    // A double with a whole value is dumped as 2.0, so it comes back as a double. NaN is dumped as
    // null and is therefore missing after reading.
    if (json.is_number_float()) return engine::services::AnalyticsValue(json.get<double>());
    return std::nullopt;
}

bool ReadText(const Json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

std::optional<int64_t> SegmentNumber(const std::string& fileName) {
    constexpr std::string_view prefix = "analytics.", suffix = ".jsonl";
    std::string_view name = fileName;
    // In analytics.jsonl the prefix and suffix share a dot, so both would match; its 15 characters
    // against 10 + 6 rule it out and keep the substr length from wrapping.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) return std::nullopt;
    std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    int64_t number = -1;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first non-digit, so 12x is caught by the end test. The limit of 18
    // digits leaves room for the + 1 in ListSpoolSegments.
    if (ec != std::errc() || end != digits.data() + digits.size() || number < 0 || digits.size() > 18) return std::nullopt;
    return number;
}

} // namespace

std::string FormatSpoolLine(const SpoolRecord& record) {
    Json params = Json::object();
    // A parameter name given twice keeps its first place but takes the last value.
    for (const auto& field : record.parameters) params[field.name] = ValueJson(field.value);
    Json line = {{"id", record.id},
                 {"ts", record.unixMillis},
                 {"session", record.session},
                 {"name", record.name},
                 {"params", std::move(params)}};
    // Line breaks inside texts are escaped by dump, so the only raw '\n' is the last byte.
    // ReadSpoolText depends on that to find the line ends.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::optional<SpoolRecord> ParseSpoolLine(std::string_view line) {
    Json json = Json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    SpoolRecord record;
    if (!ReadText(json, "id", record.id) || !ReadText(json, "session", record.session) || !ReadText(json, "name", record.name))
        return std::nullopt;
    auto ts = json.find("ts");
    if (ts == json.end() || !ts->is_number_integer()) return std::nullopt;
    if (ts->is_number_unsigned() && ts->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return std::nullopt;
    record.unixMillis = ts->get<int64_t>();
    auto params = json.find("params");
    // Missing params means a record without parameters; params of another kind reject the whole
    // line.
    if (params != json.end()) {
        if (!params->is_object()) return std::nullopt;
        for (auto& [name, value] : params->items()) {
            if (auto v = ValueFrom(value)) record.parameters.push_back({name, std::move(*v)});
        }
    }
    return record;
}

// For "x\n\ny" the x counts as malformed, the empty line is skipped, and y sets tornTail without
// being parsed.
SpoolText ReadSpoolText(std::string_view bytes) {
    SpoolText out;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            out.tornTail = true;
            break;
        }
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue; // the separator written after a cut-short line
        if (auto record = ParseSpoolLine(line)) out.records.push_back(std::move(*record));
        else ++out.malformedLines;
    }
    return out;
}

std::string FormatSpoolCursor(const SpoolCursor& cursor) {
    return nlohmann::json{{"segment", cursor.segment}, {"offset", cursor.offset}}.dump() + '\n';
}

std::optional<SpoolCursor> ParseSpoolCursor(std::string_view bytes) {
    nlohmann::json json = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    auto segment = json.find("segment"), offset = json.find("offset");
    if (segment == json.end() || offset == json.end()) return std::nullopt;
    if (!segment->is_number_integer() || !offset->is_number_integer()) return std::nullopt;
    if (segment->is_number_unsigned() || offset->is_number_unsigned()) {
        constexpr uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        // A negative number beside an unsigned one converts to a huge value and is refused here;
        // two negatives are caught by the sign test below.
        if (segment->get<uint64_t>() > limit || offset->get<uint64_t>() > limit) return std::nullopt;
    }
    SpoolCursor cursor{segment->get<int64_t>(), offset->get<int64_t>()};
    if (cursor.segment < 0 || cursor.offset < 0) return std::nullopt;
    return cursor;
}

std::vector<SpoolSegment> ListSpoolSegments(const std::filesystem::path& folder) {
    std::vector<SpoolSegment> segments;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop, and the list is
    // just the current file as number 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (auto number = SegmentNumber(entry.path().filename().string())) segments.push_back({*number, entry.path()});
    }
    std::sort(segments.begin(), segments.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    // Counted from the highest number, not from how many files remain: with 3 and 4 left on disk
    // the current file is 5. The numeric sort puts 10 after 9.
    int64_t current = segments.empty() ? 0 : segments.back().number + 1;
    segments.push_back({current, folder / kSpoolFileName});
    return segments;
}

SpoolText ReadSpoolFolder(const std::filesystem::path& folder) {
    SpoolText all;
    for (const SpoolSegment& segment : ListSpoolSegments(folder)) {
        std::ifstream in(segment.path, std::ios::binary);
        if (!in) continue;
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        SpoolText text = ReadSpoolText(bytes);
        std::move(text.records.begin(), text.records.end(), std::back_inserter(all.records));
        all.malformedLines += text.malformedLines;
        all.tornTail = all.tornTail || text.tornTail;
    }
    return all;
}

} // namespace platform::services
