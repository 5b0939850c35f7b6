/*
 * Loads weather looks from JSON into three lists and applies one random look to the scene. Loading
 * parses each entry over the defaults of Weather and replaces the lists only once all three have
 * parsed. SetRandomWeather reads the time of day and location from GameStateManager, so both must
 * be set before it runs. It writes render settings, material colours and the flare object, and
 * leaves the flare, rain and snow flags in GameStateManager.
 */
#include "presentation/WeatherManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "persistence/Globals.h"
#include "presentation/SceneObjectHolder.h"

namespace game {

// A time of day other than night or evening gets weatherList. The result refers to the member
// itself, so a later load changes what it shows.
const std::vector<Weather>& WeatherManager::ListFor(TimeOfDay timeOfDay) const {
    if (timeOfDay == TimeOfDay::Night) return nightWeatherList;
    if (timeOfDay == TimeOfDay::Evening) return eveningWeatherList;
    return weatherList;
}

// The ride scenes ride in fog: it closes the road's far end into the sky.
void WeatherManager::ApplyFog(const Weather& weather) {
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogMode = engine::FogMode::Linear;
    engine::RenderSettings::fogColor = weather.fogColor;
    engine::RenderSettings::fogStartDistance = weather.fogStartDistance;
    engine::RenderSettings::fogEndDistance = weather.fogEndDistance;
}

// Highway leaves the switch and shares the final return with a value that matches no case, so a
// list is returned whatever the input.
WeatherManager::MaterialList& WeatherManager::LocationList(Location location) {
    switch (location) {
    case Location::Desert: return affectedMaterialsForDesert;
    case Location::City: return affectedMaterialsForCity;
    case Location::Winter: return affectedMaterialsForWinter;
    case Location::Highway: break;
    }
    return affectedMaterialsForHighway;
}

void WeatherManager::SetRandomWeather() {
    const std::vector<Weather>& list = ListFor(GameStateManager::timeOfDay);
    Weather weather; // an empty list keeps the record's defaults
    // The index relies on Range leaving out its upper bound: with three looks it must give 0, 1 or
    // 2. The look is copied, so the list entry stays untouched.
    if (!list.empty()) weather = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    else engine::Debug::LogWarning("No weather authored for this time of day; using the default look.");

    SceneObjectHolder* holder = SceneObjectHolder::Current();
    if (holder && holder->skyCamera) holder->skyCamera->backgroundColor = weather.bottomColor;
    ApplyFog(weather);
    engine::RenderSettings::ambientLight = weather.ambientColor;

    const engine::Color& d = weather.diffuseColor;
    // These materials take the tint through a named vector with alpha fixed at 1, while the common
    // and location lists below receive the look's own alpha.
    for (auto& m : affectedMaterialsEchoLogin) m->SetVector("_echoRGBA", {d.r, d.g, d.b, 1.f});
    // Cars get a plain grey that depends on the time of day alone, not on the look drawn: 0.85 at
    // noon, 0.55 in the evening, otherwise 0.35.
    const float x = GameStateManager::timeOfDay == TimeOfDay::Noon      ? 0.85f
                    : GameStateManager::timeOfDay == TimeOfDay::Evening ? 0.55f
                                                                        : 0.35f;
    for (auto& m : affectedMaterialsCars) m->SetColor({x, x, x, 1.f});
    for (auto& m : affectedMaterialsCommon) m->SetColor(d);
    // Only the current location's materials are tinted; the other locations' lists keep the colour
    // they had.
    for (auto& m : LocationList(GameStateManager::location)) m->SetColor(d);

    // Starts true, and only the branch that hides the flare clears it, so the flag follows the
    // look and location, not whether a flare object was found.
    GameStateManager::isLensFlareActive = true;
    if (!lensFlare && holder) lensFlare = holder->lensFlare;
    // The city shows no flare, whatever the look asks for.
    if (GameStateManager::location != Location::City && weather.hasLensFlare) {
        if (lensFlare) {
            lensFlare->SetActive(true);
            lensFlare->transform().SetPosition(weather.lensFlarePosition);
        }
    } else {
        if (lensFlare) lensFlare->SetActive(false);
        GameStateManager::isLensFlareActive = false;
    }

    if (Globals::showWeatherEffects && weather.hasWeatherEffects) {
        // A single draw decides whether anything falls and the location decides what, so rain and
        // snow cannot both be set.
        bool falls = engine::Random::Range(0, 4) == 0;
        bool winter = GameStateManager::location == Location::Winter;
        GameStateManager::isSnowing = falls && winter;
        GameStateManager::isRaining = falls && !winter;
    } else {
        GameStateManager::isRaining = GameStateManager::isSnowing = false;
    }
    // Must come after the block above, which writes both flags: at night rain replaces its
    // outcome, in winter too.
    if (GameStateManager::timeOfDay == TimeOfDay::Night) {
        GameStateManager::isRaining = true;
        GameStateManager::isSnowing = false;
    }
    activeWeather = weather;
}

namespace {
// An authored number as a float: read as a double and held within a float's
// range, so that 1e300 is a large number, not an overflowing conversion.
float FloatOf(const nlohmann::json& j) {
    constexpr double kLargest = 1.0e30;
    return static_cast<float>(std::clamp(j.get<double>(), -kLargest, kLargest));
}

// A missing key, a non-array or fewer than three entries gives the fallback, and a missing fourth
// entry means alpha 1. An entry that is not a number throws, which LoadWeatherLists catches.
engine::Color ReadColor(const nlohmann::json& j, const char* key, engine::Color fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 3) return fallback;
    float a = it->size() > 3 ? FloatOf((*it)[3]) : 1.f;
    return {FloatOf((*it)[0]), FloatOf((*it)[1]), FloatOf((*it)[2]), a};
}

// The side is stored as its number (Left 0, Middle 1, Right 2); anything else
// keeps the default rather than becoming a side no code knows.
SunOrientation ReadSunOrientation(const nlohmann::json& j, SunOrientation fallback) {
    // Read as a double so the range test comes before the narrowing to int: 1e300 is turned away
    // instead of overflowing the conversion.
    const double side = j.value("sunOrientation", static_cast<double>(fallback));
    if (!(side >= static_cast<int>(SunOrientation::Left) && side <= static_cast<int>(SunOrientation::Right))) {
        engine::Debug::LogWarning(engine::Debug::Format("Weather sunOrientation ", side, " is not a side; using Middle."));
        return fallback;
    }
    return static_cast<SunOrientation>(static_cast<int>(side));
}

// A fog that ends before it starts (or behind the eye) would hide everything;
// such a pair keeps the defaults.
void ReadFogDistances(const nlohmann::json& j, Weather& w) {
    const float start = j.value("fogStartDistance", w.fogStartDistance);
    const float end = j.value("fogEndDistance", w.fogEndDistance);
    // The pair is accepted or refused as a whole, after a missing distance has taken its default.
    // A record giving only a start of 500 is compared with the default end of 400 and refused, so
    // 40 and 400 both stay.
    if (start < 0.f || end <= start) {
        engine::Debug::LogWarning("Weather '" + w.weatherName + "' has a fog from " + std::to_string(start) + " to " +
                                  std::to_string(end) + "; using the default distances.");
        return;
    }
    w.fogStartDistance = start;
    w.fogEndDistance = end;
}

// A value that is not an array gives an empty list, and entries that are not objects are skipped.
// Missing fields keep their defaults, but a field of the wrong type can throw and end the whole
// load.
std::vector<Weather> ReadList(const nlohmann::json& list) {
    std::vector<Weather> out;
    if (!list.is_array()) return out;
    for (const nlohmann::json& j : list) {
        if (!j.is_object()) continue;
        Weather w;
        w.weatherName = j.value("weatherName", std::string());
        w.fogColor = ReadColor(j, "fogColor", w.fogColor);
        w.ambientColor = ReadColor(j, "ambientColor", w.ambientColor);
        w.diffuseColor = ReadColor(j, "diffuseColor", w.diffuseColor);
        w.bottomColor = ReadColor(j, "bottomColor", w.bottomColor);
        w.hasLensFlare = j.value("hasLensFlare", w.hasLensFlare);
        // Needs exactly three entries; otherwise the position stays at the origin.
        if (auto p = j.find("lensFlarePosition"); p != j.end() && p->is_array() && p->size() == 3)
            w.lensFlarePosition = {FloatOf((*p)[0]), FloatOf((*p)[1]), FloatOf((*p)[2])};
        w.sunOrientation = ReadSunOrientation(j, w.sunOrientation);
        w.hasWeatherEffects = j.value("hasWeatherEffects", w.hasWeatherEffects);
        // Runs after weatherName is read, because its warning quotes that name.
        ReadFogDistances(j, w);
        out.push_back(std::move(w));
    }
    return out;
}
} // namespace

bool WeatherManager::LoadWeatherLists(const std::string& resourcePath) {
    const nlohmann::json* data = engine::Resources::LoadJson(resourcePath);
    if (!data || !data->is_object()) {
        engine::Debug::LogWarning("Weather record '" + resourcePath + "' is missing or malformed.");
        return false;
    }
    // Read all three before keeping any, so a bad entry leaves the lists as they were.
    std::vector<Weather> noon, evening, night;
    try {
        // An absent key reads as an empty array, so it counts as success and leaves that list
        // empty instead of keeping its former looks.
        noon = ReadList(data->value("weatherList", nlohmann::json::array()));
        evening = ReadList(data->value("eveningWeatherList", nlohmann::json::array()));
        night = ReadList(data->value("nightWeatherList", nlohmann::json::array()));
    } catch (const nlohmann::json::exception& e) {
        engine::Debug::LogWarning("Weather record '" + resourcePath + "' has a malformed entry: " + e.what());
        return false;
    }
    // All parsing is done by now and moving the vectors does not throw, so the three lists change
    // together.
    weatherList = std::move(noon);
    eveningWeatherList = std::move(evening);
    nightWeatherList = std::move(night);
    return true;
}

} // namespace game
