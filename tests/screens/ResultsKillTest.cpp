// A ride's earnings survive the app being killed on its results screen.
//
// A child process rides mission 0 on a store on disk, wins, and sits on the
// results screen, pressing Home once the buttons work; it reports every frame
// and waits for the parent's go-ahead before the next. The parent kills it
// with SIGKILL after a seeded number of frames, anywhere from the screen
// opening to well after the press: either between two frames, or just after
// letting the next one run, so that the kill lands inside it (inside the
// press and its save, for the press frame). Then it reads the store: the
// experience and the mission completion are always there, and the cash and
// the next mission are there together or not at all, certainly once the
// press was reported and certainly not before the press frame ran.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/testing/World.h"
#include "persistence/Globals.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserInventory.h"
#include "persistence/UserProfileData.h"
#include "ride/GameManager.h"
#include "scenes/RideSceneBuilder.h"
#include "screens/GameFinish.h"
#include "support/KillHarness.h"
#include "support/ScratchDir.h"

namespace {

using namespace game;

constexpr int kPressFrame = 150; // the buttons work from about frame 141
constexpr int kOpened = 1;       // the screen opened; value: the ride's cash it will pay
constexpr int kPressed = 2;

using testsupport::AwaitGoAhead;
using testsupport::KillReport;
using testsupport::SendReport;

struct NoSceneChange : ISceneLoader {
    void LoadScene(const std::string&, float) override {}
};

[[noreturn]] void RunChild(const std::filesystem::path& file, int fd, int goAhead) {
    engine::testing::World world; // a fresh engine (on a memory store), then the store on disk
    if (!engine::PlayerPrefs::Open(file)) _exit(2);
    UserDataSave::UnloadAllUserData();
    Globals::isInitialized = false;
    Globals::InitializeSettings();
    GameStateManager::gameMode = GameMode::Career;
    UserProfileData::SetCurrentMissionId(0);
    RideSceneBuilder::RegisterScenes();
    world.engine.scenes().LoadNow("map1Day");
    GameManager* gm = GameManager::Instance();
    auto* results = engine::FindObjectOfType<GameFinish>(true);
    if (!gm || !results) _exit(2);
    NoSceneChange stay;
    results->sceneLoader = &stay;
    world.StepSeconds(3.1f);
    gm->distanceInMeters = 1000.f;
    gm->isMissionCompleted = true;
    gm->HandleFinish(true);
    SendReport(fd, {kOpened, 0, static_cast<int>(results->totalCashReward)});
    for (int frame = 1;; ++frame) {
        world.Step();
        if (frame == kPressFrame) {
            if (!results->AreButtonsInteractive()) _exit(4);
            results->CallBack_BackToHome();
            SendReport(fd, {kPressed, frame, 0});
        }
        SendReport(fd, {KillReport::kFrame, frame, 0});
        AwaitGoAhead(goAhead);
    }
}

struct ChildRun {
    bool opened = false;
    bool pressed = false;
    int cash = 0;
    bool killed = false;
    int exitCode = 0;
};

// Kills the child after it reports frame `killAfterFrames`; `inside` lets
// the next frame start first.
ChildRun RunOnce(const std::filesystem::path& file, int killAfterFrames, bool inside) {
    ChildRun run;
    const testsupport::KilledRun killed =
        testsupport::RunKilled([&](int reports, int goAhead) { RunChild(file, reports, goAhead); }, killAfterFrames, inside,
                               [&](const KillReport& report) {
                                   if (report.kind == kOpened) run.opened = true, run.cash = report.value;
                                   if (report.kind == kPressed) run.pressed = true;
                               });
    run.killed = killed.killed;
    run.exitCode = killed.exitCode;
    return run;
}

TEST(ResultsKill, KilledOnTheResultsScreenTheRideKeepsWhatItWasGranted) {
    engine::PlayerPrefs::UseMemoryStore(); // the parent holds no connection while children write
    std::mt19937 random(20240612);
    for (int iteration = 0; iteration < 12; ++iteration) {
        testsupport::ScratchDir dir("closecall-results-kill");
        const std::filesystem::path file = dir / "prefs.db";
        // Some around the press, the others anywhere on the screen.
        const int killAfter = iteration < 4 ? std::uniform_int_distribution<int>(kPressFrame - 2, kPressFrame + 1)(random)
                                            : std::uniform_int_distribution<int>(1, kPressFrame + 60)(random);
        const bool inside = iteration % 2 == 0;
        SCOPED_TRACE("killed after frame " + std::to_string(killAfter) + (inside ? ", inside the next" : ""));
        const ChildRun run = RunOnce(file, killAfter, inside);
        ASSERT_TRUE(run.opened) << "child exit code " << run.exitCode;
        ASSERT_TRUE(run.killed) << "child exit code " << run.exitCode;

        ASSERT_TRUE(engine::PlayerPrefs::Open(file));
        UserDataSave::UnloadAllUserData();
        EXPECT_EQ(UserProfileData::GetCurrentExp(), 5650) << "the experience granted on opening";
        EXPECT_TRUE(UserProfileData::GetCompleteMission(0)) << "the mission won";
        EXPECT_TRUE(UserProfileData::IsUnlockMission(1));
        const int cash = UserInventory::GetCurrencyValue(CurrencyType::Gold);
        const int mission = UserProfileData::GetCurrentMissionId();
        const bool paid = cash == run.cash && mission == 1;
        const bool unpaid = cash == 0 && mission == 0;
        EXPECT_TRUE(paid || unpaid) << "cash " << cash << ", mission " << mission << ": all or nothing";
        if (run.pressed) {
            EXPECT_TRUE(paid) << "a reported press is on disk";
        }
        if (killAfter + (inside ? 1 : 0) < kPressFrame) {
            EXPECT_TRUE(unpaid) << "nothing is paid before a press";
        }
        engine::PlayerPrefs::UseMemoryStore();
        UserDataSave::UnloadAllUserData();
    }
}

} // namespace
