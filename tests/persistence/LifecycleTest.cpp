/*
 * Drives the save components through the engine's lifecycle events in a test world: going to the
 * background, quitting and starting again. A test spawns components, steps the world so that
 * surplus ones are gone, raises an event and then looks in the prefs for what was written.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "persistence/AutoSpawnUserDataSave.h"
#include "persistence/FirstTimeManager.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserTracking.h"
#include "support/GameState.h"

namespace {

using namespace game;

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetGameState(); }
};

TEST_F(Lifecycle, GoingToTheBackgroundWritesTheRecordsAndOnlyOneSaverExists) {
    engine::testing::World world;
    world.Spawn("Garage").AddComponent<AutoSpawnUserDataSave>();
    world.Spawn("Ride").AddComponent<AutoSpawnUserDataSave>();
    world.Step();
    int savers = 0;
    for (auto* save : engine::FindObjectsOfType<UserDataSave>(true)) {
        (void)save;
        ++savers;
    }
    EXPECT_EQ(savers, 1);
    UserProfileData::AddExp(42);
    // AddExp changes only the record in memory; the pause notification is what brings it to the
    // prefs.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("UserProfileData"));
    engine::Application::NotifyPause(true);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("UserProfileData"));
    engine::Application::NotifyPause(false);
}

TEST_F(Lifecycle, FirstOpenIsRememberedAndTheEndStepIsKeptAtQuit) {
    {
        engine::testing::World world;
        world.Spawn("First").AddComponent<FirstTimeManager>();
        // Checked without a step, so the flag has to be set while the component is being added.
        EXPECT_TRUE(FirstTimeManager::IsFirstTime);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstTimeOpen"), 1);
        world.Spawn("Second").AddComponent<FirstTimeManager>(); // destroys itself
        world.Step();
        engine::Application::NotifyQuit();
        EXPECT_TRUE(UserTracking::IsTracking("10_end_game_step"));
        EXPECT_NE(engine::PlayerPrefs::GetString("UserTracking").find("10_end_game_step"), std::string::npos)
            << "the step must reach the store, which the engine saves at exit";
    }
    engine::Application::Reset();
    engine::testing::World world; // a fresh store: put back what the first run saved
    // Only the flag is put back, so it alone must be enough to make the next start count as not
    // the first.
    engine::PlayerPrefs::SetInt("FirstTimeOpen", 1);
    world.Spawn("Again").AddComponent<FirstTimeManager>();
    EXPECT_FALSE(FirstTimeManager::IsFirstTime);
}

} // namespace
