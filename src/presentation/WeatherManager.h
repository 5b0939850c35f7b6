#pragma once
#include <memory>
#include <vector>

#include "common/RideLinks.h"
#include "engine/SingleComponent.h"
#include "presentation/Weather.h"

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace game {

// Draws one weather look per ride from the list for the time of day and applies
// it: fog, ambient light, sky colour, scenery tints, the sun flare, rain or snow.
class WeatherManager : public engine::SingleComponent<WeatherManager>, public IWeather {
public:
    using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

    std::vector<Weather> weatherList, eveningWeatherList, nightWeatherList;
    MaterialList affectedMaterialsCars, affectedMaterialsEchoLogin, affectedMaterialsCommon, affectedMaterialsForHighway,
        affectedMaterialsForDesert, affectedMaterialsForCity, affectedMaterialsForWinter;
    Weather activeWeather;
    engine::GameObject* lensFlare = nullptr;

    static WeatherManager* Current() { return IsDestroyed() ? engine::FindObjectOfType<WeatherManager>(true) : &Instance(); }

    void SetRandomWeather() override;
    const Weather& GetActiveWeather() const { return activeWeather; }

    // Fills the three lists from an authored record ("Weather/Weathers"); false when
    // it is missing or malformed (the lists are left as they were).
    bool LoadWeatherLists(const std::string& resourcePath);

private:
    const std::vector<Weather>& ListFor(TimeOfDay timeOfDay) const;
    static void ApplyFog(const Weather& weather);
    MaterialList& LocationList(Location location);
};

} // namespace game
