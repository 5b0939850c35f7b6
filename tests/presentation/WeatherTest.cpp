/*
 * Checks how the weather manager turns a time of day and a location into rain, snow, sun flare,
 * fog and tints. WeatherWorld gives it a sun object and three lists; the tests set the static game
 * state, call SetRandomWeather and read the results from that state, the render settings and the
 * materials. No frames are stepped, because the call applies its results at once. Since the inputs
 * are static, they must be set before the call and are mostly put back at the end of a test.
 */
#include <gtest/gtest.h>

#include "common/GameStateManager.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/World.h"
#include "persistence/Globals.h"
#include "presentation/EffectManager.h"
#include "presentation/WeatherManager.h"

using game::GameStateManager;
using game::Location;
using game::TimeOfDay;

namespace {
// Only the two flags and the fog colour are set; the other fields keep their defaults, so a test
// overrides just what it examines.
game::Weather Look(bool flare, bool effects) {
    game::Weather w;
    w.hasLensFlare = flare;
    w.hasWeatherEffects = effects;
    w.fogColor = {0.1f, 0.2f, 0.3f, 1.f};
    return w;
}

struct WeatherWorld {
    WeatherWorld() {
        auto& flareObject = world.Spawn("Sun");
        flare = &flareObject;
        weather = &world.Spawn("Weather").AddComponent<game::WeatherManager>();
        weather->lensFlare = flare;
        // Each list holds a single look, so the random draw between looks has only one possible
        // result.
        weather->weatherList = weather->eveningWeatherList = weather->nightWeatherList = {Look(true, true)};
        game::Globals::showWeatherEffects = true;
    }
    engine::testing::World world;
    engine::GameObject* flare = nullptr;
    game::WeatherManager* weather = nullptr;
};
} // namespace

TEST(Weather, NightAlwaysRainsEvenWithoutEffectsAndInWinter) {
    WeatherWorld w;
    GameStateManager::timeOfDay = TimeOfDay::Night;
    GameStateManager::location = Location::Winter;
    game::Globals::showWeatherEffects = false;
    // The repeats rule out luck: if night used the daytime chance of a quarter, 20 rainy draws in
    // a row would come up less than once in a trillion runs.
    for (int i = 0; i < 20; ++i) {
        w.weather->SetRandomWeather();
        EXPECT_TRUE(GameStateManager::isRaining);
        EXPECT_FALSE(GameStateManager::isSnowing);
    }
    // These values are static and would otherwise carry over into the tests that follow.
    game::Globals::showWeatherEffects = true;
    GameStateManager::timeOfDay = TimeOfDay::Noon;
    GameStateManager::location = Location::Highway;
}

TEST(Weather, CityNeverShowsTheSunFlare) {
    WeatherWorld w;
    GameStateManager::timeOfDay = TimeOfDay::Noon;
    GameStateManager::location = Location::City;
    w.weather->SetRandomWeather();
    EXPECT_FALSE(GameStateManager::isLensFlareActive);
    EXPECT_FALSE(w.flare->activeSelf());
    // The look is the same and asks for a flare in both places, so the location alone makes the
    // difference.
    GameStateManager::location = Location::Highway;
    w.weather->SetRandomWeather();
    EXPECT_TRUE(GameStateManager::isLensFlareActive);
    EXPECT_TRUE(w.flare->activeSelf());
}

TEST(Weather, AboutAQuarterOfRidesGetRainOrSnowInWinter) {
    WeatherWorld w;
    GameStateManager::timeOfDay = TimeOfDay::Noon;
    int rain = 0, snow = 0;
    const int runs = 2000;
    for (Location loc : {Location::Highway, Location::Winter}) {
        GameStateManager::location = loc;
        for (int i = 0; i < runs; ++i) {
            w.weather->SetRandomWeather();
            // The flags count as 0 or 1, and the totals run over both locations.
            rain += GameStateManager::isRaining;
            snow += GameStateManager::isSnowing;
        }
    }
    // Divides by the runs of one location although the total covers both. Rain is thus expected
    // from the highway alone: if winter rained as well, the ratio would come out near 0.5. The
    // same holds for snow the other way round. The tolerance allows 420 to 580 hits out of 2000,
    // about four standard deviations either side of 500.
    EXPECT_NEAR(rain / double(runs), 0.25, 0.04);
    EXPECT_NEAR(snow / double(runs), 0.25, 0.04);
    GameStateManager::location = Location::Highway;
    GameStateManager::isRaining = GameStateManager::isSnowing = false;
}

