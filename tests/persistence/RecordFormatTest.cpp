// The exact texts the player records are stored as. Old saves are read with
// these texts and new saves must stay readable by older builds, so any change
// here is a change of the stored format, not a refactoring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "persistence/SaveManager.h"
#include "persistence/UserDaily.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserSetting.h"
#include "persistence/UserShopData.h"
#include "persistence/UserTracking.h"

namespace {

using namespace game;

// The texts are what matters here, so the memory store is enough. Unloading after the switch makes
// the records start from the empty store instead of from an earlier test.
class StoredFormat : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::UseMemoryStore();
        UserDataSave::UnloadAllUserData();
    }
    void TearDown() override { UserDataSave::UnloadAllUserData(); }
    // Returns the text unparsed, so spacing, field order and the way numbers are written all count
    // in the comparisons.
    static std::string Stored(const char* key) { return engine::PlayerPrefs::GetString(key); }
};

TEST_F(StoredFormat, FreshRecords) {
    UserDataSave::SaveAllUserData();
    EXPECT_EQ(Stored("UserMotorData"), R"({"useMotorId":"","motorDatas":{}})");
    EXPECT_EQ(Stored("UserProfileData"),
              R"({"currentLevel":1,"currentExp":0,"highestMissionPlayed":0,"currentMissionId":0,"MissionDatas":{},)"
              R"("UnlockMissionDatas":[],"highScores":{},"highScoresCarrerMode":{}})");
    EXPECT_EQ(Stored("UserDaily"), R"({"claimDays":[],"lastLogin":"","day":0})");
    EXPECT_EQ(Stored("UserShopData"), R"({"currentDay":"","currentIndex":0})");
    // The 1 is the number of Medium, the default graphics choice. 0.75 has an exact binary value
    // and so is written in its short form.
    EXPECT_EQ(Stored("UserSetting"), R"({"GrapgicType":1,"ControlType":0,"SoundVolume":0.75,"MusicVolume":0.75})");
    EXPECT_EQ(Stored("UserTracking"), R"({"trackings":[]})");
}

// Every field set, maps with more than one entry (their order is part of the text).
void FillEveryRecord() {
    // GetData returns a reference to the live record, so these lines change what the next save
    // writes. They go past the setters and their rules, so the values need not fit together.
    UserMotorData::Data& motors = UserMotorData::GetData();
    motors.useMotorId = "Motor 3";
    UserMotorData::MotorData& bike = motors.motorDatas["Motor 3"];
    bike.isUnlock = true;
    bike.unlockValue = 2;
    // Glove is given first, but Color comes first in the text: maps are written in key order, not
    // in the order of insertion.
    bike.useItemDatas = {{"Glove", "Glove 2"}, {"Color", "Color 5"}};
    bike.items["Glove 2"] = {true, 4};
    bike.items["Color 5"] = {false, 1};
    bike.upgrades = {{"TOP_SPEED", 3}, {"BRAKING", 1}};
    motors.motorDatas["Motor 10"].unlockValue = 7;

    UserProfileData::Data& profile = UserProfileData::GetData();
    profile.currentLevel = 4;
    profile.currentExp = 321;
    profile.highestMissionPlayed = 9;
    profile.currentMissionId = 6;
    // These keys are strings, so "12" is written before "5". The career scores below have numeric
    // keys and come out as 2, then 10. Changing a key type would therefore change the stored text
    // even with the same entries. UnlockMissionDatas is a list and keeps its order 1, 6, 2.
    profile.MissionDatas["5"] = {5, true, false};
    profile.MissionDatas["12"] = {12, true, true};
    profile.UnlockMissionDatas = {1, 6, 2};
    profile.highScores = {{"Endless", 1500}, {"Career", 20}};
    profile.highScoresCarrerMode = {{10, 900}, {2, 450}};

    UserDaily::Data& daily = UserDaily::GetData();
    daily.claimDays = {1, 3, 2};
    daily.lastLogin = "03/10/2024";
    daily.day = 3;

    UserShopData::Data& shop = UserShopData::GetData();
    shop.currentDay = "03/11/2024";
    shop.currentIndex = 2;

    UserSetting::Data& setting = UserSetting::GetData();
    setting.GrapgicType = UserSetting::EGrapgicType::Ultra;
    setting.ControlType = UserSetting::EControlType::Tilt;
    setting.SoundVolume = 0.3f;
    setting.MusicVolume = 1.f;

    UserTracking::GetData().trackings = {"gamestep_firstopen", "10_end_game_step"};
}

