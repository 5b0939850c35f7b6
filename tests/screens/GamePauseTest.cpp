/*
 * Checks the pause popup of a real ride: how it freezes the game, and how Continue, Home, Reset
 * and Setting lead out of it. The tests build a ride, step past its three-second start countdown,
 * open the popup and then step the world in real seconds, which run on while game time is nearly
 * still. What a press did is read from the time scale, the recorded placements and events, and the
 * run controller that exists afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "menus/GameSettingManager.h"
#include "menus/LoadSceneManager.h"
#include "missions/Utility.h"
#include "persistence/UserTracking.h"
#include "scenes/LoadSceneManagerTemplate.h"
#include "screens/HudFixture.h"
#include "screens/TimeCountDown.h"

namespace {

using game::GameMode;

// Pausing slows time to almost nothing instead of to zero. Ten real seconds then move the ride's
// clock by 0.000001 s, far below the 0.0001 tolerance used for it.
constexpr float kPaused = 0.0000001f;

int Count(const std::vector<std::string>& list, const std::string& name) {
    return static_cast<int>(std::count(list.begin(), list.end(), name));
}

// The second Show must leave things as they are: one placement reported, one popup open. The clock
// is compared over ten real seconds in a timed mode, where timeLeft would otherwise run down.
TEST_F(HudFixture, PauseStopsTheClockAndAStackedPauseDoesNothing) {
    BuildRide(GameMode::TimeTrial);
    world.StepSeconds(4.f);
    pause->Show();
    pause->Show();
    EXPECT_TRUE(pause->isShowPopup);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), kPaused);
    EXPECT_EQ(Count(services.placements, "gameplay_open_pause"), 1);
    EXPECT_FALSE(hud->isGamePlayShown);
    const float clock = gm->timeLeft;
    world.StepSeconds(10.f);
    EXPECT_NEAR(gm->timeLeft, clock, 1e-4f);
}

// The HUD returns as soon as Continue is pressed, but the ride stays frozen and the popup flag
// stays set until the count is over. The checks at 2.9 s and 3.1 s enclose that moment.
TEST_F(HudFixture, ContinueTakesThreeRealSecondsOfCountdown) {
    BuildRide(GameMode::Endless);
    world.StepSeconds(4.f);
    pause->Show();
    // A second spent in the popup must not shorten the countdown, which starts at "3" from the
    // press.
    world.StepSeconds(1.f);
    pause->CallBack_Continue();
    EXPECT_EQ(Count(services.placements, "gameplay_pause_buttons"), 1);
    EXPECT_TRUE(hud->isGamePlayShown);
    EXPECT_EQ(hud->timeCountDown->countDownText, "3");
    world.StepSeconds(2.9f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), kPaused);
    EXPECT_TRUE(pause->isShowPopup);
    world.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(pause->isShowPopup);
    EXPECT_EQ(hud->timeCountDown->countDownText, "GO!");
}

// The quit event belongs to the first ride: Home reports it and marks the end step, and that mark
// keeps a second Home silent.
TEST_F(HudFixture, HomeReportsTheFirstRideQuitOnce) {
    BuildRide(GameMode::Career);
    world.StepSeconds(4.f);
    pause->Show();
    pause->CallBack_Home();
    EXPECT_EQ(Count(services.events, "gamestep_5_first_play_setting_quit"), 1);
    EXPECT_TRUE(game::UserTracking::IsTracking("10_end_game_step"));
    // Normal time has to be back before the scene change, because the delayed load would hardly
    // advance at the paused scale.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    // No garage in this build: the delayed load is refused with a log line and the ride goes on.
    world.StepSeconds(1.2f);
    ASSERT_NE(game::GameManager::Instance(), nullptr);

    // The flag is cleared by hand, since Show does nothing while the popup counts as open.
    pause->isShowPopup = false;
    pause->Show();
    pause->CallBack_Home();
    EXPECT_EQ(Count(services.events, "gamestep_5_first_play_setting_quit"), 1);
}

// Unlike Home, Reset reports its event but leaves the end step unmarked, so the first game's steps
// remain open.
TEST_F(HudFixture, ResetReportsWithoutMarkingAndReloadsTheRide) {
    BuildRide(GameMode::Endless);
    world.StepSeconds(4.f);
    // A handle, not the address: the fresh run's controller may take the old one's memory.
    engine::Ref<game::GameManager> before(gm);
    pause->Show();
    pause->CallBack_Reset();
    EXPECT_EQ(Count(services.events, "gamestep_5_first_play_setting_reset"), 1);
    EXPECT_FALSE(game::UserTracking::IsTracking("10_end_game_step"));
    world.StepSeconds(1.3f);
    ASSERT_NE(game::GameManager::Instance(), nullptr);
    // A destroyed run controller's memory may be reused by the fresh one: ask the old one whether it lives.
    EXPECT_EQ(before.get(), nullptr) << "a fresh run";
    EXPECT_TRUE(game::GameManager::Instance()->isOnFirstCountdown);
}

// Restart goes through the covering transition back into the same ride scene, whichever it is.
TEST_F(HudFixture, RestartReloadsTheActiveRideSceneByItsName) {
    // Registers the transition's template before the press, so that Reset has a LoadSceneManager
    // to run through.
    game::LoadSceneManagerTemplate::Register();
    BuildRide(GameMode::Endless, "map2Day");
    world.StepSeconds(4.f);
    engine::Ref<game::GameManager> before(gm);
    pause->Show();
    pause->CallBack_Reset();
    ASSERT_NE(game::LoadSceneManager::Current(), nullptr);
    EXPECT_EQ(Count(services.placements, "gameplay_pause_buttons"), 1);
    world.StepSeconds(0.9f);
    EXPECT_NE(before.get(), nullptr) << "the ride goes on under the cover for the transition's second";
    world.StepSeconds(0.3f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "map2Day");
    EXPECT_EQ(before.get(), nullptr);
    ASSERT_NE(game::GameManager::Instance(), nullptr);
    EXPECT_TRUE(game::GameManager::Instance()->isOnFirstCountdown);
}

TEST_F(HudFixture, SettingAndBackRunOnRealTimeWhilePaused) {
    BuildRide(GameMode::Endless);
    world.StepSeconds(4.f);
    game::GameSettingManager* screen = pause->gameSettingManager;
    ASSERT_NE(screen, nullptr) << "the ride builds its settings screen";
    // activeInHierarchy also counts the screen as hidden when a parent is switched off.
    auto shown = [screen] { return screen->gameObject().activeInHierarchy(); };
    pause->Show();
    pause->CallBack_Setting();
    world.StepSeconds(0.45f);
    EXPECT_FALSE(shown());
    world.StepSeconds(0.1f);
    EXPECT_TRUE(shown());
    pause->BackToPause();
    world.StepSeconds(0.4f);
    EXPECT_FALSE(shown()) << "hidden once its fade has ended";
    EXPECT_EQ(Count(services.placements, "gameplay_open_setting"), 1);
    EXPECT_EQ(Count(services.placements, "gameplay_setting_back"), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), kPaused);
}

} // namespace
