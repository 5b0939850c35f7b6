#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/testing/World.h"
#include "menus/LoadSceneManager.h"
#include "menus/MainManager.h"
#include "missions/Utility.h"
#include "persistence/FirstTimeManager.h"
#include "persistence/Globals.h"
#include "persistence/TimeWrapper.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserTracking.h"
#include "scenes/GameScenes.h"
#include "support/RecordingServices.h"
#include "uianim/TweenAnimation.h"

namespace {

using engine::SceneManager::GetActiveScene;

// A fresh player's store, the game's scenes, and the app's start in the start-up scene.
class StartupFlow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::UseMemoryStore();
        game::UserDataSave::UnloadAllUserData();
        game::Globals::isInitialized = false;
        game::TimeWrapper::SetNowForTests(game::TimeWrapper::TodayAt(12));
        game::GameScenes::RegisterAll();
    }
    void TearDown() override {
        game::TimeWrapper::SetNowForTests(std::nullopt);
        engine::Time::SetTimeScale(1.f);
    }
    void Start() { world.engine.scenes().LoadNow("Startup"); }

    engine::testing::World world;
    testsupport::RecordingAdverts adverts;
    testsupport::RecordingAnalytics analytics{/*attach=*/false};
};

TEST_F(StartupFlow, TheGarageLoadsFiveSecondsAfterStartWhetherOrNotAnalyticsIsReady) {
    for (bool ready : {true, false}) {
        engine::testing::World fresh;
        game::ServiceFronts::Analytics().Reset();
        if (ready) game::ServiceFronts::Analytics().AttachSink(&analytics);
        game::GameScenes::RegisterAll();
        fresh.engine.scenes().LoadNow("Startup");
        fresh.StepSeconds(4.9f);
        EXPECT_EQ(GetActiveScene().name, "Startup") << "analytics ready: " << ready;
        fresh.StepSeconds(0.2f);
        EXPECT_EQ(GetActiveScene().name, "MainGarage") << "analytics ready: " << ready;
        EXPECT_TRUE(game::UserTracking::IsTracking("gamestep_1_loading_end"));
        EXPECT_EQ(game::UserTracking::IsTracking("gamestep_0_splash"), ready);
        // The start-up component lives on in the garage.
        EXPECT_NE(game::MainManager::Instance(), nullptr);
        game::UserDataSave::UnloadAllUserData();
        engine::PlayerPrefs::UseMemoryStore();
    }
}

// The first-open step is logged before the analytics service is up; it waits
// for it and reaches it once, and a later start sends it no more.
TEST_F(StartupFlow, TheFirstOpenEventReachesAnalyticsOnceWhenItBecomesReady) {
    Start();
    EXPECT_TRUE(game::UserTracking::IsTracking("gamestep_firstopen"));
    world.StepSeconds(7.f); // the garage is up; the service is still not ready
    EXPECT_EQ(GetActiveScene().name, "MainGarage");
    EXPECT_TRUE(analytics.events.empty());

    game::ServiceFronts::Analytics().AttachSink(&analytics);
    world.StepFrames(2); // the surviving start-up component sees the service ready
    EXPECT_EQ(analytics.Count("gamestep_firstopen"), 1);
    EXPECT_EQ(analytics.Count("gamestep_0_splash"), 1);
    EXPECT_EQ(analytics.Count("gamestep_1_loading_end"), 1);
    const auto names = analytics.Names();
    EXPECT_EQ(names.front(), "gamestep_firstopen") << "in the order the game logged them";

    // A second launch on the same store: every step is marked, nothing is sent again.
    analytics.events.clear();
    engine::testing::World secondLaunch;
    game::GameScenes::RegisterAll();
    secondLaunch.engine.scenes().LoadNow("Startup");
    secondLaunch.StepSeconds(6.f);
    EXPECT_EQ(analytics.Count("gamestep_firstopen"), 0);
    EXPECT_EQ(analytics.Count("gamestep_0_splash"), 0);
    EXPECT_EQ(analytics.Count("gamestep_1_loading_end"), 0);
}

TEST_F(StartupFlow, AnotherStartupManagerGoesAtOnce) {
    Start();
    game::MainManager* first = game::MainManager::Instance();
    ASSERT_NE(first, nullptr);
    engine::CreateGameObject("Again").AddComponent<game::MainManager>();
    world.Step();
    EXPECT_EQ(game::MainManager::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<game::MainManager>().size(), 1u);
}

// A transition covers the screen, waits its delay on the game clock (not while
// paused), loads, then uncovers; its manager is made once and outlives the scenes.
TEST_F(StartupFlow, ATransitionCoversWaitsOnGameTimeLoadsAndUncovers) {
    Start();
    world.StepSeconds(5.5f);
    ASSERT_EQ(GetActiveScene().name, "MainGarage");
    game::Utility::PauseGame();
    game::LoadSceneManager::LoadScene("map1Day", 1.f);
    game::LoadSceneManager* manager = game::LoadSceneManager::Current();
    ASSERT_NE(manager, nullptr);
    auto* cover = dynamic_cast<Tern::TweenAnimation::TweenAnimation*>(manager->animation);
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->IsShow());
    world.StepSeconds(2.f);
    EXPECT_EQ(GetActiveScene().name, "MainGarage") << "the wait is in game time: a paused game holds it";

    game::Utility::ResumeGame(true);
    world.StepSeconds(0.9f);
    EXPECT_EQ(GetActiveScene().name, "MainGarage");
    world.StepSeconds(0.2f);
    EXPECT_EQ(GetActiveScene().name, "map1Day");
    world.StepFrames(2);
    EXPECT_FALSE(cover->IsShow()) << "uncovered once the ride is loaded";
    EXPECT_EQ(game::LoadSceneManager::Current(), manager) << "one manager for the process";

    game::LoadSceneManager::LoadScene("MainGarage", 1.f);
    world.StepSeconds(1.2f);
    EXPECT_EQ(GetActiveScene().name, "MainGarage");
    EXPECT_EQ(engine::FindObjectsOfType<game::LoadSceneManager>().size(), 1u);
}

TEST_F(StartupFlow, AnUnknownSceneEndsTheTransitionAndTheSceneGoesOn) {
    Start();
    world.StepSeconds(5.5f);
    game::LoadSceneManager::LoadScene("NoSuchScene", 1.f);
    auto* cover = dynamic_cast<Tern::TweenAnimation::TweenAnimation*>(game::LoadSceneManager::Current()->animation);
    ASSERT_NE(cover, nullptr);
    world.StepSeconds(1.5f);
    EXPECT_EQ(GetActiveScene().name, "MainGarage");
    EXPECT_FALSE(cover->IsShow()) << "the garage is not left covered";
}

} // namespace