// Bike ids sort as text too, so "Motor 10" stands before "Motor 3". Only its unlockValue was set,
// and its other fields are still written with their defaults.
const char* const kFilledMotors =
    R"({"useMotorId":"Motor 3","motorDatas":{)"
    R"("Motor 10":{"isUnlock":false,"unlockValue":7,"useItemDatas":{},"items":{},"upgrades":{}},)"
    R"("Motor 3":{"isUnlock":true,"unlockValue":2,"useItemDatas":{"Color":"Color 5","Glove":"Glove 2"},)"
    R"("items":{"Color 5":{"isUnlock":false,"unlockValue":1},"Glove 2":{"isUnlock":true,"unlockValue":4}},)"
    R"("upgrades":{"BRAKING":1,"TOP_SPEED":3}}}})";
const char* const kFilledProfile = R"({"currentLevel":4,"currentExp":321,"highestMissionPlayed":9,"currentMissionId":6,)"
                                   R"("MissionDatas":{"12":{"missionId":12,"isComplete":true,"isCompleteBonus":true},)"
                                   R"("5":{"missionId":5,"isComplete":true,"isCompleteBonus":false}},)"
                                   R"("UnlockMissionDatas":[1,6,2],"highScores":{"Career":20,"Endless":1500},)"
                                   R"("highScoresCarrerMode":{"2":450,"10":900}})";
const char* const kFilledDaily = R"({"claimDays":[1,3,2],"lastLogin":"03/10/2024","day":3})";
const char* const kFilledShop = R"({"currentDay":"03/11/2024","currentIndex":2})";
// 0.3f is not exactly 0.3; widened to double it is written with all these digits, which read back
// to the same float. 1.f is written as 1.0 and not as 1.
const char* const kFilledSetting = R"({"GrapgicType":3,"ControlType":2,"SoundVolume":0.30000001192092896,"MusicVolume":1.0})";
const char* const kFilledTracking = R"({"trackings":["gamestep_firstopen","10_end_game_step"]})";

struct StoredText {
    const char* key;
    const char* text;
};
// Pairs each store key with its full text, so that the writing test and the reading test share one
// set.
const StoredText kFilledTexts[] = {
    {"UserMotorData", kFilledMotors}, {"UserProfileData", kFilledProfile}, {"UserDaily", kFilledDaily},
    {"UserShopData", kFilledShop},    {"UserSetting", kFilledSetting},     {"UserTracking", kFilledTracking},
};

TEST_F(StoredFormat, FilledRecords) {
    FillEveryRecord();
    UserDataSave::SaveAllUserData();
    for (const StoredText& stored : kFilledTexts) EXPECT_EQ(Stored(stored.key), stored.text);
}

TEST_F(StoredFormat, StoredTextsReadBackToTheSameText) {
    for (const StoredText& stored : kFilledTexts) engine::PlayerPrefs::SetString(stored.key, stored.text);
    // Drops the records in memory so that the texts just stored are the ones read. The reads below
    // use entries that exist, because some getters add a missing entry and would change the text.
    // The save must also load the records not touched here before it writes, or their texts would
    // be lost.
    UserDataSave::UnloadAllUserData();
    EXPECT_EQ(UserProfileData::GetHighScoreCarrerMode(10), 900);
    EXPECT_EQ(UserSetting::GetGraphic(), UserSetting::EGrapgicType::Ultra);
    EXPECT_TRUE(UserMotorData::IsItemUnlock("Motor 3", "Glove 2", ItemType::Glove));
    UserDataSave::SaveAllUserData();
    for (const StoredText& stored : kFilledTexts) EXPECT_EQ(Stored(stored.key), stored.text);
}

