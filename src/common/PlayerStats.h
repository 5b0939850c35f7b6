/*
 * Holds the player's lifetime totals, action flags, advert counters and tutorial flags as static
 * data with no logic of its own. The inline statics give the whole program one copy of each, so
 * code reads and writes them directly without an instance. The initialisers describe a new player
 * and stay in force until something assigns other values.
 */
#pragma once
#include <chrono>

namespace game {

// Lifetime counters and one-shot flags kept by the older settings store. A ride
// touches only gamesPlayedAfterLastAd and lifetimePlayCount (run start; the play
// count is stored at once), lifetimeContinued (continue) and lifetimeCrashes
// (crash); SaveManager::SavePlayerStats makes them durable.
struct PlayerStats {
    using Time = std::chrono::system_clock::time_point;

    // Player statistics.
    static inline int extraLifeCount = 0;
    static inline int experience = 0;
    // Levels count from 1, unlike the totals around it, which start at 0.
    static inline int level = 1;
    // Best scores are kept separately for each pairing of endless or time trial with one-way or
    // two-way traffic.
    static inline int localMaxScoreEndlessOneWay = 0;
    static inline int localMaxScoreEndlessTwoWay = 0;
    static inline int localMaxScoreTimeTrialOneWay = 0;
    static inline int localMaxScoreTimeTrialTwoWay = 0;
    static inline int lifetimeCash = 0;
    static inline int lifetimeGold = 0;
    static inline int lifetimePlayCount = 0;
    static inline int lifetimePlayTime = 0;
    static inline int lifetimeContinued = 0;
    static inline float lifetimeDistanceTraveled = 0.f;
    static inline float lifetimeOpposingLaneTimer = 0.f;
    static inline float lifetimeWheelieTimer = 0.f;
    static inline float lifetimeMaxSpeed = 0.f;
    static inline int lifetimeCrashes = 0;
    static inline int lifetimeOvertakes = 0;
    static inline int lifetimePlayCountAboveTopClass = 0;
    // Empty braces give the clock's epoch, not the current time, so an untouched value reads as a
    // date far in the past.
    static inline Time firstTimeTheGameOpened{};

    // Player actions.
    static inline bool everConnectedToFacebook = false;
    static inline bool everLikedFacebook = false;
    static inline bool everFollowedInstagram = false;
    static inline bool everSubscribedYoutube = false;
    static inline bool everRatedMe = false;
    static inline bool everClickedRateMeButton = false;
    // Starts true, unlike the flags around it, so a new player begins with the attempt enabled.
    static inline bool tryToConnectGPGSAtStart = true;
    static inline bool everOpenedProfileMenu = false;
    static inline bool everOpenedCareerHelpMenu = false;
    static inline bool everSavedToCloud = false;
    // Starting at the epoch, this lies before any present-day clock reading until a real time is
    // assigned.
    static inline Time nextDailyBonusTime{};
    static inline int lastTakenDailyBonusDay = 0;

    // Advert statistics.
    static inline int lifetimeWatchedVideoCount = 0;
    // Starts true, so the award counts as active for a new player.
    static inline bool isDailyVideoAwardActive = true;
    static inline Time timeForNextDailyVideoAward{};
    // Unlike the lifetime totals, this is counted relative to the last advert.
    static inline int gamesPlayedAfterLastAd = 0;
    static inline int lastPlayCountWhenMoreAppsClicked = 0;

    // Tutorial flags.
    static inline bool everShownTutorialProfile = false;
    static inline bool everShownTutorialCloud = false;
    static inline bool everShownTutorialPowerUpgradeOnMission = false;
    static inline bool everShownTutorialCareer = false;
    static inline bool everShownTutorialThrottle = false;
    static inline bool everShownTutorialBrake = false;
    static inline bool everShownTutorialTimeLeft = false;
    static inline bool everShownTutorialHighSpeed = false;
    static inline bool everShownTutorialWheelie = false;
    static inline bool everShownTutorialOvertake = false;
};

} // namespace game
