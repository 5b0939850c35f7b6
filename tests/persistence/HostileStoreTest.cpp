// Damaged and hand-edited saves, each through the real store on disk: a value
// out of range is clamped with one warning naming its key and value, a field the
// game does not know survives the next save, a text that is not a record is kept
// under its backup key, and nothing crashes or is silently lost.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <string>

#include "catalogue/ResourcesWrapper.h"
#include "common/CatalogueKinds.h"
#include "common/GameStateManager.h"
#include "common/PlayerStats.h"
#include "engine/PlayerPrefs.h"
#include "persistence/PlayerDataPref.h"
#include "persistence/SaveConstants.h"
#include "persistence/SaveHelper.h"
#include "persistence/SaveManager.h"
#include "persistence/StringEncryptor.h"
#include "persistence/TimeWrapper.h"
#include "persistence/UserDaily.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserInventory.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserSetting.h"
#include "persistence/UserShopData.h"
#include "support/GameState.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

namespace {

using namespace game;
namespace Prefs = engine::PlayerPrefs;

// Records and prefs are static, so a damaged value reaches the game as in a real start only if it
// is written to the file, the store is closed, the cached records are dropped and the file is
// opened again. The helpers below do these steps in that order.
class HostileStore : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameState();
        file_ = dir_ / "prefs.db";
    }
    void TearDown() override {
        Prefs::UseMemoryStore();
        UserDataSave::UnloadAllUserData();
        TimeWrapper::SetNowForTests(std::nullopt);
    }

    // Leaves a store on disk holding `key` = `text`, as a hand edit would.
    void StoreText(const char* key, const std::string& text) {
        // ASSERT_ macros need a function that returns void and end only that function, so a
        // failure here marks the test as failed while the caller goes on.
        ASSERT_TRUE(Prefs::Open(file_));
        // The tables below reuse one file, so without this a record or backup key left by the
        // previous row would show up in the next one.
        Prefs::DeleteAll();
        Prefs::SetString(key, text);
        ASSERT_TRUE(Prefs::Save());
        Prefs::Close();
    }
    // A new process: the store opened again and every record read afresh.
    void Restart() {
        UserDataSave::UnloadAllUserData();
        ASSERT_TRUE(Prefs::Open(file_));
    }
    // As the game at the background notification, then a new process.
    std::string SavedText(const char* key) {
        // Changes live in memory, so they must be written to the prefs before Restart drops the
        // records. There is no Prefs::Save() here: the text has to be on disk once Close returns,
        // or the reopened store would not have it.
        UserDataSave::SaveAllUserData();
        Prefs::Close();
        Restart();
        return Prefs::GetString(key, "");
    }

    testsupport::ScratchDir dir_;
    std::filesystem::path file_;
};

// One damaged text and what must come of it. The check runs on the damaged text and again on the
// text written back, so it has to hold for both. The warning and savedHas are searched for as
// parts, not compared whole.
struct RecordCase {
    const char* name;
    const char* key;
    std::string stored;
    std::function<void()> check; // reads the record and checks what it holds
    std::string warning;         // "" when none is expected
    std::string savedHas;        // a part of the text written back
};