// Which damaged texts a record still accepts. A field of the wrong type, at any
// depth, means the text is not the record: it is kept under a backup key. Null
// and absent fields keep their defaults, and a nested record that is not an
// object reads as a fresh one.
TEST_F(StoredFormat, WhatAStoredRecordAccepts) {
    // Accepted means only that no backup key appears; what the record then holds is checked after
    // the loop.
    struct Case {
        const char* key;
        const char* text;
        bool accepted;
    };
    // Rules differ by kind of field. An enumeration takes only an integer, so 2.0 and true are
    // refused, while a plain number field takes 2.5 or true. Null is fine for a whole field but
    // not inside a list of numbers. The keys of highScoresCarrerMode must be numbers, so a single
    // "x" refuses the whole record, although its other entry is good.
    const Case cases[] = {
        {"UserSetting", R"({"GrapgicType":null,"SoundVolume":null})", true},
        {"UserSetting", R"({"GrapgicType":2.0})", false},
        {"UserSetting", R"({"GrapgicType":"High"})", false},
        {"UserSetting", R"({"GrapgicType":true})", false},
        {"UserSetting", R"({"SoundVolume":"loud"})", false},
        {"UserSetting", R"({"SoundVolume":1,"Unknown":{"a":1}})", true},
        {"UserMotorData", R"({"motorDatas":{"Motor 1":{"isUnlock":"yes"}}})", false},
        {"UserMotorData", R"({"motorDatas":{"Motor 1":{"items":{"Glove 2":{"unlockValue":"x"}}}}})", false},
        {"UserMotorData", R"({"motorDatas":{"Motor 1":5,"Motor 2":null}})", true},
        {"UserMotorData", R"({"motorDatas":[]})", false},
        {"UserMotorData", R"({"motorDatas":{"Motor 1":{"upgrades":{"HANDLING":2.5}}}})", true},
        {"UserProfileData", R"({"highScoresCarrerMode":{"4":10,"x":3}})", false},
        {"UserProfileData", R"({"highScoresCarrerMode":[1,2]})", false},
        {"UserProfileData", R"({"highScoresCarrerMode":{"4":"ten"}})", false},
        {"UserProfileData", R"({"UnlockMissionDatas":[1,null]})", false},
        {"UserProfileData", R"({"currentExp":true})", true},
        {"UserDaily", R"({"lastLogin":5})", false},
        {"UserDaily", R"([])", false},
        {"UserTracking", R"({"trackings":"gamestep_firstopen"})", false},
    };
    auto previous = engine::Debug::SetSink([](engine::LogType, std::string_view) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every row needs a new store, since a backup key left by an earlier row would make an
        // accepted text look refused.
        engine::PlayerPrefs::UseMemoryStore();
        UserDataSave::UnloadAllUserData();
        engine::PlayerPrefs::SetString(c.key, c.text);
        UserDataSave::SaveAllUserData();
        EXPECT_EQ(engine::PlayerPrefs::HasKey(std::string(c.key) + "_Backup"), !c.accepted);
    }
    engine::Debug::SetSink(previous);
    // What the accepted ones read as.
    engine::PlayerPrefs::UseMemoryStore();
    UserDataSave::UnloadAllUserData();
    // The 5 in place of a bike gives a fresh bike, and the level 2.5 loses its fraction and is
    // saved as 2.
    engine::PlayerPrefs::SetString("UserMotorData", R"({"motorDatas":{"Motor 1":5,"Motor 2":{"upgrades":{"HANDLING":2.5}}}})");
    engine::PlayerPrefs::SetString("UserProfileData", R"({"currentExp":true})");
    UserDataSave::SaveAllUserData();
    EXPECT_EQ(Stored("UserMotorData"),
              R"({"useMotorId":"","motorDatas":{)"
              R"("Motor 1":{"isUnlock":false,"unlockValue":0,"useItemDatas":{},"items":{},"upgrades":{}},)"
              R"("Motor 2":{"isUnlock":false,"unlockValue":0,"useItemDatas":{},"items":{},"upgrades":{"HANDLING":2}}}})");
    EXPECT_EQ(UserProfileData::GetCurrentExp(), 1) << "a boolean reads as a number";
}

