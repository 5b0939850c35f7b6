/*
 * Works out the user data folder afresh on each call, keeping only the override and the last
 * folder whose creation failed, so a new override or environment value counts from the next Path
 * or File.
 */
#include "engine/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace engine::DataFolder {

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path dir;
    return dir;
}

std::filesystem::path& LastReported() {
    static std::filesystem::path dir;
    return dir;
}

// A variable set to an empty string counts as unset, so the search goes on to the next choice.
const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::filesystem::path HomeDir() {
    if (const char* home = Env("HOME")) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

std::filesystem::path Resolve() {
    if (!Override().empty()) return Override();
    if (const char* dir = Env("CLOSECALL_DATA_DIR")) return dir;
    // The XDG base directory rules say a relative value is to be ignored.
    if (const char* xdg = Env("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "closecall";
    }
    return HomeDir() / ".local" / "share" / "closecall";
}

} // namespace

std::filesystem::path Path() {
    std::filesystem::path dir = Resolve();
    std::error_code ec;
    // create_directories also returns false for a folder that already exists, but with ec clear;
    // only a set ec is a failure.
    if (!std::filesystem::create_directories(dir, ec) && ec && LastReported() != dir) {
        LastReported() = dir;
        Debug::LogError(Debug::Format("DataFolder: cannot create ", dir.string(), " (", ec.message(), ")"));
    }
    return dir;
}

// An absolute name would replace the folder instead of being joined to it.
std::filesystem::path File(std::string_view name) { return Path() / std::filesystem::path(name); }

void SetOverride(const std::filesystem::path& dir) { Override() = dir; }

} // namespace engine::DataFolder
