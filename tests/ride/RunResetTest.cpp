/*
 * Checks that starting a run wipes what the last one left behind and takes its lives from the bike
 * in use. GameManager::UsedBikeLifeCount looks up the bike and GameStateManager::Reset stores the
 * result, so the tests choose a bike first and then call the two together.
 */
#include <gtest/gtest.h>

#include "catalogue/ResourcesWrapper.h"
#include "common/GameStateManager.h"
#include "engine/Log.h"
#include "persistence/UserMotorData.h"
#include "ride/GameManager.h"
#include "support/GameState.h"

namespace {

using namespace game;

class RunReset : public ::testing::Test {
protected:
    // Run state and the resource cache are static, so both are cleared before each test.
    void SetUp() override {
        testsupport::ResetGameState();
        ResourcesWrapper::ClearCache();
    }
};

TEST_F(RunReset, LivesComeFromTheBikeInUse) {
    // Every field starts away from its expected value, so a field that Reset missed would show.
    GameStateManager::gameState = GameState::Finished;
    GameStateManager::motorState = MotorState::Blinking;
    GameStateManager::usedLifeCount = 2;
    GameStateManager::isInCrossroad = true;
    GameStateManager::isLensFlareActive = true;
    UserMotorData::ChangeUseMotorId("Motor 7");
    GameStateManager::Reset(GameManager::UsedBikeLifeCount());
    EXPECT_EQ(GameStateManager::gameState, GameState::Running);
    EXPECT_EQ(GameStateManager::motorState, MotorState::Going);
    EXPECT_EQ(GameStateManager::lifeCount, ResourcesWrapper::GetMotorStats("Motor 7")->lifeCount);
    EXPECT_EQ(GameStateManager::usedLifeCount, 0);
    EXPECT_FALSE(GameStateManager::isInCrossroad);
    EXPECT_FALSE(GameStateManager::isLensFlareActive);
    UserMotorData::ChangeUseMotorId("");
    GameStateManager::Reset(GameManager::UsedBikeLifeCount());
    EXPECT_EQ(GameStateManager::lifeCount, ResourcesWrapper::GetMotorStats("Motor 0")->lifeCount);
}

TEST_F(RunReset, AnUnknownBikeGetsOneLifeAndAWarning) {
    int warnings = 0;
    // The sink writes to a local counter by reference, so the previous one must be back before the
    // test returns.
    auto previous =
        engine::Debug::SetSink([&](engine::LogType type, std::string_view) { warnings += type == engine::LogType::Warning; });
    UserMotorData::ChangeUseMotorId("Motor 404");
    GameStateManager::Reset(GameManager::UsedBikeLifeCount());
    engine::Debug::SetSink(previous);
    EXPECT_EQ(GameStateManager::lifeCount, 1);
    EXPECT_GE(warnings, 1);
}

} // namespace
