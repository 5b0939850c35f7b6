#include "persistence/SaveManager.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "common/ControllerStates.h"
#include "persistence/MotorProperties.h"
#include "persistence/PlayerRecordStore.h"
#include "persistence/SaveConstants.h"
#include "persistence/SaveHelper.h"
#include "persistence/TimeWrapper.h"
#include "common/GameStateManager.h"
#include "persistence/Globals.h"
#include "common/LockInfo.h"
#include "common/PlayerStats.h"

namespace game {

using K = SaveConstants;
using playerdata::Field;
using playerdata::Json;

void to_json(Json& j, const MotoData& v) {
    j = Json::object();
    j["isOwned"] = v.isOwned;
    j["ownedColor"] = v.ownedColor;
    j["rewardWatched"] = v.rewardWatched;
    j["currentColorIndex"] = v.currentColorIndex;
    j["powerUpgradeCur"] = v.powerUpgradeCur;
    j["handlingUpgradeCur"] = v.handlingUpgradeCur;
    j["brakingUpgradeCur"] = v.brakingUpgradeCur;
    j["decalOwned"] = v.decalOwned;
    j["currentDecalIndex"] = v.currentDecalIndex;
}

void from_json(const Json& j, MotoData& v) {
    Field(j, "isOwned", v.isOwned);
    Field(j, "ownedColor", v.ownedColor);
    Field(j, "rewardWatched", v.rewardWatched);
    Field(j, "currentColorIndex", v.currentColorIndex);
    Field(j, "powerUpgradeCur", v.powerUpgradeCur);
    Field(j, "handlingUpgradeCur", v.handlingUpgradeCur);
    Field(j, "brakingUpgradeCur", v.brakingUpgradeCur);
    Field(j, "decalOwned", v.decalOwned);
    Field(j, "currentDecalIndex", v.currentDecalIndex);
}

namespace {

constexpr int kDefaultTimeHour = 3;   // stored times default to today 03:00
constexpr const char* kDefaultLanguage = "English";

PlayerStats::Time LoadTime(const char* key, PlayerStats::Time defaultValue) {
    std::string text = SaveHelper::LoadString(key, "");
    return TimeWrapper::FromStoredText(text).value_or(defaultValue);
}

void SaveTime(const char* key, PlayerStats::Time value) { SaveHelper::SaveString(key, TimeWrapper::ToStoredText(value)); }

template <class E>
E LoadEnum(const char* key, E defaultValue) {
    return static_cast<E>(SaveHelper::LoadInt(key, static_cast<int>(defaultValue)));
}

// The first-open time is set once, on the first start of a player who never played.
void LoadFirstOpenTime() {
    if (PlayerStats::lifetimePlayCount != 0) {
        PlayerStats::firstTimeTheGameOpened = LoadTime(K::firstTimeTheGameOpened, TimeWrapper::Now());
        return;
    }
    PlayerStats::firstTimeTheGameOpened = TimeWrapper::Now();
    SaveTime(K::firstTimeTheGameOpened, PlayerStats::firstTimeTheGameOpened);
}

} // namespace

void SaveManager::LoadSettings() {
    Globals::driveOnLeft = SaveHelper::LoadBool(K::driveOnLeft, false);
    Globals::showWeatherEffects = SaveHelper::LoadBool(K::showWeatherEffects, true);
    Globals::showBloodEffects = SaveHelper::LoadBool(K::showBloodEffects, false);
    GameStateManager::trafficDensityForRelaxMode = SaveHelper::LoadInt(K::trafficDensityForRelaxMode, 30);
    Globals::speedUnit = LoadEnum(K::speedUnit, SpeedUnit::Kmh);
    Globals::AdjustGraphicsQuality();
}

void SaveManager::LoadControllerStates() {
    ControllerStates::calibrationOffset = SaveHelper::LoadFloat(K::calibrationOffset, 0.f);
}

void SaveManager::LoadPlayerStats() {
    using P = PlayerStats;
    P::extraLifeCount = SaveHelper::LoadInt(K::extraLifeCount, 0);
    P::experience = SaveHelper::LoadInt(K::experience, 0);
    P::level = SaveHelper::LoadInt(K::level, 1);
    P::localMaxScoreEndlessOneWay = SaveHelper::LoadInt(K::localMaxScoreEndlessOneWay, 0);
    P::localMaxScoreEndlessTwoWay = SaveHelper::LoadInt(K::localMaxScoreEndlessTwoWay, 0);
    P::localMaxScoreTimeTrialOneWay = SaveHelper::LoadInt(K::localMaxScoreTimeTrialOneWay, 0);
    P::localMaxScoreTimeTrialTwoWay = SaveHelper::LoadInt(K::localMaxScoreTimeTrialTwoWay, 0);
    P::lifetimeCash = SaveHelper::LoadInt(K::lifetimeCash, 0);
    P::lifetimeGold = SaveHelper::LoadInt(K::lifetimeGold, 0);
    P::lifetimePlayCount = SaveHelper::LoadInt(K::lifetimePlayCount, 0);
    P::lifetimePlayTime = SaveHelper::LoadInt(K::lifetimePlayTime, 0);
    P::lifetimeContinued = SaveHelper::LoadInt(K::lifetimeContinued, 0);
    P::lifetimeDistanceTraveled = SaveHelper::LoadFloat(K::lifetimeDistanceTraveled, 0.f);
    P::lifetimeOpposingLaneTimer = SaveHelper::LoadFloat(K::lifetimeOpposingLaneTimer, 0.f);
    P::lifetimeWheelieTimer = SaveHelper::LoadFloat(K::lifetimeWheelieTimer, 0.f);
    P::lifetimeMaxSpeed = SaveHelper::LoadFloat(K::lifetimeMaxSpeed, 0.f);
    P::lifetimeCrashes = SaveHelper::LoadInt(K::lifetimeCrashes, 0);
    P::lifetimeOvertakes = SaveHelper::LoadInt(K::lifetimeOvertakes, 0);
    P::lifetimePlayCountAboveTopClass = SaveHelper::LoadInt(K::lifetimePlayCountAboveTopClass, 0);
    LoadFirstOpenTime();
}

void SaveManager::SavePlayerStats() {
    using P = PlayerStats;
    SaveHelper::SaveInt(K::extraLifeCount, P::extraLifeCount);
    SaveHelper::SaveInt(K::experience, P::experience);
    SaveHelper::SaveInt(K::level, P::level);
    SaveHelper::SaveInt(K::localMaxScoreEndlessOneWay, P::localMaxScoreEndlessOneWay);
    SaveHelper::SaveInt(K::localMaxScoreEndlessTwoWay, P::localMaxScoreEndlessTwoWay);
    SaveHelper::SaveInt(K::localMaxScoreTimeTrialOneWay, P::localMaxScoreTimeTrialOneWay);
    SaveHelper::SaveInt(K::localMaxScoreTimeTrialTwoWay, P::localMaxScoreTimeTrialTwoWay);
    SaveHelper::SaveInt(K::lifetimeCash, P::lifetimeCash);
    SaveHelper::SaveInt(K::lifetimeGold, P::lifetimeGold);
    SaveHelper::SaveInt(K::lifetimePlayCount, P::lifetimePlayCount);
    SaveHelper::SaveInt(K::lifetimePlayTime, P::lifetimePlayTime);
    SaveHelper::SaveInt(K::lifetimeContinued, P::lifetimeContinued);
    SaveHelper::SaveFloat(K::lifetimeDistanceTraveled, P::lifetimeDistanceTraveled);
    SaveHelper::SaveFloat(K::lifetimeOpposingLaneTimer, P::lifetimeOpposingLaneTimer);
    SaveHelper::SaveFloat(K::lifetimeWheelieTimer, P::lifetimeWheelieTimer);
    SaveHelper::SaveFloat(K::lifetimeMaxSpeed, P::lifetimeMaxSpeed);
    SaveHelper::SaveInt(K::lifetimeCrashes, P::lifetimeCrashes);
    SaveHelper::SaveInt(K::lifetimeOvertakes, P::lifetimeOvertakes);
    SaveHelper::SaveInt(K::lifetimePlayCountAboveTopClass, P::lifetimePlayCountAboveTopClass);
}

void SaveManager::LoadPlayerActions() {
    using P = PlayerStats;
    P::everConnectedToFacebook = SaveHelper::LoadBool(K::everConnectedToFacebook, false);
    P::everLikedFacebook = SaveHelper::LoadBool(K::everLikedFacebook, false);
    P::everFollowedInstagram = SaveHelper::LoadBool(K::everFollowedInstagram, false);
    P::everSubscribedYoutube = SaveHelper::LoadBool(K::everSubscribedYoutube, false);
    P::everRatedMe = SaveHelper::LoadBool(K::everRatedMe, false);
    P::everClickedRateMeButton = SaveHelper::LoadBool(K::everClickedRateMeButton, false);
    P::tryToConnectGPGSAtStart = SaveHelper::LoadBool(K::tryToConnectGPGSAtStart, true);
    P::everOpenedProfileMenu = SaveHelper::LoadBool(K::everOpenedProfileMenu, false);
    P::everOpenedCareerHelpMenu = SaveHelper::LoadBool(K::everOpenedCareerHelpMenu, false);
    P::everSavedToCloud = SaveHelper::LoadBool(K::everSavedToCloud, false);
    P::nextDailyBonusTime = LoadTime(K::nextDailyBonusTime, TimeWrapper::TodayAt(kDefaultTimeHour));
    P::lastTakenDailyBonusDay = SaveHelper::LoadInt(K::lastTakenDailyBonusDay, 0);
}

void SaveManager::LoadSelectedMotorIndex() {
    GameStateManager::selectedMotorIndex = SaveHelper::LoadInt(K::lastSelectedMotorIndex, 0);
}

void SaveManager::LoadSelections() {
    GameStateManager::gameMode = LoadEnum(K::lastSelectedGameMode, GameMode::Career);
    GameStateManager::difficultyMode = LoadEnum(K::lastSelectedDifficultyMode, DifficultyMode::OneWay);
    GameStateManager::location = LoadEnum(K::lastSelectedLocation, Location::Highway);
    GameStateManager::timeOfDay = LoadEnum(K::lastSelectedTimeOfDay, TimeOfDay::Noon);
}

void SaveManager::LoadLockInfo() {
    using L = LockInfo;
    L::endlessOneWayLevelOwned = SaveHelper::LoadBool(K::endlessOneWayLevelOwned, false);
    L::endlessTwoWayLevelOwned = SaveHelper::LoadBool(K::endlessTwoWayLevelOwned, false);
    L::timeTrialOneWayLevelOwned = SaveHelper::LoadBool(K::timeTrialOneWayLevelOwned, false);
    L::timeTrialTwoWayLevelOwned = SaveHelper::LoadBool(K::timeTrialTwoWayLevelOwned, false);
    L::relaxOneWayLevelOwned = SaveHelper::LoadBool(K::relaxOneWayLevelOwned, false);
    L::relaxTwoWayLevelOwned = SaveHelper::LoadBool(K::relaxTwoWayLevelOwned, false);
    L::highwayEveningOwned = SaveHelper::LoadBool(K::highwayEveningOwned, false);
    L::highwayNightOwned = SaveHelper::LoadBool(K::highwayNightOwned, false);
    L::desertNoonOwned = SaveHelper::LoadBool(K::desertNoonOwned, false);
    L::desertEveningOwned = SaveHelper::LoadBool(K::desertEveningOwned, false);
    L::desertNightOwned = SaveHelper::LoadBool(K::desertNightOwned, false);
    L::cityNoonOwned = SaveHelper::LoadBool(K::cityNoonOwned, false);
    L::cityEveningOwned = SaveHelper::LoadBool(K::cityEveningOwned, false);
    L::cityNightOwned = SaveHelper::LoadBool(K::cityNightOwned, false);
    L::winterNoonOwned = SaveHelper::LoadBool(K::winterNoonOwned, false);
    L::winterEveningOwned = SaveHelper::LoadBool(K::winterEveningOwned, false);
    L::winterNightOwned = SaveHelper::LoadBool(K::winterNightOwned, false);
}

void SaveManager::LoadAdStats() {
    using P = PlayerStats;
    P::lifetimeWatchedVideoCount = SaveHelper::LoadInt(K::lifetimeWatchedVideoCount, 0);
    P::isDailyVideoAwardActive = SaveHelper::LoadBool(K::isDailyVideoAwardActive, true);
    P::timeForNextDailyVideoAward = LoadTime(K::timeForNextDailyVideoAward, TimeWrapper::TodayAt(kDefaultTimeHour));
    P::gamesPlayedAfterLastAd = SaveHelper::LoadInt(K::gamesPlayedAfterLastAd, 0);
    P::lastPlayCountWhenMoreAppsClicked = SaveHelper::LoadInt(K::lastPlayCountWhenMoreAppsClicked, 0);
}

void SaveManager::LoadTutorials() {
    using P = PlayerStats;
    P::everShownTutorialProfile = SaveHelper::LoadBool(K::everShownTutorialProfile, false);
    P::everShownTutorialCloud = SaveHelper::LoadBool(K::everShownTutorialCloud, false);
    P::everShownTutorialPowerUpgradeOnMission = SaveHelper::LoadBool(K::everShownTutorialPowerUpgradeOnMission, false);
    P::everShownTutorialCareer = SaveHelper::LoadBool(K::everShownTutorialCareer, false);
    P::everShownTutorialThrottle = SaveHelper::LoadBool(K::everShownTutorialThrottle, false);
    P::everShownTutorialBrake = SaveHelper::LoadBool(K::everShownTutorialBrake, false);
    P::everShownTutorialTimeLeft = SaveHelper::LoadBool(K::everShownTutorialTimeLeft, false);
    P::everShownTutorialHighSpeed = SaveHelper::LoadBool(K::everShownTutorialHighSpeed, false);
    P::everShownTutorialWheelie = SaveHelper::LoadBool(K::everShownTutorialWheelie, false);
    P::everShownTutorialOvertake = SaveHelper::LoadBool(K::everShownTutorialOvertake, false);
}

std::string SaveManager::LanguageForSystem() {
    using engine::SystemLanguage;
    switch (engine::Application::systemLanguage()) {
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::Danish: return "Danish";
    case SystemLanguage::Dutch: return "Dutch";
    case SystemLanguage::French: return "French";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Hungarian: return "Hungarian";
    case SystemLanguage::Indonesian: return "Indonesian";
    case SystemLanguage::Italian: return "Italian";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Polish: return "Polish";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Romanian: return "Romanian";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Swedish: return "Swedish";
    case SystemLanguage::Turkish: return "Turkish";
    default: return kDefaultLanguage;
    }
}

void SaveManager::LoadLanguage() {
    if (SaveHelper::HasKey(K::language)) {
        engine::Localization::SetLanguage(SaveHelper::LoadString(K::language, kDefaultLanguage));
        return;
    }
    engine::Localization::SetLanguage(LanguageForSystem());
    SaveLanguage();
}

void SaveManager::SaveLanguage() { SaveHelper::SaveString(K::language, engine::Localization::CurrentLanguage()); }

std::string SaveManager::MotoDataKey(int uniqueId) { return "MOTO_DATA_" + std::to_string(uniqueId); }

MotoData SaveManager::LoadMotoData(int uniqueId, const MotoData& defaultRecord) {
    std::string key = MotoDataKey(uniqueId);
    if (engine::PlayerPrefs::HasKey(key)) {
        std::string text = engine::PlayerPrefs::GetString(key, "");
        try {
            Json json = Json::parse(text);
            if (!json.is_object()) throw std::invalid_argument("not a JSON object");
            return json.get<MotoData>();
        } catch (const std::exception& e) {
            playerdata::KeepUnreadable(key, text, e.what());
        }
    }
    SaveMotoData(uniqueId, defaultRecord);
    engine::PlayerPrefs::Save();
    return defaultRecord;
}

void SaveManager::SaveMotoData(int uniqueId, const MotoData& record) {
    playerdata::SaveRecord(MotoDataKey(uniqueId), record);
}

void SaveManager::LoadMotorStats(std::vector<MotorProperties>& motors) {
    for (MotorProperties& motor : motors) {
        MotoData defaults;
        defaults.isOwned = motor.isOwned;
        defaults.rewardWatched = motor.rewardWatched;
        MotoData stored = LoadMotoData(motor.uniqueId, defaults);
        // The older bike keeps no paint or decal state; those fields stay in the record.
        motor.isOwned = stored.isOwned;
        motor.rewardWatched = stored.rewardWatched;
        motor.powerUpgradeCur = stored.powerUpgradeCur;
        motor.handlingUpgradeCur = stored.handlingUpgradeCur;
        motor.brakingUpgradeCur = stored.brakingUpgradeCur;
    }
}

} // namespace game
