// Costs of the engine's I/O services: a durable save (bounded by the disk's
// sync), store reads, cached record loads and text lookups.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"

namespace PlayerPrefs = engine::PlayerPrefs;

namespace {

// A store the size of a played-in game: a few hundred keys, a few large JSON records.
class StoreOnDisk {
public:
    // mkdtemp overwrites the X characters in place, so the pattern has to be a writable string,
    // and each store gets a directory of its own. The closing Save flushes the 300 integers and
    // six 4000-character records, which keeps them out of the first timed save.
    StoreOnDisk() {
        std::string pattern = (std::filesystem::temp_directory_path() / "closecall-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        PlayerPrefs::Open(dir_ / "prefs.db");
        for (int i = 0; i < 300; ++i) PlayerPrefs::SetInt("key" + std::to_string(i), i);
        for (int i = 0; i < 6; ++i) PlayerPrefs::SetString("Record" + std::to_string(i), std::string(4000, 'r'));
        PlayerPrefs::Save();
    }
    // Switches to the memory store before deleting the directory, so the active store is no longer
    // the file being removed.
    ~StoreOnDisk() {
        PlayerPrefs::UseMemoryStore();
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
};

void BM_SaveOneChangedKey(benchmark::State& state) {
    StoreOnDisk store;
    int n = 0;
    for (auto _ : state) {
        // The counter gives the key a new value on every pass, so each save has a real change to
        // write.
        PlayerPrefs::SetInt("Player_TotalCash", ++n);
        benchmark::DoNotOptimize(PlayerPrefs::Save());
    }
}
BENCHMARK(BM_SaveOneChangedKey)->Unit(benchmark::kMicrosecond);

// What the game does when sent to the background: six record texts rewritten.
void BM_SaveAllRecords(benchmark::State& state) {
    StoreOnDisk store;
    int n = 0;
    for (auto _ : state) {
        ++n;
        // The letter moves on with n, so each pass differs from the one before: n = 1 writes 'b',
        // n = 25 writes 'z' and n = 26 wraps to 'a'. Building the six strings, 24,000 characters
        // in total, is part of the measured time.
        for (int i = 0; i < 6; ++i)
            PlayerPrefs::SetString("Record" + std::to_string(i), std::string(4000, static_cast<char>('a' + n % 26)));
        benchmark::DoNotOptimize(PlayerPrefs::Save());
    }
}
BENCHMARK(BM_SaveAllRecords)->Unit(benchmark::kMicrosecond);

// Times an open and close pair on a store filled with integers only. The store is closed before
// the loop, so the first pass also starts from a closed one, and it is closed again when the
// directory is removed.
void BM_OpenStore(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "closecall-bench-XXXXXX").string();
    std::filesystem::path dir = mkdtemp(pattern.data());
    PlayerPrefs::Open(dir / "prefs.db");
    for (int i = 0; i < 300; ++i) PlayerPrefs::SetInt("key" + std::to_string(i), i);
    PlayerPrefs::Close();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::Open(dir / "prefs.db"));
        PlayerPrefs::Close();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
    PlayerPrefs::UseMemoryStore();
    for (int i = 0; i < 300; ++i) PlayerPrefs::SetInt("key" + std::to_string(i), i);
    // key150 is one of the 300 keys just set, so this measures a lookup that finds its key.
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt("key150"));
    PlayerPrefs::UseMemoryStore();
}
BENCHMARK(BM_GetInt);

void BM_LoadJsonCached(benchmark::State& state) {
    // Loaded once outside the timing, so the loop measures repeat loads only.
    engine::Resources::LoadJson("Localization/English");
    for (auto _ : state) benchmark::DoNotOptimize(engine::Resources::LoadJson("Localization/English"));
}
BENCHMARK(BM_LoadJsonCached);

void BM_LocalizedText(benchmark::State& state) {
    engine::Localization::SetLanguage("French");
    for (auto _ : state) benchmark::DoNotOptimize(engine::Localization::Get("Crashed"));
    // The language is shared by the whole program, so it is put back for the benchmarks that run
    // later.
    engine::Localization::SetLanguage("English");
}
BENCHMARK(BM_LocalizedText);

void BM_InputFrame(benchmark::State& state) {
    for (auto _ : state) {
        // The key is never released, so from the second pass on this repeats a press already held.
        // The reads come before EndFrame, inside the same input frame.
        engine::Input::SetKey(engine::KeyCode::UpArrow, true);
        benchmark::DoNotOptimize(engine::Input::GetKeyDown(engine::KeyCode::UpArrow));
        benchmark::DoNotOptimize(engine::Input::GetAxis("HorizontalStick_Android"));
        engine::Input::EndFrame();
    }
}
BENCHMARK(BM_InputFrame);

} // namespace

BENCHMARK_MAIN();
