// The end of a ride as a player meets it: the simulator and the real app
// offscreen ride a career mission to its results, leave them, and the store
// on disk holds what the results screen paid.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "E2eStore.h"
#include "E2eSupport.h"

namespace {

using namespace e2e;

TEST(ResultsE2e, TheSimulatorPaysIntoTheStoreWhatItsSummarySays) {
    const fs::path dir = WorkDir("sim_results");
    const RunResult r =
        RunApp("", "sim --mode career --mission 0 --autopilot --finish home --data-dir " + (dir / "data").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string json = r.output.substr(r.output.rfind('{'));
    const nlohmann::json summary = nlohmann::json::parse(json, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << r.output;
    EXPECT_TRUE(summary["isFinish"].get<bool>());
    EXPECT_TRUE(summary["missionCompleted"].get<bool>());
    EXPECT_EQ(summary["nextScene"], "MainGarage");
    EXPECT_EQ(summary["expEarned"], 5650);

    Store store(dir / "data" / "prefs.db");
    ASSERT_TRUE(store.open());
    EXPECT_EQ(store.Int("Player_TotalCash").value_or(-1), summary["cashEarned"].get<int>());
    EXPECT_EQ(store.Int("Player_TotalGem").value_or(0), summary["diamondsEarned"].get<int>());
    const nlohmann::json profile = store.Record("UserProfileData");
    ASSERT_TRUE(profile.is_object());
    EXPECT_EQ(profile["currentExp"], 5650);
    EXPECT_EQ(profile["currentMissionId"], 1) << "won, then home: on to the next mission";
    EXPECT_TRUE(profile["MissionDatas"]["0"]["isComplete"].get<bool>());
}

TEST(ResultsE2e, UnknownAnswersExitWithCodeTwo) {
    for (const char* args :
         {"sim --mode career --finish later", "sim --mode career --continue maybe", "sim --mode career --finish"}) {
        const RunResult r = RunApp("", args);
        EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("Usage: closecall sim"), std::string::npos) << args;
    }
}

bool Dark(Rgb c) { return c[0] < 0.12f && c[1] < 0.12f && c[2] < 0.16f; }
bool White(Rgb c) { return c[0] > 0.9f && c[1] > 0.9f && c[2] > 0.9f; }
bool Lime(Rgb c) { return c[0] > 0.6f && c[1] > 0.85f && c[2] < 0.3f; }
bool Amber(Rgb c) { return c[0] > 0.75f && c[1] > 0.5f && c[1] < 0.92f && c[2] < 0.35f; }

// The results screen covers the ride: a dark backdrop, the white title and the score in lime.
bool ShowsResults(const Picture& p) {
    return p.Count(0.f, 0.f, 1.f, 1.f, Dark) > p.width * p.height / 2 && p.Count(0.25f, 0.03f, 0.75f, 0.17f, White) > 400 &&
           p.Count(0.5f, 0.19f, 0.7f, 0.27f, Lime) > 40;
}
// A ride with its HUD: the amber score at the top left, the world drawn behind.
bool ShowsRide(const Picture& p) {
    return p.Count(0.f, 0.f, 1.f, 1.f, Dark) < p.width * p.height / 4 && p.Count(0.02f, 0.03f, 0.25f, 0.13f, Amber) > 20;
}

// Mission 0 on the autopilot, won about 40 s in. The script cannot wait for the
// screen, so it looks all along: a picture every half second, and the star
// popup's OK and then Retry clicked every few frames (a click where no button
// works does nothing). Somewhere the results are shown, and later a new ride.
TEST(ResultsE2e, ACareerRideEndsOnItsResultsAndRetryRidesTheMissionAgain) {
    const fs::path dir = WorkDir("ride_results");
    constexpr int kFrom = 1500, kTo = 4200;
    {
        std::ofstream script(dir / "script.txt");
        for (int f = kFrom; f <= kTo; f += 30)
            script << f << " screenshot " << (dir / ("shot" + std::to_string(f) + ".png")).string() << "\n";
        for (int f = kFrom; f <= kTo - 200; f += 20) script << f << " click 320 247\n" << f + 10 << " click 402 272\n";
    }
    const RunResult r = RunApp("SDL_VIDEODRIVER=offscreen",
                               "ride --mode career --mission 0 --scene map1Day --autopilot --seed 1 --size 640x360"
                               " --frames " +
                                   std::to_string(kTo + 1) + " --fixed-dt 0.0166667 --script " + (dir / "script.txt").string() +
                                   " --data-dir " + (dir / "data").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;

    int resultsAt = -1, rideAgainAt = -1;
    for (int f = kFrom; f <= kTo; f += 30) {
        Picture shot;
        ASSERT_TRUE(shot.Load(dir / ("shot" + std::to_string(f) + ".png"))) << f << "\n" << r.output;
        if (resultsAt < 0 && ShowsResults(shot)) resultsAt = f;
        if (resultsAt >= 0 && f > resultsAt && ShowsRide(shot)) {
            rideAgainAt = f;
            break;
        }
    }
    ASSERT_GE(resultsAt, 0) << "the results screen never showed";
    EXPECT_GE(rideAgainAt, 0) << "no ride after the results (at frame " << resultsAt << ")";

    Store store(dir / "data" / "prefs.db");
    ASSERT_TRUE(store.open());
    EXPECT_GT(store.Int("Player_TotalCash").value_or(0), 300) << "the ride's cash with the mission's";
    const nlohmann::json profile = store.Record("UserProfileData");
    ASSERT_TRUE(profile.is_object());
    EXPECT_EQ(profile["currentMissionId"], 0) << "a retry keeps the mission";
    EXPECT_EQ(profile["currentExp"], 5650);
    EXPECT_TRUE(profile["MissionDatas"]["0"]["isComplete"].get<bool>());
}

// What the top bar shows for an amount of cash: digits in groups of three.
std::string Grouped(int value) {
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

// A career ride as a player starts it: from the start-up into the garage,
// PLAY, CAREER (mission 0, ridden by the autopilot), its results, the star
// bonus's OK (mission 0 is won with time to spare), HOME, and the garage again.
std::string CareerFromTheGarage(const fs::path& dir, const std::string& cashCheck) {
    return "360 expect scene MainGarage\n"
           "360 expect text TopBar/AddCashButton/Amount 0\n"
           "370 press PlayButton\n"
           "420 expect shown GameModeScreen\n"
           "420 press ModeCareer\n"
           "430 wait shown Results 6000\n"
           "431 wait pressable LevelBonusPopup/Box/Ok 600\n"
           "432 press LevelBonusPopup/Box/Ok\n"
           "440 wait pressable Results/Home 600\n"
           "441 expect text Results/Title RACE COMPLETE\n"
           "441 screenshot " +
           (dir / "results.png").string() +
           "\n"
           "442 press Results/Home\n"
           "450 wait scene MainGarage 600\n"
           "451 wait shown TopBar 300\n"
           "480 screenshot " +
           (dir / "garage.png").string() + "\n" + cashCheck + "481 quit\n";
}

RunResult RunGame(const fs::path& dir, const std::string& script, const std::string& args) {
    std::ofstream(dir / "script.txt") << script;
    return RunApp("SDL_VIDEODRIVER=offscreen", args +
                                                   " --size 640x360 --frames 12000 --fixed-dt 0.0166667 --seed 1"
                                                   " --script " +
                                                   (dir / "script.txt").string() + " --data-dir " + (dir / "data").string());
}

// The ride is the same each time: the first run finds what the results paid,
// the second sees the garage's top bar show it after Home.
TEST(ResultsE2e, ACareerRideStartedInTheGaragePaysItsCashIntoTheTopBar) {
    const fs::path first = WorkDir("career_garage_first");
    const RunResult r = RunGame(first, CareerFromTheGarage(first, ""), "--autopilot");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Picture results;
    ASSERT_TRUE(results.Load(first / "results.png")) << r.output;
    EXPECT_TRUE(ShowsResults(results));
    int cash = 0;
    {
        Store store(first / "data" / "prefs.db");
        ASSERT_TRUE(store.open());
        cash = store.Int("Player_TotalCash").value_or(0);
        EXPECT_GT(cash, 300) << "the ride's cash with the mission's";
        const nlohmann::json profile = store.Record("UserProfileData");
        ASSERT_TRUE(profile.is_object());
        EXPECT_EQ(profile["currentMissionId"], 1) << "won, then home: on to the next mission";
        EXPECT_TRUE(profile["MissionDatas"]["0"]["isComplete"].get<bool>());
    }

    const fs::path second = WorkDir("career_garage_second");
    const RunResult again =
        RunGame(second, CareerFromTheGarage(second, "480 expect text TopBar/AddCashButton/Amount " + Grouped(cash) + "\n"),
                "--autopilot");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    Store store(second / "data" / "prefs.db");
    ASSERT_TRUE(store.open());
    EXPECT_EQ(store.Int("Player_TotalCash").value_or(-1), cash);
}

// Motor 0 has one life. The first crash offers a continue, which the diamond
// won in a career ride pays for; the next crash finds no life left and goes
// straight to the results, whose Retry rides again.
TEST(ResultsE2e, ACrashWithNoLifeLeftGoesStraightToTheResultsAndRetryRidesAgain) {
    const fs::path dir = WorkDir("crash_no_life");
    const RunResult won = RunApp("", "sim --mode career --mission 0 --autopilot --data-dir " + (dir / "data").string());
    ASSERT_EQ(won.exitCode, 0) << won.output;
    const nlohmann::json summary = nlohmann::json::parse(won.output.substr(won.output.rfind('{')), nullptr, false);
    ASSERT_TRUE(summary.is_object()) << won.output;
    const int diamonds = summary["diamondsEarned"].get<int>();
    ASSERT_GE(diamonds, 1) << "the star bonus pays for the continue";

    const RunResult r = RunGame(dir,
                                "200 key down Up\n" // full throttle into the traffic
                                "201 wait pressable ContinuePopup/Box/ContinueWithDiamond 4000\n"
                                "202 expect text ContinuePopup/Box/Title CRASHED!\n"
                                "202 press ContinuePopup/Box/ContinueWithDiamond\n"
                                "203 wait shown GamePlay 600\n" // on again after the countdown
                                "204 wait shown Results 6000\n"
                                "205 expect hidden ContinuePopup\n"
                                "205 expect text Results/Title RACE FAILED\n"
                                "206 wait pressable Results/Retry 400\n"
                                "207 press Results/Retry\n"
                                "210 wait hidden Results 300\n"
                                "211 wait shown GamePlay 900\n"
                                "212 quit\n",
                                "ride --mode endless --scene map1Day");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Store store(dir / "data" / "prefs.db");
    ASSERT_TRUE(store.open());
    // The two rides' experience may reach level 2, whose award is a diamond.
    const nlohmann::json profile = store.Record("UserProfileData");
    ASSERT_TRUE(profile.is_object());
    const int level = profile["currentLevel"].get<int>();
    const int award = level > 1 ? level / 3 + 1 : 0;
    EXPECT_EQ(store.Int("Player_TotalGem").value_or(-1), diamonds - 1 + award) << "one continue, one diamond";
}

// The advert file of the next test: every rewarded advert fills at once with a card
// for a bike and runs 15 s.
constexpr const char* kBikeAdverts = R"({"initLatency": 0.2,
  "mediation": {"defaults": {"fillRate": 1, "loadLatency": 0.5, "watchSeconds": 5}, "rewarded": {"watchSeconds": 15}},
  "direct": {"defaults": {"fillRate": 0}},
  "creatives": [{"headline": "Neon Viper", "body": "Rank 2 and waiting in the garage. Ride it today!",
    "callToAction": "OPEN GARAGE", "advertiser": "Close Call", "price": "FREE", "store": "GARAGE",
    "starRating": 4.6, "icon": "bike:Motor 2", "image": "bike:Motor 2"}]})";

// The rewarded advert's panel covers the window: its dark backdrop and its amber badge.
bool ShowsRewardedAdvert(const Picture& p) {
    return p.Count(0.f, 0.15f, 1.f, 0.95f, Dark) > p.width * p.height / 6 && p.Count(0.03f, 0.04f, 0.17f, 0.08f, Amber) > 60;
}

// x3 on the results screen asks for a rewarded advert: it plays in the window, its
// close button comes only at the end of its countdown, and closing it then pays the
// ride's cash three times; the same ride left by Home pays it once.
TEST(ResultsE2e, ARewardedAdvertInTheWindowPaysTheTripledCashOnceWatchedToItsEnd) {
    const fs::path dir = WorkDir("rewarded_advert");
    { std::ofstream(dir / "ads.json") << kBikeAdverts; }
    const std::string ads = " --ads " + (dir / "ads.json").string();
    const std::string watch =
        "360 expect scene MainGarage\n"
        "370 press PlayButton\n"
        "420 press ModeCareer\n"
        "430 wait shown Results 6000\n"
        "431 wait pressable LevelBonusPopup/Box/Ok 600\n"
        "432 press LevelBonusPopup/Box/Ok\n"
        "440 wait pressable X3Reward 600\n"
        "441 press X3Reward\n"
        "442 wait shown AdvertPanel 120\n"
        "443 expect shown AdSkip\n"
        "443 expect hidden AdClose\n"
        "700 screenshot " +
        (dir / "advert.png").string() +
        "\n"
        "700 expect hidden AdClose\n"
        "701 wait pressable AdClose 900\n"
        "702 screenshot " +
        (dir / "ended.png").string() +
        "\n"
        "703 press AdClose\n"
        "704 wait hidden AdvertPanel 10\n"
        "800 quit\n";
    const fs::path watched = dir / "watched";
    fs::create_directories(watched);
    const RunResult r = RunGame(watched, watch, "--autopilot" + ads);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Picture advert, ended;
    ASSERT_TRUE(advert.Load(dir / "advert.png"));
    ASSERT_TRUE(ended.Load(dir / "ended.png"));
    EXPECT_TRUE(ShowsRewardedAdvert(advert));
    EXPECT_TRUE(ShowsRewardedAdvert(ended));

    const fs::path once = dir / "once";
    fs::create_directories(once);
    const RunResult home = RunGame(once, CareerFromTheGarage(once, ""), "--autopilot" + ads);
    ASSERT_EQ(home.exitCode, 0) << home.output;

    Store tripled(watched / "data" / "prefs.db"), single(once / "data" / "prefs.db");
    ASSERT_TRUE(tripled.open());
    ASSERT_TRUE(single.open());
    const int cash = single.Int("Player_TotalCash").value_or(0);
    EXPECT_GT(cash, 300) << "the ride's cash with the mission's";
    EXPECT_EQ(tripled.Int("Player_TotalCash").value_or(0), 3 * cash);
    EXPECT_EQ(tripled.Int("Reward count").value_or(0), 1);
}

} // namespace
