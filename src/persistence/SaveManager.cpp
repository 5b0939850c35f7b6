/*
 * Moves the older settings between SaveHelper's key-value store and the static holders the game
 * reads. Each group is a constexpr tuple of StoredValue rows; LoadGroup and SaveGroup walk a
 * tuple, so a value is described in one row and needs no loading code of its own. Loading goes
 * through LoadWithin, which supplies the default and holds numbers and enumerations to the row's
 * range, while saving writes the holder as it stands. The player statistics must be in place
 * before the first-open time is settled, because that step reads the play count. Language and
 * per-bike records follow their own paths, and both store a starting value when none exists.
 */
#include "persistence/SaveManager.h"

#include <limits>
#include <tuple>
#include <type_traits>

#include "common/ControllerStates.h"
#include "common/GameStateManager.h"
#include "common/LockInfo.h"
#include "common/PlayerStats.h"
#include "common/StoredRange.h"
#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "persistence/Globals.h"
#include "persistence/MotorProperties.h"
#include "persistence/PlayerRecordStore.h"
#include "persistence/SaveConstants.h"
#include "persistence/SaveHelper.h"
#include "persistence/TimeWrapper.h"

namespace game {

namespace {

using K = SaveConstants;
using P = PlayerStats;
using L = LockInfo;
using Time = PlayerStats::Time;

// Rows without a range are the bools and the times, which LoadWithin returns without clamping, so
// the infinite bounds are never applied to them.
constexpr double kUnbounded = std::numeric_limits<double>::infinity();
constexpr ValueRange kCount{0, std::numeric_limits<int>::max()};
constexpr ValueRange kAmount{0, std::numeric_limits<float>::max()};
constexpr int kDefaultTimeHour = 3; // stored times default to today 03:00
constexpr const char* kDefaultLanguage = "English";

// The tables hold a pointer to this function instead of a time, since a constexpr table cannot ask
// the clock; the date is therefore that of the load.
Time TodayAtThree() { return TimeWrapper::TodayAt(kDefaultTimeHour); }

// One value of the older store: its key, the static holder it is copied into,
// and what a fresh install reads (a value, or a function for a time of today).
// Numbers and enumerations also have the range they must lie within (counts are
// never negative, enumerations name one of their values).
template <class T, class Default>
struct StoredValue {
    const char* key;
    // Points at a static member, whose address is a constant expression; this lets the tables be
    // constexpr while the loaders still write through them.
    T* holder;
    // May differ in type from the holder: a time row keeps a function pointer here, and DefaultOf
    // turns it into a T.
    Default fallback;
    ValueRange range{-kUnbounded, kUnbounded};
};
// T comes from the holder and Default from the fallback, deduced separately, so &TodayAtThree can
// stand beside a Time holder.
template <class T, class Default>
StoredValue(const char*, T*, Default) -> StoredValue<T, Default>;
// The range parameter has a fixed type, so a row can pass a plain braced pair such as {0, 100}.
template <class T, class Default>
StoredValue(const char*, T*, Default, ValueRange) -> StoredValue<T, Default>;

template <class T, class Default>
T DefaultOf(const StoredValue<T, Default>& value) {
    // A function fallback is called anew at each load, even when the key turns out to be stored,
    // because the default is worked out before the store is read.
    if constexpr (std::is_invocable_v<Default>) return value.fallback();
    else return static_cast<T>(value.fallback);
}

template <class T>
T LoadValue(const char* key, T defaultValue) {
    // The branch is chosen at compile time from the holder's type, so changing a holder from int
    // to float also changes which SaveHelper call reads its key.
    if constexpr (std::is_same_v<T, bool>) return SaveHelper::LoadBool(key, defaultValue);
    else if constexpr (std::is_same_v<T, int>) return SaveHelper::LoadInt(key, defaultValue);
    else if constexpr (std::is_same_v<T, float>) return SaveHelper::LoadFloat(key, defaultValue);
    else if constexpr (std::is_enum_v<T>) return static_cast<T>(SaveHelper::LoadInt(key, static_cast<int>(defaultValue)));
    else {
        // The condition depends on T, so it stops the build only when a row with an unsupported
        // holder type is actually used.
        static_assert(std::is_same_v<T, Time>, "the older store keeps bools, ints, floats, enumerations and times");
        // Text that is not entirely a decimal number parses to nothing, so a damaged time becomes
        // the default instead of a wrong moment.
        return TimeWrapper::FromStoredText(SaveHelper::LoadString(key, "")).value_or(defaultValue);
    }
}

// Mirrors LoadValue branch by branch. A type added or stored differently here needs the same
// change there, or saved values will not read back.
template <class T>
void SaveValue(const char* key, T value) {
    if constexpr (std::is_same_v<T, bool>) SaveHelper::SaveBool(key, value);
    else if constexpr (std::is_same_v<T, int>) SaveHelper::SaveInt(key, value);
    else if constexpr (std::is_same_v<T, float>) SaveHelper::SaveFloat(key, value);
    else if constexpr (std::is_enum_v<T>) SaveHelper::SaveInt(key, static_cast<int>(value));
    else {
        static_assert(std::is_same_v<T, Time>, "the older store keeps bools, ints, floats, enumerations and times");
        // The text holds whole microseconds, so any finer part of the clock's time is dropped on
        // the way to the store.
        SaveHelper::SaveString(key, TimeWrapper::ToStoredText(value));
    }
}

// The stored value, held to its range; the key named in the warning is the logical one.
template <class T, class Default>
T LoadWithin(const StoredValue<T, Default>& value) {
    // The default passes through the same range check as a stored value, so a row's fallback must
    // lie within its own range to survive unchanged.
    T loaded = LoadValue(value.key, DefaultOf(value));
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
        // For example, trafficDensityForRelaxMode has the range 0 to 100, so a stored 250 loads as
        // 100 and a stored 30 stays 30.
        return ClampStored(value.key, loaded, value.range, "older settings store");
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerations are clamped as their number and then cast back: with the range 0 to 3, a
        // gameMode stored as 7 loads as 3.
        return static_cast<T>(ClampStored(value.key, static_cast<int>(loaded), value.range, "older settings store"));
    } else {
        return loaded;
    }
}

template <class Group>
void LoadGroup(const Group& group) {
    // The comma fold runs left to right, so holders are filled in row order. The group is const,
    // but the holders it points at are not, and each is overwritten whatever it held before.
    std::apply([](const auto&... value) { ((*value.holder = LoadWithin(value)), ...); }, group);
}

template <class Group>
void SaveGroup(const Group& group) {
    // Holders are written without a range check; a value outside its range is corrected at the
    // next load, not here.
    std::apply([](const auto&... value) { (SaveValue(value.key, *value.holder), ...); }, group);
}

// The groups in load order, each value once: the loaders and the saver all read these.
constexpr std::tuple kSettings{
    StoredValue{K::driveOnLeft, &Globals::driveOnLeft, false},
    StoredValue{K::showWeatherEffects, &Globals::showWeatherEffects, true},
    StoredValue{K::showBloodEffects, &Globals::showBloodEffects, false},
    StoredValue{K::trafficDensityForRelaxMode, &GameStateManager::trafficDensityForRelaxMode, 30, {0, 100}},
    StoredValue{K::speedUnit, &Globals::speedUnit, SpeedUnit::Kmh, {0, 1}},
};

// Kept as a tuple even for a single row, so that LoadGroup can take it like the larger groups.
constexpr std::tuple kControllerStates{
    StoredValue{K::calibrationOffset, &ControllerStates::calibrationOffset, 0.f, {-1, 1}},
};

// The one group that is both loaded and saved as a whole. Its lifetimePlayCount row also feeds
// LoadFirstOpenTime and shares its key with CountPlay, so that row must stay here. The level
// starts at 1 and cannot load below it.
constexpr std::tuple kPlayerStats{
    StoredValue{K::extraLifeCount, &P::extraLifeCount, 0, kCount},
    StoredValue{K::experience, &P::experience, 0, kCount},
    StoredValue{K::level, &P::level, 1, {1, 1000}},
    StoredValue{K::localMaxScoreEndlessOneWay, &P::localMaxScoreEndlessOneWay, 0, kCount},
    StoredValue{K::localMaxScoreEndlessTwoWay, &P::localMaxScoreEndlessTwoWay, 0, kCount},
    StoredValue{K::localMaxScoreTimeTrialOneWay, &P::localMaxScoreTimeTrialOneWay, 0, kCount},
    StoredValue{K::localMaxScoreTimeTrialTwoWay, &P::localMaxScoreTimeTrialTwoWay, 0, kCount},
    StoredValue{K::lifetimeCash, &P::lifetimeCash, 0, kCount},
    StoredValue{K::lifetimeGold, &P::lifetimeGold, 0, kCount},
    StoredValue{K::lifetimePlayCount, &P::lifetimePlayCount, 0, kCount},
    StoredValue{K::lifetimePlayTime, &P::lifetimePlayTime, 0, kCount},
    StoredValue{K::lifetimeContinued, &P::lifetimeContinued, 0, kCount},
    StoredValue{K::lifetimeDistanceTraveled, &P::lifetimeDistanceTraveled, 0.f, kAmount},
    StoredValue{K::lifetimeOpposingLaneTimer, &P::lifetimeOpposingLaneTimer, 0.f, kAmount},
    StoredValue{K::lifetimeWheelieTimer, &P::lifetimeWheelieTimer, 0.f, kAmount},
    StoredValue{K::lifetimeMaxSpeed, &P::lifetimeMaxSpeed, 0.f, kAmount},
    StoredValue{K::lifetimeCrashes, &P::lifetimeCrashes, 0, kCount},
    StoredValue{K::lifetimeOvertakes, &P::lifetimeOvertakes, 0, kCount},
    StoredValue{K::lifetimePlayCountAboveTopClass, &P::lifetimePlayCountAboveTopClass, 0, kCount},
};

// The flags start false except tryToConnectGPGSAtStart. The default bonus time is today's 03:00,
// so on a fresh install opened at 10:00 it already lies seven hours in the past.
constexpr std::tuple kPlayerActions{
    StoredValue{K::everConnectedToFacebook, &P::everConnectedToFacebook, false},
    StoredValue{K::everLikedFacebook, &P::everLikedFacebook, false},
    StoredValue{K::everFollowedInstagram, &P::everFollowedInstagram, false},
    StoredValue{K::everSubscribedYoutube, &P::everSubscribedYoutube, false},
    StoredValue{K::everRatedMe, &P::everRatedMe, false},
    StoredValue{K::everClickedRateMeButton, &P::everClickedRateMeButton, false},
    StoredValue{K::tryToConnectGPGSAtStart, &P::tryToConnectGPGSAtStart, true},
    StoredValue{K::everOpenedProfileMenu, &P::everOpenedProfileMenu, false},
    StoredValue{K::everOpenedCareerHelpMenu, &P::everOpenedCareerHelpMenu, false},
    StoredValue{K::everSavedToCloud, &P::everSavedToCloud, false},
    StoredValue{K::nextDailyBonusTime, &P::nextDailyBonusTime, &TodayAtThree},
    StoredValue{K::lastTakenDailyBonusDay, &P::lastTakenDailyBonusDay, 0, kCount},
};

// Separate from kSelections so that the bike index can be loaded without touching the mode and
// location choices.
constexpr std::tuple kSelectedMotorIndex{
    StoredValue{K::lastSelectedMotorIndex, &GameStateManager::selectedMotorIndex, 0, {0, 1000}},
};

// The upper bounds are written by hand and must grow with their enumerations: a fifth location
// stored as 4 would load as 3 under the present range.
constexpr std::tuple kSelections{
    StoredValue{K::lastSelectedGameMode, &GameStateManager::gameMode, GameMode::Career, {0, 3}},
    StoredValue{K::lastSelectedDifficultyMode, &GameStateManager::difficultyMode, DifficultyMode::OneWay, {0, 1}},
    StoredValue{K::lastSelectedLocation, &GameStateManager::location, Location::Highway, {0, 3}},
    StoredValue{K::lastSelectedTimeOfDay, &GameStateManager::timeOfDay, TimeOfDay::Noon, {0, 2}},
};

// A fresh install owns none of these. Career mode and the highway at noon have no row, and they
// are also the defaults in kSelections, so the first selection does not depend on a flag here.
constexpr std::tuple kLockInfo{
    StoredValue{K::endlessOneWayLevelOwned, &L::endlessOneWayLevelOwned, false},
    StoredValue{K::endlessTwoWayLevelOwned, &L::endlessTwoWayLevelOwned, false},
    StoredValue{K::timeTrialOneWayLevelOwned, &L::timeTrialOneWayLevelOwned, false},
    StoredValue{K::timeTrialTwoWayLevelOwned, &L::timeTrialTwoWayLevelOwned, false},
    StoredValue{K::relaxOneWayLevelOwned, &L::relaxOneWayLevelOwned, false},
    StoredValue{K::relaxTwoWayLevelOwned, &L::relaxTwoWayLevelOwned, false},
    StoredValue{K::highwayEveningOwned, &L::highwayEveningOwned, false},
    StoredValue{K::highwayNightOwned, &L::highwayNightOwned, false},
    StoredValue{K::desertNoonOwned, &L::desertNoonOwned, false},
    StoredValue{K::desertEveningOwned, &L::desertEveningOwned, false},
    StoredValue{K::desertNightOwned, &L::desertNightOwned, false},
    StoredValue{K::cityNoonOwned, &L::cityNoonOwned, false},
    StoredValue{K::cityEveningOwned, &L::cityEveningOwned, false},
    StoredValue{K::cityNightOwned, &L::cityNightOwned, false},
    StoredValue{K::winterNoonOwned, &L::winterNoonOwned, false},
    StoredValue{K::winterEveningOwned, &L::winterEveningOwned, false},
    StoredValue{K::winterNightOwned, &L::winterNightOwned, false},
};

// The daily video award starts active, with its next time defaulting to 03:00 on the day of
// loading.
constexpr std::tuple kAdStats{
    StoredValue{K::lifetimeWatchedVideoCount, &P::lifetimeWatchedVideoCount, 0, kCount},
    StoredValue{K::isDailyVideoAwardActive, &P::isDailyVideoAwardActive, true},
    StoredValue{K::timeForNextDailyVideoAward, &P::timeForNextDailyVideoAward, &TodayAtThree},
    StoredValue{K::gamesPlayedAfterLastAd, &P::gamesPlayedAfterLastAd, 0, kCount},
    StoredValue{K::lastPlayCountWhenMoreAppsClicked, &P::lastPlayCountWhenMoreAppsClicked, 0, kCount},
};

// False means not yet shown, so a missing key lets the tutorial appear.
constexpr std::tuple kTutorials{
    StoredValue{K::everShownTutorialProfile, &P::everShownTutorialProfile, false},
    StoredValue{K::everShownTutorialCloud, &P::everShownTutorialCloud, false},
    StoredValue{K::everShownTutorialPowerUpgradeOnMission, &P::everShownTutorialPowerUpgradeOnMission, false},
    StoredValue{K::everShownTutorialCareer, &P::everShownTutorialCareer, false},
    StoredValue{K::everShownTutorialThrottle, &P::everShownTutorialThrottle, false},
    StoredValue{K::everShownTutorialBrake, &P::everShownTutorialBrake, false},
    StoredValue{K::everShownTutorialTimeLeft, &P::everShownTutorialTimeLeft, false},
    StoredValue{K::everShownTutorialHighSpeed, &P::everShownTutorialHighSpeed, false},
    StoredValue{K::everShownTutorialWheelie, &P::everShownTutorialWheelie, false},
    StoredValue{K::everShownTutorialOvertake, &P::everShownTutorialOvertake, false},
};

// The first-open time is set once, on the first start of a player who never played.
void LoadFirstOpenTime() {
    // Depends on the play count already loaded. While it is 0, each load stores the present time
    // again; once CountPlay has raised it, the stored time is kept.
    if (P::lifetimePlayCount != 0) {
        P::firstTimeTheGameOpened = LoadValue(K::firstTimeTheGameOpened, TimeWrapper::Now());
        return;
    }
    P::firstTimeTheGameOpened = TimeWrapper::Now();
    SaveValue(K::firstTimeTheGameOpened, P::firstTimeTheGameOpened);
}

} // namespace

