/*
 * Gives the code that saves a value and the code that loads it one shared text to find it by.
 * SaveHelper scrambles that text into two physical keys, so each text must be unique: two
 * constants with the same text would overwrite each other. SaveColor and SaveVec3 add r, g, b or
 * 0, 1, 2 to the text, so a new key must not equal another key plus such an ending. Nothing here
 * records a value's type, so saving and loading must agree on it.
 */
#pragma once

namespace game {

// The logical key of every value of the older settings store (each its own
// key, scrambled by SaveHelper). The first groups read like their names; the
// later keys are fixed meaningless texts. Never change a key: old saves use them.
struct SaveConstants {
    // Settings.
    static constexpr const char* language = "game_language";
    static constexpr const char* driveOnLeft = "game_driveOnLeft";
    // The text is what finds the value, not the constant's name, so it stays exactly as written
    // even where the two differ.
    static constexpr const char* showBloodEffects = "game_showBloodEffect";
    static constexpr const char* showWeatherEffects = "game_showWeatherEffects";
    static constexpr const char* trafficDensityForRelaxMode = "game_trafficDensityForRelaxMode";
    static constexpr const char* speedUnit = "game_speedUnit";
    // A value saved with SaveVec3 under this key would lie in game_calibrationOffset0, 1 and 2,
    // and HasKey on the bare key would then find nothing.
    static constexpr const char* calibrationOffset = "game_calibrationOffset";

    // Currencies of the older design (no reader or writer).
    static constexpr const char* totalCash = "user_totalCash";
    // Do not reuse a retired text for a new value: an old save may still hold an entry under it,
    // which would be read as the new one.
    static constexpr const char* totalGold = "user_totalGold";
    static constexpr const char* totalKeys = "user_totalKeys";

    // Player statistics.
    static constexpr const char* extraLifeCount = "user_extraLifeCount";
    static constexpr const char* experience = "user_experience";
    // Capital letters count, here as in every key.
    static constexpr const char* level = "user_Level";
    static constexpr const char* localMaxScoreEndlessOneWay = "game_localMaxScoreEndlessOneWay";
    static constexpr const char* localMaxScoreEndlessTwoWay = "game_localMaxScoreEndlessTwoWay";
    static constexpr const char* localMaxScoreTimeTrialOneWay = "game_localMaxScoreTimeTrialOneWay";
    static constexpr const char* localMaxScoreTimeTrialTwoWay = "game_localMaxScoreTimeTrialTwoWay";

    // Player statistics (first open included).
    static constexpr const char* lifetimeCash = "ff46hhnmza";
    // These texts give no hint of their meaning, so a swapped pair is hard to notice. Each value
    // would then load from the other's entry, and since both copies of that entry agree, no
    // warning would be logged.
    static constexpr const char* lifetimeGold = "vqjxxvboth";
    static constexpr const char* lifetimePlayCount = "d0wtflhbmu";
    static constexpr const char* lifetimePlayTime = "aptt0zn3x0";
    static constexpr const char* lifetimeContinued = "pdqxryon8j";
    // Changing a value's type affects old saves. From int to float is harmless, as "12" reads as
    // 12, but from float to int is not: "12.5" fails the whole-text check in SaveHelper and gives
    // the default.
    static constexpr const char* lifetimeDistanceTraveled = "1dybv7zxg0";
    static constexpr const char* lifetimeOpposingLaneTimer = "2vdhldsun7";
    static constexpr const char* lifetimeWheelieTimer = "av8bppxx71";
    static constexpr const char* lifetimeMaxSpeed = "c9jeqqa3qi";
    static constexpr const char* lifetimeCrashes = "fpuw23ydes";
    static constexpr const char* lifetimeOvertakes = "ok50llsd9d";
    static constexpr const char* lifetimePlayCountAboveTopClass = "2veyx0gsax";
    static constexpr const char* firstTimeTheGameOpened = "mknuj0ewu1";

    // Selected bike.
    static constexpr const char* lastSelectedMotorIndex = "lastSelectedMotorIdex";

    // Per-bike and glove values of the older design (no reader or writer).
    static constexpr const char* motorIsOwned = "rfc048ttp0";
    // MotoData has fields for ownership and upgrade levels too, but keeps them in one plain JSON
    // record per bike rather than one scrambled entry per value.
    static constexpr const char* motorPowerUpgradeCur = "8kftt6ol1y";
    static constexpr const char* motorHandlingUpgradeCur = "xm13bpagxi";
    static constexpr const char* motorBrakingUpgradeCur = "uwp7317bd9";
    static constexpr const char* motorSelectedColorThumbPosition = "g2lbc7rd0s";
    static constexpr const char* motorDecal1 = "ma2sllqyck";
    static constexpr const char* motorDecal2 = "gavjsg9u5x";
    static constexpr const char* motorDecal3 = "wqxnizwkra";
    static constexpr const char* motorDecal4 = "4uzepz1qss";
    static constexpr const char* gloveIsOwned = "k3843wu9ta";
    static constexpr const char* selectedGloveId = "heaka90atz";

