/*
 * Pins the numbers and global side effects of the game's progression helpers. Rewards, prices and
 * text formatting are checked as pure input-to-output tables. Continue price, pausing and scene
 * choice also work through process-wide state: a life counter, the time scale, the time of day and
 * the installed audio object. Tests that change such state put back what would otherwise leak into
 * a later one, and the fake audio is uninstalled before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/GameStateManager.h"
#include "engine/Time.h"
#include "engine/testing/World.h"
#include "missions/AudioControl.h"
#include "missions/TextUtils.h"
#include "missions/Utility.h"
#include "support/Fakes.h"

namespace {

using namespace game;

TEST(Progression, ExperienceCurve) {
    EXPECT_EQ(Utility::CalculateExpToNextLevel(2), 8020);
    EXPECT_EQ(Utility::CalculateExpToNextLevel(3), 11670);
}

// Up to mission 42 the multiplier n in (100n + 1050)n + 4500 is the index plus one: mission 1
// gives n = 2, so 1250 x 2 + 4500 = 7000. Mission 43 uses n = 86, twice its index, and the jump is
// expected behaviour.
TEST(Progression, MissionExperienceJumpsBetween42And43) {
    EXPECT_EQ(Utility::CalculateExpRewardForMission(0), 5650);
    EXPECT_EQ(Utility::CalculateExpRewardForMission(1), 7000);
    EXPECT_EQ(Utility::CalculateExpRewardForMission(42), (100 * 43 + 1050) * 43 + 4500);
    EXPECT_EQ(Utility::CalculateExpRewardForMission(43), (100 * 86 + 1050) * 86 + 4500);
}

TEST(Progression, LevelAwards) {
    struct Case {
        int level, gold;
    };
    // Gold follows level / 3 + 1 in whole numbers, so 5 still gives 2 and 6 is the first to give
    // 3.
    for (auto c : {Case{2, 1}, Case{3, 2}, Case{5, 2}, Case{6, 3}, Case{9, 4}}) {
        EXPECT_EQ(Utility::CalculateLevelAwardGold(c.level), c.gold) << c.level;
        EXPECT_EQ(Utility::CalculateLevelAwardCash(c.level), 100 * c.level);
    }
}

TEST(Progression, ContinuePriceGrowsWithContinuesUsed) {
    // The price is 2 x used + 1, so the first continue costs 1 and the fourth 7.
    for (auto [used, price] : {std::pair{0, 1}, {1, 3}, {2, 5}, {3, 7}}) {
        GameStateManager::usedLifeCount = used;
        EXPECT_EQ(Utility::GetContinuePrice(), price);
    }
    GameStateManager::usedLifeCount = 0;
}

TEST(Progression, ConversionsAndNumbers) {
    EXPECT_FLOAT_EQ(Utility::KmhToMph(100.f), 62.1371f);
    EXPECT_FLOAT_EQ(Utility::KmToMiles(1.f), 0.621371f);
    EXPECT_EQ(Utility::IntToStr(1234567), "1,234,567");
    EXPECT_EQ(Utility::IntToStr(0), "0");
    EXPECT_EQ(Utility::IntToStr(999), "999");
    EXPECT_EQ(Utility::IntToStr(-1234), "-1,234");
}

TEST(Progression, ColourEqualityIsApproximate) {
    engine::Color a(0.5f, 0.25f, 1.f, 1.f);
    EXPECT_TRUE(Utility::CompareColorEquality(a, engine::Color(0.5f, 0.25f, 1.f, 1.f)));
    // A difference of 0.01 already counts as unequal, in alpha as well as in red.
    EXPECT_FALSE(Utility::CompareColorEquality(a, engine::Color(0.5f, 0.25f, 1.f, 0.99f)));
    EXPECT_FALSE(Utility::CompareColorEquality(a, engine::Color(0.51f, 0.25f, 1.f, 1.f)));
}

TEST(Progression, MonospacedPieces) {
    EXPECT_EQ(TextUtils::BuilderMSpaceText("12.5", 0.6f, '.'), "<mspace=0.6>12</mspace>.<mspace=0.6>5</mspace>");
    EXPECT_EQ(TextUtils::BuilderMSpaceText("1234", 13.5f, '.'), "<mspace=13.5>1234</mspace>");
    // A trailing separator still opens and closes a tag pair for the empty piece after it.
    EXPECT_EQ(TextUtils::MSpaceText("3.", '.', 36.f), "<mspace=36>3</mspace>.<mspace=36></mspace>");
}

TEST(Progression, PauseSlowsTimeWithoutStoppingItAndResumeMayLeaveAudioPaused) {
    engine::testing::World world;
    testsupport::FakeAudioControl audio;
    AudioControl::Set(&audio);
    Utility::PauseGame(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0000001f);
    EXPECT_TRUE(Utility::IsGamePaused());
    EXPECT_EQ(audio.paused, 1);
    Utility::ResumeGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(Utility::IsGamePaused());
    EXPECT_EQ(audio.resumed, 0);
    Utility::PauseGame();
    Utility::ResumeGame(true);
    EXPECT_EQ(audio.resumed, 1);
    AudioControl::Set(nullptr);
    Utility::PauseGame(); // no audio manager: nothing to pause, no crash
    Utility::ResumeGame(true);
}

TEST(Progression, SceneChoiceIsOneOfTheTwoRideScenesAtNoon) {
    engine::testing::World world(7);
    testsupport::FakeAudioControl audio;
    AudioControl::Set(&audio);
    std::set<std::string> picks;
    for (int i = 0; i < 40; ++i) {
        // Set to Night on each pass, so that Noon can come from nowhere but the call.
        GameStateManager::timeOfDay = TimeOfDay::Night;
        picks.insert(Utility::SelectScene());
        EXPECT_EQ(GameStateManager::timeOfDay, TimeOfDay::Noon);
    }
    AudioControl::Set(nullptr);
    // Set equality fails both on an unexpected scene and on one that never came up in 40 draws.
    EXPECT_EQ(picks, (std::set<std::string>{"map1Day", "map2Day"}));
    EXPECT_EQ(audio.stopped, 40);
}

} // namespace
