/*
 * Checks how weather lists are read from a JSON record and what happens to values that cannot be
 * used. WeatherRecord writes the given text into a scratch folder, points the resource root there
 * and collects whatever is logged above plain level. An unusable side or fog range falls back to
 * its default with a warning and the load still succeeds, whereas a malformed entry fails the
 * whole load. The record must exist before the load and outlive it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/testing/World.h"
#include "presentation/WeatherManager.h"
#include "support/ScratchDir.h"

namespace {
// A resource root of the test's own with one weather record in it.
struct WeatherRecord {
    explicit WeatherRecord(const std::string& text) {
        std::filesystem::create_directories(root / "Weather");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // anything loads it.
        std::ofstream(root / "Weather" / "Test.json") << text;
        engine::Resources::SetRoot(root);
        // The sink captures this object's address, so the record must stay in place while the sink
        // is installed.
        previous = engine::Debug::SetSink([this](engine::LogType type, std::string_view m) {
            if (type != engine::LogType::Log) warnings.emplace_back(m);
        });
    }
    ~WeatherRecord() {
        // The old sink returns first, because the installed one writes into a member that is about
        // to be destroyed.
        engine::Debug::SetSink(previous);
        engine::Resources::SetRoot({});
        std::filesystem::remove_all(root);
    }
    // Members are initialised in declaration order and root reads scratch, so scratch has to stay
    // above it.
    testsupport::ScratchDir scratch{"closecall-weather"};
    std::filesystem::path root = scratch.path();
    engine::Debug::Sink previous;
    std::vector<std::string> warnings;
};
} // namespace

TEST(WeatherRecord, ASunSideOutOfRangeKeepsMiddle) {
    WeatherRecord record(R"({"weatherList": [{"weatherName": "a", "sunOrientation": 2},
                                             {"weatherName": "b", "sunOrientation": 7},
                                             {"weatherName": "c", "sunOrientation": -1}]})");
    engine::testing::World world;
    auto& weather = world.Spawn("Weather").AddComponent<game::WeatherManager>();
    ASSERT_TRUE(weather.LoadWeatherLists("Weather/Test"));
    ASSERT_EQ(weather.weatherList.size(), 3u);
    EXPECT_EQ(weather.weatherList[0].sunOrientation, game::SunOrientation::Right);
    EXPECT_EQ(weather.weatherList[1].sunOrientation, game::SunOrientation::Middle);
    EXPECT_EQ(weather.weatherList[2].sunOrientation, game::SunOrientation::Middle);
    // One warning each for 7 and -1; the valid 2 is silent.
    EXPECT_EQ(record.warnings.size(), 2u);
}

TEST(WeatherRecord, AMalformedEntryLeavesEveryListAsItWas) {
    WeatherRecord record(R"({"weatherList": [{"weatherName": "new"}],
                             "eveningWeatherList": [{"weatherName": "bad", "fogColor": ["red", 0, 0]}]})");
    engine::testing::World world;
    auto& weather = world.Spawn("Weather").AddComponent<game::WeatherManager>();
    game::Weather kept;
    kept.weatherName = "kept";
    // All three lists start with the same marker, so a list that was replaced or emptied would
    // show.
    weather.weatherList = weather.eveningWeatherList = weather.nightWeatherList = {kept};
    EXPECT_FALSE(weather.LoadWeatherLists("Weather/Test"));
    // The record's first list is valid on its own, yet it must not be stored, because a later list
    // fails: the load takes everything or nothing.
    EXPECT_EQ(weather.weatherList.at(0).weatherName, "kept");
    EXPECT_EQ(weather.eveningWeatherList.at(0).weatherName, "kept");
    EXPECT_FALSE(record.warnings.empty());
}

TEST(WeatherRecord, FogDistancesAreReadAndAnImpossibleFogKeepsTheDefaults) {
    WeatherRecord record(R"({"weatherList": [{"weatherName": "a", "fogStartDistance": 30, "fogEndDistance": 320},
                                             {"weatherName": "b", "fogStartDistance": 300, "fogEndDistance": 30},
                                             {"weatherName": "c", "fogStartDistance": -5, "fogEndDistance": 100},
                                             {"weatherName": "d"}]})");
    engine::testing::World world;
    auto& weather = world.Spawn("Weather").AddComponent<game::WeatherManager>();
    ASSERT_TRUE(weather.LoadWeatherLists("Weather/Test"));
    ASSERT_EQ(weather.weatherList.size(), 4u);
    const game::Weather defaults;
    EXPECT_FLOAT_EQ(weather.weatherList[0].fogStartDistance, 30.f);
    EXPECT_FLOAT_EQ(weather.weatherList[0].fogEndDistance, 320.f);
    // Entry b ends before it starts, c starts below zero and d gives no distances. Both distances
    // fall back together, even where only one is at fault.
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_FLOAT_EQ(weather.weatherList[i].fogStartDistance, defaults.fogStartDistance) << i;
        EXPECT_FLOAT_EQ(weather.weatherList[i].fogEndDistance, defaults.fogEndDistance) << i;
    }
    // Only b and c warn; leaving the distances out, as d does, is allowed.
    EXPECT_EQ(record.warnings.size(), 2u);
}
