/*
 * Checks the state that lies beneath a run: enumeration numbers, ad placement names, default
 * items, the reset at the start of a run, and the settings. Most of it is static or kept in
 * PlayerPrefs, so tests switch to an in-memory store and unload cached data before relying on
 * either. The settings tests first set values that differ from the expected ones, so that a call
 * which did nothing would be noticed.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/QualitySettings.h"
#include "engine/Screen.h"
#include "catalogue/ResourcesWrapper.h"
#include "persistence/SaveConstants.h"
#include "persistence/SaveHelper.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserMotorData.h"
#include "ride/GameManager.h"
#include "common/ConstValue.h"
#include "common/GameConst.h"
#include "common/GameStateManager.h"
#include "persistence/Globals.h"

namespace {

using namespace game;

// Enumerations are saved as plain integers; a stored game mode of 1, for example, is read back as
// Endless further down. Inserting or reordering members would change the meaning of existing
// saves, so these numbers must hold.
TEST(RunState, StoredEnumerationNumbers) {
    EXPECT_EQ(static_cast<int>(GameMode::FreeRider), 3);
    EXPECT_EQ(static_cast<int>(MissionState::CompletedWithStar), 4);
    EXPECT_EQ(static_cast<int>(MissionState::ReadyHard), 7);
    EXPECT_EQ(static_cast<int>(MissionType::Y_Distance_in_X_Secs), 3);
    EXPECT_EQ(static_cast<int>(SteeringType::Gamepad), 3);
    EXPECT_EQ(static_cast<int>(GraphicsQuality::Low), 2);
    EXPECT_EQ(static_cast<int>(ConstValue::PositionAds::gameplay_ok_bonus), 28);
}

// The names must match the members letter for letter, including the spelling "carrer". A number
// past the last member, such as 29, has no name.
TEST(RunState, PlacementNamesAreTheMemberNames) {
    using P = ConstValue::PositionAds;
    EXPECT_EQ(PositionAdsName(P::top_bar_open_garage), "top_bar_open_garage");
    EXPECT_EQ(PositionAdsName(P::carrermode), "carrermode");
    EXPECT_EQ(PositionAdsName(P::upgrade_carrer), "upgrade_carrer");
    EXPECT_EQ(PositionAdsName(P::gameplay_motor_crash), "gameplay_motor_crash");
    EXPECT_EQ(PositionAdsName(P::gameplay_ok_bonus), "gameplay_ok_bonus");
    EXPECT_EQ(PositionAdsName(static_cast<P>(29)), "");
}

TEST(RunState, DefaultItemsAndNothingForOtherKinds) {
    EXPECT_EQ(GameConst::GetDefaultItem(ItemStats::EType::Motor), "Motor 0");
    EXPECT_EQ(GameConst::GetDefaultItem(ItemStats::EType::Glove), "Glove 1");
    EXPECT_EQ(GameConst::GetDefaultItem(ItemStats::EType::Skin), "Skin 0");
    EXPECT_EQ(GameConst::GetDefaultItem(ItemStats::EType::Color), "Color 0");
    // 4 lies outside the known kinds. It yields no default item, and below it an item of that kind
    // counts as locked even on the default bike.
    EXPECT_EQ(GameConst::GetDefaultItem(static_cast<ItemStats::EType>(4)), std::nullopt);
    engine::PlayerPrefs::UseMemoryStore();
    UserMotorData::Unload();
    EXPECT_FALSE(UserMotorData::IsItemUnlock("Motor 0", "Color 0", static_cast<ItemStats::EType>(4)));
}

class RunReset : public ::testing::Test {
protected:
    // The store is replaced before the user data is unloaded, so whatever loads next reads the
    // empty store and not leftovers from an earlier test.
    void SetUp() override {
        engine::PlayerPrefs::UseMemoryStore();
        UserDataSave::UnloadAllUserData();
        ResourcesWrapper::ClearCache();
    }
};

// The run state is dirtied first, so each expectation below proves that Reset wrote the field.
// Lives are compared with the catalogue and not with a fixed number, so rebalancing a bike does
// not break the test.
TEST_F(RunReset, LivesComeFromTheBikeInUse) {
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

// A bike id missing from the catalogue must still give a playable run, with one life, and must say
// so in the log.
TEST_F(RunReset, AnUnknownBikeGetsOneLifeAndAWarning) {
    int warnings = 0;
    auto previous = engine::Debug::SetSink([&](engine::LogType type, std::string_view) {
        warnings += type == engine::LogType::Warning;
    });
    UserMotorData::ChangeUseMotorId("Motor 404");
    GameStateManager::Reset(GameManager::UsedBikeLifeCount());
    // Put back before the checks, because the sink above refers to this test's local counter.
    engine::Debug::SetSink(previous);
    EXPECT_EQ(GameStateManager::lifeCount, 1);
    EXPECT_GE(warnings, 1);
}

TEST(Settings, InitializeSettingsLoadsOncePerProcess) {
    engine::PlayerPrefs::UseMemoryStore();
    // The flag lasts for the whole process, so it is cleared here; otherwise an earlier call could
    // turn this one into a no-op.
    Globals::isInitialized = false;
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    SaveHelper::SaveBool(SaveConstants::driveOnLeft, true);
    SaveHelper::SaveInt(SaveConstants::lastSelectedGameMode, 1);
    Globals::InitializeSettings();
    EXPECT_TRUE(Globals::isInitialized);
    EXPECT_TRUE(Globals::driveOnLeft);
    EXPECT_EQ(GameStateManager::gameMode, GameMode::Endless);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    // Both the store and the live mode are changed before the second call. A reload would turn
    // driveOnLeft false and the mode back to Endless, so their staying put shows that the call
    // returned early.
    SaveHelper::SaveBool(SaveConstants::driveOnLeft, false);
    GameStateManager::gameMode = GameMode::Career;
    Globals::InitializeSettings();
    EXPECT_TRUE(Globals::driveOnLeft) << "a second call loads nothing again";
    EXPECT_EQ(GameStateManager::gameMode, GameMode::Career);
    // Restores the static value for the tests that follow.
    Globals::driveOnLeft = false;
}

// Only Low turns the weather off. All three settings lead to the same engine quality level 1 and
// 60 frames per second.
TEST(Settings, GraphicsQualitySetsWeatherQualityAndFrameRate) {
    struct Case { GraphicsQuality quality; bool weather; };
    for (auto c : {Case{GraphicsQuality::High, true}, Case{GraphicsQuality::Medium, true},
                   Case{GraphicsQuality::Low, false}}) {
        engine::QualitySettings::SetQualityLevel(3);
        engine::Application::SetTargetFrameRate(30);
        // Starts as the opposite of what is expected, so the call has to write it.
        Globals::showWeatherEffects = !c.weather;
        Globals::AdjustGraphicsQuality(c.quality);
        EXPECT_EQ(Globals::showWeatherEffects, c.weather);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
        EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    }
}

// Called without an argument, AdjustGraphicsQuality takes the stored setting. 5 matches no known
// quality, so weather, level and frame rate all stay as they were. Storing 2, which is Low, then
// makes the same call work; weather is off either way, so the level going from 3 to 1 is what
// proves it.
TEST(Settings, AnUnknownGraphicsSettingChangesNothing) {
    engine::PlayerPrefs::UseMemoryStore();
    engine::PlayerPrefs::SetInt("GameGraphicSetting", 5);
    engine::QualitySettings::SetQualityLevel(3);
    engine::Application::SetTargetFrameRate(30);
    Globals::showWeatherEffects = false;
    Globals::AdjustGraphicsQuality();
    EXPECT_FALSE(Globals::showWeatherEffects);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    engine::PlayerPrefs::SetInt("GameGraphicSetting", 2);
    Globals::AdjustGraphicsQuality();
    EXPECT_FALSE(Globals::showWeatherEffects);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

} // namespace
