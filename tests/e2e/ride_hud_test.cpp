// The ride as a player sees it: the real app offscreen, straight into a ride
// with scripted keys, checked on its screenshots.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

constexpr int kWidth = 640, kHeight = 360;

bool Amber(Rgb c) { return c[0] > 0.75f && c[1] > 0.5f && c[1] < 0.92f && c[2] < 0.35f; }
bool Grey(Rgb c) { return std::abs(c[0] - c[1]) < 0.08f && std::abs(c[1] - c[2]) < 0.1f && c[0] > 0.12f && c[0] < 0.75f; }
TEST(RideE2e, RidesOffscreenWithHudAndAPauseThatStopsTheClock) {
    const fs::path dir = WorkDir("ride_hud");
    std::ofstream(dir / "script.txt") << "190 key down Up\n"
                                         "290 screenshot "
                                      << (dir / "riding1.png").string()
                                      << "\n"
                                         "300 screenshot "
                                      << (dir / "riding2.png").string()
                                      << "\n"
                                         "310 tap Escape\n"
                                         "330 screenshot "
                                      << (dir / "paused1.png").string()
                                      << "\n"
                                         "400 screenshot "
                                      << (dir / "paused2.png").string() << "\n";
    const RunResult r = RunApp("SDL_VIDEODRIVER=offscreen",
                               "ride --mode endless --scene map1Day --seed 7 --size 640x360 --frames 405 --fixed-dt 0.0166667"
                               " --script " +
                                   (dir / "script.txt").string() + " --data-dir " + (dir / "data").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("closecall ride: map1Day"), std::string::npos) << r.output;

    Picture riding1, riding2, paused1, paused2;
    for (auto [picture, name] : {std::pair{&riding1, "riding1.png"}, std::pair{&riding2, "riding2.png"},
                                 std::pair{&paused1, "paused1.png"}, std::pair{&paused2, "paused2.png"}}) {
        ASSERT_TRUE(picture->Load(dir / name)) << name << "\n" << r.output;
        ASSERT_EQ(picture->width, kWidth);
        ASSERT_EQ(picture->height, kHeight);
    }

    // The speed readout: amber digits in their box above the steering pads.
    EXPECT_GT(riding2.Count(0.02f, 0.47f, 0.23f, 0.64f, Amber), 150) << "speed digits";
    // The score, top left, in the same amber.
    EXPECT_GT(riding2.Count(0.02f, 0.03f, 0.17f, 0.13f, Amber), 20) << "score";
    // The road ahead from the rider's eye: grey asphalt below the horizon in the middle.
    EXPECT_GT(riding2.Count(0.35f, 0.55f, 0.65f, 0.65f, Grey), 2000) << "road";

    // Riding, the world ahead moves (the cockpit moves with the eye, so the road
    // between the horizon and the dials is what is compared); paused, a second
    // later of real time shows the very same frame.
    EXPECT_GT(riding1.MeanDifference(riding2, 0.f, 0.4f, 1.f, 0.62f), 0.01f);
    EXPECT_LT(paused1.MeanDifference(paused2), 0.001f) << "the clock stands still while paused";
    // The pause panel is up and the HUD's speed readout is gone.
    EXPECT_LT(paused2.Count(0.02f, 0.47f, 0.23f, 0.64f, Amber), 20);
    EXPECT_GT(paused2.Count(0.42f, 0.18f, 0.58f, 0.3f, Amber), 50) << "the panel's title";
}

// Paint of a vehicle: a strong colour that is neither the grass's green nor grey road.
bool VehiclePaint(Rgb c) {
    const float hi = std::max({c[0], c[1], c[2]}), lo = std::min({c[0], c[1], c[2]});
    const bool greenest = c[1] > c[0] && c[1] > c[2];
    return hi - lo > 0.3f && !greenest;
}

// The autopilot rides into traffic: twenty seconds in, vehicles are on the road
// ahead of the rider's eye where the start showed none (the seed makes the
// traffic the same on every run). The cockpit and the HUD are in both pictures,
// so only what the traffic adds is counted.
TEST(RideE2e, TrafficComesIntoViewAhead) {
    const fs::path dir = WorkDir("ride_traffic");
    std::ofstream(dir / "script.txt") << "200 screenshot " << (dir / "start.png").string() << "\n"
                                      << "1200 screenshot " << (dir / "traffic.png").string() << "\n";
    const RunResult r = RunApp("SDL_VIDEODRIVER=offscreen",
                               "ride --mode endless --scene map1Day --autopilot --seed 3 --size 640x360 --frames 1201"
                               " --fixed-dt 0.0166667 --script " +
                                   (dir / "script.txt").string() + " --data-dir " + (dir / "data").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Picture start, shot;
    ASSERT_TRUE(start.Load(dir / "start.png")) << r.output;
    ASSERT_TRUE(shot.Load(dir / "traffic.png")) << r.output;
    // Below the horizon and above the dials, across the road.
    const int before = start.Count(0.05f, 0.4f, 0.95f, 0.65f, VehiclePaint);
    const int after = shot.Count(0.05f, 0.4f, 0.95f, 0.65f, VehiclePaint);
    EXPECT_GT(after - before, 600) << "no vehicle in view: " << before << " coloured pixels at the start, " << after
                                   << " twenty seconds in";
}

// Restarting from the pause panel rebuilds the ride; the autopilot must ride
// the new one (it once kept the destroyed traffic and crashed the app).
TEST(RideE2e, AutopilotRidesOnThroughTwoRestarts) {
    const fs::path dir = WorkDir("ride_restarts");
    // The pause button, then the panel's RESTART, twice; the last picture is of the third ride.
    std::ofstream(dir / "script.txt") << "300 tap Escape\n"
                                         "340 click 320 190\n"
                                         "700 tap Escape\n"
                                         "740 click 320 190\n"
                                         "1199 screenshot "
                                      << (dir / "third.png").string() << "\n";
    const RunResult r = RunApp("SDL_VIDEODRIVER=offscreen",
                               "ride --mode endless --scene map1Day --autopilot --seed 3 --size 640x360 --frames 1200"
                               " --fixed-dt 0.0166667 --script " +
                                   (dir / "script.txt").string() + " --data-dir " + (dir / "data").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Picture shot;
    ASSERT_TRUE(shot.Load(dir / "third.png")) << r.output;
    // Riding again: the HUD's speed digits are up, the pause panel is not.
    EXPECT_GT(shot.Count(0.02f, 0.47f, 0.23f, 0.64f, Amber), 150) << "speed digits";
    EXPECT_LT(shot.Count(0.42f, 0.18f, 0.58f, 0.3f, Amber), 50) << "the pause panel is still up";
}

} // namespace
