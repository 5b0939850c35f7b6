// The durable preference store is one SQLite 3 database file (the app keeps it
// as "prefs.db" in the user data folder):
//
//   PRAGMA user_version = 1;            -- layout version; any other value is not ours
//   PRAGMA journal_mode = WAL;          -- with synchronous = FULL: a commit is durable
//   CREATE TABLE prefs (
//       key   TEXT    NOT NULL PRIMARY KEY,
//       type  INTEGER NOT NULL CHECK (type IN (0, 1, 2)),   -- 0 int, 1 float, 2 text
//       value             -- by type: INTEGER in 32-bit range, REAL (NULL for NaN), TEXT
//   ) WITHOUT ROWID;
//
// A row whose value disagrees with its type tag is set aside on its own: its
// value is kept as text under "<key>_Backup" and the key reads as absent.
//
// Save() writes every key changed since the last save (or, after DeleteAll, the
// whole table) inside one BEGIN IMMEDIATE ... COMMIT, so a kill at any moment
// leaves the old or the new state. A file that is not a database, is damaged, or
// holds another layout is never written over: it is renamed aside with a warning
// and the game starts with an empty store.
#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/Log.h"

namespace engine::PlayerPrefs {

namespace {

constexpr int kLayoutVersion = 1;
// The store is tiny: checkpointing often keeps the -wal file small.
constexpr int kCheckpointPages = 64;

enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };
using Value = std::variant<int, float, std::string>; // index == Kind

struct Store {
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> dirty; // keys changed or deleted since the last save
    bool cleared = false;                     // DeleteAll since the last save
    bool durableWanted = false;               // Open was asked for but failed: saves cannot succeed
    sqlite3* db = nullptr;
    std::filesystem::path file;

