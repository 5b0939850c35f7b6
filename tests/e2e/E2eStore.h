/*
 * Looks up single rows of a SQLite table named prefs by key and turns each value into an integer,
 * a text or a JSON record. Int and Text pass a small reader to Query, which prepares, binds, steps
 * and finalizes; Record parses what Text returns. Create uses a connection of its own and closes
 * it before returning, so a test can call it first and then let the app open the file. Readers
 * give no value both for an absent key and for a failed open, so callers check open() first.
 */
#pragma once
// The game's preference store on disk, read (and for a test's set-up, written)
// straight in its SQLite file while the app is not running.
#include <sqlite3.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

class Store {
public:
    explicit Store(const std::filesystem::path& file) {
        // SQLite hands back a handle even when opening fails, and it still has to be closed; the
        // null pointer then marks the store as not open. A missing file is created rather than
        // refused, so open() does not prove that the game wrote one.
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~Store() { sqlite3_close(db_); }
    // Each Store owns its connection; a copy would close the same handle twice.
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    bool open() const { return db_ != nullptr; }
    std::optional<int> Int(const std::string& key) const {
        std::optional<int> out;
        Query(key, [&](sqlite3_stmt* s) { out = sqlite3_column_int(s, 0); });
        return out;
    }
    std::optional<std::string> Text(const std::string& key) const {
        std::optional<std::string> out;
        Query(key, [&](sqlite3_stmt* s) {
            const unsigned char* text = sqlite3_column_text(s, 0);
            // The copy into a string has to happen here, because the pointer dies when Query
            // finalizes the statement. A NULL value becomes an empty text, which stays distinct
            // from the nullopt of an absent key.
            out = text ? reinterpret_cast<const char*>(text) : "";
        });
        return out;
    }
    // Parsing runs with exceptions off, so an absent key or broken text gives a discarded value
    // whose is_object() is false.
    nlohmann::json Record(const std::string& key) const { return nlohmann::json::parse(Text(key).value_or(""), nullptr, false); }
    // A new store holding only these whole-number values, laid out as the
    // game lays its store (false when it could not be written).
    static bool Create(const std::filesystem::path& file, const std::vector<std::pair<std::string, int>>& ints) {
        sqlite3* db = nullptr;
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            return false;
        }
        // Execution stops at the first statement that fails, so a file that already has a prefs
        // table makes Create return false.
        bool ok = sqlite3_exec(db,
                               "PRAGMA user_version = 1; PRAGMA journal_mode = WAL;"
                               "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY,"
                               " type INTEGER NOT NULL CHECK (type IN (0, 1, 2)), value) WITHOUT ROWID;",
                               nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const auto& [key, value] : ints) {
            sqlite3_stmt* s = nullptr;
            // After one failure the && skips the prepare and s stays null, so later pairs are
            // passed over. A repeated key breaks the primary key and also ends in false, though
            // the rows before it stay written.
            ok = ok && sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES (?, 0, ?)", -1, &s, nullptr) == SQLITE_OK;
            if (s) {
                sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(s, 2, value);
                ok = ok && sqlite3_step(s) == SQLITE_DONE;
                sqlite3_finalize(s);
            }
        }
        sqlite3_close(db);
        return ok;
    }

    // Replaces a record that is there; false when it is not.
    bool SetRecord(const std::string& key, const nlohmann::json& record) {
        sqlite3_stmt* s = nullptr;
        if (!db_ || sqlite3_prepare_v2(db_, "UPDATE prefs SET value = ? WHERE key = ?", -1, &s, nullptr) != SQLITE_OK)
            return false;
        const std::string text = record.dump();
        sqlite3_bind_text(s, 1, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        // An UPDATE that matches no row still ends in SQLITE_DONE, so the change count is what
        // tells a replaced record from an absent one.
        const bool done = sqlite3_step(s) == SQLITE_DONE && sqlite3_changes(db_) == 1;
        sqlite3_finalize(s);
        return done;
    }

private:
    template <class F>
    void Query(const std::string& key, F&& read) const {
        sqlite3_stmt* s = nullptr;
        if (!db_ || sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?", -1, &s, nullptr) != SQLITE_OK) return;
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // The key is the primary key, so there is at most one row; without one the reader is not
        // called and the caller's optional stays empty.
        if (sqlite3_step(s) == SQLITE_ROW) read(s);
        sqlite3_finalize(s);
    }
    sqlite3* db_ = nullptr;
};

} // namespace e2e
