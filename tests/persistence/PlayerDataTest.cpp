/*
 * Checks the rules of the player's records and plain settings: defaults, levels, missions, login
 * and shop days, currency, change events, and how records are written and read back. Before each
 * test the state is reset, the currency event cleared and the clock pinned, because these are
 * static and would carry over. Most calls change a record in memory, and SaveAllUserData then
 * writes the records to the prefs as JSON; currency goes to the prefs at once. To read stored
 * text, a test must place it before the first access or unload the record first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/ItemStats.h"
#include "catalogue/MotorEngine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "persistence/PlayerDataPref.h"
#include "persistence/TimeWrapper.h"
#include "persistence/UserDaily.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserInventory.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserSetting.h"
#include "persistence/UserShopData.h"
#include "persistence/UserTracking.h"
#include "support/GameState.h"
#include "support/RecordingServices.h"

namespace {

using namespace game;
using Engine = MotorEngine::MotorEngineType;

class PlayerData : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameState();
        // Handlers capture locals of the test that added them. If a test stops at a failed ASSERT
        // before its Remove, the handler would outlive those locals and run in the next test.
        UserInventory::CurrencyChangedHandler.Clear();
        TimeWrapper::SetNowForTests(DayAt(10));
    }
    void TearDown() override { TimeWrapper::SetNowForTests(std::nullopt); }
    // Noon of the 10th, 11th, ... of a fixed month, in local time.
    static TimeWrapper::Time DayAt(int day) {
        std::tm local{};
        local.tm_year = 2024 - 1900;
        // Months count from 0, so 2 is March and DayAt(10) is stored as "03/10/2024".
        local.tm_mon = 2;
        local.tm_mday = day;
        // Noon is far from midnight on both sides, so a clock change of an hour cannot move the
        // date. The -1 below lets mktime work out whether summer time applies, which can change
        // during March.
        local.tm_hour = 12;
        local.tm_isdst = -1;
        return TimeWrapper::Clock::from_time_t(std::mktime(&local));
    }
    // The ordered type keeps the fields as they stand in the text; plain nlohmann::json would sort
    // them by name and hide their order. Text that is not JSON makes parse throw, which fails the
    // test.
    static nlohmann::ordered_json Stored(const char* key) {
        return nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString(key));
    }
};

TEST_F(PlayerData, FreshInstallDefaults) {
    // A fresh record is written with an empty useMotorId, so "Motor 0" comes from the getter and
    // not from the stored field.
    EXPECT_EQ(UserMotorData::GetUseMotorId(), "Motor 0");
    EXPECT_TRUE(UserMotorData::IsMotorUnlock("Motor 0", ItemStats::EType::Motor));
    EXPECT_FALSE(UserMotorData::IsMotorUnlock("Motor 1", ItemStats::EType::Motor));
    EXPECT_EQ(UserProfileData::GetCurrentLevel(), 1);
    EXPECT_EQ(UserProfileData::GetCurrentExp(), 0);
    EXPECT_EQ(UserInventory::GetCurrencyValue(CurrencyType::Gold), 0);
    EXPECT_EQ(UserInventory::GetCurrencyValue(CurrencyType::Diamond), 0);
    EXPECT_EQ(UserSetting::GetGraphic(), UserSetting::EGrapgicType::Medium);
    EXPECT_EQ(UserSetting::GetGraphicID(), "Medium");
    EXPECT_EQ(UserSetting::GetControlType(), UserSetting::EControlType::Buttons);
    EXPECT_FLOAT_EQ(UserSetting::GetMusicVolume(), 0.75f);
    EXPECT_FLOAT_EQ(UserSetting::GetSoundVolume(), 0.75f);
    EXPECT_EQ(PlayerDataPref::SteeringType(), SteeringType::Buttons);
    EXPECT_EQ(PlayerDataPref::ThrottleType(), ThrottleType::Manual);
    EXPECT_FLOAT_EQ(PlayerDataPref::Sensitivity(), 0.5f);
    EXPECT_EQ(PlayerDataPref::GameGraphicSetting(), 0);
    EXPECT_EQ(UserMotorData::GetCustomizeUseItemId("Motor 3", ItemStats::EType::Glove), "Glove 1");
    EXPECT_TRUE(UserMotorData::IsItemUnlock("Motor 3", "Glove 1", ItemStats::EType::Glove));
    EXPECT_FALSE(UserMotorData::IsItemUnlock("Motor 3", "Glove 2", ItemStats::EType::Glove));
}

TEST_F(PlayerData, AddExpGainsAtMostOneLevelPerCallAndKeepsTheSurplus) {
    testsupport::RecordingAnalytics analytics;
    // Level 1 needs 8020, so 8019 is one short. The next call brings the total to 19695; one level
    // costs 8020 and leaves 11675. Level 2 needs 11670, so the call with 0 gains level 3 and
    // leaves 5.
    EXPECT_FALSE(UserProfileData::AddExp(8019));
    EXPECT_TRUE(UserProfileData::AddExp(1 + 11670 + 5)); // enough for two levels
    EXPECT_EQ(UserProfileData::GetCurrentLevel(), 2);
    EXPECT_EQ(UserProfileData::GetCurrentExp(), 11675);
    EXPECT_TRUE(UserProfileData::AddExp(0)); // the surplus still reaches level 3
    EXPECT_EQ(UserProfileData::GetCurrentLevel(), 3);
    EXPECT_EQ(UserProfileData::GetCurrentExp(), 5);
    EXPECT_FALSE(UserProfileData::AddExp(0));
    using Event = game::AnalyticsEvent;
    // Each gained level sends two events, one with the level in its name and one with it as a
    // parameter. The calls that return false send none.
    EXPECT_EQ(analytics.events,
              (std::vector<Event>{
                  {"level_up_2", {}}, {"level_up", {{"level", "2"}}}, {"level_up_3", {}}, {"level_up", {{"level", "3"}}}}));
}

TEST_F(PlayerData, HighScoresOnlyRiseStrictly) {
    UserProfileData::SetHighScore(GameMode::Endless, 500);
    UserProfileData::SetHighScore(GameMode::Endless, 500);
    UserProfileData::SetHighScore(GameMode::Endless, 400);
    EXPECT_EQ(UserProfileData::GetHighScore(GameMode::Endless), 500);
    UserProfileData::SetHighScoreCarrerMode(7, 90);
    EXPECT_EQ(UserProfileData::GetHighScoreCarrerMode(7), 90);
    // This read has a side effect that the next line depends on: it adds the missing mode to the
    // map.
    EXPECT_EQ(UserProfileData::GetHighScore(GameMode::TimeTrial), 0);
    EXPECT_TRUE(UserProfileData::GetData().highScores.count("TimeTrial")) << "an absent mode is recorded as 0";
}

// The unlocked missions are a list, not a set, so completing mission 4 twice could add 5 twice;
// the count shows that it is added once.
TEST_F(PlayerData, CompleteMissionUnlocksTheNextOnce) {
    UserProfileData::CompleteMission(4);
    UserProfileData::CompleteMission(4);
    EXPECT_TRUE(UserProfileData::GetCompleteMission(4));
    EXPECT_TRUE(UserProfileData::IsUnlockMission(5));
    EXPECT_EQ(
        std::count(UserProfileData::GetData().UnlockMissionDatas.begin(), UserProfileData::GetData().UnlockMissionDatas.end(), 5),
        1);
}

TEST_F(PlayerData, CalculatorMissionPicksTheLowestIncompleteOrKeepsTheCurrent) {
    UserProfileData::CompleteMission(0);
    UserProfileData::CompleteMission(1);
    UserProfileData::SetCurrentMissionId(0);
    // The argument is the number of missions, so the ids run from 0 to 4. With 0 and 1 complete,
    // the lowest open one is 2. Once the loop below has completed all five, there is none to pick
    // and the current 3 stays.
    UserProfileData::CalculatorMission(5);
    EXPECT_EQ(UserProfileData::GetCurrentMissionId(), 2);
    for (int id = 0; id < 5; ++id) UserProfileData::CompleteMission(id);
    UserProfileData::SetCurrentMissionId(3);
    UserProfileData::CalculatorMission(5);
    EXPECT_EQ(UserProfileData::GetCurrentMissionId(), 3);
    // A number past the last mission (or a corrupt negative one) has nothing to ride: the last is played.
    for (int outside : {5, 6, -1}) {
        UserProfileData::SetCurrentMissionId(outside);
        UserProfileData::CalculatorMission(5);
        EXPECT_EQ(UserProfileData::GetCurrentMissionId(), 4) << outside;
    }
}

TEST_F(PlayerData, LoginDaysCountOncePerDate) {
    UserDaily::CheckLastLogin();
    UserDaily::CheckLastLogin();
    EXPECT_EQ(UserDaily::GetCurrentDay(), 1);
    EXPECT_EQ(UserDaily::GetData().lastLogin, "03/10/2024");
    // Three days after the first login the count goes from 1 to 2, not to 4: it counts dates on
    // which the check ran, not the days that passed.
    TimeWrapper::SetNowForTests(DayAt(13)); // two days without opening the game
    UserDaily::CheckLastLogin();
    UserDaily::CheckLastLogin();
    EXPECT_EQ(UserDaily::GetCurrentDay(), 2);
    UserDaily::Claim(1);
    EXPECT_TRUE(UserDaily::IsClaim(1));
    EXPECT_FALSE(UserDaily::IsClaim(2));
}

TEST_F(PlayerData, ShopDayResetsItsClaimsOnANewDate) {
    UserShopData::CheckNextDay();
    UserShopData::Claim();
    UserShopData::Claim();
    // Still the same date, so this call must leave the two claims alone; only the one after the
    // clock moves resets them.
    UserShopData::CheckNextDay();
    EXPECT_EQ(UserShopData::GetCurrentClaim(), 2);
    TimeWrapper::SetNowForTests(DayAt(11));
    UserShopData::CheckNextDay();
    EXPECT_EQ(UserShopData::GetCurrentClaim(), 0);
}

TEST_F(PlayerData, CurrencyChangesAreStoredAtOnceAndAnnounced) {
    std::vector<std::tuple<CurrencyType, int, int>> seen;
    // The handler gets the balance before the change and the amount added, not the new balance.
    // The last argument of ChangeCurrency decides whether it is called: the gain of 1000 passes
    // false and is stored without an event.
    auto token = UserInventory::CurrencyChangedHandler.Add(
        [&](CurrencyType type, int before, int added) { seen.emplace_back(type, before, added); });
    UserInventory::ChangeCurrency(CurrencyType::Gold, 1000, false);
    UserInventory::ChangeCurrency(CurrencyType::Gold, -300, true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player_TotalCash"), 700);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_tuple(CurrencyType::Gold, 1000, -300));
    // Setting a total is announced as a change too: from 0 to 25 gives a balance before of 0 and
    // 25 added.
    PlayerDataPref::SetTotalGem(25);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player_TotalGem"), 25);
    EXPECT_EQ(seen.back(), std::make_tuple(CurrencyType::Diamond, 0, 25));
    UserInventory::CurrencyChangedHandler.Remove(token);
    UserInventory::ChangeCurrency(CurrencyType::Gold, 1, true);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(PlayerData, AForeignCurrencyNumberIsReportedAndChangesNothing) {
    std::vector<std::string> errors;
    auto previous = engine::Debug::SetSink([&](engine::LogType type, std::string_view message) {
        if (type == engine::LogType::Error) errors.emplace_back(message);
    });
    auto foreign = static_cast<CurrencyType>(7);
    UserInventory::ChangeCurrency(foreign, 50, true);
    EXPECT_EQ(UserInventory::GetCurrencyValue(foreign), 0);
    // The sink refers to the local list of errors, so the previous one goes back before the
    // ASSERT, which may leave the test early.
    engine::Debug::SetSink(previous);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], "Can't find id currency type 7");
    EXPECT_EQ(UserInventory::ConvertToCurrencyType("Diamond"), CurrencyType::Diamond);
    EXPECT_EQ(UserInventory::ConvertToCurrencyType("Coins"), CurrencyType::Gold);
}

TEST_F(PlayerData, SettingsEventsFireAfterTheValueIsSet) {
    UserSetting::EGrapgicType seenGraphic{};
    UserSetting::EGrapgicType storedAtEvent{};
    auto token = UserSetting::OnGraphicChange.Add([&](UserSetting::EGrapgicType type) {
        seenGraphic = type;
        // Reading the setting inside the handler is what shows the order: had the event come
        // first, this would still see the old Medium.
        storedAtEvent = UserSetting::GetGraphic();
    });
    UserSetting::SetGraphic(UserSetting::EGrapgicType::Ultra);
    EXPECT_EQ(seenGraphic, UserSetting::EGrapgicType::Ultra);
    EXPECT_EQ(storedAtEvent, UserSetting::EGrapgicType::Ultra);
    // The event is static and the handler refers to locals, so it must be removed before the test
    // ends.
    UserSetting::OnGraphicChange.Remove(token);
    int controlEvents = 0;
    auto controlToken = UserSetting::OnControlChange.Add([&](UserSetting::EControlType) { ++controlEvents; });
    UserSetting::SetControlType(UserSetting::EControlType::Tilt);
    EXPECT_EQ(controlEvents, 1);
    UserSetting::OnControlChange.Remove(controlToken);
}

TEST_F(PlayerData, RecordsAreWrittenWithTheirFieldsInOrder) {
    // The read alone adds a complete entry for the bike, with HANDLING at 0, and the checks below
    // find it in the saved text.
    UserMotorData::GetMotorUpgradeLevel(Engine::HANDLING, "Motor 5"); // a bike never seen before
    UserProfileData::AddExp(10);
    UserDataSave::SaveAllUserData();
    auto keysOf = [](const nlohmann::ordered_json& j) {
        std::vector<std::string> keys;
        for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
        return keys;
    };
    auto motors = Stored("UserMotorData");
    EXPECT_EQ(keysOf(motors), (std::vector<std::string>{"useMotorId", "motorDatas"}));
    ASSERT_TRUE(motors["motorDatas"].contains("Motor 5"));
    EXPECT_EQ(keysOf(motors["motorDatas"]["Motor 5"]),
              (std::vector<std::string>{"isUnlock", "unlockValue", "useItemDatas", "items", "upgrades"}));
    EXPECT_EQ(motors["motorDatas"]["Motor 5"]["upgrades"]["HANDLING"], 0);
    EXPECT_EQ(keysOf(Stored("UserProfileData")),
              (std::vector<std::string>{"currentLevel", "currentExp", "highestMissionPlayed", "currentMissionId", "MissionDatas",
                                        "UnlockMissionDatas", "highScores", "highScoresCarrerMode"}));
    EXPECT_EQ(keysOf(Stored("UserDaily")), (std::vector<std::string>{"claimDays", "lastLogin", "day"}));
    EXPECT_EQ(keysOf(Stored("UserShopData")), (std::vector<std::string>{"currentDay", "currentIndex"}));
    auto setting = Stored("UserSetting");
    EXPECT_EQ(keysOf(setting), (std::vector<std::string>{"GrapgicType", "ControlType", "SoundVolume", "MusicVolume"}));
    EXPECT_EQ(setting["GrapgicType"], 1) << "enumerations are stored as numbers";
    EXPECT_EQ(keysOf(Stored("UserTracking")), (std::vector<std::string>{"trackings"}));
}

TEST_F(PlayerData, NullOrMissingFieldsKeepTheirDefaults) {
    // Both texts are placed before the first access, since a record is read once and then kept in
    // memory. The null counts as absent, so the id falls back to "Motor 0".
    engine::PlayerPrefs::SetString("UserMotorData", R"({"useMotorId":null})");
    engine::PlayerPrefs::SetString("UserProfileData", R"({"currentExp":12})");
    EXPECT_EQ(UserMotorData::GetUseMotorId(), "Motor 0");
    EXPECT_EQ(UserProfileData::GetCurrentLevel(), 1);
    EXPECT_EQ(UserProfileData::GetCurrentExp(), 12);
}

TEST_F(PlayerData, AnUnreadableRecordIsKeptUnderABackupKeyAndPlayStartsFresh) {
    std::vector<std::string> warnings;
    auto previous = engine::Debug::SetSink([&](engine::LogType type, std::string_view message) {
        if (type == engine::LogType::Warning) warnings.emplace_back(message);
    });
    const std::string cut = R"({"currentLevel":14,"currentExp":3)";
    const std::string wrongType = R"({"currentLevel":"fourteen"})";
    for (const std::string& text : {cut, wrongType}) {
        // Each text gets an empty store, so that it lands under the first backup key and not under
        // the second. Unload is needed as well, or the record from the previous pass would answer.
        engine::PlayerPrefs::UseMemoryStore();
        UserProfileData::Unload();
        engine::PlayerPrefs::SetString("UserProfileData", text);
        EXPECT_EQ(UserProfileData::GetCurrentLevel(), 1) << text;
        EXPECT_EQ(engine::PlayerPrefs::GetString("UserProfileData_Backup"), text);
    }
    engine::Debug::SetSink(previous);
    EXPECT_EQ(warnings.size(), 2u);
    // A second damaged text does not overwrite the first backup.
    UserProfileData::Unload();
    engine::PlayerPrefs::SetString("UserProfileData", "garbage");
    // Called only to make the record load, which is when the text is refused and moved. The store
    // still holds the backup from the last pass of the loop, so this one takes the next key.
    UserProfileData::GetData();
    EXPECT_EQ(engine::PlayerPrefs::GetString("UserProfileData_Backup"), wrongType);
    EXPECT_EQ(engine::PlayerPrefs::GetString("UserProfileData_Backup2"), "garbage");
}

TEST_F(PlayerData, ASaveSurvivesClosingAndReopeningTheDurableStore) {
    // The process id keeps test processes that run at the same time from sharing a file.
    auto file = std::filesystem::temp_directory_path() / ("closecall_playerdata_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::PlayerPrefs::Open(file));
    UserMotorData::UnlockMotor("Motor 2");
    UserMotorData::ChangeUseMotorId("Motor 2");
    UserMotorData::UpgradeMotorEngine(Engine::TOP_SPEED, "Motor 2");
    UserMotorData::ChangeUseItem("Motor 2", "Color 4", ItemStats::EType::Color);
    // 9000 less the 8020 for level 1 leaves 980 at level 2.
    UserProfileData::AddExp(9000);
    UserProfileData::CompleteMission(0);
    UserProfileData::SetHighScoreCarrerMode(0, 1234);
    UserDaily::CheckLastLogin();
    UserDaily::Claim(1);
    UserSetting::SetMusicVolume(0.3f);
    UserTracking::Tracking("gamestep_firstopen");
    UserInventory::ChangeCurrency(CurrencyType::Diamond, 9, false);
    // The order matters: saving puts the records into the prefs, closing ends the work on the
    // file, and unloading then drops the copies in memory. Unloading first would lose the changes,
    // and not unloading would let the checks pass without reading the file.
    UserDataSave::SaveAllUserData();
    engine::PlayerPrefs::Close();
    UserDataSave::UnloadAllUserData();

    ASSERT_TRUE(engine::PlayerPrefs::Open(file));
    EXPECT_EQ(UserMotorData::GetUseMotorId(), "Motor 2");
    EXPECT_TRUE(UserMotorData::IsMotorUnlock("Motor 2", ItemStats::EType::Motor));
    EXPECT_EQ(UserMotorData::GetMotorUpgradeLevel(Engine::TOP_SPEED, "Motor 2"), 1);
    EXPECT_EQ(UserMotorData::GetCustomizeUseItemId("Motor 2", ItemStats::EType::Color), "Color 4");
    EXPECT_EQ(UserProfileData::GetCurrentLevel(), 2);
    EXPECT_EQ(UserProfileData::GetCurrentExp(), 980);
    EXPECT_TRUE(UserProfileData::GetCompleteMission(0));
    EXPECT_TRUE(UserProfileData::IsUnlockMission(1));
    EXPECT_EQ(UserProfileData::GetHighScoreCarrerMode(0), 1234);
    EXPECT_EQ(UserDaily::GetCurrentDay(), 1);
    EXPECT_TRUE(UserDaily::IsClaim(1));
    EXPECT_FLOAT_EQ(UserSetting::GetMusicVolume(), 0.3f);
    EXPECT_TRUE(UserTracking::IsTracking("gamestep_firstopen"));
    EXPECT_EQ(UserInventory::GetCurrencyValue(CurrencyType::Diamond), 9);
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::UseMemoryStore();
    std::filesystem::remove(file);
}

} // namespace