    ~Store() {
        if (db) sqlite3_close_v2(db);
    }
};

Store& TheStore() {
    static Store store;
    return store;
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int prepareResult() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }
    int Step() { return sqlite3_step(stmt_); }
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Why an open failed decides what happens to the file: only a file that is
// provably not a readable store of ours is moved aside; a locked, unwritable or
// missing-directory failure leaves it alone.
enum class OpenResult { Ok, Unreadable, Failed };

struct OpenOutcome {
    OpenResult result = OpenResult::Ok;
    std::string reason;
};

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenOutcome Problem(sqlite3* db, int rc, std::string_view what) {
    std::string reason = Debug::Format(what, ": ", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return {IsDamage(rc) ? OpenResult::Unreadable : OpenResult::Failed, std::move(reason)};
}

OpenOutcome WrongLayout(std::string reason) { return {OpenResult::Unreadable, std::move(reason)}; }

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Runs a statement expected to return one row with one column; its text.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    Statement stmt(db, sql);
    if (stmt.prepareResult() != SQLITE_OK) return stmt.prepareResult();
    int rc = stmt.Step();
    if (rc == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        out = text ? text : "";
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int QueryInt(sqlite3* db, const char* sql, int64_t& out) {
    Statement stmt(db, sql);
    if (stmt.prepareResult() != SQLITE_OK) return stmt.prepareResult();
    int rc = stmt.Step();
    if (rc == SQLITE_ROW) {
        out = sqlite3_column_int64(stmt.get(), 0);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Reads only: a file that turns out not to be ours must be set aside unchanged.
OpenOutcome Inspect(sqlite3* db) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 1000);
    std::string check;
    if (int rc = QueryText(db, "PRAGMA quick_check", check); rc != SQLITE_OK) return Problem(db, rc, "integrity check");
    if (check != "ok") return WrongLayout("integrity check: " + check);
    return {};
}

OpenOutcome Configure(sqlite3* db) {
    std::string mode;
    if (int rc = QueryText(db, "PRAGMA journal_mode = WAL", mode); rc != SQLITE_OK) return Problem(db, rc, "journal mode");
    if (int rc = Exec(db, "PRAGMA synchronous = FULL"); rc != SQLITE_OK) return Problem(db, rc, "synchronous");
    std::string pragma = Debug::Format("PRAGMA wal_autocheckpoint = ", kCheckpointPages);
    std::string ignored;
    if (int rc = QueryText(db, pragma.c_str(), ignored); rc != SQLITE_OK) return Problem(db, rc, "checkpoint");
    return {};
}

OpenOutcome CreateLayout(sqlite3* db) {
    std::string sql = Debug::Format(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY,"
        " type INTEGER NOT NULL CHECK (type IN (0, 1, 2)), value) WITHOUT ROWID;"
        "PRAGMA user_version = ",
        kLayoutVersion,
        ";"
        "COMMIT;");
    if (int rc = Exec(db, sql.c_str()); rc != SQLITE_OK) {
        Exec(db, "ROLLBACK");
        return Problem(db, rc, "create table");
    }
    return {};
}

OpenOutcome CheckLayout(sqlite3* db, bool& needsLayout) {
    int64_t tables = 0, version = 0;
    if (int rc = QueryInt(db, "SELECT count(*) FROM sqlite_schema", tables); rc != SQLITE_OK) return Problem(db, rc, "schema");
    if (int rc = QueryInt(db, "PRAGMA user_version", version); rc != SQLITE_OK) return Problem(db, rc, "version");
    if (tables == 0 && version == 0) { // a new file
        needsLayout = true;
        return {};
    }
    if (version != kLayoutVersion) return WrongLayout(Debug::Format("layout version ", version, ", expected ", kLayoutVersion));

    Statement info(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    if (info.prepareResult() != SQLITE_OK) return Problem(db, info.prepareResult(), "table info");
    std::string columns;
    int rc;
    while ((rc = info.Step()) == SQLITE_ROW) {
        columns += reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0));
        columns += ' ';
    }
    if (rc != SQLITE_DONE) return Problem(db, rc, "table info");
    if (columns != "key type value ") return WrongLayout("no prefs table with columns key, type, value");
    return {};
}

// A row whose stored type disagrees with its tag was not written by us.
std::optional<Value> ReadValue(sqlite3_stmt* row) {
    int tag = sqlite3_column_int(row, 1);
    int stored = sqlite3_column_type(row, 2);
    if (tag == kInt && stored == SQLITE_INTEGER) {
        int64_t v = sqlite3_column_int64(row, 2);
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return Value{static_cast<int>(v)};
    }
    if (tag == kFloat && stored == SQLITE_FLOAT) return Value{static_cast<float>(sqlite3_column_double(row, 2))};
    if (tag == kFloat && stored == SQLITE_NULL) return Value{std::numeric_limits<float>::quiet_NaN()};
    if (tag == kText && stored == SQLITE_TEXT) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        return Value{std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 2)))};
    }
    return std::nullopt;
}

// A row that holds a value its type cannot (an integer beyond 32 bits, a text
// tagged as a number): only that key is set aside, not the whole store.
struct BadRow {
    std::string key, text;
};

std::string ColumnText(sqlite3_stmt* row, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

OpenOutcome ReadAll(sqlite3* db, std::map<std::string, Value, std::less<>>& out, std::vector<BadRow>& bad) {
    Statement select(db, "SELECT key, type, value FROM prefs");
    if (select.prepareResult() != SQLITE_OK) return Problem(db, select.prepareResult(), "read");
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW) {
        std::string keyText = ColumnText(select.get(), 0);
        auto value = ReadValue(select.get());
        if (!value) {
            bad.push_back({std::move(keyText), ColumnText(select.get(), 2)});
            continue;
        }
        out.insert_or_assign(std::move(keyText), std::move(*value));
    }
    if (rc != SQLITE_DONE) return Problem(db, rc, "read");
    return {};
}

// "<key>_Backup", or "<key>_Backup2", ... when that is taken (the player
// records keep their unreadable texts under the same names).
std::string FreeBackupKey(const std::map<std::string, Value, std::less<>>& values, const std::string& key) {
    std::string base = key + "_Backup";
    if (!values.contains(base)) return base;
    for (int n = 2;; ++n) {
        std::string candidate = base + std::to_string(n);
        if (!values.contains(candidate)) return candidate;
    }
}

