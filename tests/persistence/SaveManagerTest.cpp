#include <gtest/gtest.h>

#include <set>

#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/PlayerPrefs.h"
#include "common/ControllerStates.h"
#include "persistence/MotorProperties.h"
#include "persistence/SaveConstants.h"
#include "persistence/SaveHelper.h"
#include "persistence/SaveManager.h"
#include "persistence/TimeWrapper.h"
#include "common/GameStateManager.h"
#include "persistence/Globals.h"
#include "common/PlayerStats.h"
#include "support/GameState.h"

namespace {

using namespace game;

class OlderStore : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameState();
        engine::Application::SetSystemLanguage(std::nullopt);
    }
    void TearDown() override {
        engine::Application::SetSystemLanguage(std::nullopt);
        engine::Localization::SetLanguage("English");
        TimeWrapper::SetNowForTests(std::nullopt);
    }
};

TEST_F(OlderStore, FreshInstallLoadsTheDefaults) {
    Globals::driveOnLeft = true;
    Globals::showWeatherEffects = false;
    Globals::showBloodEffects = true;
    GameStateManager::trafficDensityForRelaxMode = 5;
    Globals::speedUnit = SpeedUnit::Mph;
    ControllerStates::calibrationOffset = 0.7f;
    PlayerStats::level = 9;
    SaveManager::LoadSettings();
    SaveManager::LoadControllerStates();
    SaveManager::LoadPlayerStats();
    SaveManager::LoadAdStats();
    EXPECT_FALSE(Globals::driveOnLeft);
    EXPECT_TRUE(Globals::showWeatherEffects);
    EXPECT_FALSE(Globals::showBloodEffects);
    EXPECT_EQ(GameStateManager::trafficDensityForRelaxMode, 30);
    EXPECT_EQ(Globals::speedUnit, SpeedUnit::Kmh);
    EXPECT_EQ(ControllerStates::calibrationOffset, 0.f);
    EXPECT_EQ(PlayerStats::level, 1);
    EXPECT_TRUE(PlayerStats::isDailyVideoAwardActive);
}

TEST_F(OlderStore, DeviceLanguageIsStoredOnFirstStartAndKeptAfterwards) {
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Portuguese);
    SaveManager::LoadLanguage();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Portuguese");
    EXPECT_EQ(SaveHelper::LoadString(SaveConstants::language, ""), "Portuguese");
    engine::Application::SetSystemLanguage(engine::SystemLanguage::German);
    engine::Localization::SetLanguage("English");
    SaveManager::LoadLanguage();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Portuguese");
}

TEST_F(OlderStore, LanguagesOutsideTheTableBecomeEnglish) {
    struct Case { engine::SystemLanguage device; const char* name; };
    for (auto c : {Case{engine::SystemLanguage::Chinese, "Chinese"}, Case{engine::SystemLanguage::Turkish, "Turkish"},
                   Case{engine::SystemLanguage::Greek, "English"}, Case{engine::SystemLanguage::Unknown, "English"}}) {
        engine::Application::SetSystemLanguage(c.device);
        EXPECT_EQ(SaveManager::LanguageForSystem(), c.name);
    }
}

TEST_F(OlderStore, ContinueStatisticsSurviveARestart) {
    SaveManager::LoadPlayerStats();
    PlayerStats::lifetimeContinued += 1;
    PlayerStats::lifetimeCrashes += 2;
    PlayerStats::lifetimeMaxSpeed = 212.5f;
    SaveManager::SavePlayerStats();
    PlayerStats::lifetimeContinued = 0;
    PlayerStats::lifetimeCrashes = 0;
    PlayerStats::lifetimeMaxSpeed = 0.f;
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats::lifetimeContinued, 1);
    EXPECT_EQ(PlayerStats::lifetimeCrashes, 2);
    EXPECT_FLOAT_EQ(PlayerStats::lifetimeMaxSpeed, 212.5f);
}

TEST_F(OlderStore, DensityAndWeatherAreIndependentValues) {
    SaveHelper::SaveInt(SaveConstants::trafficDensityForRelaxMode, 12);
    SaveHelper::SaveBool(SaveConstants::showWeatherEffects, false);
    SaveHelper::SaveInt(SaveConstants::trafficDensityForRelaxMode, 40);
    EXPECT_FALSE(SaveHelper::LoadBool(SaveConstants::showWeatherEffects, true));
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::trafficDensityForRelaxMode, 30), 40);
}

