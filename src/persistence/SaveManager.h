#pragma once
#include <string>
#include <vector>

#include "persistence/MotoData.h"

namespace game {

struct MotorProperties;

// The older settings store: display and traffic settings, the tilt calibration,
// lifetime statistics, one-shot flags, last selections, lock flags, advert
// counters, tutorial flags and the interface language, all through the scrambled
// store. Each loader copies its group into the static holders (Globals,
// GameStateManager, ControllerStates, PlayerStats, LockInfo).
struct SaveManager {
    static void LoadSettings();
    static void LoadControllerStates();
    static void LoadPlayerStats();
    static void LoadPlayerActions();
    static void LoadSelectedMotorIndex();
    static void LoadSelections();
    static void LoadLockInfo();
    static void LoadAdStats();
    static void LoadTutorials();

    // Stores the player statistics group (the first-open time is stored on its own).
    static void SavePlayerStats();
    // One more ride played, stored at once: a player who has played keeps the
    // first-open time of the first start instead of a new one at every start.
    static void CountPlay();

    // The stored language, or on the first start the device's language, stored at once.
    static void LoadLanguage();
    static void SaveLanguage();
    // The language name for the device's language; "English" for any other.
    static std::string LanguageForSystem();

    // The older per-bike records, in list order, copied back into the bikes.
    static void LoadMotorStats(std::vector<MotorProperties>& motors);
    // The record under "MOTO_DATA_<uniqueId>"; when absent the default is stored and written to disk.
    static MotoData LoadMotoData(int uniqueId, const MotoData& defaultRecord);
    static void SaveMotoData(int uniqueId, const MotoData& record);
    static std::string MotoDataKey(int uniqueId);
};

} // namespace game