TEST(Weather, CarTintFollowsTimeOfDayOnlyAndSceneryTakesEcho) {
    WeatherWorld w;
    auto car = std::make_shared<engine::Material>();
    auto scenery = std::make_shared<engine::Material>("Scenery");
    w.weather->affectedMaterialsCars = {car};
    w.weather->affectedMaterialsEchoLogin = {scenery};
    game::Weather look = Look(false, false);
    // No channel equals the evening car tint of 0.55, so a car that took this colour would be
    // noticed.
    look.diffuseColor = {0.2f, 0.4f, 0.6f, 0.5f};
    w.weather->eveningWeatherList = {look};
    GameStateManager::timeOfDay = TimeOfDay::Evening;
    w.weather->SetRandomWeather();
    EXPECT_FLOAT_EQ(car->color().r, 0.55f);
    // The scenery takes the look's red, green and blue, but its alpha is 1 and not the 0.5 given
    // above.
    EXPECT_EQ(scenery->GetVector("_echoRGBA"), engine::Vector4(0.2f, 0.4f, 0.6f, 1.f));
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogColor.b, 0.3f);
    GameStateManager::timeOfDay = TimeOfDay::Noon;
}

TEST(Effects, SplashRateAndLifetimeFollowSpeed) {
    struct Case {
        float kmh, rate, lifetime;
    };
    // These are static functions of speed, so no world is needed. The row for a standing bike
    // gives the full rate of 1500 and the longer lifetime.
    for (Case c : {Case{20.f, 1300.f, 0.3f}, Case{40.f, 1100.f, 0.1f}, Case{150.f, 0.f, 0.1f}, Case{0.f, 1500.f, 0.3f}}) {
        EXPECT_FLOAT_EQ(game::EffectManager::SplashRate(c.kmh), c.rate) << c.kmh;
        EXPECT_FLOAT_EQ(game::EffectManager::SplashLifetime(c.kmh), c.lifetime) << c.kmh;
    }
}

// Each time of day draws from its own list; the drawn look's fog (colour and
// distances) is what the scene rides in, and the cars take the time's tint.
TEST(Weather, FogAndCarTintFollowTheDrawnWeather) {
    struct Case {
        TimeOfDay time;
        engine::Color fog;
        float start, end, carTint;
    };
    const Case cases[] = {
        {TimeOfDay::Noon, {0.7f, 0.8f, 0.9f, 1.f}, 70.f, 560.f, 0.85f},
        {TimeOfDay::Evening, {0.9f, 0.6f, 0.4f, 1.f}, 45.f, 440.f, 0.55f},
        {TimeOfDay::Night, {0.05f, 0.06f, 0.1f, 1.f}, 12.f, 210.f, 0.35f},
    };
    WeatherWorld w;
    auto car = std::make_shared<engine::Material>();
    w.weather->affectedMaterialsCars = {car};
    for (const Case& c : cases) {
        game::Weather look = Look(false, false);
        look.fogColor = c.fog;
        look.fogStartDistance = c.start;
        look.fogEndDistance = c.end;
        // The other lists hold a look that would show if the wrong one were drawn.
        game::Weather wrong = Look(false, false);
        wrong.fogStartDistance = 1.f;
        wrong.fogEndDistance = 2.f;
        // All lists are filled with the wrong look first, and the chosen one is then overwritten.
        // The conditional below yields the list itself, not a copy, so the assignment replaces its
        // contents.
        w.weather->weatherList = w.weather->eveningWeatherList = w.weather->nightWeatherList = {wrong};
        (c.time == TimeOfDay::Noon      ? w.weather->weatherList
         : c.time == TimeOfDay::Evening ? w.weather->eveningWeatherList
                                        : w.weather->nightWeatherList) = {look};
        // Clears what the previous case applied, so its fog cannot satisfy the checks of this one.
        engine::RenderSettings::Reset();
        GameStateManager::timeOfDay = c.time;
        w.weather->SetRandomWeather();
        EXPECT_TRUE(engine::RenderSettings::fog);
        EXPECT_EQ(engine::RenderSettings::fogMode, engine::FogMode::Linear);
        EXPECT_EQ(engine::RenderSettings::fogColor, c.fog);
        EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance, c.start);
        EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, c.end);
        // The tint is an equal grey in all three channels, and the looks leave their diffuse
        // colour at its default, so the time of day is what varies it.
        EXPECT_EQ(car->color(), engine::Color(c.carTint, c.carTint, c.carTint, 1.f));
    }
    GameStateManager::timeOfDay = TimeOfDay::Noon;
    // The render settings are static too, and would otherwise keep the night fog after this test.
    engine::RenderSettings::Reset();
}
