#pragma once
// The game's preference store on disk, read (and for a test's set-up, written)
// straight in its SQLite file while the app is not running.
#include <sqlite3.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace e2e {

class Store {
public:
    explicit Store(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~Store() { sqlite3_close(db_); }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    bool open() const { return db_ != nullptr; }
    std::optional<int> Int(const std::string& key) const {
        std::optional<int> out;
        Query(key, [&](sqlite3_stmt* s) { out = sqlite3_column_int(s, 0); });
        return out;
    }
    nlohmann::json Record(const std::string& key) const {
        std::string text;
        Query(key, [&](sqlite3_stmt* s) { text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0)); });
        return nlohmann::json::parse(text, nullptr, false);
    }
    // Replaces a record that is there; false when it is not.
    bool SetRecord(const std::string& key, const nlohmann::json& record) {
        sqlite3_stmt* s = nullptr;
        if (!db_ || sqlite3_prepare_v2(db_, "UPDATE prefs SET value = ? WHERE key = ?", -1, &s, nullptr) != SQLITE_OK)
            return false;
        const std::string text = record.dump();
        sqlite3_bind_text(s, 1, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        const bool done = sqlite3_step(s) == SQLITE_DONE && sqlite3_changes(db_) == 1;
        sqlite3_finalize(s);
        return done;
    }

private:
    template <class F> void Query(const std::string& key, F&& read) const {
        sqlite3_stmt* s = nullptr;
        if (!db_ || sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?", -1, &s, nullptr) != SQLITE_OK) return;
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) read(s);
        sqlite3_finalize(s);
    }
    sqlite3* db_ = nullptr;
};

} // namespace e2e