TEST_F(StoredFormat, OlderBikeRecord) {
    MotoData filled;
    filled.isOwned = true;
    filled.ownedColor = {0, 3, 1};
    filled.rewardWatched = 2;
    filled.currentColorIndex = 3;
    filled.powerUpgradeCur = 4;
    filled.handlingUpgradeCur = 5;
    filled.brakingUpgradeCur = 6;
    filled.decalOwned = {2};
    filled.currentDecalIndex = 2;
    // SaveMotoData writes its text straight away under a key that ends in the id, with no
    // SaveAllUserData call. An untouched record already owns colour 0, hence [0] and not an empty
    // list.
    SaveManager::SaveMotoData(1, MotoData{});
    SaveManager::SaveMotoData(2, filled);
    EXPECT_EQ(Stored("MOTO_DATA_1"),
              R"({"isOwned":false,"ownedColor":[0],"rewardWatched":0,"currentColorIndex":0,"powerUpgradeCur":0,)"
              R"("handlingUpgradeCur":0,"brakingUpgradeCur":0,"decalOwned":[],"currentDecalIndex":0})");
    const std::string filledText =
        R"({"isOwned":true,"ownedColor":[0,3,1],"rewardWatched":2,"currentColorIndex":3,"powerUpgradeCur":4,)"
        R"("handlingUpgradeCur":5,"brakingUpgradeCur":6,"decalOwned":[2],"currentDecalIndex":2})";
    EXPECT_EQ(Stored("MOTO_DATA_2"), filledText);
    // Loading bike 2 and saving it as bike 3 must give the same text, which shows that no field is
    // lost or changed on the way.
    SaveManager::SaveMotoData(3, SaveManager::LoadMotoData(2, MotoData{}));
    EXPECT_EQ(Stored("MOTO_DATA_3"), filledText);
}

TEST_F(StoredFormat, AnOlderBikeRecordThatDoesNotReadIsKeptAndReplacedByTheDefault) {
    auto previous = engine::Debug::SetSink([](engine::LogType, std::string_view) {});
    MotoData defaults;
    // The record's own default is 0, so a 1 in the results can only have come from the default
    // passed in.
    defaults.rewardWatched = 1;
    for (const char* text : {R"({"isOwned":"yes"})", R"([1])", ""}) {
        SCOPED_TRACE(text);
        engine::PlayerPrefs::UseMemoryStore();
        engine::PlayerPrefs::SetString("MOTO_DATA_7", text);
        EXPECT_EQ(SaveManager::LoadMotoData(7, defaults).rewardWatched, 1);
        EXPECT_EQ(engine::PlayerPrefs::GetString("MOTO_DATA_7_Backup", "none"), text);
        // This load passes a different default, whose rewardWatched is 0. It still gives 1, so the
        // first load must have written its default to the store.
        EXPECT_EQ(SaveManager::LoadMotoData(7, MotoData{}).rewardWatched, 1) << "the default was stored";
    }
    engine::PlayerPrefs::UseMemoryStore();
    // This text is readable, so it is not replaced as a whole: the null becomes 0, the absent
    // ownedColor becomes {0}, and decalOwned keeps its stored 4.
    engine::PlayerPrefs::SetString("MOTO_DATA_7", R"({"rewardWatched":null,"decalOwned":[4]})");
    MotoData partial = SaveManager::LoadMotoData(7, defaults);
    EXPECT_EQ(partial.rewardWatched, 0) << "a missing field takes the record's own default, not the bike's";
    EXPECT_EQ(partial.ownedColor, std::vector<int>{0});
    EXPECT_EQ(partial.decalOwned, std::vector<int>{4});
    engine::Debug::SetSink(previous);
}

} // namespace