TEST_F(HostileStore, RecordValuesOutOfRangeAreClampedWithOneWarningAndUnknownFieldsAreKept) {
    // An upgrade level meets two limits: 2147483647 is cut to 1000 with a warning, then to this
    // bike's own maximum, which the getter returns and the save holds. A maximum of 0 would equal
    // the level of an untouched bike and prove nothing.
    const int motorMax = ResourcesWrapper::GetMotorStats("Motor 1")->GetUpgradeMaxLevel(MotorEngineType::TOP_SPEED);
    ASSERT_GT(motorMax, 0);
    // 1099511627776 is 2 to the power 40, so its low 32 bits are zero: narrowed to int first, it
    // would become 0 and clamp to 1. The expected 1000 shows that the range is checked before
    // narrowing. In the rows with a field of a newer game, the unknown field is written after the
    // known ones of the same object.
    const RecordCase cases[] = {
        {"a level beyond 32 bits", "UserProfileData", R"({"currentLevel":1099511627776,"currentExp":5})",
         [] { EXPECT_EQ(UserProfileData::GetCurrentLevel(), 1000); },
         R"(UserProfileData: "currentLevel" 1099511627776 is out of range (1 to 1000); using 1000)",
         R"("currentLevel":1000,"currentExp":5)"},
        {"a level of 1e300", "UserProfileData", R"({"currentLevel":1e300})",
         [] { EXPECT_EQ(UserProfileData::GetCurrentLevel(), 1000); }, R"("currentLevel" 1e+300 is out of range)",
         R"("currentLevel":1000)"},
        {"a negative level and experience", "UserProfileData", R"({"currentLevel":-7,"currentExp":-5})",
         [] {
             EXPECT_EQ(UserProfileData::GetCurrentLevel(), 1);
             EXPECT_EQ(UserProfileData::GetCurrentExp(), 0);
         },
         R"("currentExp" -5 is out of range (0 to 1000000000); using 0)", R"("currentLevel":1,"currentExp":0)"},
        {"a negative high score", "UserProfileData", R"({"highScores":{"Endless":-40}})",
         [] { EXPECT_EQ(UserProfileData::GetHighScore(GameMode::Endless), 0); }, R"("highScores" -40 is out of range)",
         R"("highScores":{"Endless":0})"},
        {"a field of a newer game", "UserProfileData", R"({"currentLevel":3,"futureField":{"a":[1,2]}})",
         [] { EXPECT_EQ(UserProfileData::GetCurrentLevel(), 3); }, "", R"("highScoresCarrerMode":{},"futureField":{"a":[1,2]}})"},
        {"a field of a newer game inside a bike", "UserMotorData",
         R"({"useMotorId":"Motor 1","motorDatas":{"Motor 1":{"isUnlock":true,"paintV2":"red"}}})",
         [] { EXPECT_TRUE(UserMotorData::IsMotorUnlock("Motor 1")); }, "", R"("upgrades":{},"paintV2":"red"})"},
        {"an upgrade level far past the bike's last", "UserMotorData",
         R"({"motorDatas":{"Motor 1":{"upgrades":{"TOP_SPEED":2147483647}}}})",
         [motorMax] { EXPECT_EQ(UserMotorData::GetMotorUpgradeLevel(MotorEngineType::TOP_SPEED, "Motor 1"), motorMax); },
         R"("upgrades" 2147483647 is out of range (0 to 1000); using 1000)",
         R"("upgrades":{"TOP_SPEED":)" + std::to_string(motorMax) + "}"},
        {"graphics and controls that are no choice", "UserSetting", R"({"GrapgicType":99,"ControlType":-3})",
         [] {
             EXPECT_EQ(UserSetting::GetGraphic(), UserSetting::EGrapgicType::Ultra);
             EXPECT_EQ(UserSetting::GetControlType(), UserSetting::EControlType::Buttons);
         },
         R"(UserSetting: "GrapgicType" 99 is out of range (0 to 3); using 3)", R"({"GrapgicType":3,"ControlType":0,)"},
        {"volumes of 1e38 and -5", "UserSetting", R"({"SoundVolume":1e38,"MusicVolume":-5})",
         [] {
             // 1e38 still fits a float, so it arrives as a finite number, not as infinity. The
             // limits 0 and 1 are exact as floats, so EXPECT_EQ is enough.
             EXPECT_EQ(UserSetting::GetSoundVolume(), 1.f);
             EXPECT_EQ(UserSetting::GetMusicVolume(), 0.f);
         },
         R"("MusicVolume" -5 is out of range (0 to 1); using 0)", R"("SoundVolume":1.0,"MusicVolume":0.0)"},
        {"a pack count of INT_MAX", "UserShopData", R"({"currentDay":"01/02/2026","currentIndex":2147483647})",
         [] { EXPECT_EQ(UserShopData::GetCurrentClaim(), 1000); }, R"("currentIndex" 2147483647 is out of range)",
         R"("currentIndex":1000)"},
        {"a negative login day", "UserDaily", R"({"claimDays":[-1,2],"day":-3})",
         [] { EXPECT_EQ(UserDaily::GetCurrentDay(), 0); }, R"("day" -3 is out of range)", R"({"claimDays":[0,2],)"},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoreText(c.key, c.stored);
        Restart();
        // A record is read on first use, here inside the check, so the capture has to exist before
        // that call.
        testsupport::LogCapture log;
        c.check();
        if (c.warning.empty()) EXPECT_TRUE(log.messages.empty()) << log.messages.front();
        else EXPECT_TRUE(log.Contains(c.warning)) << (log.messages.empty() ? "no warning" : log.messages.front());
        // Clamping repairs a record in place; a backup key is for a text refused as a whole.
        EXPECT_FALSE(Prefs::HasKey(std::string(c.key) + "_Backup"));
        const std::string saved = SavedText(c.key);
        EXPECT_NE(saved.find(c.savedHas), std::string::npos) << saved;
        // Read again from what was written: clamped values stay quiet.
        testsupport::LogCapture again;
        c.check();
        EXPECT_TRUE(again.messages.empty()) << again.messages.front();
    }
}

