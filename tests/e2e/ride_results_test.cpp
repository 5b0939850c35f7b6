// The end of a ride as a player meets it: the simulator and the real app
// offscreen ride a career mission to its results, leave them, and the store
// on disk holds what the results screen paid.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

// A value of the game's preference store, read straight from its SQLite file.
class Store {
public:
    explicit Store(const fs::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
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

TEST(ResultsE2e, TheSimulatorPaysIntoTheStoreWhatItsSummarySays) {
    const fs::path dir = WorkDir("sim_results");
    const RunResult r = RunApp("", "sim --mode career --mission 0 --autopilot --finish home --data-dir " +
                                       (dir / "data").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string json = r.output.substr(r.output.rfind('{'));
    const nlohmann::json summary = nlohmann::json::parse(json, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << r.output;
    EXPECT_TRUE(summary["isFinish"].get<bool>());
    EXPECT_TRUE(summary["missionCompleted"].get<bool>());
    EXPECT_EQ(summary["nextScene"], "MainGarage");
    EXPECT_EQ(summary["expEarned"], 5650);

    Store store(dir / "data" / "prefs.db");
    ASSERT_TRUE(store.open());
    EXPECT_EQ(store.Int("Player_TotalCash").value_or(-1), summary["cashEarned"].get<int>());
    EXPECT_EQ(store.Int("Player_TotalGem").value_or(0), summary["diamondsEarned"].get<int>());
    const nlohmann::json profile = store.Record("UserProfileData");
    ASSERT_TRUE(profile.is_object());
    EXPECT_EQ(profile["currentExp"], 5650);
    EXPECT_EQ(profile["currentMissionId"], 1) << "won, then home: on to the next mission";
    EXPECT_TRUE(profile["MissionDatas"]["0"]["isComplete"].get<bool>());
}

TEST(ResultsE2e, UnknownAnswersExitWithCodeTwo) {
    for (const char* args : {"sim --mode career --finish later", "sim --mode career --continue maybe",
                             "sim --mode career --finish"}) {
        const RunResult r = RunApp("", args);
        EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("Usage: closecall sim"), std::string::npos) << args;
    }
}

bool Dark(Rgb c) { return c[0] < 0.12f && c[1] < 0.12f && c[2] < 0.16f; }
bool White(Rgb c) { return c[0] > 0.9f && c[1] > 0.9f && c[2] > 0.9f; }
bool Lime(Rgb c) { return c[0] > 0.6f && c[1] > 0.85f && c[2] < 0.3f; }
bool Amber(Rgb c) { return c[0] > 0.75f && c[1] > 0.5f && c[1] < 0.92f && c[2] < 0.35f; }

// The results screen covers the ride: a dark backdrop, the white title and the score in lime.
bool ShowsResults(const Picture& p) {
    return p.Count(0.f, 0.f, 1.f, 1.f, Dark) > p.width * p.height / 2 && p.Count(0.25f, 0.03f, 0.75f, 0.17f, White) > 400 &&
           p.Count(0.5f, 0.19f, 0.7f, 0.27f, Lime) > 40;
}
// A ride with its HUD: the amber score at the top left, the world drawn behind.
bool ShowsRide(const Picture& p) {
    return p.Count(0.f, 0.f, 1.f, 1.f, Dark) < p.width * p.height / 4 && p.Count(0.02f, 0.03f, 0.25f, 0.13f, Amber) > 20;
}

// Mission 0 on the autopilot, won about 40 s in. The script cannot wait for the
// screen, so it looks all along: a picture every half second, and the star
// popup's OK and then Retry clicked every few frames (a click where no button
// works does nothing). Somewhere the results are shown, and later a new ride.
TEST(ResultsE2e, ACareerRideEndsOnItsResultsAndRetryRidesTheMissionAgain) {
    const fs::path dir = WorkDir("ride_results");
    constexpr int kFrom = 1500, kTo = 4200;
    {
        std::ofstream script(dir / "script.txt");
        for (int f = kFrom; f <= kTo; f += 30) script << f << " screenshot " << (dir / ("shot" + std::to_string(f) + ".png")).string() << "\n";
        for (int f = kFrom; f <= kTo - 200; f += 20) script << f << " click 320 247\n" << f + 10 << " click 402 272\n";
    }
    const RunResult r = RunApp("SDL_VIDEODRIVER=offscreen",
                               "ride --mode career --mission 0 --scene map1Day --autopilot --seed 1 --size 640x360"
                               " --frames " + std::to_string(kTo + 1) + " --fixed-dt 0.0166667 --script " +
                               (dir / "script.txt").string() + " --data-dir " + (dir / "data").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;

    int resultsAt = -1, rideAgainAt = -1;
    for (int f = kFrom; f <= kTo; f += 30) {
        Picture shot;
        ASSERT_TRUE(shot.Load(dir / ("shot" + std::to_string(f) + ".png"))) << f << "\n" << r.output;
        if (resultsAt < 0 && ShowsResults(shot)) resultsAt = f;
        if (resultsAt >= 0 && f > resultsAt && ShowsRide(shot)) {
            rideAgainAt = f;
            break;
        }
    }
    ASSERT_GE(resultsAt, 0) << "the results screen never showed";
    EXPECT_GE(rideAgainAt, 0) << "no ride after the results (at frame " << resultsAt << ")";

    Store store(dir / "data" / "prefs.db");
    ASSERT_TRUE(store.open());
    EXPECT_GT(store.Int("Player_TotalCash").value_or(0), 300) << "the ride's cash with the mission's";
    const nlohmann::json profile = store.Record("UserProfileData");
    ASSERT_TRUE(profile.is_object());
    EXPECT_EQ(profile["currentMissionId"], 0) << "a retry keeps the mission";
    EXPECT_EQ(profile["currentExp"], 5650);
    EXPECT_TRUE(profile["MissionDatas"]["0"]["isComplete"].get<bool>());
}

} // namespace
