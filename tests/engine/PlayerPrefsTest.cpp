/*
 * Checks a typed key/value store, first in memory and then backed by an SQLite file. The store is
 * process-wide state reached through free functions, so tests that use a file reset it to memory
 * before and after they run. Durability is tested by writing in a forked child that exits abruptly
 * and then opening the same path in the parent. Damage is tested by building a file, spoiling it
 * through raw bytes or a separate SQLite connection, and then opening it and looking at the
 * values, the log and the files left beside it. The order is the same throughout: open, change,
 * save or close, then open again to see what reached the disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>

#include "IoSupport.h"
#include "engine/PlayerPrefs.h"
#include "engine/testing/World.h"

namespace PlayerPrefs = engine::PlayerPrefs;

namespace {

// Runs `body` in a child process that ends with _exit (no destructors, no
// Close): what is on disk afterwards is exactly what the body saved.
template <class Body>
void InChildProcess(Body body) {
    // The child gets a copy of the parent's memory, so `body` can use captured paths and strings,
    // but nothing it changes in memory comes back. Only the files and the exit status do.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Log lines from the child are dropped, because the parent could not capture them anyway.
        engine::Debug::SetSink([](engine::LogType, std::string_view) {});
        // A failed expectation in the child would not be seen by the parent's test runner. The
        // body therefore returns a bool, which travels as exit status 0 for true and 1 for false.
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    // Waiting ensures that the child has finished with the file before the parent opens it. A
    // child killed by a signal fails the WIFEXITED check, so a crash is not mistaken for success.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child failed";
}

// Runs statements over a connection of its own, which lets a test write rows and settings that the
// PlayerPrefs setters offer no way to write.
void Sql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // `error` stays null when the statements succeed, and sqlite3_free accepts null.
    sqlite3_free(error);
    sqlite3_close(db);
}

// TearDown puts the store back in memory before the `dir` member is destroyed, so the store has
// let go of the file by then. `file` is built from `dir` and must stay declared after it.
class PlayerPrefsFile : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::UseMemoryStore(); }
    void TearDown() override { PlayerPrefs::UseMemoryStore(); }
    testsupport::ScratchDir dir;
    std::filesystem::path file = dir / "prefs.db";
};

} // namespace

TEST(PlayerPrefs, EachKeyHoldsOneTypeAndOtherGettersGiveTheirDefault) {
    engine::testing::World world;
    PlayerPrefs::SetInt("i", 7);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), 7);
    // An integer is not converted when read as a float: the caller's default comes back, -1 and
    // not 7.
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "text");
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 42), 42);

    PlayerPrefs::SetString("i", "now text"); // another type replaces the value
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");

    PlayerPrefs::DeleteKey("f");
    EXPECT_FALSE(PlayerPrefs::HasKey("f"));
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));
    EXPECT_TRUE(PlayerPrefs::Save()); // nothing to write in memory
}

TEST(PlayerPrefs, EachWorldStartsWithAnEmptyStore) {
    {
        // The inner scope ends the first world before the second one is built, so the key could
        // only survive in state that outlives a world.
        engine::testing::World world;
        PlayerPrefs::SetInt("left over", 1);
    }
    engine::testing::World world;
    EXPECT_FALSE(PlayerPrefs::HasKey("left over"));
}

TEST_F(PlayerPrefsFile, SavedValuesSurviveTheProcessAndUnsavedOnesDoNot) {
    // A value far larger than a database page, to show that long strings come back whole.
    const std::string big(100000, 'x');
    InChildProcess([&] {
        if (!PlayerPrefs::Open(file)) return false;
        PlayerPrefs::SetInt("min", INT_MIN);
        PlayerPrefs::SetInt("max", INT_MAX);
        PlayerPrefs::SetFloat("pi", 3.14159274f);
        // The smallest positive float becomes zero if it is rounded or flushed anywhere on the way
        // to the disk and back.
        PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
        PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        PlayerPrefs::SetString("empty", "");
        // Quotes and a semicolon in the key would break or end a statement that was pasted
        // together from text instead of having its values bound.
        PlayerPrefs::SetString("quote's \"key\"; DROP TABLE prefs", "ünïcødé ✓");
        // The explicit lengths matter: built from a plain C string, the key would stop at "nul"
        // and the value at "a".
        PlayerPrefs::SetString(std::string("nul\0inside", 10), std::string("a\0b", 3));
        PlayerPrefs::SetString("UserProfileData", big);
        PlayerPrefs::SetInt("deleted", 1);
        if (!PlayerPrefs::Save()) return false;
        // This deletion comes after the save, so the parent must still find the key. In the same
        // way "max" must still read INT_MAX and not the 0 set below.
        PlayerPrefs::DeleteKey("deleted");
        PlayerPrefs::SetInt("unsaved", 1); // never saved: must not reach the disk
        PlayerPrefs::SetInt("max", 0);
        return true;
    });

    testsupport::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("pi"), 3.14159274f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN compares unequal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // The non-empty default tells a stored empty string from a missing key.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("quote's \"key\"; DROP TABLE prefs"), "ünïcødé ✓");
    EXPECT_EQ(PlayerPrefs::GetString(std::string("nul\0inside", 10)), std::string("a\0b", 3));
    EXPECT_EQ(PlayerPrefs::GetString("UserProfileData"), big);
    EXPECT_TRUE(PlayerPrefs::HasKey("deleted"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    // Opening a healthy store, even one whose process ended without Close, logs nothing.
    EXPECT_TRUE(log.messages.empty());
}

// Three saves in a row: 50 keys, then a wipe followed by two new values, then a single deletion.
// "k3" must read 33 and not 3, which shows that a value set after DeleteAll is kept while the
// older row is gone.
TEST_F(PlayerPrefsFile, DeletionsAndDeleteAllAreDurableAfterSave) {
    InChildProcess([&] {
        PlayerPrefs::Open(file);
        for (int i = 0; i < 50; ++i) PlayerPrefs::SetInt("k" + std::to_string(i), i);
        if (!PlayerPrefs::Save()) return false;
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("after", 1);
        PlayerPrefs::SetInt("k3", 33);
        if (!PlayerPrefs::Save()) return false;
        PlayerPrefs::DeleteKey("after");
        return PlayerPrefs::Save();
    });
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_FALSE(PlayerPrefs::HasKey("k0"));
    EXPECT_FALSE(PlayerPrefs::HasKey("after"));
    EXPECT_EQ(PlayerPrefs::GetInt("k3"), 33);
}

TEST_F(PlayerPrefsFile, CloseSavesAndLeavesAnEmptyMemoryStore) {
    ASSERT_TRUE(PlayerPrefs::Open(file));
    PlayerPrefs::SetInt("coins", 700);
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(PlayerPrefs::FilePath().empty());
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 700);
}

namespace {

// Each maker leaves an unreadable store at `file`.
struct BadStore {
    const char* name;
    // A plain function pointer is enough because the makers below capture nothing.
    void (*make)(const std::filesystem::path& file);
};

// The fixed seed gives the same bytes on each run, so a failing case can be repeated. The cast
// keeps the low 8 bits of a draw.
std::string RandomBytes(size_t n, uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// A healthy store of ours with enough rows to span many pages.
void MakeGoodStore(const std::filesystem::path& file) {
    // Close both saves the rows and returns the store to memory, so callers can then edit the file
    // from outside.
    PlayerPrefs::Open(file);
    for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
    PlayerPrefs::Close();
}

const BadStore kBadStores[] = {
    {"garbage bytes", [](const std::filesystem::path& f) { iotest::WriteFile(f, RandomBytes(8192, 7)); }},
    {"a text file", [](const std::filesystem::path& f) { iotest::WriteFile(f, "Player_TotalCash=100\n"); }},
    {"another program's table",
     [](const std::filesystem::path& f) { Sql(f, "CREATE TABLE prefs (k TEXT, v TEXT); INSERT INTO prefs VALUES ('a', 'b');"); }},
    {"an unrelated database", [](const std::filesystem::path& f) { Sql(f, "CREATE TABLE scores (n INTEGER);"); }},
    {"a newer layout version",
     [](const std::filesystem::path& f) {
         MakeGoodStore(f);
         // The rows stay intact and only the version number differs, so this case is refused for
         // its version and not for damage.
         Sql(f, "PRAGMA user_version = 9;");
     }},
    {"damaged pages",
     [](const std::filesystem::path& f) {
         MakeGoodStore(f);
         std::string bytes = iotest::ReadFile(f);
         std::string garbage = RandomBytes(bytes.size() / 2, 11);
         // Overwrites the middle half and keeps the length: in a file of 40000 bytes, bytes 10000
         // to 29999 change. The SQLite header at the start survives, so looking at the header
         // alone would not reveal the damage.
         bytes.replace(bytes.size() / 4, garbage.size(), garbage);
         iotest::WriteFile(f, bytes);
     }},
};

} // namespace

TEST_F(PlayerPrefsFile, UnreadableStoreIsSetAsideAndTheGameStartsFresh) {
    for (const BadStore& bad : kBadStores) {
        SCOPED_TRACE(bad.name);
        // A folder per case keeps the count of set-aside files below to this case alone.
        testsupport::ScratchDir caseDir;
        std::filesystem::path store = caseDir / "prefs.db";
        bad.make(store);
        // Must be read before Open, which moves this file away and puts a new one in its place.
        const std::string oldBytes = iotest::ReadFile(store);

        testsupport::LogCapture log;
        EXPECT_TRUE(PlayerPrefs::Open(store));
        // The makers that start from a good store did write "key1", so its absence shows that
        // nothing was carried over.
        EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
        EXPECT_FALSE(PlayerPrefs::HasKey("broken"));
        EXPECT_TRUE(log.Contains("unreadable")) << "no warning logged";

        auto aside = iotest::FilesContaining(caseDir.path(), "prefs.db.corrupt-");
        // Has to be an ASSERT, since aside[0] is read next.
        ASSERT_EQ(aside.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files.
        EXPECT_TRUE(iotest::ReadFile(aside[0]) == oldBytes) << "the old bytes must be kept";

        // The fresh store works and the set-aside file is left alone.
        PlayerPrefs::SetInt("fresh", 5);
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(store));
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 5);
        PlayerPrefs::Close();
        EXPECT_TRUE(iotest::ReadFile(aside[0]) == oldBytes);
    }
}

// A row whose value its type cannot hold moves aside alone: the rest of the
// store (level, high scores) stays, and the row's value is kept as text.
TEST_F(PlayerPrefsFile, ARowOfTheWrongTypeIsSetAsideAloneUnderABackupKey) {
    struct Case {
        const char* name;
        // `row` is an SQL tuple of key, type tag and value. In the cases below tag 0 marks an
        // integer, 1 a float and 2 a text.
        const char* row;
        const char* kept;
    };
    // 1099511627776 is 2^40, a valid SQLite integer that does not fit in an int.
    const Case cases[] = {
        {"a text tagged as an integer", "('broken', 0, 'not a number')", "not a number"},
        {"an integer beyond 32 bits", "('broken', 0, 1099511627776)", "1099511627776"},
        {"a text tagged as a float", "('broken', 1, 'x')", "x"},
        {"a number tagged as a text", "('broken', 2, 5)", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScratchDir caseDir;
        std::filesystem::path store = caseDir / "prefs.db";
        MakeGoodStore(store);
        // Inserts an occupied backup name along with the bad row. With "broken_Backup" taken, the
        // value must go to the next free name, "broken_Backup2".
        Sql(store, (std::string("INSERT INTO prefs VALUES ('broken_Backup', 2, 'older backup'), ") + c.row + ";").c_str());

        testsupport::LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(store));
        EXPECT_TRUE(PlayerPrefs::HasKey("key1")) << "the rest of the store is kept";
        EXPECT_FALSE(PlayerPrefs::HasKey("broken"));
        EXPECT_EQ(PlayerPrefs::GetString("broken_Backup"), "older backup") << "an earlier backup is not overwritten";
        EXPECT_EQ(PlayerPrefs::GetString("broken_Backup2"), c.kept);
        EXPECT_TRUE(log.Contains("\"broken\" holds a value of the wrong type")) << "no warning logged";
        // One bad row must not cause the whole file to be set aside.
        EXPECT_TRUE(iotest::FilesContaining(caseDir.path(), "corrupt").empty());

        // The file itself is mended at the next save.
        PlayerPrefs::Close();
        // A new capture, so that the warning from the first open is not counted against the
        // second.
        testsupport::LogCapture quiet;
        ASSERT_TRUE(PlayerPrefs::Open(store));
        EXPECT_FALSE(quiet.Contains("wrong type"));
        EXPECT_EQ(PlayerPrefs::GetString("broken_Backup2"), c.kept);
        EXPECT_EQ(PlayerPrefs::GetString("key399"), std::string(100, 'v'));
        PlayerPrefs::Close();
    }
}

// The two rounds run back to back, so a name made from the time alone could repeat and the second
// file would replace the first. Finding two files shows that both were kept.
TEST_F(PlayerPrefsFile, SecondCorruptionInOneSecondGetsItsOwnAsideName) {
    for (int i = 0; i < 2; ++i) {
        iotest::WriteFile(file, "not a database " + std::to_string(i));
        testsupport::LogCapture log;
        PlayerPrefs::Open(file);
        PlayerPrefs::Close();
    }
    auto aside = iotest::FilesContaining(dir.path(), "prefs.db.corrupt-");
    EXPECT_EQ(aside.size(), 2u);
}

// Failing to open is treated differently from unreadable content: nothing is renamed and Open
// returns false. Values still work in memory, but Save returns false so that the caller knows they
// will not last.
TEST_F(PlayerPrefsFile, StoreThatCannotBeOpenedIsLeftAloneAndSavesReportFailure) {
    std::filesystem::create_directories(file); // a folder where the file should be
    testsupport::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(file));
    EXPECT_TRUE(log.Contains("cannot open store"));
    EXPECT_TRUE(iotest::FilesContaining(dir.path(), "corrupt").empty());
    PlayerPrefs::SetInt("coins", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1); // the session goes on in memory
    EXPECT_FALSE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsFile, LogLeftWithoutItsDatabaseIsNotReplayedIntoANewStore) {
    InChildProcess([&] {
        PlayerPrefs::Open(file);
        PlayerPrefs::SetInt("old coins", 9);
        return PlayerPrefs::Save(); // exits without a checkpoint: the values live in the -wal file
    });
    std::filesystem::path wal = file.string() + "-wal";
    // Guards the setup: without a leftover log the rest of the test would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(wal));
    std::filesystem::remove(file); // the player deleted the store by hand

    testsupport::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_FALSE(PlayerPrefs::HasKey("old coins"));
    EXPECT_TRUE(log.Contains("has no database"));
    // The orphaned log is kept under a name of its own rather than deleted.
    EXPECT_EQ(iotest::FilesContaining(dir.path(), "prefs.db-wal.corrupt-").size(), 1u);
}

TEST_F(PlayerPrefsFile, OpenCreatesMissingFolders) {
    // Neither "a" nor "a/b" exists yet, so Open has two levels to create.
    std::filesystem::path nested = dir / "a/b/prefs.db";
    EXPECT_TRUE(PlayerPrefs::Open(nested));
    PlayerPrefs::SetInt("x", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(nested));
}
