#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// The key-value preference store: text, integer and float values under text keys.
//
// Values change in memory at once; Save() makes the whole current state durable
// in one SQLite transaction, so a process killed at any moment leaves either the
// previously saved state or the new one on disk. Before any Open() the store is
// in memory only (and so is a test World's store). Main thread only.
namespace engine::PlayerPrefs {

void SetString(std::string_view key, std::string_view value);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int defaultValue = 0);
void SetFloat(std::string_view key, float value);
float GetFloat(std::string_view key, float defaultValue = 0.f);

// A key holds one type at a time: setting another type replaces the value, and a
// getter of another type returns its default (GetInt on a float key, ...).
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes the changes since the last save to disk. False when the write failed
// (the changes stay pending and the next Save retries them); true for the
// in-memory store, which has nothing to write.
bool Save();

// Opens (or creates) the durable store at `file` and replaces the current
// values with its saved ones; the previous store is closed first (see Close).
// A file that cannot be read as a store is renamed aside
// ("<file>.corrupt-<timestamp>") with a warning, and the store starts empty.
// False when no durable store could be made: the values then live in memory only.
bool Open(const std::filesystem::path& file);

// A fresh, empty store that lives in memory only (tests; the state before Open).
void UseMemoryStore();

// Saves pending changes, as the platform does on exit, then closes the file;
// the store continues empty in memory.
void Close();

// The file of the durable store; empty for the in-memory store.
std::filesystem::path FilePath();

} // namespace engine::PlayerPrefs
