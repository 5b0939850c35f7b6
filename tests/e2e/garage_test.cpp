// The real app offscreen from its start-up: the start-up screen, the garage,
// a ride started from the home screen, the pause panel's way home; and the
// script checks that tests and bug reports rely on.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

RunResult RunScript(const fs::path& dir, const std::string& script, int frames, const std::string& size = "1280x720",
                    const std::string& more = "") {
    WriteFile(dir / "script.txt", script);
    return RunApp("SDL_VIDEODRIVER=offscreen", "--size " + size + " --frames " + std::to_string(frames) +
                                                   " --fixed-dt 0.0166667 --seed 2 --data-dir " + dir.string() + " --script " +
                                                   (dir / "script.txt").string() + more);
}

bool Amber(Rgb c) { return c[0] > 0.85f && c[1] > 0.55f && c[1] < 0.85f && c[2] < 0.3f; }

TEST(Garage, FromStartUpToTheGarageIntoARideAndHomeAgain) {
    const fs::path dir = WorkDir("garage_flow");
    const std::string shots = dir.string();
    RunResult r = RunScript(dir,
                            "30 expect scene Startup\n"
                            "30 expect shown Logo\n"
                            "31 screenshot " +
                                shots +
                                "/startup.png\n"
                                "290 expect scene Startup\n" // about five seconds of start-up
                                "360 expect scene MainGarage\n"
                                "360 expect shown HomeScreen\n"
                                "360 expect text LevelText 1\n"
                                "360 expect text BikeName Scooter Dash\n"
                                "361 screenshot " +
                                shots +
                                "/garage.png\n"
                                "370 press PlayButton\n"
                                "420 expect shown GameModeScreen\n"
                                "420 press ModeCareer\n"
                                "560 expect shown GameManager\n" // a ride scene with its run controller
                                "720 press Pause\n"
                                "750 expect shown PausePanel\n"
                                "760 press Home\n"
                                "900 expect scene MainGarage\n"
                                // The first game has ended: day 1's reward greets the player.
                                "900 expect shown DailyScreen\n"
                                "900 expect text Day1/Title TODAY\n"
                                "900 expect shown ClaimButton\n"
                                "910 press BackButton\n"
                                "960 expect shown HomeScreen\n",
                            970);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("starting in scene 'Startup'"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("script: press ModeCareer"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("script line"), std::string::npos) << r.output;

    Picture startup, garage;
    ASSERT_TRUE(startup.Load(dir / "startup.png"));
    ASSERT_TRUE(garage.Load(dir / "garage.png"));
    ASSERT_EQ(garage.width, 1280);
    ASSERT_EQ(garage.height, 720);
    // The title's amber half and the road, not a blank screen.
    EXPECT_GT(startup.Count(0.5f, 0.1f, 0.9f, 0.4f, Amber), 2000);
    // The loading panel covers the road below it: the lane mark in the middle does not
    // show through between its caption and its bar.
    for (int y : {652, 656}) {
        const Rgb onMark = startup.Mean(640, y, 2), beside = startup.Mean(600, y, 2);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(onMark[k], beside[k], 0.01f) << "row " << y << ", channel " << k;
    }
    // The PLAY button at the bottom right, the lit showroom behind the bike.
    EXPECT_GT(garage.Count(0.7f, 0.65f, 0.97f, 0.82f, Amber), 20000);
    EXPECT_GT(garage.DistinctColours(), 400);
    EXPECT_GT(garage.MeanDifference(startup), 0.05f);
}

TEST(Garage, ATallPhoneScreenGetsItsOwnLayout) {
    const fs::path dir = WorkDir("garage_tall");
    RunResult r = RunScript(dir,
                            "360 expect shown HomeScreen\n"
                            "361 screenshot " +
                                dir.string() +
                                "/tall.png\n"
                                "370 press ShopButton\n"
                                "420 expect shown ShopScreen\n"
                                "420 press FreeGoldTab\n",
                            430, "720x1560");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Picture tall;
    ASSERT_TRUE(tall.Load(dir / "tall.png"));
    ASSERT_EQ(tall.width, 720);
    // PLAY spans the bottom of a tall screen, across its middle.
    EXPECT_GT(tall.Count(0.1f, 0.72f, 0.9f, 0.82f, Amber), 40000);
}

// A service that fills every request at once, with one house advert.
constexpr const char* kFillingAdverts = R"({"initLatency": 0.2,
  "mediation": {"defaults": {"fillRate": 1, "loadLatency": 0.5, "watchSeconds": 5}, "rewarded": {"watchSeconds": 15}},
  "direct": {"defaults": {"fillRate": 0}},
  "creatives": [{"headline": "Neon Viper", "body": "Rank 2 and waiting in the garage.", "callToAction": "OPEN GARAGE",
    "advertiser": "Close Call", "price": "FREE", "store": "GARAGE", "starRating": 4.6, "icon": "bike:Motor 2",
    "image": "bike:Motor 2"}]})";

