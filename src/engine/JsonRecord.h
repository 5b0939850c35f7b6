#pragma once
// Reading and writing records as JSON. Include only in .cpp files: the full
// nlohmann header is slow to compile.
//
// A record declares its fields with
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MotorStats, Id, TopSpeed, ...)
// so that a missing key keeps the record's default. A key present with the wrong
// type, or a text that is not a JSON object, gives no record at all: callers then
// keep their defaults.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine::Json {

// `context` (a file or key name), when given, makes a failure a logged warning.
template <class T>
std::optional<T> FromJson(const nlohmann::json& json, std::string_view context = {}) {
    try {
        return json.get<T>();
    } catch (const nlohmann::json::exception& e) {
        if (!context.empty()) Debug::LogWarning(Debug::Format(context, ": record does not fit (", e.what(), ")"));
        return std::nullopt;
    }
}

template <class T>
std::optional<T> FromText(std::string_view text, std::string_view context = {}) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (!context.empty()) Debug::LogWarning(Debug::Format(context, ": not valid JSON (", e.what(), ")"));
        return std::nullopt;
    }
    return FromJson<T>(json, context);
}

// Compact by default; text that is not valid UTF-8 is written with replacement
// characters rather than failing.
template <class T>
std::string ToText(const T& record, int indent = -1) {
    nlohmann::json json = record;
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine::Json

namespace engine::Resources {

// The record at `path` as T, cached: the same pointer on every call, nullptr
// (logged once) when the file is missing, malformed or does not fit T.
template <class T>
const T* Load(std::string_view path) {
    bool known = false;
    if (const void* cached = detail::FindRecord(typeid(T), path, known); known) return static_cast<const T*>(cached);
    std::shared_ptr<const T> record;
    if (const nlohmann::json* json = LoadJson(path)) {
        std::string context = Debug::Format("Resources: ", path);
        if (auto value = Json::FromJson<T>(*json, context)) record = std::make_shared<const T>(std::move(*value));
    }
    return static_cast<const T*>(detail::StoreRecord(typeid(T), path, std::move(record)));
}

// Every record of a folder as T, in ListFolder order; absent or malformed ones are skipped.
template <class T>
std::vector<const T*> LoadAll(std::string_view folder) {
    std::vector<const T*> records;
    for (const std::string& path : ListFolder(folder)) {
        if (const T* record = Load<T>(path)) records.push_back(record);
    }
    return records;
}

} // namespace engine::Resources
