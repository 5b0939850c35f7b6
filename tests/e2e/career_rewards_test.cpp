// The daily rewards and the career map as a returning player meets them, in
// the real app offscreen: a first day, then the daily screen on a later day
// with its rewards waiting, a claim, the career map, mission 0 selected and
// ridden on the autopilot to its results; the store on disk holds it all.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "E2eStore.h"
#include "E2eSupport.h"

namespace {

using namespace e2e;

nlohmann::json Resource(const std::string& path) {
    std::ifstream in(fs::path(CLOSECALL_RESOURCES) / path);
    return nlohmann::json::parse(in, nullptr, false);
}

// Adverts are the advert tests' business: a service that never fills, so that the
// second start opens with no app-open advert over the garage.
std::string NoFillAds() { return " --ads " + (fs::path(CLOSECALL_RESOURCES) / "Ads" / "NoFill.json").string(); }

RunResult Launch(const fs::path& dir, const std::string& date, const std::string& script, int frames) {
    std::ofstream(dir / "script.txt") << script;
    return RunApp("SDL_VIDEODRIVER=offscreen", "--autopilot --size 1280x720 --frames " + std::to_string(frames) +
                                                   " --fixed-dt 0.0166667 --seed 2 --date " + date + " --script " +
                                                   (dir / "script.txt").string() + " --data-dir " + (dir / "data").string() +
                                                   NoFillAds());
}

TEST(CareerRewardsE2e, BackTheNextDayTheDailyRewardWaitsThenTheCareerMapStartsMissionZero) {
    const fs::path dir = WorkDir("career_rewards");
    // The first day: a new player's garage opens at home even with day 1 waiting.
    RunResult first = Launch(dir, "2030-06-10",
                             "360 expect scene MainGarage\n"
                             "360 expect shown HomeScreen\n"
                             "361 quit\n",
                             400);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    {
        Store store(dir / "data" / "prefs.db");
        ASSERT_TRUE(store.open());
        const nlohmann::json daily = store.Record("UserDaily");
        ASSERT_TRUE(daily.is_object()) << first.output;
        EXPECT_EQ(daily["day"], 1);
        EXPECT_EQ(daily["lastLogin"], "06/10/2030");
    }

    const int day1 = Resource("DailyLoginDatas/Daily Login Day 1.json")["gold"].get<int>();
    const std::string shots = dir.string();
    // The next launch falls on the next date.
    RunResult second = Launch(dir, "2030-06-11",
                              "360 expect scene MainGarage\n"
                              "360 expect shown DailyScreen\n"
                              "360 expect text Day1/Title TODAY\n"
                              "360 expect text Day2/Title TODAY\n"
                              "360 expect text Day3/Title TOMORROW\n"
                              "361 screenshot " +
                                  shots +
                                  "/daily.png\n"
                                  "370 press ClaimButton\n"
                                  "371 wait shown ReceivedRewardPanel 60\n"
                                  "372 expect text ReceivedRewardPanel/Card/Value " +
                                  std::to_string(day1) +
                                  "\n"
                                  "373 wait pressable CollectButton 60\n"
                                  "380 press CollectButton\n"
                                  "381 wait hidden ReceivedRewardPanel 60\n"
                                  "382 expect text Day1/Title DAY 1\n"
                                  "382 expect shown ClaimButton\n" // day 2 is offered next
                                  "383 wait pressable BackButton 60\n"
                                  "390 press BackButton\n"
                                  "391 wait pressable CareerButton 120\n"
                                  "392 press CareerButton\n"
                                  "393 wait shown CareerScreen 120\n"
                                  "394 wait pressable PlayMissionButton 60\n"
                                  "420 screenshot " +
                                  shots +
                                  "/career.png\n"
                                  "421 press Challege 0\n"
                                  "430 press PlayMissionButton\n"
                                  "432 wait shown GameManager 600\n"
                                  "433 wait shown Results 6000\n"
                                  "434 expect text Results/Title RACE COMPLETE\n"
                                  "435 quit\n",
                              12000);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("script line"), std::string::npos) << second.output;

    Picture daily, career;
    ASSERT_TRUE(daily.Load(dir / "daily.png"));
    ASSERT_TRUE(career.Load(dir / "career.png"));
    EXPECT_GT(daily.DistinctColours(), 150) << "the calendar's cards, not a blank screen";
    EXPECT_GT(career.DistinctColours(), 300) << "the map with its road and scenery";

    Store store(dir / "data" / "prefs.db");
    ASSERT_TRUE(store.open());
    const nlohmann::json claimed = store.Record("UserDaily");
    ASSERT_TRUE(claimed.is_object());
    EXPECT_EQ(claimed["day"], 2);
    EXPECT_EQ(claimed["lastLogin"], "06/11/2030");
    EXPECT_EQ(claimed["claimDays"], nlohmann::json::array({1}));
    EXPECT_GE(store.Int("Player_TotalCash").value_or(0), day1);
    const nlohmann::json profile = store.Record("UserProfileData");
    ASSERT_TRUE(profile.is_object());
    EXPECT_EQ(profile["currentMissionId"], 0) << "the mission chosen on the map";
    EXPECT_TRUE(profile["MissionDatas"]["0"]["isComplete"].get<bool>()) << "and ridden to its win";
    EXPECT_EQ(profile["UnlockMissionDatas"], nlohmann::json::array({0, 1}));
}

// The calendar counts the local dates the game is opened on; --date sets today's, so day
// changes need no waiting: two launches on one date are one day, a launch three days later
// the next day, and a date that is no calendar date stops the game before it starts.
TEST(CareerRewardsE2e, LoginDaysFollowTheDateGivenOnTheCommandLine) {
    const fs::path dir = WorkDir("login_dates");
    struct Visit {
        const char* date;
        int day;
        const char* lastLogin;
    };
    for (Visit visit :
         {Visit{"2030-06-10", 1, "06/10/2030"}, Visit{"2030-06-10", 1, "06/10/2030"}, Visit{"2030-06-13", 2, "06/13/2030"}}) {
        std::ofstream(dir / "script.txt") << "360 expect scene MainGarage\n361 quit\n";
        RunResult run =
            RunApp("SDL_VIDEODRIVER=offscreen", std::string("--size 640x360 --frames 400 --fixed-dt 0.0166667 --date ") +
                                                    visit.date + " --script " + (dir / "script.txt").string() + " --data-dir " +
                                                    (dir / "data").string() + NoFillAds());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        Store store(dir / "data" / "prefs.db");
        ASSERT_TRUE(store.open());
        const nlohmann::json daily = store.Record("UserDaily");
        ASSERT_TRUE(daily.is_object()) << run.output;
        EXPECT_EQ(daily["day"], visit.day) << visit.date;
        EXPECT_EQ(daily["lastLogin"], visit.lastLogin);
    }
    RunResult bad = RunApp("", "--headless --frames 10 --date 2030-02-30 --data-dir " + (dir / "data").string());
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    EXPECT_NE(bad.output.find("2030-02-30"), std::string::npos) << bad.output;
}

} // namespace
