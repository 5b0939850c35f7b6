/*
 * Checks how stored preferences become live global settings. Initialisation reads the saved values
 * once, guarded by a process-wide flag, and also keeps the screen awake. Graphics quality can be
 * passed in or read from the store, and it sets weather effects, quality level and frame rate
 * together. Tests that read the store switch to one in memory first.
 */
#include <gtest/gtest.h>

#include "common/GameStateManager.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/QualitySettings.h"
#include "engine/Screen.h"
#include "persistence/Globals.h"
#include "persistence/SaveConstants.h"
#include "persistence/SaveHelper.h"

namespace {

using namespace game;

TEST(Settings, InitializeSettingsLoadsOncePerProcess) {
    engine::PlayerPrefs::UseMemoryStore();
    // An earlier test in the same process may have set the flag, which would turn the first call
    // into a no-op.
    Globals::isInitialized = false;
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    SaveHelper::SaveBool(SaveConstants::driveOnLeft, true);
    SaveHelper::SaveInt(SaveConstants::lastSelectedGameMode, 1);
    Globals::InitializeSettings();
    EXPECT_TRUE(Globals::isInitialized);
    EXPECT_TRUE(Globals::driveOnLeft);
    EXPECT_EQ(GameStateManager::gameMode, GameMode::Endless);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    // The store and the live values now disagree in both settings, so a reload would show up in
    // either check below.
    SaveHelper::SaveBool(SaveConstants::driveOnLeft, false);
    GameStateManager::gameMode = GameMode::Career;
    Globals::InitializeSettings();
    EXPECT_TRUE(Globals::driveOnLeft) << "a second call loads nothing again";
    EXPECT_EQ(GameStateManager::gameMode, GameMode::Career);
    Globals::driveOnLeft = false;
}

TEST(Settings, GraphicsQualitySetsWeatherQualityAndFrameRate) {
    struct Case {
        GraphicsQuality quality;
        bool weather;
    };
    for (auto c : {Case{GraphicsQuality::High, true}, Case{GraphicsQuality::Medium, true}, Case{GraphicsQuality::Low, false}}) {
        // Level, frame rate and weather all start different from the expected result, so a call
        // that does nothing fails.
        engine::QualitySettings::SetQualityLevel(3);
        engine::Application::SetTargetFrameRate(30);
        Globals::showWeatherEffects = !c.weather;
        Globals::AdjustGraphicsQuality(c.quality);
        EXPECT_EQ(Globals::showWeatherEffects, c.weather);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
        EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    }
}

TEST(Settings, AnUnknownGraphicsSettingChangesNothing) {
    engine::PlayerPrefs::UseMemoryStore();
    // 5 matches no quality, so all three settings must keep their earlier values.
    engine::PlayerPrefs::SetInt("GameGraphicSetting", 5);
    engine::QualitySettings::SetQualityLevel(3);
    engine::Application::SetTargetFrameRate(30);
    Globals::showWeatherEffects = false;
    Globals::AdjustGraphicsQuality();
    EXPECT_FALSE(Globals::showWeatherEffects);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    // A known value on the same path does take effect. Weather stays off, which among the three
    // qualities is what Low gives.
    engine::PlayerPrefs::SetInt("GameGraphicSetting", 2);
    Globals::AdjustGraphicsQuality();
    EXPECT_FALSE(Globals::showWeatherEffects);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

} // namespace
