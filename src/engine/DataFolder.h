#pragma once
#include <filesystem>
#include <string_view>

// The user data folder: the preference store ("prefs.db"), analytics logs and
// other files the game writes. Chosen, first match wins, from
//   1. SetOverride(dir)              (the app's --data-dir)
//   2. $CLOSECALL_DATA_DIR           (tests)
//   3. $XDG_DATA_HOME/closecall      (only when XDG_DATA_HOME is absolute)
//   4. $HOME/.local/share/closecall
// and created on demand.
namespace engine::DataFolder {

// The folder, created if missing (a failure to create it is logged once per path).
std::filesystem::path Path();

// A file inside the folder; the folder is created, the file is not.
std::filesystem::path File(std::string_view name);

// An empty path removes the override.
void SetOverride(const std::filesystem::path& dir);

// The name of the preference store's file inside the folder.
inline constexpr std::string_view kPrefsFileName = "prefs.db";

} // namespace engine::DataFolder