void SaveManager::LoadSettings() {
    LoadGroup(kSettings);
    // Comes after the group so that it runs with the loaded Globals instead of their earlier
    // values.
    Globals::AdjustGraphicsQuality();
}

void SaveManager::LoadControllerStates() { LoadGroup(kControllerStates); }

void SaveManager::LoadPlayerStats() {
    LoadGroup(kPlayerStats);
    // Must follow LoadGroup: with the count still at 0, a returning player's first-open time would
    // be overwritten by the current time.
    LoadFirstOpenTime();
}

void SaveManager::SavePlayerStats() { SaveGroup(kPlayerStats); }

void SaveManager::CountPlay() {
    // At the largest int the count stays put, since incrementing further would be signed overflow,
    // which is undefined.
    if (PlayerStats::lifetimePlayCount < std::numeric_limits<int>::max()) ++PlayerStats::lifetimePlayCount;
    // Writes this one key alone, leaving the other statistics as last stored.
    SaveValue(K::lifetimePlayCount, PlayerStats::lifetimePlayCount);
}

void SaveManager::LoadPlayerActions() { LoadGroup(kPlayerActions); }

void SaveManager::LoadSelectedMotorIndex() { LoadGroup(kSelectedMotorIndex); }

void SaveManager::LoadSelections() { LoadGroup(kSelections); }

