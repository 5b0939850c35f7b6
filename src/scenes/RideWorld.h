#pragma once
#include "common/GameEnums.h"
#include "common/RideLinks.h"

namespace engine {
class Transform;
}

namespace game {

class MapLoop;
class TrafficManager;
class WeatherManager;

// The world a ride happens in: road loop and scenery for the location, the
// traffic pool, the weather, the camera rig with its sky camera and the thrown
// head, and the effects that follow the rider. Each Build step fills its links.
struct RideWorld {
    // The object layer of the drops on the camera lens: only the lens camera draws it.
    static constexpr int kRainLensLayer = 9;

    // Location and road layout of the ride about to be built: the current
    // mission's in a career ride, else the last ones chosen.
    struct Setting {
        Location location = Location::Highway;
        DifficultyMode layout = DifficultyMode::OneWay;
    };
    static Setting CurrentSetting();

    static MapLoop& BuildRoadAndTraffic(engine::Transform* environment, const Setting& setting, RideLinks& links,
                                        WeatherManager* weather);
    static WeatherManager& BuildWeather(engine::Transform* environment, RideLinks& links);
    static void BuildCameraRig(RideLinks& links);
    static void BuildEffects();
    // The effect templates (rain, rain lens, snow); safe to call more than once.
    static void RegisterEffectTemplates();
};

} // namespace game
