/*
 * Snapshots the game's static fields before main and writes the snapshots back on demand, so that
 * what one test changes does not reach the next. Initialising one constant runs a series of Keep
 * calls, and for each listed field a closure goes into a shared list, holding a reference to the
 * field and a copy of its starting value. ResetGameState runs those closures, then replaces the
 * preference store and drops the loaded user data. A static field takes part only once it is
 * listed in a Keep call.
 */
#include "support/GameState.h"

#include <functional>
#include <vector>

#include "common/ControllerStates.h"
#include "common/GameStateManager.h"
#include "common/LockInfo.h"
#include "common/PlayerStats.h"
#include "engine/PlayerPrefs.h"
#include "persistence/Globals.h"
#include "persistence/UserDataSave.h"

namespace testsupport {

namespace {

// A function-local static is built on the first call, so the list exists by the time the
// initialiser below pushes into it, whatever order the other statics are set up in.
std::vector<std::function<void()>>& Restorers() {
    static std::vector<std::function<void()>> restorers;
    return restorers;
}

// Remembers the fields' values as the program starts, to put them back on every reset.
template <class... T>
void Keep(T&... fields) {
    (Restorers().push_back([&field = fields, fresh = fields] { field = fresh; }), ...);
}

// Runs before main, while every static holder still has its initial values.
const bool kKept = [] {
    using G = game::GameStateManager;
    // Arguments bind by reference, so fields of different types can share one call. The copy
    // inside each closure is const and is copied out on restore, so the same closure works for any
    // number of resets.
    Keep(G::gameMode, G::difficultyMode, G::location, G::timeOfDay, G::isLensFlareActive, G::isRaining, G::isSnowing,
         G::trafficWarmedUp, G::trafficDensityForRelaxMode, G::msToKmhFactor, G::oneOverMsToKmhFactor, G::minOvertakeSpeed,
         G::selectedMotorIndex, G::braking, G::gameState, G::motorState, G::lifeCount, G::usedLifeCount, G::isInCrossroad);
    using S = game::Globals;
    Keep(S::hasNotch, S::notchShiftValue, S::speedUnit, S::driveOnLeft, S::showWeatherEffects, S::showBloodEffects,
         S::sceneToBeLoaded, S::showDriveSafelyLabel, S::isInitialized);
    using C = game::ControllerStates;
    Keep(C::steeringType, C::throttleType, C::sensitivity, C::calibrationOffset);
    using P = game::PlayerStats;
    // If a test raises the experience, for example, the next reset assigns the copy taken here
    // over it.
    Keep(P::extraLifeCount, P::experience, P::level, P::localMaxScoreEndlessOneWay, P::localMaxScoreEndlessTwoWay,
         P::localMaxScoreTimeTrialOneWay, P::localMaxScoreTimeTrialTwoWay, P::lifetimeCash, P::lifetimeGold, P::lifetimePlayCount,
         P::lifetimePlayTime, P::lifetimeContinued, P::lifetimeDistanceTraveled, P::lifetimeOpposingLaneTimer,
         P::lifetimeWheelieTimer, P::lifetimeMaxSpeed, P::lifetimeCrashes, P::lifetimeOvertakes,
         P::lifetimePlayCountAboveTopClass, P::firstTimeTheGameOpened);
    Keep(P::everConnectedToFacebook, P::everLikedFacebook, P::everFollowedInstagram, P::everSubscribedYoutube, P::everRatedMe,
         P::everClickedRateMeButton, P::tryToConnectGPGSAtStart, P::everOpenedProfileMenu, P::everOpenedCareerHelpMenu,
         P::everSavedToCloud, P::nextDailyBonusTime, P::lastTakenDailyBonusDay);
    Keep(P::lifetimeWatchedVideoCount, P::isDailyVideoAwardActive, P::timeForNextDailyVideoAward, P::gamesPlayedAfterLastAd,
         P::lastPlayCountWhenMoreAppsClicked);
    Keep(P::everShownTutorialProfile, P::everShownTutorialCloud, P::everShownTutorialPowerUpgradeOnMission,
         P::everShownTutorialCareer, P::everShownTutorialThrottle, P::everShownTutorialBrake, P::everShownTutorialTimeLeft,
         P::everShownTutorialHighSpeed, P::everShownTutorialWheelie, P::everShownTutorialOvertake);
    using L = game::LockInfo;
    Keep(L::endlessOneWayLevelOwned, L::endlessTwoWayLevelOwned, L::timeTrialOneWayLevelOwned, L::timeTrialTwoWayLevelOwned,
         L::relaxOneWayLevelOwned, L::relaxTwoWayLevelOwned, L::highwayEveningOwned, L::highwayNightOwned, L::desertNoonOwned,
         L::desertEveningOwned, L::desertNightOwned, L::cityNoonOwned, L::cityEveningOwned, L::cityNightOwned, L::winterNoonOwned,
         L::winterEveningOwned, L::winterNightOwned);
    // The value itself carries nothing: a variable with an initialiser is what makes the lambda
    // run during static initialisation.
    return true;
}();

} // namespace

void ResetGameState() {
    for (const auto& restore : Restorers()) restore();
    // Swapping the store as well keeps preferences written by an earlier test from being read back
    // into the fields just restored.
    engine::PlayerPrefs::UseMemoryStore();
    game::UserDataSave::UnloadAllUserData();
}

} // namespace testsupport