TEST_F(OlderStore, EveryValueHasItsOwnKey) {
    const char* keys[] = {
        SaveConstants::language, SaveConstants::driveOnLeft, SaveConstants::showBloodEffects,
        SaveConstants::showWeatherEffects, SaveConstants::trafficDensityForRelaxMode, SaveConstants::speedUnit,
        SaveConstants::calibrationOffset, SaveConstants::level, SaveConstants::lifetimeCash,
        SaveConstants::gamesPlayedAfterLastAd, SaveConstants::lastSelectedMotorIndex,
        SaveConstants::firstTimeTheGameOpened, SaveConstants::nextDailyBonusTime,
        SaveConstants::timeForNextDailyVideoAward, SaveConstants::lastSelectedGameMode,
        SaveConstants::winterNightOwned, SaveConstants::everShownTutorialOvertake,
        SaveConstants::notificationMissedYouId};
    std::set<std::string> unique(std::begin(keys), std::end(keys));
    EXPECT_EQ(unique.size(), std::size(keys));
    EXPECT_STREQ(SaveConstants::lifetimeCash, "ff46hhnmza");
    EXPECT_STREQ(SaveConstants::gamesPlayedAfterLastAd, "hhyynnbbtt");
    EXPECT_STREQ(SaveConstants::lastSelectedMotorIndex, "lastSelectedMotorIdex");
}

TEST_F(OlderStore, FirstOpenTimeIsSetOnceForANewPlayer) {
    auto first = TimeWrapper::Clock::from_time_t(1700000000);
    TimeWrapper::SetNowForTests(first);
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats::firstTimeTheGameOpened, first);
    SaveHelper::SaveInt(SaveConstants::lifetimePlayCount, 3);
    TimeWrapper::SetNowForTests(first + std::chrono::hours(50));
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats::firstTimeTheGameOpened, first);
}

TEST_F(OlderStore, StoredTimesDefaultToThreeInTheMorningToday) {
    SaveManager::LoadPlayerActions();
    EXPECT_EQ(PlayerStats::nextDailyBonusTime, TimeWrapper::TodayAt(3));
    auto stored = TimeWrapper::Clock::from_time_t(1710000000);
    SaveHelper::SaveString(SaveConstants::nextDailyBonusTime, TimeWrapper::ToStoredText(stored));
    SaveManager::LoadPlayerActions();
    EXPECT_EQ(PlayerStats::nextDailyBonusTime, stored);
}

TEST_F(OlderStore, SelectionsComeBackAsTheirEnumerations) {
    SaveHelper::SaveInt(SaveConstants::lastSelectedGameMode, 2);
    SaveHelper::SaveInt(SaveConstants::lastSelectedLocation, 3);
    SaveManager::LoadSelections();
    EXPECT_EQ(GameStateManager::gameMode, GameMode::TimeTrial);
    EXPECT_EQ(GameStateManager::location, Location::Winter);
    EXPECT_EQ(GameStateManager::difficultyMode, DifficultyMode::OneWay);
}

TEST_F(OlderStore, OlderBikeRecordsAreCreatedOnceAndCopiedBack) {
    std::vector<MotorProperties> motors(2);
    motors[0].uniqueId = 3;
    motors[0].isOwned = true;
    motors[1].uniqueId = 4;
    SaveManager::LoadMotorStats(motors);
    EXPECT_EQ(engine::PlayerPrefs::GetString("MOTO_DATA_3"),
              R"({"isOwned":true,"ownedColor":[0],"rewardWatched":0,"currentColorIndex":0,"powerUpgradeCur":0,)"
              R"("handlingUpgradeCur":0,"brakingUpgradeCur":0,"decalOwned":[],"currentDecalIndex":0})");
    MotoData upgraded = SaveManager::LoadMotoData(4, {});
    upgraded.powerUpgradeCur = 2;
    SaveManager::SaveMotoData(4, upgraded);
    SaveManager::LoadMotorStats(motors);
    EXPECT_TRUE(motors[0].isOwned);
    EXPECT_EQ(motors[1].powerUpgradeCur, 2);
}

} // namespace
