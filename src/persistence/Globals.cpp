/*
 * Runs the one-time load of the older settings and turns a graphics choice into engine settings.
 * The two jobs are separate: loading does not apply the graphics choice, which comes from
 * PlayerDataPref.
 */
#include "persistence/Globals.h"

#include "engine/Application.h"
#include "engine/QualitySettings.h"
#include "engine/Screen.h"
#include "persistence/PlayerDataPref.h"
#include "persistence/SaveManager.h"

namespace game {

namespace {
constexpr int kQualityLevel = 1;
constexpr int kTargetFrameRate = 60;
} // namespace

void Globals::InitializeSettings() {
    if (isInitialized) return;
    // Set before the loads, so a call made again while they run returns at once, and a later scene
    // cannot reload over values changed since.
    isInitialized = true;
    // A rider steering by tilt never touches the screen; it must not dim mid-ride.
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    SaveManager::LoadSettings();
    SaveManager::LoadControllerStates();
    SaveManager::LoadPlayerStats();
    SaveManager::LoadPlayerActions();
    SaveManager::LoadSelectedMotorIndex();
    SaveManager::LoadSelections();
    SaveManager::LoadLockInfo();
    SaveManager::LoadAdStats();
    SaveManager::LoadTutorials();
}

void Globals::AdjustGraphicsQuality() {
    AdjustGraphicsQuality(static_cast<GraphicsQuality>(PlayerDataPref::GameGraphicSetting()));
}

void Globals::AdjustGraphicsQuality(GraphicsQuality quality) {
    switch (quality) {
    case GraphicsQuality::High:
    case GraphicsQuality::Medium: showWeatherEffects = true; break;
    case GraphicsQuality::Low: showWeatherEffects = false; break;
    default: return; // an unknown setting changes nothing
    }
    // High, Medium and Low all get the same level and frame rate; only the weather effects differ.
    engine::QualitySettings::SetQualityLevel(kQualityLevel);
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
}

} // namespace game
