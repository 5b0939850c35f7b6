/*
 * Tracks level, experience, missions and best scores in one in-memory record that GetData loads on
 * first use; changes reach the store only through Save. Completing a mission marks it and unlocks
 * the following one, but the current mission moves separately, through SetCurrentMissionId,
 * NextMission or CalculatorMission.
 */
#include "persistence/UserProfileData.h"

#include <algorithm>

#include "missions/Utility.h"
#include "persistence/PlayerRecordStore.h"
#include "persistence/ProgressAnalytics.h"

namespace game {

std::optional<UserProfileData::Data> UserProfileData::data_;

// These texts are the keys of the stored highScores map, so changing one would detach the scores
// already saved under it.
const char* GameModeName(GameMode mode) {
    switch (mode) {
    case GameMode::Career: return "Career";
    case GameMode::Endless: return "Endless";
    case GameMode::TimeTrial: return "TimeTrial";
    case GameMode::FreeRider: return "FreeRider";
    }
    return "";
}

namespace {
constexpr const char* kKey = "UserProfileData";
}

UserProfileData::Data& UserProfileData::GetData() { return playerdata::Loaded(data_, kKey); }

void UserProfileData::Save() { playerdata::SaveRecord(kKey, GetData()); }

void UserProfileData::Unload() { data_.reset(); }

int UserProfileData::GetCurrentLevel() { return GetData().currentLevel; }

int UserProfileData::GetCurrentExp() { return GetData().currentExp; }

bool UserProfileData::AddExp(int exp) {
    Data& data = GetData();
    // The requirement is looked up by the level being reached, not the present one.
    int need = Utility::CalculateExpToNextLevel(data.currentLevel + 1);
    data.currentExp += exp;
    if (data.currentExp < need) return false;
    data.currentLevel += 1;
    // If 100 is needed, holding 80 and gaining 50 gives the new level with 30 left over. A surplus
    // that already covers the following level waits for the next call.
    data.currentExp -= need;
    std::string level = std::to_string(data.currentLevel);
    ProgressAnalytics::LogEvent("level_up_" + level);
    ProgressAnalytics::LogEvent("level_up", "level", level);
    return true;
}

int UserProfileData::GetHighScore(GameMode gameMode) { return GetData().highScores[GameModeName(gameMode)]; }

void UserProfileData::SetHighScore(GameMode gameMode, int newScore) {
    int& best = GetData().highScores[GameModeName(gameMode)];
    // An unplayed mode starts at 0, so only a score above 0 is recorded at first; an equal or
    // lower one changes nothing.
    if (newScore > best) best = newScore;
}

int UserProfileData::GetHighScoreCarrerMode(int level) { return GetData().highScoresCarrerMode[level]; }

void UserProfileData::SetHighScoreCarrerMode(int level, int newScore) {
    int& best = GetData().highScoresCarrerMode[level];
    if (newScore > best) best = newScore;
}

int UserProfileData::GetCurrentMissionId() { return GetData().currentMissionId; }

void UserProfileData::SetCurrentMissionId(int idMission) { GetData().currentMissionId = idMission; }

void UserProfileData::NextMission() { GetData().currentMissionId += 1; }

UserProfileData::MissionData& UserProfileData::GetMissionData(int missionId) {
    auto& missions = GetData().MissionDatas;
    std::string key = std::to_string(missionId);
    auto it = missions.find(key);
    // Built explicitly because operator[] would leave missionId at 0 instead of matching its key.
    // A mere query therefore also adds an incomplete entry.
    if (it == missions.end()) it = missions.emplace(key, MissionData{missionId, false, false}).first;
    return it->second;
}

bool UserProfileData::GetCompleteMission(int missionId) { return GetMissionData(missionId).isComplete; }

void UserProfileData::CompleteMission(int missionId) {
    GetMissionData(missionId).isComplete = true;
    // The next number is unlocked without checking that such a mission exists.
    UnlockMission(missionId + 1);
}

void UserProfileData::UnlockMission(int missionId) {
    auto& unlocked = GetData().UnlockMissionDatas;
    // Replaying a finished mission unlocks the same successor again, so the search keeps the list
    // free of repeats.
    if (std::find(unlocked.begin(), unlocked.end(), missionId) == unlocked.end()) unlocked.push_back(missionId);
}

bool UserProfileData::IsUnlockMission(int missionId) {
    const auto& unlocked = GetData().UnlockMissionDatas;
    return std::find(unlocked.begin(), unlocked.end(), missionId) != unlocked.end();
}

void UserProfileData::SetBonusMissionData(int missionId) { GetMissionData(missionId).isCompleteBonus = true; }

bool UserProfileData::GetBonusMissionData(int missionId) { return GetMissionData(missionId).isCompleteBonus; }

void UserProfileData::CalculatorMission(int maxMission) {
    for (int id = 0; id < maxMission; ++id) {
        // With maxMission 3 and missions 0 and 1 complete, the scan stops at 2 and makes it
        // current.
        if (!GetMissionData(id).isComplete) {
            SetCurrentMissionId(id);
            return;
        }
    }
    // Every mission won: the one the player is on stays, but a number past the last
    // (left by winning the last one) has no mission to ride, so the last is played again.
    const int current = GetCurrentMissionId();
    // With maxMission 3, a current mission of 3 becomes 2. The test for a positive count keeps an
    // empty mission list from setting -1.
    if (maxMission > 0 && (current < 0 || current >= maxMission)) SetCurrentMissionId(maxMission - 1);
}

} // namespace game
