// Damaged authored data, each through the real binary on a copy of the
// resources: the ride still runs to its end, on the next usable bike, mission
// or vehicle, and the log names what was skipped.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

// Binary mode keeps line endings as they are, so an edit changes the matched text and nothing
// else.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Replaces the first match of `pattern` in a resource file.
void Edit(const fs::path& file, const std::string& pattern, const std::string& replacement) {
    const std::string text = ReadText(file);
    const std::string edited =
        std::regex_replace(text, std::regex(pattern), replacement, std::regex_constants::format_first_only);
    // Without this check a pattern that no longer matches the shipped file would leave the copy
    // undamaged and test nothing. The assertion returns from Edit alone: the caller still runs the
    // app, with the failure already recorded.
    ASSERT_NE(edited, text) << file << ": no " << pattern;
    WriteText(file, edited);
}

struct Case {
    const char* name;
    // Receives the root of this case's own copy and changes files below it, never the shipped
    // ones.
    std::function<void(const fs::path& resources)> damage;
    std::string args;
    std::string says;    // in the log
    // Matched as plain text, so a fragment of a number will do: `"timeLeft":8639` fits the 86395 s
    // left when 5 s are ridden of a mission limited to 86400.
    std::string summary; // in the JSON summary
};

} // namespace

TEST(DamagedResources, EachDamagedRecordIsSkippedAndTheRideGoesOn) {
    const fs::path work = WorkDir("damaged");
    const fs::path shipped = fs::path(CLOSECALL_RESOURCES);
    // The cases show two outcomes. A number out of range is brought to the nearest limit and the
    // record stays in use, as with the upgrade limit of 1e30 that becomes 100 while Motor 0 is
    // still ridden. A record that cannot be used at all is passed over, and the ride takes the
    // next one, Motor 1 or Mission 4.
    const Case cases[] = {
        {"a Motor 0 that is not JSON", [](const fs::path& r) { WriteText(r / "Stats/Motor/Motor 0.json", "{\"rank\": "); },
         "--mode endless --seconds 5", "Bike 'Motor 0' cannot be ridden (it is not in the catalogue); riding Motor 1 instead",
         "\"bike\":\"Motor 1\""},
        {"a Motor 0 with no engine stats",
         [](const fs::path& r) {
             // Closes the list right after its opening bracket and lets the old elements follow
             // under a new key, `x`. The file stays valid JSON, so the case reaches the check for
             // engine stats instead of failing in the parser.
             Edit(r / "Stats/Motor/Motor 0.json", R"("MotorEngines": \[)", R"("MotorEngines": [], "x": [)");
         },
         "--mode endless --seconds 5", "Bike 'Motor 0' cannot be ridden (it lists no TOP_SPEED stat)", "\"bike\":\"Motor 1\""},
        {"a Motor 0 naming no model",
         [](const fs::path& r) {
             // Only the value is emptied; the key stays, so the record still reads and the bike is
             // refused for its missing model.
             Edit(r / "Stats/Motor/Motor 0.json", R"("InGameMotorPrefab": "[^"]*")", R"("InGameMotorPrefab": "")");
         },
         "--mode endless --seconds 5", "Bike 'Motor 0' cannot be ridden (it names no ridable model (InGameMotorPrefab))",
         "\"bike\":\"Motor 1\""},
        {"an upgrade limit of 1e30",
         [](const fs::path& r) {
             Edit(r / "Stats/Motor/Motor 0.json", R"("UpgradeIncrementMax": 5)", R"("UpgradeIncrementMax": 1e30)");
         },
         "--mode endless --seconds 5", "\"UpgradeIncrementMax\" 1e+30 is out of range (0 to 100); using 100",
         "\"bike\":\"Motor 0\""},
        {"a mission that is not JSON", [](const fs::path& r) { WriteText(r / "Missions/Mission 3.json", "[1, 2"); },
         "--mode career --mission 3 --autopilot --seconds 5",
         "Mission 3 cannot be played (its record does not read); riding Mission 4 instead", "\"mode\":\"career\""},
        {"a mission of 1e30 seconds",
         [](const fs::path& r) { Edit(r / "Missions/Mission 3.json", R"("duration": [0-9]+)", R"("duration": 1e30)"); },
         "--mode career --mission 3 --seconds 5", "\"duration\" 1e+30 is out of range (0 to 86400); using 86400",
         "\"timeLeft\":8639"},
        {"a mission with no time",
         [](const fs::path& r) { Edit(r / "Missions/Mission 3.json", R"("duration": [0-9]+)", R"("duration": 0)"); },
         "--mode career --mission 3 --seconds 5", "Mission 3 cannot be played (its duration is not positive); riding Mission 4",
         "\"mode\":\"career\""},
        {"a checkpoint count below zero",
         [](const fs::path& r) { Edit(r / "Missions/Mission 3.json", R"("cpCount": [0-9]+)", R"("cpCount": -1)"); },
         "--mode career --mission 3 --seconds 5", "\"cpCount\" -1 is out of range (0 to 100); using 0", "\"mode\":\"career\""},
        {"no traffic vehicles", [](const fs::path& r) { WriteText(r / "Traffic/Vehicles.json", R"({"vehicles": []})"); },
         "--mode endless --seconds 5", "Traffic/Vehicles lists no usable vehicle: the road will have no traffic",
         "\"crashes\":0"},
        {"a vehicle with wheels of no size",
         [](const fs::path& r) { Edit(r / "Traffic/Vehicles.json", R"("wheelRadius": 0.45)", R"("wheelRadius": 0)"); },
         "--mode endless --autopilot --seconds 10", "'Hatchback' is skipped: wheelRadius 0 is not from 0.05 to 50 m",
         "\"finished\""},
        {"a vehicle as wide as 1e300",
         [](const fs::path& r) { Edit(r / "Traffic/Vehicles.json", R"("halfWidth": 1.30)", R"("halfWidth": 1e300)"); },
         "--mode endless --autopilot --seconds 10", "'Sedan' is skipped: halfWidth 1e+09 is not from 0.05 to 50 m",
         "\"finished\""},
        {"a bike with a gear ratio of zero", [](const fs::path& r) { Edit(r / "Templates/InGameMotors.json", R"(7\.31)", "0"); },
         "--mode endless --seconds 5", "gear ratios are not three or more positive numbers; using the default ones",
         "\"bike\":\"Motor 0\""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh numbered copy for each case, so that one case's damage cannot reach the next.
        const fs::path resources = work / ("resources" + std::to_string(++n));
        // No overwrite option is given, so the copy throws if a file is already there.
        fs::copy(shipped, resources, fs::copy_options::recursive);
        c.damage(resources);
        // The variable points the binary at the damaged copy. `timeout` ends a ride that hangs
        // after 120 seconds and then exits with 124, which the check below reports as a failure.
        const RunResult r = RunApp("CLOSECALL_RESOURCE_DIR=" + resources.string() + " timeout 120", "sim " + c.args);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.summary), std::string::npos) << r.output;
        // Checked for every case: whatever was skipped, the ride must have found a bike.
        EXPECT_EQ(r.output.find("has no bike"), std::string::npos) << r.output;
    }
}
