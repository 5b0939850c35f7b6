// A store killed in the middle of its save loop must always reopen with a whole
// saved state: the old one or the new one, never a mix.
//
// A child process sets a batch of keys to generation N and saves, over and over,
// and is killed with SIGKILL. Most kills land at a seeded file operation through
// a SQLite VFS shim that counts writes, syncs, truncations and deletions
// (sometimes tearing the write it stops in), some at a seeded operation of the
// first checkpoint (the log copied into the database file), and some come from
// the parent after a seeded number of saves, wherever the child then is. The child reports every
// generation whose Save() returned, and the state it found when it opened the
// store, so the next run (and the parent) can check that nothing was lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "IoSupport.h"
#include "engine/PlayerPrefs.h"

namespace PlayerPrefs = engine::PlayerPrefs;

namespace {

constexpr int kBatch = 12;
constexpr int kSavesPerChild = 70; // more than the saves between two checkpoints

// --- a VFS that dies at the Nth file operation ---

struct Killer {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    long opsLeft = -1;                  // -1: never
    long opsAfterCheckpointStarts = -1; // the same, counted from the first checkpoint write
    bool tear = false;
    int databaseWrites = 0; // writes to the database file itself: checkpoints
};

Killer& TheKiller() {
    static Killer killer;
    return killer;
}

struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool database;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }

void Die() { raise(SIGKILL); }

// True when this operation is the one to die at.
bool Tick() {
    long& left = TheKiller().opsLeft;
    return left >= 0 && left-- == 0;
}

int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    Killer& k = TheKiller();
    bool database = reinterpret_cast<ShimFile*>(f)->database;
    k.databaseWrites += database;
    if (database && k.opsAfterCheckpointStarts >= 0) k.opsLeft = std::exchange(k.opsAfterCheckpointStarts, -1);
    if (Tick()) {
        if (TheKiller().tear && amount > 1) Real(f)->pMethods->xWrite(Real(f), data, amount / 2, offset);
        Die();
    }
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Sync(sqlite3_file* f, int flags) {
    if (Tick()) Die();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (Tick()) Die();
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    Killer& k = TheKiller();
    auto* shim = reinterpret_cast<ShimFile*>(file);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    int rc = k.real->xOpen(k.real, name, shim->real, flags, outFlags);
    shim->base.pMethods = shim->real->pMethods ? &k.methods : nullptr;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (Tick()) Die();
    return TheKiller().real->xDelete(TheKiller().real, name, syncDir);
}

// Makes the killing VFS the default for this (child) process.
void InstallKiller(long opsBeforeDeath, long opsAfterCheckpointStarts, bool tear) {
    Killer& k = TheKiller();
    k.real = sqlite3_vfs_find(nullptr);
    k.vfs = *k.real; // same behaviour and private data; only opening and deleting differ
    k.vfs.zName = "killer";
    k.vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + k.real->szOsFile;
    k.vfs.xOpen = Open;
    k.vfs.xDelete = Delete;
    k.vfs.pNext = nullptr;
    k.methods = sqlite3_io_methods{2,
                                   Close,
                                   Read,
                                   Write,
                                   Truncate,
                                   Sync,
                                   FileSize,
                                   Lock,
                                   Unlock,
                                   CheckReservedLock,
                                   FileControl,
                                   SectorSize,
                                   DeviceCharacteristics,
                                   ShmMap,
                                   ShmLock,
                                   ShmBarrier,
                                   ShmUnmap,
                                   nullptr,
                                   nullptr};
    k.opsLeft = opsBeforeDeath;
    k.opsAfterCheckpointStarts = opsAfterCheckpointStarts;
    k.tear = tear;
    sqlite3_vfs_register(&k.vfs, 1);
}

// --- the batch ---

std::string Key(int i) { return "batch" + std::to_string(i); }

// The generation of the whole store, or nothing when its keys disagree.
std::optional<int> StoredGeneration() {
    if (!PlayerPrefs::HasKey(Key(0))) {
        for (int i = 0; i < kBatch; ++i) {
            if (PlayerPrefs::HasKey(Key(i))) return std::nullopt;
        }
        return PlayerPrefs::HasKey("name") || PlayerPrefs::HasKey("odd") ? std::nullopt : std::optional<int>(0);
    }
    int gen = PlayerPrefs::GetInt(Key(0), -1);
    for (int i = 1; i < kBatch; ++i) {
        if (PlayerPrefs::GetInt(Key(i), -1) != gen) return std::nullopt;
    }
    if (PlayerPrefs::GetString("name") != "generation " + std::to_string(gen)) return std::nullopt;
    if (PlayerPrefs::GetFloat("half", -1.f) != gen * 0.5f) return std::nullopt;
    bool odd = gen % 2 == 1;
    if (PlayerPrefs::HasKey("odd") != odd || (odd && PlayerPrefs::GetInt("odd") != gen)) return std::nullopt;
    return gen;
}

