/*
 * Checks both directions between the game's static state and the preference store. Most tests put
 * values or texts under SaveConstants keys, run the SaveManager loaders and compare the fields of
 * Globals, GameStateManager, ControllerStates, PlayerStats and LockInfo; the saving tests set
 * fields and read the stored texts back. Those fields are static and outlive a test, so the
 * fixture resets them before each one. The order inside a test matters: store, device language or
 * clock first, then the loader, then the checks, because a loader overwrites what the fields held.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/ControllerStates.h"
#include "common/GameStateManager.h"
#include "common/LockInfo.h"
#include "common/PlayerStats.h"
#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/PlayerPrefs.h"
#include "persistence/Globals.h"
#include "persistence/MotorProperties.h"
#include "persistence/SaveConstants.h"
#include "persistence/SaveHelper.h"
#include "persistence/SaveManager.h"
#include "persistence/TimeWrapper.h"
#include "support/GameState.h"

namespace {

using namespace game;

// Shared by all tests in this suite. The language and clock overrides are process-wide, so
// TearDown withdraws them again and a later suite in the same binary does not inherit them.
class OlderStore : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests count on this leaving no stored values: the first one expects every default
        // without clearing anything itself.
        testsupport::ResetGameState();
        // An empty optional withdraws the override instead of choosing a language, so a test that
        // cares about the device language has to set one.
        engine::Application::SetSystemLanguage(std::nullopt);
    }
    void TearDown() override {
        engine::Application::SetSystemLanguage(std::nullopt);
        // The language tests leave Portuguese active, and that choice lives in Localization rather
        // than in the override, so it needs its own reset.
        engine::Localization::SetLanguage("English");
        // A clock left fixed by one test would go on reporting that instant to whatever runs next.
        TimeWrapper::SetNowForTests(std::nullopt);
    }
};

// Fields are first set to something other than their default, so a pass proves that the loaders
// write the defaults and do not just leave the fields alone. Density 5 has to become 30 and level
// 9 has to become 1. The daily video flag is the one checked field that is not preset.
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

// The device language counts only while no language is stored. The first load finds nothing, takes
// Portuguese from the device and stores it; the second finds that text and ignores a device that
// now reports German.
TEST_F(OlderStore, DeviceLanguageIsStoredOnFirstStartAndKeptAfterwards) {
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Portuguese);
    SaveManager::LoadLanguage();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Portuguese");
    EXPECT_EQ(SaveHelper::LoadString(SaveConstants::language, ""), "Portuguese");
    engine::Application::SetSystemLanguage(engine::SystemLanguage::German);
    // Moves the active language away from Portuguese, so the last check passes only if the second
    // load really applies the stored text.
    engine::Localization::SetLanguage("English");
    SaveManager::LoadLanguage();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Portuguese");
}

// Chinese and Turkish pass through under their own names, while Greek, a real language without a
// table entry, and Unknown both end as English. LanguageForSystem is asked directly because
// LoadLanguage would store the first answer and repeat it for the later cases.
TEST_F(OlderStore, LanguagesOutsideTheTableBecomeEnglish) {
    struct Case {
        engine::SystemLanguage device;
        const char* name;
    };
    for (auto c : {Case{engine::SystemLanguage::Chinese, "Chinese"}, Case{engine::SystemLanguage::Turkish, "Turkish"},
                   Case{engine::SystemLanguage::Greek, "English"}, Case{engine::SystemLanguage::Unknown, "English"}}) {
        engine::Application::SetSystemLanguage(c.device);
        EXPECT_EQ(SaveManager::LanguageForSystem(), c.name);
    }
}

// Plays a restart inside one process: load, count, save, wipe the fields, load again. The expected
// 1 and 2 also show that an empty store starts these counters at 0.
TEST_F(OlderStore, ContinueStatisticsSurviveARestart) {
    SaveManager::LoadPlayerStats();
    PlayerStats::lifetimeContinued += 1;
    PlayerStats::lifetimeCrashes += 2;
    PlayerStats::lifetimeMaxSpeed = 212.5f;
    SaveManager::SavePlayerStats();
    // Without this wipe the fields would still hold the expected numbers, and the test would pass
    // even if nothing had been saved or loaded.
    PlayerStats::lifetimeContinued = 0;
    PlayerStats::lifetimeCrashes = 0;
    PlayerStats::lifetimeMaxSpeed = 0.f;
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats::lifetimeContinued, 1);
    EXPECT_EQ(PlayerStats::lifetimeCrashes, 2);
    EXPECT_FLOAT_EQ(PlayerStats::lifetimeMaxSpeed, 212.5f);
}

// Density is written before and after the weather flag. If the two shared a key, the second
// density write would replace the stored False. The fallbacks passed to the loads, true and 30,
// differ from the stored values, so a lost entry cannot look like a correct one.
TEST_F(OlderStore, DensityAndWeatherAreIndependentValues) {
    SaveHelper::SaveInt(SaveConstants::trafficDensityForRelaxMode, 12);
    SaveHelper::SaveBool(SaveConstants::showWeatherEffects, false);
    SaveHelper::SaveInt(SaveConstants::trafficDensityForRelaxMode, 40);
    EXPECT_FALSE(SaveHelper::LoadBool(SaveConstants::showWeatherEffects, true));
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::trafficDensityForRelaxMode, 30), 40);
}

// The set drops duplicates, so it comes out smaller than the array as soon as two constants hold
// the same text. The list is kept by hand: a new key is covered only once it is added here.
TEST_F(OlderStore, EveryValueHasItsOwnKey) {
    const char* keys[] = {SaveConstants::language,
                          SaveConstants::driveOnLeft,
                          SaveConstants::showBloodEffects,
                          SaveConstants::showWeatherEffects,
                          SaveConstants::trafficDensityForRelaxMode,
                          SaveConstants::speedUnit,
                          SaveConstants::calibrationOffset,
                          SaveConstants::level,
                          SaveConstants::lifetimeCash,
                          SaveConstants::gamesPlayedAfterLastAd,
                          SaveConstants::lastSelectedMotorIndex,
                          SaveConstants::firstTimeTheGameOpened,
                          SaveConstants::nextDailyBonusTime,
                          SaveConstants::timeForNextDailyVideoAward,
                          SaveConstants::lastSelectedGameMode,
                          SaveConstants::winterNightOwned,
                          SaveConstants::everShownTutorialOvertake,
                          SaveConstants::notificationMissedYouId};
    std::set<std::string> unique(std::begin(keys), std::end(keys));
    EXPECT_EQ(unique.size(), std::size(keys));
    // These three are compared letter by letter because the key text is how an existing entry is
    // found. Changing one, even just its spelling, would make values already saved on a device
    // read as missing.
    EXPECT_STREQ(SaveConstants::lifetimeCash, "ff46hhnmza");
    EXPECT_STREQ(SaveConstants::gamesPlayedAfterLastAd, "hhyynnbbtt");
    EXPECT_STREQ(SaveConstants::lastSelectedMotorIndex, "lastSelectedMotorIdex");
}

// With an empty store the opening time becomes the current time. A second load, with three games
// played and a clock 50 hours later, has to keep the first instant and not move it forward.
TEST_F(OlderStore, FirstOpenTimeIsSetOnceForANewPlayer) {
    // A whole number of seconds, so the comparison does not hinge on fractions that a stored text
    // might drop.
    auto first = TimeWrapper::Clock::from_time_t(1700000000);
    TimeWrapper::SetNowForTests(first);
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats::firstTimeTheGameOpened, first);
    // Goes into the store and not into PlayerStats, because the next load reads the play count
    // from there and would overwrite the field.
    SaveHelper::SaveInt(SaveConstants::lifetimePlayCount, 3);
    TimeWrapper::SetNowForTests(first + std::chrono::hours(50));
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats::firstTimeTheGameOpened, first);
}

// Covers both sources of a stored time: no entry gives today at three o'clock, and an existing
// entry is parsed and wins. The text is made by ToStoredText, so the test does not depend on how a
// time is laid out.
TEST_F(OlderStore, StoredTimesDefaultToThreeInTheMorningToday) {
    SaveManager::LoadPlayerActions();
    EXPECT_EQ(PlayerStats::nextDailyBonusTime, TimeWrapper::TodayAt(3));
    auto stored = TimeWrapper::Clock::from_time_t(1710000000);
    SaveHelper::SaveString(SaveConstants::nextDailyBonusTime, TimeWrapper::ToStoredText(stored));
    SaveManager::LoadPlayerActions();
    EXPECT_EQ(PlayerStats::nextDailyBonusTime, stored);
}

// Enumerations are stored as their numbers, so 2 must mean TimeTrial and 3 must mean Winter.
// Reordering the enumerators would change what existing saves mean. No difficulty is stored here,
// which is why it falls back to OneWay.
TEST_F(OlderStore, SelectionsComeBackAsTheirEnumerations) {
    SaveHelper::SaveInt(SaveConstants::lastSelectedGameMode, 2);
    SaveHelper::SaveInt(SaveConstants::lastSelectedLocation, 3);
    SaveManager::LoadSelections();
    EXPECT_EQ(GameStateManager::gameMode, GameMode::TimeTrial);
    EXPECT_EQ(GameStateManager::location, Location::Winter);
    EXPECT_EQ(GameStateManager::difficultyMode, DifficultyMode::OneWay);
}

// The first load finds no record and creates one from the values the bike came with; later loads
// copy the record back into the bike. The key is built from uniqueId and not from the position in
// the vector, so the bike at index 0 is found under MOTO_DATA_3.
TEST_F(OlderStore, OlderBikeRecordsAreCreatedOnceAndCopiedBack) {
    std::vector<MotorProperties> motors(2);
    motors[0].uniqueId = 3;
    motors[0].isOwned = true;
    motors[1].uniqueId = 4;
    SaveManager::LoadMotorStats(motors);
    // Read straight from PlayerPrefs, since these records are plain JSON and not scrambled. The
    // whole text is compared, so the names, the order and the form of the fields are all fixed.
    EXPECT_EQ(engine::PlayerPrefs::GetString("MOTO_DATA_3"),
              R"({"isOwned":true,"ownedColor":[0],"rewardWatched":0,"currentColorIndex":0,"powerUpgradeCur":0,)"
              R"("handlingUpgradeCur":0,"brakingUpgradeCur":0,"decalOwned":[],"currentDecalIndex":0})");
    // Loads the record before changing it, so the save writes the other fields back with the
    // values they had. The 4 is the uniqueId of the second bike.
    MotoData upgraded = SaveManager::LoadMotoData(4, {});
    upgraded.powerUpgradeCur = 2;
    SaveManager::SaveMotoData(4, upgraded);
    // If this load created the records anew from the vector, the saved upgrade level of 2 would be
    // lost.
    SaveManager::LoadMotorStats(motors);
    EXPECT_TRUE(motors[0].isOwned);
    EXPECT_EQ(motors[1].powerUpgradeCur, 2);
}

// Every value the loaders read, stored under its own key as the text an older
// build wrote; a key moved to another value or read with another type shows here.
TEST_F(OlderStore, EveryLoaderReadsItsOwnKeysWithTheirTypes) {
    using K = SaveConstants;
    using P = PlayerStats;
    using L = LockInfo;
    // Three different instants, so a time read from another time's key gives a visible mismatch.
    const auto t1 = TimeWrapper::Clock::from_time_t(1710000000);
    const auto t2 = TimeWrapper::Clock::from_time_t(1720000000);
    const auto t3 = TimeWrapper::Clock::from_time_t(1730000000);
    // The text is an owning string because some entries are built at run time by ToStoredText, and
    // a pointer into such a temporary would dangle.
    struct Entry {
        const char* key;
        std::string text;
    };
    // The statistics and counters carry running numbers from 1 to 24, with 13.5 to 16.5 for the
    // fractional ones, so a value read from a neighbour's key shows up as the wrong number. Flags
    // that default to true, such as showWeatherEffects and isDailyVideoAwardActive, are stored as
    // False, since True could not be told from a missing entry.
    const Entry entries[] = {
        {K::driveOnLeft, "True"},
        {K::showWeatherEffects, "False"},
        {K::showBloodEffects, "True"},
        {K::trafficDensityForRelaxMode, "12"},
        {K::speedUnit, "1"},
        {K::calibrationOffset, "-0.25"},
        {K::extraLifeCount, "1"},
        {K::experience, "2"},
        {K::level, "3"},
        {K::localMaxScoreEndlessOneWay, "4"},
        {K::localMaxScoreEndlessTwoWay, "5"},
        {K::localMaxScoreTimeTrialOneWay, "6"},
        {K::localMaxScoreTimeTrialTwoWay, "7"},
        {K::lifetimeCash, "8"},
        {K::lifetimeGold, "9"},
        {K::lifetimePlayCount, "10"},
        {K::lifetimePlayTime, "11"},
        {K::lifetimeContinued, "12"},
        {K::lifetimeDistanceTraveled, "13.5"},
        {K::lifetimeOpposingLaneTimer, "14.5"},
        {K::lifetimeWheelieTimer, "15.5"},
        {K::lifetimeMaxSpeed, "16.5"},
        {K::lifetimeCrashes, "17"},
        {K::lifetimeOvertakes, "18"},
        {K::lifetimePlayCountAboveTopClass, "19"},
        {K::firstTimeTheGameOpened, TimeWrapper::ToStoredText(t1)},
        {K::everConnectedToFacebook, "True"},
        {K::everLikedFacebook, "True"},
        {K::everFollowedInstagram, "True"},
        {K::everSubscribedYoutube, "True"},
        {K::everRatedMe, "True"},
        {K::everClickedRateMeButton, "True"},
        {K::tryToConnectGPGSAtStart, "False"},
        {K::everOpenedProfileMenu, "True"},
        {K::everOpenedCareerHelpMenu, "True"},
        {K::everSavedToCloud, "True"},
        {K::nextDailyBonusTime, TimeWrapper::ToStoredText(t2)},
        {K::lastTakenDailyBonusDay, "20"},
        {K::lastSelectedMotorIndex, "21"},
        {K::lastSelectedGameMode, "3"},
        {K::lastSelectedDifficultyMode, "1"},
        {K::lastSelectedLocation, "2"},
        {K::lastSelectedTimeOfDay, "1"},
        {K::lifetimeWatchedVideoCount, "22"},
        {K::isDailyVideoAwardActive, "False"},
        {K::timeForNextDailyVideoAward, TimeWrapper::ToStoredText(t3)},
        {K::gamesPlayedAfterLastAd, "23"},
        {K::lastPlayCountWhenMoreAppsClicked, "24"},
    };
    // Every type goes in as text, because text is what the typed savers also write; the loaders
    // then have to parse it into their own type.
    for (const Entry& e : entries) SaveHelper::SaveString(e.key, e.text);
    // The locks and the tutorial flags below all get the same text, so this part cannot tell two
    // of them apart. The check against an almost empty store at the end of the test does that for
    // a few.
    const char* lockKeys[] = {K::endlessOneWayLevelOwned,   K::endlessTwoWayLevelOwned, K::timeTrialOneWayLevelOwned,
                              K::timeTrialTwoWayLevelOwned, K::relaxOneWayLevelOwned,   K::relaxTwoWayLevelOwned,
                              K::highwayEveningOwned,       K::highwayNightOwned,       K::desertNoonOwned,
                              K::desertEveningOwned,        K::desertNightOwned,        K::cityNoonOwned,
                              K::cityEveningOwned,          K::cityNightOwned,          K::winterNoonOwned,
                              K::winterEveningOwned,        K::winterNightOwned};
    const char* tutorialKeys[] = {
        K::everShownTutorialProfile,  K::everShownTutorialCloud,     K::everShownTutorialPowerUpgradeOnMission,
        K::everShownTutorialCareer,   K::everShownTutorialThrottle,  K::everShownTutorialBrake,
        K::everShownTutorialTimeLeft, K::everShownTutorialHighSpeed, K::everShownTutorialWheelie,
        K::everShownTutorialOvertake};
    for (const char* key : lockKeys) SaveHelper::SaveString(key, "True");
    for (const char* key : tutorialKeys) SaveHelper::SaveString(key, "True");
    // A graphics setting no preset knows leaves the loaded weather flag alone.
    engine::PlayerPrefs::SetInt("GameGraphicSetting", 9);

    Globals::isInitialized = false; // every group, as at start-up
    // No loader is called by name before the checks, so they also prove that this one call reaches
    // every group.
    Globals::InitializeSettings();

    EXPECT_TRUE(Globals::driveOnLeft);
    EXPECT_FALSE(Globals::showWeatherEffects);
    EXPECT_TRUE(Globals::showBloodEffects);
    EXPECT_EQ(GameStateManager::trafficDensityForRelaxMode, 12);
    EXPECT_EQ(Globals::speedUnit, SpeedUnit::Mph);
    EXPECT_EQ(ControllerStates::calibrationOffset, -0.25f);
    // The order must follow the stored numbers 1 to 12, because index i is expected to hold i + 1:
    // index 7 is lifetimeCash, stored as 8. Keep this list and the entries in step when adding a
    // statistic.
    const int ints[] = {P::extraLifeCount,
                        P::experience,
                        P::level,
                        P::localMaxScoreEndlessOneWay,
                        P::localMaxScoreEndlessTwoWay,
                        P::localMaxScoreTimeTrialOneWay,
                        P::localMaxScoreTimeTrialTwoWay,
                        P::lifetimeCash,
                        P::lifetimeGold,
                        P::lifetimePlayCount,
                        P::lifetimePlayTime,
                        P::lifetimeContinued};
    for (int i = 0; i < static_cast<int>(std::size(ints)); ++i) EXPECT_EQ(ints[i], i + 1) << "statistic " << i;
    // Halves are exact in binary, so plain equality is enough for these floats.
    EXPECT_EQ(P::lifetimeDistanceTraveled, 13.5f);
    EXPECT_EQ(P::lifetimeOpposingLaneTimer, 14.5f);
    EXPECT_EQ(P::lifetimeWheelieTimer, 15.5f);
    EXPECT_EQ(P::lifetimeMaxSpeed, 16.5f);
    EXPECT_EQ(P::lifetimeCrashes, 17);
    EXPECT_EQ(P::lifetimeOvertakes, 18);
    EXPECT_EQ(P::lifetimePlayCountAboveTopClass, 19);
    EXPECT_EQ(P::firstTimeTheGameOpened, t1);
    // tryToConnectGPGSAtStart is left out of this group because it was stored as False and is
    // checked below.
    for (bool flag :
         {P::everConnectedToFacebook, P::everLikedFacebook, P::everFollowedInstagram, P::everSubscribedYoutube, P::everRatedMe,
          P::everClickedRateMeButton, P::everOpenedProfileMenu, P::everOpenedCareerHelpMenu, P::everSavedToCloud})
        EXPECT_TRUE(flag);
    EXPECT_FALSE(P::tryToConnectGPGSAtStart);
    EXPECT_EQ(P::nextDailyBonusTime, t2);
    EXPECT_EQ(P::lastTakenDailyBonusDay, 20);
    EXPECT_EQ(GameStateManager::selectedMotorIndex, 21);
    // The stored numbers 3, 1, 2 and 1 come back as FreeRider, TwoWay, City and Evening.
    EXPECT_EQ(GameStateManager::gameMode, GameMode::FreeRider);
    EXPECT_EQ(GameStateManager::difficultyMode, DifficultyMode::TwoWay);
    EXPECT_EQ(GameStateManager::location, Location::City);
    EXPECT_EQ(GameStateManager::timeOfDay, TimeOfDay::Evening);
    for (bool owned : {L::endlessOneWayLevelOwned, L::endlessTwoWayLevelOwned, L::timeTrialOneWayLevelOwned,
                       L::timeTrialTwoWayLevelOwned, L::relaxOneWayLevelOwned, L::relaxTwoWayLevelOwned, L::highwayEveningOwned,
                       L::highwayNightOwned, L::desertNoonOwned, L::desertEveningOwned, L::desertNightOwned, L::cityNoonOwned,
                       L::cityEveningOwned, L::cityNightOwned, L::winterNoonOwned, L::winterEveningOwned, L::winterNightOwned})
        EXPECT_TRUE(owned);
    EXPECT_EQ(P::lifetimeWatchedVideoCount, 22);
    EXPECT_FALSE(P::isDailyVideoAwardActive);
    EXPECT_EQ(P::timeForNextDailyVideoAward, t3);
    EXPECT_EQ(P::gamesPlayedAfterLastAd, 23);
    EXPECT_EQ(P::lastPlayCountWhenMoreAppsClicked, 24);
    for (bool shown :
         {P::everShownTutorialProfile, P::everShownTutorialCloud, P::everShownTutorialPowerUpgradeOnMission,
          P::everShownTutorialCareer, P::everShownTutorialThrottle, P::everShownTutorialBrake, P::everShownTutorialTimeLeft,
          P::everShownTutorialHighSpeed, P::everShownTutorialWheelie, P::everShownTutorialOvertake})
        EXPECT_TRUE(shown);

    // Each flag is read from its own key: clearing one key clears one flag.
    engine::PlayerPrefs::UseMemoryStore();
    // Only these two keys exist in the new store, while the static flags are still true from the
    // load above. A neighbour such as cityNightOwned therefore turns false only if its loader
    // reads its own missing key and writes the default.
    SaveHelper::SaveBool(K::cityEveningOwned, true);
    SaveHelper::SaveBool(K::everShownTutorialBrake, true);
    SaveManager::LoadLockInfo();
    SaveManager::LoadTutorials();
    EXPECT_TRUE(L::cityEveningOwned);
    EXPECT_FALSE(L::cityNightOwned);
    EXPECT_FALSE(L::cityNoonOwned);
    EXPECT_TRUE(P::everShownTutorialBrake);
    EXPECT_FALSE(P::everShownTutorialThrottle);
    EXPECT_FALSE(P::everShownTutorialTimeLeft);
}

// The reverse of the loader test: each statistic gets a distinct value, one save runs, and the
// stored texts are read back by key. No loader may run first, because some of them write entries
// themselves, as LoadLanguage does, and the final check expects those keys to be absent.
TEST_F(OlderStore, SavingTheStatisticsWritesEachUnderItsKeyAndNothingElse) {
    using K = SaveConstants;
    using P = PlayerStats;
    int n = 0;
    // Pointers let the loop assign the static fields themselves. The position decides the value:
    // extraLifeCount gets 100, lifetimeCash as the eighth gets 107, and the fifteenth and last
    // gets 114.
    for (int* value : {&P::extraLifeCount, &P::experience, &P::level, &P::localMaxScoreEndlessOneWay,
                       &P::localMaxScoreEndlessTwoWay, &P::localMaxScoreTimeTrialOneWay, &P::localMaxScoreTimeTrialTwoWay,
                       &P::lifetimeCash, &P::lifetimeGold, &P::lifetimePlayCount, &P::lifetimePlayTime, &P::lifetimeContinued,
                       &P::lifetimeCrashes, &P::lifetimeOvertakes, &P::lifetimePlayCountAboveTopClass})
        *value = 100 + n++;
    P::lifetimeDistanceTraveled = 1.25f;
    P::lifetimeOpposingLaneTimer = 2.5f;
    // 0.1 has no exact binary form, so this one checks that the saver writes the short text 0.1
    // and not a longer run of digits.
    P::lifetimeWheelieTimer = 0.1f;
    P::lifetimeMaxSpeed = 212.5f;
    SaveManager::SavePlayerStats();
    struct Entry {
        const char* key;
        const char* text;
    };
    // The fallback text absent cannot equal an expected number, so a statistic that was never
    // written fails with a clear message naming its key.
    for (auto e : {Entry{K::extraLifeCount, "100"}, Entry{K::experience, "101"}, Entry{K::level, "102"},
                   Entry{K::localMaxScoreEndlessOneWay, "103"}, Entry{K::localMaxScoreEndlessTwoWay, "104"},
                   Entry{K::localMaxScoreTimeTrialOneWay, "105"}, Entry{K::localMaxScoreTimeTrialTwoWay, "106"},
                   Entry{K::lifetimeCash, "107"}, Entry{K::lifetimeGold, "108"}, Entry{K::lifetimePlayCount, "109"},
                   Entry{K::lifetimePlayTime, "110"}, Entry{K::lifetimeContinued, "111"}, Entry{K::lifetimeCrashes, "112"},
                   Entry{K::lifetimeOvertakes, "113"}, Entry{K::lifetimePlayCountAboveTopClass, "114"},
                   Entry{K::lifetimeDistanceTraveled, "1.25"}, Entry{K::lifetimeOpposingLaneTimer, "2.5"},
                   Entry{K::lifetimeWheelieTimer, "0.1"}, Entry{K::lifetimeMaxSpeed, "212.5"}}) {
        EXPECT_EQ(SaveHelper::LoadString(e.key, "absent"), e.text) << e.key;
    }
    // Keys that belong to other groups have to stay untouched. firstTimeTheGameOpened is the
    // closest case: LoadPlayerStats fills it along with the statistics, yet saving the statistics
    // must not write it.
    for (const char* other : {K::firstTimeTheGameOpened, K::driveOnLeft, K::calibrationOffset, K::everRatedMe,
                              K::lastSelectedGameMode, K::gamesPlayedAfterLastAd, K::language})
        EXPECT_FALSE(SaveHelper::HasKey(other)) << other;
}

} // namespace