    // One-shot flags.
    static constexpr const char* everConnectedToFacebook = "l8rtfkbh2d";
    // A flag that was never saved and a flag whose copies disagree both give the caller's default.
    // With a default of false, a damaged entry makes the step look as if it never happened.
    static constexpr const char* everLikedFacebook = "ewio4uje5s";
    static constexpr const char* everFollowedInstagram = "gz278v65e5";
    static constexpr const char* everSubscribedYoutube = "4x59g3awm3";
    static constexpr const char* everRatedMe = "tvw78ujk32";
    static constexpr const char* everClickedRateMeButton = "9m2wykp4il";
    static constexpr const char* tryToConnectGPGSAtStart = "sanj7c3c4b";
    static constexpr const char* everOpenedProfileMenu = "hoqmaz4ftv";
    static constexpr const char* everOpenedCareerHelpMenu = "82hnlnh61q";
    static constexpr const char* everSavedToCloud = "x7m0uel9ui";
    static constexpr const char* hasAgreedTerms = "8hvqin2xh6";

    // Daily bonus.
    static constexpr const char* nextDailyBonusTime = "d29o3vjmqz";
    // The two bonus entries are checked separately, so one may fall back to its default while the
    // other keeps its stored value. Code that uses both must cope with that mix.
    static constexpr const char* lastTakenDailyBonusDay = "mjciz73s0v";

    // Advert statistics.
    static constexpr const char* lifetimeWatchedVideoCount = "ead2by89b6";
    static constexpr const char* isDailyVideoAwardActive = "1cua0zbb5a";
    static constexpr const char* timeForNextDailyVideoAward = "2odupcivdm";
    static constexpr const char* gamesPlayedAfterLastAd = "hhyynnbbtt";
    static constexpr const char* lastPlayCountWhenMoreAppsClicked = "3rdzcuu1fg";

    // Missions of the older design (no reader or writer).
    static constexpr const char* mission = "m1hd8035bx";
    static constexpr const char* missionScore = "t1etsh6dhi";
    static constexpr const char* missionsEverSaved = "wn6kvxhv04";

    // Last selections.
    static constexpr const char* lastSelectedGameMode = "hexczyr4vm";
    static constexpr const char* lastSelectedDifficultyMode = "kb86w04nkt";
    static constexpr const char* lastSelectedLocation = "h169dxncwj";
    static constexpr const char* lastSelectedTimeOfDay = "xcpdxf487h";

    // Lock flags.
    static constexpr const char* endlessOneWayLevelOwned = "us5qrt22u5";
    // A lock flag added later is absent from existing saves, so the default passed when loading it
    // decides what current players get.
    static constexpr const char* endlessTwoWayLevelOwned = "po328btvij";
    static constexpr const char* timeTrialOneWayLevelOwned = "sm2a30ou4y";
    static constexpr const char* timeTrialTwoWayLevelOwned = "3vvqm1zh85";
    static constexpr const char* relaxOneWayLevelOwned = "hjmjri6sur";
    static constexpr const char* relaxTwoWayLevelOwned = "ik1d64ozhv";
    // Desert, city and winter each have noon, evening and night keys, but highway has only evening
    // and night. Code that goes through all places and times must treat highway at noon
    // separately.
    static constexpr const char* highwayEveningOwned = "alp7t5btfe";
    static constexpr const char* highwayNightOwned = "e7vf6x30fo";
    static constexpr const char* desertNoonOwned = "v6kr8i1edw";
    static constexpr const char* desertEveningOwned = "lj5uqsohgr";
    static constexpr const char* desertNightOwned = "9d5ideuaui";
    static constexpr const char* cityNoonOwned = "5t4v6jfgg9";
    static constexpr const char* cityEveningOwned = "kbw6f6hgsh";
    static constexpr const char* cityNightOwned = "d0vlh5kavb";
    static constexpr const char* winterNoonOwned = "w3lf1blo3b";
    static constexpr const char* winterEveningOwned = "w0bjuxgaa9";
    static constexpr const char* winterNightOwned = "liib9msryr";

    // Tutorial flags.
    static constexpr const char* everShownTutorialProfile = "gs99tq2dpa";
    // Each tutorial has its own entry, so a new one needs a new text; sharing one would make
    // showing either count for both.
    static constexpr const char* everShownTutorialCloud = "8kxxo68uov";
    static constexpr const char* everShownTutorialPowerUpgradeOnMission = "65g0f2e6if";
    static constexpr const char* everShownTutorialCareer = "lxutnrecp9";
    static constexpr const char* everShownTutorialThrottle = "bsak5i2zkv";
    static constexpr const char* everShownTutorialBrake = "gss4zip4l2";
    static constexpr const char* everShownTutorialTimeLeft = "0wv17vkdj2";
    static constexpr const char* everShownTutorialHighSpeed = "frpx87vblj";
    static constexpr const char* everShownTutorialWheelie = "omsxujcz6x";
    static constexpr const char* everShownTutorialOvertake = "wii4apkgsa";

    // Notification ids (no reader or writer).
    static constexpr const char* notificationDailyBonusId = "8gqpao9ce1";
    static constexpr const char* notificationGettingRustyId = "78k5mh9u04";
    static constexpr const char* notificationMissedYouId = "6vgsl0my48";
};

} // namespace game
