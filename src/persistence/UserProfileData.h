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
    struct MissionData {
        int missionId = 0;
        bool isComplete = false;
        bool isCompleteBonus = false;   // the mission's star bonus has been paid

        static constexpr auto Fields() {
            return record::StoredFields(record::Field("missionId", &MissionData::missionId),
                                        record::Field("isComplete", &MissionData::isComplete),
                                        record::Field("isCompleteBonus", &MissionData::isCompleteBonus));
        }
    };
    struct Data {
        int currentLevel = 1;
        int currentExp = 0;   // gathered toward the next level
        int highestMissionPlayed = 0;
        int currentMissionId = 0;
        std::map<std::string, MissionData> MissionDatas;   // mission id as decimal text
        std::vector<int> UnlockMissionDatas;
        std::map<std::string, int> highScores;             // game mode name -> best score
        std::map<int, int> highScoresCarrerMode;           // mission id -> best score

        static constexpr auto Fields() {
            return record::StoredFields(record::Field("currentLevel", &Data::currentLevel),
                                        record::Field("currentExp", &Data::currentExp),
                                        record::Field("highestMissionPlayed", &Data::highestMissionPlayed),
                                        record::Field("currentMissionId", &Data::currentMissionId),
                                        record::Field("MissionDatas", &Data::MissionDatas),
                                        record::Field("UnlockMissionDatas", &Data::UnlockMissionDatas),
                                        record::Field("highScores", &Data::highScores),
                                        record::Field("highScoresCarrerMode", &Data::highScoresCarrerMode));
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
    static inline std::optional<Data> data_;
};

const char* GameModeName(GameMode mode);

} // namespace game
