/*
 * Turns record paths into JSON files under a root folder and remembers the results. Every path is
 * normalised first, and that form serves as both file name and cache key, so different spellings
 * share one entry. LoadJson fills the parsed cache, while FindRecord and StoreRecord work on a
 * separate typed one. Both caches depend on the root, so changing it empties them.
 */
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace engine::Resources {

namespace {

constexpr std::string_view kExtension = ".json";

struct Cache {
    std::filesystem::path root;
    bool rootResolved = false;
    // Map nodes stay put and each document has its own allocation, so pointers handed out survive
    // later insertions.
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> json; // nullptr: absent or malformed
    // The type is part of the key, so one path can hold a record for each type. The shared pointer
    // remembers how to destroy the real type behind the void.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> records;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::filesystem::path DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("CLOSECALL_RESOURCE_DIR"); dir && *dir) return dir;
    return CLOSECALL_RESOURCE_DIR;
}

// Splits on '/', drops empty and "." parts; nothing for "..", which could leave the root.
std::optional<std::string> Join(std::string_view path) {
    // Rebuilds the path from its kept parts: "a//./b" becomes "a/b".
    std::string joined;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string_view part = path.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") {
            if (!joined.empty()) joined += '/';
            joined += part;
        }
        // After the last part this passes path.size(), which ends the loop.
        start = end + 1;
    }
    return joined;
}

std::optional<std::string> NormalizeFolder(std::string_view folder) {
    // The leading slash needs its own check, because Join would drop the empty first part and
    // accept "/a" as "a".
    auto joined = folder.starts_with('/') ? std::nullopt : Join(folder);
    if (!joined) Debug::LogWarning(Debug::Format("Resources: refused path \"", folder, "\" (outside the resource folder)"));
    return joined;
}

std::filesystem::path FileOf(const std::string& normalized) {
    // Appended as text, so a dot in the record name survives: "v1.2" becomes "v1.2.json".
    return Root() / std::filesystem::path(normalized + std::string(kExtension));
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload reports failure as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that exists but could not be opened. An empty file passes and yields an empty
    // string.
    if (!in && !in.eof()) {
        Debug::LogWarning(Debug::Format("Resources: cannot read ", file.string()));
        return std::nullopt;
    }
    return std::move(text).str();
}

std::unique_ptr<nlohmann::json> ParseRecord(const std::string& path) {
    std::optional<std::string> text = ReadFile(FileOf(path));
    if (!text) {
        Debug::LogWarning(Debug::Format("Resources: no record \"", path, "\" (", FileOf(path).string(), ")"));
        return nullptr;
    }
    try {
        return std::make_unique<nlohmann::json>(nlohmann::json::parse(*text));
    } catch (const nlohmann::json::exception& e) {
        Debug::LogWarning(Debug::Format("Resources: ", FileOf(path).string(), " is not valid JSON (", e.what(), ")"));
        return nullptr;
    }
}

} // namespace

void SetRoot(const std::filesystem::path& dir) {
    Cache& cache = TheCache();
    cache.root = dir.empty() ? DefaultRoot() : dir;
    cache.rootResolved = true;
    // Keys don't include the root, so old entries would otherwise answer for files in the new
    // folder.
    ClearCache();
}

const std::filesystem::path& Root() {
    Cache& cache = TheCache();
    // The default is resolved once, on first use; later changes to the environment variable go
    // unnoticed until SetRoot is given an empty path.
    if (!cache.rootResolved) {
        cache.root = DefaultRoot();
        cache.rootResolved = true;
    }
    return cache.root;
}

std::optional<std::string> LoadText(std::string_view path) {
    auto normalized = detail::Normalize(path);
    if (!normalized) return std::nullopt;
    return ReadFile(FileOf(*normalized));
}

bool Exists(std::string_view path) {
    auto normalized = detail::Normalize(path);
    std::error_code ec;
    return normalized && std::filesystem::is_regular_file(FileOf(*normalized), ec);
}

const nlohmann::json* LoadJson(std::string_view path) {
    auto normalized = detail::Normalize(path);
    if (!normalized) return nullptr;
    auto& cache = TheCache().json;
    auto it = cache.find(*normalized);
    // A failed parse is stored as nullptr too, so the file is not tried again until the cache is
    // cleared.
    if (it == cache.end()) it = cache.emplace(*normalized, ParseRecord(*normalized)).first;
    return it->second.get();
}

std::vector<std::string> ListFolder(std::string_view folder) {
    std::vector<std::string> paths;
    auto normalized = NormalizeFolder(folder);
    if (!normalized) return paths;
    std::filesystem::path dir = Root() / std::filesystem::path(*normalized);
    std::error_code ec;
    std::filesystem::directory_iterator entries(dir, ec);
    if (ec) {
        Debug::LogWarning(Debug::Format("Resources: no folder \"", *normalized, "\" (", dir.string(), ")"));
        return paths;
    }
    // For the root folder the prefix must stay empty, since a leading "/" would make the listed
    // paths refused on loading.
    std::string prefix = normalized->empty() ? "" : *normalized + "/";
    for (const auto& entry : entries) {
        std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || !name.ends_with(kExtension)) continue;
        paths.push_back(prefix + name.substr(0, name.size() - kExtension.size()));
    }
    // Directory order is unspecified. Sorting fixes it, with "Mission 10" before "Mission 2".
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Frees the parsed documents, so pointers obtained from LoadJson must not be used afterwards.
void ClearCache() {
    TheCache().json.clear();
    TheCache().records.clear();
}

namespace detail {

std::optional<std::string> Normalize(std::string_view path) {
    // Lets "a.json" and "a" name the same record.
    if (path.ends_with(kExtension)) path.remove_suffix(kExtension.size());
    auto joined = NormalizeFolder(path);
    // An empty result means the root itself, which ListFolder accepts but which cannot name a
    // record.
    if (joined && joined->empty()) {
        Debug::LogWarning("Resources: empty record path");
        return std::nullopt;
    }
    return joined;
}

const void* FindRecord(std::type_index type, std::string_view path, bool& known) {
    auto normalized = Normalize(path);
    if (!normalized) {
        // A refused path reports as known with no record, the same answer as a cached failure.
        known = true;
        return nullptr;
    }
    auto& records = TheCache().records;
    auto it = records.find({type, *normalized});
    known = it != records.end();
    return known ? it->second.get() : nullptr;
}

const void* StoreRecord(std::type_index type, std::string_view path, std::shared_ptr<const void> record) {
    auto normalized = Normalize(path);
    if (!normalized) return nullptr;
    auto& slot = TheCache().records[{type, *normalized}];
    // Storing again under the same key releases the cache's hold on the earlier record.
    slot = std::move(record);
    return slot.get();
}

} // namespace detail

} // namespace engine::Resources