// Each bad row's value is kept as text under a backup key; its own key reads as
// absent (its default), and both reach the file at the next save.
void SetAsideRows(Store& store, const std::vector<BadRow>& bad) {
    for (const BadRow& row : bad) {
        std::string backup = FreeBackupKey(store.values, row.key);
        store.values.emplace(backup, Value{row.text});
        store.dirty.insert(backup);
        store.dirty.insert(row.key);
        Debug::LogWarning(Debug::Format("PlayerPrefs: key \"", row.key, "\" holds a value of the wrong type (", row.text,
                                        "); kept it under \"", backup, "\", the key reads as absent"));
    }
}

OpenOutcome TryOpen(const std::filesystem::path& file, Store& store) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    OpenOutcome outcome = rc == SQLITE_OK ? Inspect(db) : Problem(db, rc, "open");
    bool needsLayout = false;
    if (outcome.result == OpenResult::Ok) outcome = CheckLayout(db, needsLayout);
    std::map<std::string, Value, std::less<>> values;
    std::vector<BadRow> bad;
    if (outcome.result == OpenResult::Ok && !needsLayout) outcome = ReadAll(db, values, bad);
    if (outcome.result == OpenResult::Ok) outcome = Configure(db);
    if (outcome.result == OpenResult::Ok && needsLayout) outcome = CreateLayout(db);
    if (outcome.result != OpenResult::Ok) {
        sqlite3_close_v2(db);
        return outcome;
    }
    store.db = db;
    store.file = file;
    store.values = std::move(values);
    SetAsideRows(store, bad);
    return outcome;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path AsidePath(const std::filesystem::path& file) {
    std::string base = file.string() + ".corrupt-" + Timestamp();
    std::filesystem::path candidate = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Keeps the unreadable file (and its write-ahead log, which must not be replayed
// into the fresh store) for inspection.
bool SetAside(const std::filesystem::path& file, const std::string& reason) {
    std::filesystem::path aside = AsidePath(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Debug::LogError(Debug::Format("PlayerPrefs: store ", file.string(), " is unreadable (", reason,
                                      ") and could not be moved aside (", ec.message(), "); keeping values in memory only"));
        return false;
    }
    std::filesystem::path wal = file.string() + "-wal";
    if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, aside.string() + "-wal", ec);
    std::filesystem::remove(file.string() + "-shm", ec);
    Debug::LogWarning(Debug::Format("PlayerPrefs: store ", file.string(), " is unreadable (", reason, "); moved it to ",
                                    aside.string(), " and starting with an empty store"));
    return true;
}

// A log left without its database (the database was deleted by hand) would be
// replayed into the new file: keep it aside instead.
void SetAsideOrphanLog(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path wal = file.string() + "-wal";
    if (std::filesystem::exists(file, ec) || !std::filesystem::exists(wal, ec)) return;
    std::filesystem::path aside = AsidePath(wal);
    std::filesystem::rename(wal, aside, ec);
    std::filesystem::remove(file.string() + "-shm", ec);
    Debug::LogWarning(Debug::Format("PlayerPrefs: ", wal.string(), " has no database; moved it to ", aside.string()));
}

void MarkChanged(Store& store, std::string_view key) {
    if (!store.cleared) store.dirty.emplace(key);
}

template <class T>
void Set(std::string_view key, T value) {
    Store& store = TheStore();
    auto it = store.values.find(key);
    if (it == store.values.end()) store.values.emplace(std::string(key), Value{std::move(value)});
    else it->second = Value{std::move(value)};
    MarkChanged(store, key);
}

template <class T>
const T* Find(std::string_view key) {
    Store& store = TheStore();
    auto it = store.values.find(key);
    return it == store.values.end() ? nullptr : std::get_if<T>(&it->second);
}

int BindValue(sqlite3_stmt* stmt, int index, const Value& value) {
    if (auto* i = std::get_if<int>(&value)) return sqlite3_bind_int64(stmt, index, *i);
    if (auto* f = std::get_if<float>(&value)) {
        return std::isnan(*f) ? sqlite3_bind_null(stmt, index) : sqlite3_bind_double(stmt, index, *f);
    }
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

int WriteKey(Statement& upsert, Statement& remove, const Store& store, const std::string& key) {
    auto it = store.values.find(key);
    Statement& stmt = it == store.values.end() ? remove : upsert;
    stmt.Reset();
    int rc = sqlite3_bind_text(stmt.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK && it != store.values.end()) {
        rc = sqlite3_bind_int(stmt.get(), 2, static_cast<int>(it->second.index()));
        if (rc == SQLITE_OK) rc = BindValue(stmt.get(), 3, it->second);
    }
    if (rc != SQLITE_OK) return rc;
    rc = stmt.Step();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int WriteChanges(Store& store) {
    Statement upsert(store.db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    Statement remove(store.db, "DELETE FROM prefs WHERE key = ?1");
    if (upsert.prepareResult() != SQLITE_OK) return upsert.prepareResult();
    if (remove.prepareResult() != SQLITE_OK) return remove.prepareResult();
    if (store.cleared) {
        if (int rc = Exec(store.db, "DELETE FROM prefs"); rc != SQLITE_OK) return rc;
        for (const auto& [key, value] : store.values) {
            if (int rc = WriteKey(upsert, remove, store, key); rc != SQLITE_OK) return rc;
        }
        return SQLITE_OK;
    }
    for (const auto& key : store.dirty) {
        if (int rc = WriteKey(upsert, remove, store, key); rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

void ResetToMemory(Store& store) {
    store.values.clear();
    store.dirty.clear();
    store.cleared = false;
    store.durableWanted = false;
    store.file.clear();
}

} // namespace

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

int GetInt(std::string_view key, int defaultValue) {
    const auto* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

bool HasKey(std::string_view key) { return TheStore().values.contains(key); }

void DeleteKey(std::string_view key) {
    Store& store = TheStore();
    auto it = store.values.find(key);
    if (it == store.values.end()) return;
    store.values.erase(it);
    MarkChanged(store, key);
}

void DeleteAll() {
    Store& store = TheStore();
    store.values.clear();
    store.dirty.clear();
    store.cleared = true;
}

bool Save() {
    Store& store = TheStore();
    if (!store.db) {
        if (store.durableWanted) Debug::LogError("PlayerPrefs: no durable store is open; the values were not saved");
        return !store.durableWanted;
    }
    if (store.dirty.empty() && !store.cleared) return true;
    int rc = Exec(store.db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = WriteChanges(store);
    if (rc == SQLITE_OK) rc = Exec(store.db, "COMMIT");
    if (rc != SQLITE_OK) {
        std::string message = sqlite3_errmsg(store.db);
        if (!sqlite3_get_autocommit(store.db)) Exec(store.db, "ROLLBACK");
        Debug::LogError(
            Debug::Format("PlayerPrefs: saving to ", store.file.string(), " failed (", message, "); the changes stay pending"));
        return false;
    }
    store.dirty.clear();
    store.cleared = false;
    return true;
}

bool Open(const std::filesystem::path& file) {
    Close();
    Store& store = TheStore();
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    SetAsideOrphanLog(file);
    OpenOutcome outcome = TryOpen(file, store);
    bool movedAside = outcome.result == OpenResult::Unreadable && SetAside(file, outcome.reason);
    if (movedAside) outcome = TryOpen(file, store);
    if (outcome.result == OpenResult::Ok) return true;

    // An unreadable file that could not be moved aside has been reported already.
    if (outcome.result == OpenResult::Failed || movedAside) {
        Debug::LogError(Debug::Format("PlayerPrefs: cannot open store ", file.string(), " (", outcome.reason,
                                      "); keeping values in memory only"));
    }
    store.durableWanted = true;
    return false;
}

void UseMemoryStore() { Close(); }

void Close() {
    Store& store = TheStore();
    if (store.db) {
        Save();
        sqlite3_close_v2(store.db);
        store.db = nullptr;
    }
    ResetToMemory(store);
}

std::filesystem::path FilePath() { return TheStore().file; }

} // namespace engine::PlayerPrefs