void SaveManager::LoadLockInfo() { LoadGroup(kLockInfo); }

void SaveManager::LoadAdStats() { LoadGroup(kAdStats); }

void SaveManager::LoadTutorials() { LoadGroup(kTutorials); }

// The returned names go to Localization::SetLanguage, so their spelling has to match the names
// used there.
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
    // Takes English itself as well as device languages without a case above.
    default: return kDefaultLanguage;
    }
}

void SaveManager::LoadLanguage() {
    // The presence of the key decides, so a stored choice wins even after the device's language
    // changes.
    if (SaveHelper::HasKey(K::language)) {
        engine::Localization::SetLanguage(SaveHelper::LoadString(K::language, kDefaultLanguage));
        return;
    }
    engine::Localization::SetLanguage(LanguageForSystem());
    // Has to follow SetLanguage, because SaveLanguage stores what Localization reports as current,
    // not the name asked for.
    SaveLanguage();
}

void SaveManager::SaveLanguage() { SaveHelper::SaveString(K::language, engine::Localization::CurrentLanguage()); }

// Bike 7 gives "MOTO_DATA_7". Changing the prefix would leave existing records unread and start
// each bike again from its defaults.
std::string SaveManager::MotoDataKey(int uniqueId) { return "MOTO_DATA_" + std::to_string(uniqueId); }

MotoData SaveManager::LoadMotoData(int uniqueId, const MotoData& defaultRecord) {
    std::string key = MotoDataKey(uniqueId);
    if (engine::PlayerPrefs::HasKey(key)) {
        // A record that does not parse falls through to the same path as an absent one, so the
        // default replaces the unusable text.
        if (auto stored = playerdata::ParseStored<MotoData>(key, engine::PlayerPrefs::GetString(key, ""))) return *stored;
    }
    SaveMotoData(uniqueId, defaultRecord);
    engine::PlayerPrefs::Save();
    return defaultRecord;
}

void SaveManager::SaveMotoData(int uniqueId, const MotoData& record) { playerdata::SaveRecord(MotoDataKey(uniqueId), record); }

void SaveManager::LoadMotorStats(std::vector<MotorProperties>& motors) {
    for (MotorProperties& motor : motors) {
        // The bike's present ownership and reward flags seed the default, so a bike without a
        // record keeps them. Its upgrade levels are not copied in, so they become whatever a new
        // MotoData holds.
        MotoData defaults;
        defaults.isOwned = motor.isOwned;
        defaults.rewardWatched = motor.rewardWatched;
        // Can write as well as read, since a missing record is created here. Bikes sharing a
        // uniqueId would share one record.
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