// The first row is valid JSON but has no field the record knows, so it is refused, while an
// unknown field beside a known one is kept by the save. The other rows fail by a wrong type, a
// cut-off text and an array where an object belongs.
TEST_F(HostileStore, ATextThatIsNotTheRecordIsKeptUnderItsBackupKey) {
    const struct {
        const char* key;
        const char* stored;
        const char* why;
    } cases[] = {
        {"UserProfileData", R"({"futureOnly":1})", "no field of the record"},
        {"UserProfileData", R"({"currentLevel":"ten"})", "currentLevel is not a number"},
        {"UserSetting", "{\"GrapgicType\":", "parse error"},
        {"UserMotorData", R"([1,2])", "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        StoreText(c.key, c.stored);
        Restart();
        testsupport::LogCapture log;
        UserDataSave::SaveAllUserData(); // reads each record, then writes the fresh ones
        EXPECT_TRUE(log.Contains(c.why)) << (log.messages.empty() ? "no warning" : log.messages.front());
        Prefs::Close();
        Restart();
        EXPECT_EQ(Prefs::GetString(std::string(c.key) + "_Backup"), c.stored) << "the text is kept as it was";
        // In the UserProfileData rows this shows a fresh record in place of the damaged one. In
        // the other rows no profile was stored, and 1 is simply the default.
        EXPECT_EQ(UserProfileData::GetCurrentLevel(), 1);
    }
}

TEST_F(HostileStore, PlainValuesOutOfRangeReadAsTheNearestValueOnce) {
    const struct {
        const char* key;
        int stored;
        std::function<int()> read;
        int expected;
    } cases[] = {
        {"Player_TotalCash", -500, [] { return UserInventory::GetCurrencyValue(CurrencyType::Gold); }, 0},
        {"Player_TotalGem", -1, [] { return UserInventory::GetCurrencyValue(CurrencyType::Diamond); }, 0},
        {"SteeringType", 99, [] { return static_cast<int>(PlayerDataPref::SteeringType()); }, 3},
        {"ThrottleType", -3, [] { return static_cast<int>(PlayerDataPref::ThrottleType()); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(Prefs::Open(file_));
        Prefs::DeleteAll();
        Prefs::SetInt(c.key, c.stored);
        ASSERT_TRUE(Prefs::Save());
        Prefs::Close();
        Restart();
        testsupport::LogCapture log;
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(log.messages.size(), 1u) << "one warning, naming the key and the value";
        EXPECT_TRUE(log.Contains("\"" + std::string(c.key) + "\" " + std::to_string(c.stored) + " is out of range"));
        Prefs::Close();
        Restart();
        // Nothing is saved explicitly between the reads and Close, so reading must itself have put
        // the clamped number in the store: -500 is now 0.
        EXPECT_EQ(Prefs::GetInt(c.key), c.expected);
    }
    // A gain on a damaged balance starts from 0, not from the damage.
    Prefs::SetInt("Player_TotalCash", -500);
    testsupport::LogCapture quiet;
    // The balance is clamped before the gain is added: -500 counts as 0, and 0 + 100 gives 100,
    // where plain addition would give -400.
    UserInventory::ChangeCurrency(CurrencyType::Gold, 100, false);
    EXPECT_EQ(UserInventory::GetCurrencyValue(CurrencyType::Gold), 100);
}

TEST_F(HostileStore, OlderStoreValuesAreClampedAndATamperedEntryIsNamedOnce) {
    ASSERT_TRUE(Prefs::Open(file_));
    SaveHelper::SaveInt(SaveConstants::level, 99999);
    SaveHelper::SaveInt(SaveConstants::lifetimeCrashes, -4);
    SaveHelper::SaveFloat(SaveConstants::lifetimeMaxSpeed, -1.f);
    SaveHelper::SaveInt(SaveConstants::lastSelectedGameMode, 12);
    SaveHelper::SaveInt(SaveConstants::trafficDensityForRelaxMode, 1000);
    // A hand edit of one copy of the experience.
    SaveHelper::SaveInt(SaveConstants::experience, 50);
    // An entry is kept twice. This replaces the copy under the encrypted key, so one says 900000
    // and the other still 50; as they disagree, neither is used and the experience reads as 0.
    Prefs::SetString(*StringEncryptor::EncryptStr(SaveConstants::experience), *StringEncryptor::EncryptStr("900000"));
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    Restart();

    testsupport::LogCapture log;
    SaveManager::LoadSettings();
    SaveManager::LoadPlayerStats();
    SaveManager::LoadSelections();
    EXPECT_EQ(PlayerStats::level, 1000);
    EXPECT_EQ(PlayerStats::lifetimeCrashes, 0);
    EXPECT_EQ(PlayerStats::lifetimeMaxSpeed, 0.f);
    EXPECT_EQ(GameStateManager::gameMode, GameMode::FreeRider);
    EXPECT_EQ(GameStateManager::trafficDensityForRelaxMode, 100);
    EXPECT_EQ(PlayerStats::experience, 0) << "a tampered entry reads as its default";
    EXPECT_TRUE(log.Contains(R"(older settings store: "user_Level" 99999 is out of range (1 to 1000); using 1000)"));
    EXPECT_TRUE(log.Contains(R"("user_experience" is not trusted (its two copies disagree))"));
    // A second load in the same run must not repeat the warning. The loop adds 1 for each message
    // that holds the name, so it counts messages.
    SaveManager::LoadPlayerStats();
    size_t named = 0;
    for (const std::string& m : log.messages) named += m.find("user_experience") != std::string::npos;
    EXPECT_EQ(named, 1u) << "named once however often it is read";
}

// One row the store cannot hold moves aside alone: the level and the high scores
// in the other rows stay in the live game.
TEST_F(HostileStore, ABadRowSetsAsideOnlyItsKey) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetString("UserProfileData", R"({"currentLevel":12,"highScores":{"Endless":5000}})");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    sqlite3* db = nullptr;
    // The prefs are closed, so the row goes in behind their back. 2 to the power 40 does not fit a
    // 32-bit int, but SQLite integers have 64 bits, so the database itself takes it. The INSERT
    // also ties this test to a prefs table of three columns.
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES ('Player_TotalCash', 0, 1099511627776)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // Started before Restart, unlike in the tests above, so that warnings from opening the store
    // are caught too.
    testsupport::LogCapture log;
    Restart();
    EXPECT_EQ(UserProfileData::GetCurrentLevel(), 12);
    EXPECT_EQ(UserProfileData::GetHighScore(GameMode::Endless), 5000);
    EXPECT_EQ(UserInventory::GetCurrencyValue(CurrencyType::Gold), 0);
    EXPECT_EQ(Prefs::GetString("Player_TotalCash_Backup"), "1099511627776");
    EXPECT_TRUE(log.Contains(R"(key "Player_TotalCash" holds a value of the wrong type)"));
}

// The first-open time is set on the first start only: the play count that
// guards it is counted at every run start and stored at once.
TEST_F(HostileStore, ThePlayCountGrowsAndKeepsTheFirstOpenTime) {
    using namespace std::chrono;
    // A fixed moment, 20000 days after the clock's epoch, keeps the result independent of the day
    // the test runs. The second start is 48 hours later, so a first-open time set again would
    // differ.
    const TimeWrapper::Time first = system_clock::time_point{} + hours(24 * 20000);
    const TimeWrapper::Time later = first + hours(48);
    TimeWrapper::SetNowForTests(first);
    ASSERT_TRUE(Prefs::Open(file_));
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats::firstTimeTheGameOpened, first);
    // The load above met a count of 0 and set the time; only now does the count become 1, which
    // tells the next start that the game was opened before.
    SaveManager::CountPlay();
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();

    TimeWrapper::SetNowForTests(later);
    // Clears the statistics held in memory; without it the checks below could pass on leftovers of
    // the first start instead of on stored values.
    testsupport::ResetGameState();
    Restart();
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats::lifetimePlayCount, 1);
    EXPECT_EQ(PlayerStats::firstTimeTheGameOpened, first) << "a later start keeps the first-open time";
    SaveManager::CountPlay();
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::lifetimePlayCount, 0), 2);
}

} // namespace
