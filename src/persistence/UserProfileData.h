#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/GameEnums.h"
#include "common/RecordFields.h"

namespace game {

// Level, experience, career progress and high scores (plain key "UserProfileData").
struct UserProfileData {
    // Valid ranges of the stored values. The experience curve stays within 32 bits
    // up to the highest level.
    static constexpr int kMostLevel = 1000;
    static constexpr int kMostExp = 1000000000;
    static constexpr int kMostMissionId = 100000;
    static constexpr int kMostScore = 2147483647;

    struct MissionData {
        int missionId = 0;
        bool isComplete = false;
        bool isCompleteBonus = false; // the mission's star bonus has been paid
        record::OtherFields others;

        static constexpr auto Fields() {
            return record::KeepingOthers(
                record::StoredFields(record::Field("missionId", &MissionData::missionId).Within(0, kMostMissionId),
                                     record::Field("isComplete", &MissionData::isComplete),
                                     record::Field("isCompleteBonus", &MissionData::isCompleteBonus)),
                &MissionData::others);
        }
    };
    struct Data {
        int currentLevel = 1;
        int currentExp = 0; // gathered toward the next level
        int highestMissionPlayed = 0;
        int currentMissionId = 0;
        std::map<std::string, MissionData> MissionDatas; // mission id as decimal text
        std::vector<int> UnlockMissionDatas;
        std::map<std::string, int> highScores;   // game mode name -> best score
        std::map<int, int> highScoresCarrerMode; // mission id -> best score
        record::OtherFields others;

        static constexpr auto Fields() {
            return record::KeepingOthers(
                record::StoredFields(record::Field("currentLevel", &Data::currentLevel).Within(1, kMostLevel),
                                     record::Field("currentExp", &Data::currentExp).Within(0, kMostExp),
                                     record::Field("highestMissionPlayed", &Data::highestMissionPlayed).Within(0, kMostMissionId),
                                     record::Field("currentMissionId", &Data::currentMissionId).Within(0, kMostMissionId),
                                     record::Field("MissionDatas", &Data::MissionDatas),
                                     record::Field("UnlockMissionDatas", &Data::UnlockMissionDatas).Within(0, kMostMissionId),
                                     record::Field("highScores", &Data::highScores).Within(0, kMostScore),
                                     record::Field("highScoresCarrerMode", &Data::highScoresCarrerMode).Within(0, kMostScore)),
                &Data::others);
        }
    };

    static Data& GetData();
    static void Save();
    static void Unload();

    static int GetCurrentLevel();
    static int GetCurrentExp();
    // Adds experience; gains at most one level per call and keeps the surplus.
    // True when a level was gained.
    static bool AddExp(int exp);

    static int GetHighScore(GameMode gameMode);
    static void SetHighScore(GameMode gameMode, int newScore);
    static int GetHighScoreCarrerMode(int level);
    static void SetHighScoreCarrerMode(int level, int newScore);

    static int GetCurrentMissionId();
    static void SetCurrentMissionId(int idMission);
    static void NextMission();

    static MissionData& GetMissionData(int missionId);
    static bool GetCompleteMission(int missionId);
    static void CompleteMission(int missionId);
    static void UnlockMission(int missionId);
    static bool IsUnlockMission(int missionId);
    static void SetBonusMissionData(int missionId);
    static bool GetBonusMissionData(int missionId);
    // Makes the lowest incomplete mission below maxMission current; when all are complete the
    // current one stays, or becomes the last when it is not below maxMission.
    static void CalculatorMission(int maxMission);

private:
    // Defined in the .cpp: an inline member here would ask whether Data can be
    // default-constructed before the enclosing class is complete.
    static std::optional<Data> data_;
};

const char* GameModeName(GameMode mode);

} // namespace game