// While a rewarded advert covers the window, Escape (the phone's back) and a
// click where the shop's back button lies reach nothing below it: the shop is
// still there when the advert has gone, and Escape is the garage's again.
TEST(Garage, PressesBehindAFullScreenAdvertReachNothingBelowIt) {
    const fs::path dir = WorkDir("garage_advert_cover");
    WriteFile(dir / "ads.json", kFillingAdverts);
    RunResult r = RunScript(dir,
                            "360 expect shown HomeScreen\n"
                            "370 press ShopButton\n"
                            "420 press FreeGoldTab\n"
                            "421 wait pressable ClaimFreeGoldButton 600\n"
                            "422 press ClaimFreeGoldButton\n"
                            "423 wait shown AdvertPanel 300\n"
                            "430 tap Escape\n"
                            "440 click 50 45\n" // the top bar's back button, under the advert
                            "450 key down W\n"
                            "460 press AdSkip\n"
                            "461 wait hidden AdvertPanel 120\n"
                            "470 key up W\n"
                            "520 expect shown ShopScreen\n"
                            "521 screenshot " +
                                (dir / "after.png").string() +
                                "\n"
                                "530 tap Escape\n"
                                "580 expect shown HomeScreen\n"
                                "581 screenshot " +
                                (dir / "home.png").string() + "\n",
                            1200, "1280x720", " --ads " + (dir / "ads.json").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("script: press AdSkip"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(dir / "home.png")) << "the script ran to its end\n" << r.output;
}

// A press that finds nothing and an expectation that does not hold say what
// was there instead; the run goes on and ends with exit code 3.
TEST(Garage, FailedScriptChecksEndTheRunWithCodeThree) {
    const fs::path dir = WorkDir("garage_failed");
    RunResult r = RunScript(dir,
                            "5 expect scene MainGarage\n"
                            "6 press PlayButton\n"
                            "7 expect text Title/Nothing anything\n"
                            "8 expect shown NoSuchScreen\n"
                            "8 expect hidden NoSuchScreen\n"
                            "8 expect hidden StartupScreen\n"
                            // Held for five frames, then the later lines five frames late.
                            "9 wait shown NoSuchScreen 5\n"
                            "10 expect scene Nothing\n",
                            40);
    EXPECT_EQ(r.exitCode, 3) << r.output;
    for (const char* says : {"script line 1 (frame 5): expect scene MainGarage: the active scene is 'Startup'",
                             "press PlayButton: no active object named 'PlayButton'",
                             "expect text Title/Nothing: no active text named 'Title/Nothing'",
                             "expect shown NoSuchScreen: no active object named 'NoSuchScreen' (shown: StartupScreen)",
                             "script line 6 (frame 8): expect hidden StartupScreen: it is shown",
                             "script line 7 (frame 14): wait shown NoSuchScreen: not within 5 frames: no active object",
                             "script line 8 (frame 15): expect scene Nothing", "7 script checks failed", "40 frames"})
        EXPECT_NE(r.output.find(says), std::string::npos) << says << "\n" << r.output;
}

TEST(Garage, AScriptLineThatDoesNotParseStopsEverythingWithCodeTwo) {
    const fs::path dir = WorkDir("garage_badline");
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"10 expect scene\n", "line 1: 'expect scene' takes a name"},
        {"10 expect colour red\n", "line 1: expect: scene, shown, hidden or text, not 'colour'"},
        {"10 expect hidden\n", "line 1: 'expect hidden' takes a name"},
        {"10 press\n", "line 1: 'press' takes 1 arguments"},
        {"5 press A\n10 expect text\n", "line 2: 'expect text' takes a name, then the text"},
        {"10 wait shown A\n", "line 1: 'wait' takes 3 arguments"},
        {"10 wait colour A 5\n", "line 1: wait: scene, shown, hidden or pressable, not 'colour'"},
        {"10 wait shown A 0\n", "line 1: wait: at most how many frames"},
    };
    for (const Case& c : cases) {
        RunResult r = RunScript(dir, c.line, 30);
        EXPECT_EQ(r.exitCode, 2) << c.line << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.says << "\n" << r.output;
        EXPECT_EQ(r.output.find("starting in scene"), std::string::npos) << "nothing runs\n" << r.output;
    }
}

} // namespace
