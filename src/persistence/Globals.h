#pragma once
#include <string>

#include "common/GameEnums.h"

namespace game {

// Process-wide settings and flags that outlive scenes.
struct Globals {
    static inline bool hasNotch = false;
    static inline float notchShiftValue = 50.f;
    static inline SpeedUnit speedUnit = SpeedUnit::Kmh;
    static inline bool driveOnLeft = false;
    static inline bool showWeatherEffects = true;
    static inline bool showBloodEffects = false;
    static inline std::string sceneToBeLoaded;
    static inline bool showDriveSafelyLabel = true;
    static inline bool isInitialized = false;

    // Loads the older settings store once per process (the start-up scene and
    // the ride scene both call it; whichever comes first does the work).
    static void InitializeSettings();
    // Applies the player's graphics setting: weather effects, quality level, 60 fps.
    static void AdjustGraphicsQuality();
    // The same with an explicit setting; a value outside High/Medium/Low changes nothing.
    static void AdjustGraphicsQuality(GraphicsQuality quality);
};

} // namespace game
