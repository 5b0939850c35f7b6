// The settings screen in the real app offscreen: opened from the garage's top
// bar and from a ride's pause panel, the control scheme a later ride steers by,
// and the graphics level the same seeded ride is drawn at.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "E2eStore.h"
#include "E2eSupport.h"

namespace {

using namespace e2e;

RunResult RunScript(const fs::path& dir, const std::string& args, const std::string& script, int frames,
                    const std::string& size = "1280x720") {
    std::ofstream(dir / "script.txt") << script;
    return RunApp("SDL_VIDEODRIVER=offscreen", args + " --size " + size + " --fixed-dt 0.0166667 --frames " +
                                                   std::to_string(frames) + " --data-dir " + (dir / "data").string() +
                                                   " --script " + (dir / "script.txt").string());
}

bool Amber(Rgb c) { return c[0] > 0.85f && c[1] > 0.55f && c[1] < 0.85f && c[2] < 0.3f; }

// Tilt and Low chosen in the garage; the ride that follows steers by tilt (no
// steering pads) and its pause panel's settings show both lit; Buttons and
// High chosen there bring the pads back at once, and the store keeps what was
// chosen last, the steering the controls use agreeing with it.
TEST(SettingsE2e, ChosenInTheGarageAndThePausePanelAndRiddenBy) {
    const fs::path dir = WorkDir("settings_flow");
    const std::string shots = dir.string();
    const RunResult r = RunScript(dir, "--seed 4",
                                  "0 wait scene MainGarage 600\n"
                                  "1 wait pressable SettingsButton 120\n"
                                  "2 press SettingsButton\n"
                                  "3 wait shown SettingsScreen 60\n"
                                  "40 expect shown ControlsPage\n"
                                  "40 expect shown ControlButtons/Check\n" // a new player steers by buttons
                                  "41 press ControlTilt\n"
                                  "45 expect shown ControlTilt/Check\n"
                                  "45 expect hidden ControlButtons/Check\n"
                                  "46 press GraphicsTab\n"
                                  "50 expect shown GraphicsPage\n"
                                  "50 expect hidden ControlsPage\n"
                                  "50 expect shown GraphicMedium/Check\n"
                                  "51 press GraphicLow\n"
                                  "70 screenshot " +
                                      shots +
                                      "/garage_settings.png\n"
                                      "71 press SoundTab\n"
                                      "75 expect text MUSICRow/Value 75%\n"
                                      "76 press BackButton\n"
                                      "77 wait pressable PlayButton 120\n"
                                      "78 press PlayButton\n"
                                      "79 wait pressable ModeCareer 120\n"
                                      "80 press ModeCareer\n"
                                      "81 wait shown GameManager 600\n"
                                      "300 expect hidden SteerLeft\n" // tilt: no steering pads
                                      "300 expect shown Throttle\n"
                                      "301 press Pause\n"
                                      "330 press Setting\n"
                                      "331 wait pressable ControlButtons 90\n"
                                      "370 expect shown ControlTilt/Check\n"
                                      "371 screenshot " +
                                      shots +
                                      "/ride_settings.png\n"
                                      "372 press ControlButtons\n"
                                      "380 press GraphicsTab\n"
                                      "385 expect shown GraphicLow/Check\n"
                                      "386 press GraphicHigh\n"
                                      "390 expect shown GraphicHigh/Check\n"
                                      "391 press Back\n"
                                      "440 expect hidden SettingsScreen\n"
                                      "440 expect shown PausePanel\n"
                                      "441 press Continue\n"
                                      "700 expect shown SteerLeft\n"
                                      "710 quit\n", // closing the window saves, as going to the background does
                                  1600);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("script line"), std::string::npos) << r.output;

    Store store(dir / "data" / "prefs.db");
    ASSERT_TRUE(store.open());
    const auto settings = store.Record("UserSetting");
    ASSERT_TRUE(settings.is_object()) << settings;
    EXPECT_EQ(settings.value("ControlType", -1), 0) << "buttons, chosen last";
    EXPECT_EQ(settings.value("GrapgicType", -1), 2) << "High, chosen last";
    EXPECT_EQ(store.Int("SteeringType"), 1) << "the controls steer by the buttons the record names";

    Picture garage, ride;
    ASSERT_TRUE(garage.Load(dir / "garage_settings.png"));
    ASSERT_TRUE(ride.Load(dir / "ride_settings.png"));
    // The open tab and the lit choices are amber, in the garage and in the ride.
    EXPECT_GT(garage.Count(0.03f, 0.4f, 0.25f, 0.53f, Amber), 2000) << "the graphics tab is open";
    EXPECT_GT(ride.Count(0.05f, 0.22f, 0.27f, 0.35f, Amber), 2000) << "the controls tab is open";
}

// The same frame of the same seeded ride, drawn at Low and at High: the ride is
// the same (the graphics level changes only what is drawn), High shades the road
// beside a tanker with its shadow. Each level is chosen in the pause panel's
// settings; choosing High during a ride at Low brings no shadows into that
// ride, the next one has them.
TEST(SettingsE2e, TheSameFrameAtLowAndAtHigh) {
    const std::string kSmall = "640x360"; // the pictures' proportions are what is compared
    const fs::path dir = WorkDir("settings_levels");
    const std::string ride = "ride --mode endless --scene map1Day --seed 3 --autopilot";
    auto choose = [](int frame, const char* level) {
        const std::string at = std::to_string(frame);
        return at + " wait pressable Pause 300\n" + at + " press Pause\n" + at + " wait pressable Setting 60\n" + at +
               " press Setting\n" + at + " wait pressable GraphicsTab 90\n" + at + " press GraphicsTab\n" + at +
               " wait pressable " + level + " 30\n" + at + " press " + level + "\n" + std::to_string(frame + 2) +
               " expect shown " + level + "/Check\n";
    };
    // A first ride leaves the game at Low.
    RunResult r = RunScript(dir, ride, choose(100, "GraphicLow") + "105 quit\n", 400, kSmall);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // A ride at Low to its frame 1500; then High is chosen in it, for the next ride.
    r = RunScript(dir, ride, "1500 screenshot " + (dir / "low.png").string() + "\n" + choose(1501, "GraphicHigh") + "1505 quit\n",
                  1800, kSmall);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    r = RunScript(dir, ride, "1500 screenshot " + (dir / "high.png").string() + "\n1501 quit\n", 1600, kSmall);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("script line"), std::string::npos) << r.output;

    Picture low, high;
    ASSERT_TRUE(low.Load(dir / "low.png"));
    ASSERT_TRUE(high.Load(dir / "high.png"));
    // The road ahead and the sky are the same picture: the same ride at the same moment.
    EXPECT_LT(low.MeanDifference(high, 0.3f, 0.5f, 0.5f, 0.6f), 0.01f);
    EXPECT_LT(low.MeanDifference(high, 0.f, 0.1f, 1.f, 0.3f), 0.01f);
    // The road left of the tanker on the right lies in its shadow at High.
    auto brightness = [](const Picture& p) {
        float sum = 0.f;
        int n = 0;
        for (int y = static_cast<int>(0.58f * p.height); y < static_cast<int>(0.66f * p.height); ++y)
            for (int x = static_cast<int>(0.6f * p.width); x < static_cast<int>(0.75f * p.width); ++x, ++n) {
                const Rgb c = p.At(x, y);
                sum += c[0] + c[1] + c[2];
            }
        return sum / static_cast<float>(3 * n);
    };
    EXPECT_LT(brightness(high), brightness(low) * 0.85f) << "no shadow beside the tanker at High";
}

} // namespace
