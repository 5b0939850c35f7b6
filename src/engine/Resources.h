#pragma once
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

// Authored records under the resource folder, loaded by path and cached for the
// whole process (nothing is freed by hand). A path has no extension and uses '/':
// "Stats/Motor/Motor 0" is <root>/Stats/Motor/Motor 0.json. Paths that are
// absolute or climb out of the root ("..") are refused with a warning.
//
// The root is, first match wins: SetRoot(dir), $CLOSECALL_RESOURCE_DIR, the
// build's resources/ folder. Typed loading (Load<T>, LoadAll<T>) is in
// engine/JsonRecord.h, which only .cpp files include.
namespace engine::Resources {

void SetRoot(const std::filesystem::path& dir); // an empty path goes back to the default; clears the cache
const std::filesystem::path& Root();

// The file's text; nothing when it is absent (not logged: callers may probe).
std::optional<std::string> LoadText(std::string_view path);
bool Exists(std::string_view path);

// The parsed record, cached: the same pointer on every call. nullptr and one
// logged warning when the file is missing or malformed.
const nlohmann::json* LoadJson(std::string_view path);

// The record paths directly inside `folder` ("Missions" -> "Missions/Mission 0", ...),
// sorted by name (byte order; callers wanting numeric order sort themselves).
// Empty, with a warning, when the folder is missing.
std::vector<std::string> ListFolder(std::string_view folder);

// Forgets every cached record (tests that rewrite files).
void ClearCache();

namespace detail {
// The typed cache behind Load<T>: FindRecord sets `known` when the path has
// been loaded as T before (the record may be nullptr: absent or malformed).
const void* FindRecord(std::type_index type, std::string_view path, bool& known);
const void* StoreRecord(std::type_index type, std::string_view path, std::shared_ptr<const void> record);
// The normalised form used as cache key; nothing (logged) for a refused path.
std::optional<std::string> Normalize(std::string_view path);
} // namespace detail

} // namespace engine::Resources