void WriteGeneration(int gen) {
    if (gen % 7 == 0) PlayerPrefs::DeleteAll(); // the whole-table rewrite
    for (int i = 0; i < kBatch; ++i) PlayerPrefs::SetInt(Key(i), gen);
    PlayerPrefs::SetString("name", "generation " + std::to_string(gen));
    PlayerPrefs::SetFloat("half", gen * 0.5f);
    if (gen % 2 == 1) PlayerPrefs::SetInt("odd", gen);
    else PlayerPrefs::DeleteKey("odd");
}

// What a child tells its parent, one message per write (atomic on a pipe).
struct Report {
    enum Kind : int { Opened, Saved } kind;
    int generation; // -1 when the opened store was inconsistent
    int logged;     // warnings and errors seen so far
    int databaseWrites;
};

void Send(int fd, Report report) {
    if (write(fd, &report, sizeof report) != sizeof report) _exit(3);
}

// How a child dies: at a file operation, at an operation of its first checkpoint
// (the copy of the log into the database), or by the parent's kill.
struct Death {
    long ops = -1;
    long checkpointOps = -1;
    bool tear = false;
    int parentKillAfterSaves = 0;
};

[[noreturn]] void RunChild(const std::filesystem::path& file, int fd, const Death& death) {
    int logged = 0;
    engine::Debug::SetSink([&](engine::LogType type, std::string_view) { logged += type != engine::LogType::Log; });
    InstallKiller(death.ops, death.checkpointOps, death.tear);
    PlayerPrefs::Open(file);
    std::optional<int> gen = StoredGeneration();
    Send(fd, {Report::Opened, gen.value_or(-1), logged, TheKiller().databaseWrites});
    if (!gen) _exit(2);
    for (int n = 1; n <= kSavesPerChild; ++n) {
        WriteGeneration(*gen + n);
        if (!PlayerPrefs::Save()) _exit(4);
        Send(fd, {Report::Saved, *gen + n, logged, TheKiller().databaseWrites});
    }
    _exit(0);
}

struct ChildRun {
    std::optional<Report> opened;
    int lastSaved = -1;
    bool killed = false;
    int exitCode = 0;
    int logged = 0;
    int databaseWrites = 0;
};

ChildRun RunOnce(const std::filesystem::path& file, const Death& death) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        RunChild(file, fds[1], death);
    }
    close(fds[1]);
    ChildRun run;
    Report report{};
    int saves = 0;
    while (read(fds[0], &report, sizeof report) == sizeof report) {
        run.logged = report.logged;
        run.databaseWrites = report.databaseWrites;
        if (report.kind == Report::Opened) run.opened = report;
        else run.lastSaved = report.generation;
        if (report.kind == Report::Saved && ++saves == death.parentKillAfterSaves) kill(pid, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

TEST(PlayerPrefsKill, KilledMidSaveAlwaysReopensWithAWholeOldOrNewState) {
    PlayerPrefs::UseMemoryStore(); // the parent holds no connection while children write
    testsupport::ScratchDir dir;
    const std::filesystem::path file = dir / "prefs.db";
    std::mt19937 random(20240611);

    int confirmed = 0;      // last generation known to be durable
    bool mayBeNext = false; // the kill may have come after a commit but before its report
    int killedRuns = 0;
    int checkpointWrites = 0;
    for (int iteration = 0; iteration < 200; ++iteration) {
        SCOPED_TRACE("iteration " + std::to_string(iteration));
        Death death;
        death.tear = random() % 3 == 0;
        switch (iteration % 5) {
        case 3: death.checkpointOps = std::uniform_int_distribution<long>(0, 5)(random); break;
        case 4: death.parentKillAfterSaves = std::uniform_int_distribution<int>(1, 20)(random); break;
        default: death.ops = std::uniform_int_distribution<long>(0, 150)(random); break;
        }
        ChildRun run = RunOnce(file, death);
        ASSERT_EQ(run.logged, 0) << "the store logged a problem";
        killedRuns += run.killed;
        checkpointWrites += run.databaseWrites;
        if (run.opened) {
            int found = run.opened->generation;
            ASSERT_GE(found, 0) << "the store reopened with keys from different generations";
            ASSERT_TRUE(found == confirmed || (mayBeNext && found == confirmed + 1))
                << "reopened at generation " << found << ", last durable " << confirmed;
            confirmed = found;
            mayBeNext = false;
        }
        ASSERT_TRUE(run.killed || run.exitCode == 0) << "child exit code " << run.exitCode;
        if (run.lastSaved >= 0) confirmed = run.lastSaved;
        if (run.opened) mayBeNext = run.killed;
    }
    EXPECT_GT(killedRuns, 180);
    EXPECT_GT(checkpointWrites, 0) << "the loop should also cover checkpoints";
    EXPECT_GT(confirmed, 200) << "the children should have made progress";

    testsupport::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(file));
    std::optional<int> final = StoredGeneration();
    ASSERT_TRUE(final.has_value());
    EXPECT_TRUE(*final == confirmed || (mayBeNext && *final == confirmed + 1));
    EXPECT_TRUE(log.messages.empty());
    EXPECT_TRUE(iotest::FilesContaining(dir.path(), "corrupt").empty());
    PlayerPrefs::UseMemoryStore();
}
