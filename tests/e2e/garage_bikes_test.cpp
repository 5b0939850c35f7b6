// The bike screen as a player uses it, in the real app offscreen: a second
// bike bought with cash saved in the store beforehand, its top speed upgraded
// once, painted, and home again; the store then holds all three, and a ride
// afterwards (the simulator on the same data folder) is on that bike at its
// upgraded top speed.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "E2eStore.h"
#include "E2eSupport.h"

namespace {

using namespace e2e;

// Covers all three purchases and leaves 10,000 - 1,500 - 800 - 750 = 6,950, so the exact balance
// checked at the end shows that each price was taken once.
constexpr int kCash = 10000;
// Motor 1: 1,500; its first top-speed level: 800; Color 3: 750.
constexpr int kCashLeft = kCash - 1500 - 800 - 750;

// Comparing channels with each other keeps pale and grey pixels out: (0.2, 0.4, 0.6) passes, while
// (0.8, 0.8, 0.9) is bright in blue but fails both ratios.
bool Blue(Rgb c) { return c[2] > 0.45f && c[2] > c[0] * 2.f && c[2] > c[1] * 1.4f; }
// The factor of 2.5 leaves out orange: (0.9, 0.3, 0.1) passes, but (0.9, 0.5, 0.1) fails because
// 0.9 is below 1.25.
bool Red(Rgb c) { return c[0] > 0.45f && c[0] > c[1] * 2.5f && c[0] > c[2] * 2.5f; }

TEST(BikeScreenE2e, BuyUpgradeAndPaintABikeThenRideIt) {
    const fs::path dir = WorkDir("garage_bikes");
    const fs::path data = dir / "data";
    // SQLite creates a missing file but not a missing folder, so this has to come before
    // Store::Create.
    fs::create_directories(data);
    // The cash is the only row at the start, so the motor data read back later can only come from
    // the app's run.
    ASSERT_TRUE(Store::Create(data / "prefs.db", {{"Player_TotalCash", kCash}}));
    const std::string shots = dir.string();
    {
        // Each line starts with the frame it acts on. At the fixed step of 1/60 second, the gap
        // between a press and the check after it gives the screen time to change: GarageButton at
        // 50 and BikeScreen at 110 are one second apart. When a new step is added, keep such a gap
        // and keep the frames in order.
        std::ofstream(dir / "script.txt") << "40 expect shown HomeScreen\n"
                                             "50 press GarageButton\n"
                                             "110 expect shown BikeScreen\n"
                                             "111 press Motor 1\n"
                                             "150 expect text BikeName Street Hopper\n"
                                             "150 expect text BuyButton/CashContent/PriceArea/Price <sprite=0> 1,500\n"
                                             "151 screenshot " +
                                                 shots +
                                                 "/locked.png\n"
                                                 "152 press BuyButton\n"
                                                 "190 expect shown NextButton\n"
                                                 "191 press UpgradeTopSpeed\n"
                                                 "250 expect shown UpgradePanel\n"
                                                 "250 expect text Stage 00\n"
                                                 "250 expect text Cost <sprite=0> 800\n"
                                                 "251 press UpgradeButton\n"
                                                 "290 expect text Stage 01\n"
                                                 "291 press CloseButton\n"
                                                 "330 press CustomizeButton\n"
                                                 "410 expect shown CustomizePanel\n"
                                                 "411 screenshot " +
                                                 shots +
                                                 "/before_paint.png\n"
                                                 "412 press Color 3\n"
                                                 "450 expect text BuyItemButton/CashContent/PriceArea/Price <sprite=0> 750\n"
                                                 "451 press BuyItemButton\n"
                                                 "490 screenshot " +
                                                 shots +
                                                 "/painted.png\n"
                                                 "491 press CloseButton\n"
                                                 "550 press BackButton\n"
                                                 "610 expect shown HomeScreen\n"
                                                 "610 expect text BikeName Street Hopper\n";
    }
    // The script has no quit line, so the frame count ends the run; 620 leaves ten frames after
    // the last checks at 610. Raise it when the script grows, or the later lines are not reached.
    RunResult r = RunApp("SDL_VIDEODRIVER=offscreen",
                         "--scene MainGarage --size 1280x720 --frames 620 --fixed-dt 0.0166667"
                         " --seed 2 --data-dir " +
                             data.string() + " --script " + (dir / "script.txt").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Failed script checks are reported with this prefix, so its absence means that no expectation
    // missed.
    EXPECT_EQ(r.output.find("script line"), std::string::npos) << r.output;

    // The bike's blue gives way to the red bought for it, on the turntable at once.
    Picture before, painted;
    ASSERT_TRUE(before.Load(dir / "before_paint.png"));
    ASSERT_TRUE(painted.Load(dir / "painted.png"));
    // The region is x 128 to 704 and y 144 to 612 of the 1280x720 picture, about 270,000 pixels,
    // so 3,000 is a little over one percent of it.
    EXPECT_GT(before.Count(0.1f, 0.2f, 0.55f, 0.85f, Blue), 3000);
    EXPECT_GT(painted.Count(0.1f, 0.2f, 0.55f, 0.85f, Red), 3000);
    // Measured against the first picture rather than zero, so some blue may remain: with 4,000
    // blue pixels before, at most 999 may be left.
    EXPECT_LT(painted.Count(0.1f, 0.2f, 0.55f, 0.85f, Blue), before.Count(0.1f, 0.2f, 0.55f, 0.85f, Blue) / 4);

    {
        // Opened only after the app has exited, and in a block of its own so that the connection
        // is closed before the simulator opens the same file.
        Store store(data / "prefs.db");
        ASSERT_TRUE(store.open());
        // -1 can never be the balance, so a missing key fails here as a plain mismatch.
        EXPECT_EQ(store.Int("Player_TotalCash").value_or(-1), kCashLeft);
        const nlohmann::json motors = store.Record("UserMotorData");
        // Stops the test before the lookups by name below, which throw on a const value that is
        // not an object.
        ASSERT_TRUE(motors.is_object()) << "no motor data on disk";
        EXPECT_EQ(motors["useMotorId"], "Motor 1");
        const nlohmann::json& bike = motors["motorDatas"]["Motor 1"];
        EXPECT_EQ(bike["isUnlock"], true);
        EXPECT_EQ(bike["upgrades"]["TOP_SPEED"], 1);
        EXPECT_EQ(bike["useItemDatas"]["Color"], "Color 3");
        EXPECT_EQ(bike["items"]["Color 3"]["isUnlock"], true);
    }

    // A ride on the same store: that bike, at (105 + 5) x 0.9 + 84 = 183 km/h
    // where the bike without its upgrade tops out at 178.5.
    const RunResult ride = RunApp("", "sim --mode endless --no-traffic --autopilot --seconds 60 --data-dir " + data.string());
    ASSERT_EQ(ride.exitCode, 0) << ride.output;
    // Log text may come before the summary, so parsing starts at the last opening brace. This
    // relies on the summary being a flat object: with a nested one, the cut would fall inside it
    // and the parse would fail. Output with no brace at all makes substr throw, which fails the
    // test too.
    const nlohmann::json summary = nlohmann::json::parse(ride.output.substr(ride.output.rfind('{')), nullptr, false);
    ASSERT_TRUE(summary.is_object()) << ride.output;
    EXPECT_EQ(summary["bike"], "Motor 1");
    // The tolerance is far smaller than the 4.5 km/h that the upgrade adds, so a ride that ignored
    // the upgrade would fail.
    EXPECT_NEAR(summary["topSpeedKmh"].get<double>(), 183.0, 0.5);
}

} // namespace
