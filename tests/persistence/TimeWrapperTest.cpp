// The test clock: the calendar date can be moved while the time of day runs on, so day
// changes (login days, the shop day) are testable without waiting for them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "persistence/TimeWrapper.h"
#include "persistence/UserDaily.h"
#include "persistence/UserShopData.h"
#include "support/GameState.h"

namespace {

using namespace game;
using namespace std::chrono;

TimeWrapper::Time LocalAt(int y, int m, int d, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = m - 1;
    local.tm_mday = d;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return TimeWrapper::Clock::from_time_t(std::mktime(&local));
}

std::tm LocalOf(TimeWrapper::Time time) {
    std::time_t seconds = TimeWrapper::Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

class TestClock : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetGameState(); }
    void TearDown() override {
        TimeWrapper::SetCurrentDate(std::nullopt);
        TimeWrapper::SetNowForTests(std::nullopt);
    }
};

TEST_F(TestClock, TheSetDateIsTodayAndTheTimeOfDayIsTheClocks) {
    TimeWrapper::SetNowForTests(LocalAt(2024, 3, 10, 15, 30, 12) + milliseconds(250));
    TimeWrapper::SetCurrentDate(2031y / December / 31d);
    EXPECT_EQ(TimeWrapper::GetCurrentDate(), "12/31/2031");
    const std::tm now = LocalOf(TimeWrapper::Now());
    EXPECT_EQ(now.tm_hour, 15);
    EXPECT_EQ(now.tm_min, 30);
    EXPECT_EQ(now.tm_sec, 12);
    EXPECT_EQ(TimeWrapper::Now().time_since_epoch() % seconds(1), milliseconds(250));
    // Stored times that default to "today at three" follow the set date too.
    EXPECT_EQ(TimeWrapper::TodayAt(3), LocalAt(2031, 12, 31, 3, 0, 0));

    TimeWrapper::SetCurrentDate(std::nullopt);
    EXPECT_EQ(TimeWrapper::GetCurrentDate(), "03/10/2024");
}

TEST_F(TestClock, AMidnightPassedWhileRunningMovesOnToTheNextDate) {
    TimeWrapper::Time clock = LocalAt(2025, 7, 1, 23, 59, 30);
    TimeWrapper::SetNowForTests(clock);
    TimeWrapper::SetCurrentDate(2024y / February / 28d);
    struct Step {
        seconds later;
        const char* date;
    };
    for (Step step : {Step{seconds(29), "02/28/2024"}, Step{seconds(31), "02/29/2024"}, Step{hours(24), "03/01/2024"},
                      Step{hours(24 * 305), "12/31/2024"}, Step{hours(24), "01/01/2025"}}) {
        clock += step.later;
        TimeWrapper::SetNowForTests(clock);
        EXPECT_EQ(TimeWrapper::GetCurrentDate(), step.date);
    }
}

TEST_F(TestClock, LoginDaysAndTheShopDayFollowTheSetDate) {
    TimeWrapper::SetNowForTests(LocalAt(2025, 1, 5, 10, 0, 0));
    TimeWrapper::SetCurrentDate(2024y / June / 11d);
    UserDaily::CheckLastLogin();
    UserShopData::CheckNextDay();
    UserShopData::Claim();
    EXPECT_EQ(UserDaily::GetCurrentDay(), 1);
    TimeWrapper::SetCurrentDate(2024y / June / 11d); // the same date again: the same day
    UserDaily::CheckLastLogin();
    UserShopData::CheckNextDay();
    EXPECT_EQ(UserDaily::GetCurrentDay(), 1);
    EXPECT_EQ(UserShopData::GetCurrentClaim(), 1);
    TimeWrapper::SetCurrentDate(2024y / June / 14d); // three days later
    UserDaily::CheckLastLogin();
    UserShopData::CheckNextDay();
    EXPECT_EQ(UserDaily::GetCurrentDay(), 2);
    EXPECT_EQ(UserShopData::GetCurrentClaim(), 0);
    EXPECT_EQ(UserDaily::GetData().lastLogin, "06/14/2024");
}

// Moving the date by whole 24-hour days would shift the time of day by the daylight-saving
// hour, and an evening near midnight onto the wrong date.
TEST_F(TestClock, ADaylightSavingChangeBetweenTheDatesKeepsTheTimeOfDay) {
    if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin")) GTEST_SKIP() << "no time zone data";
    const char* previous = std::getenv("TZ");
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    TimeWrapper::SetNowForTests(LocalAt(2024, 1, 15, 23, 30, 0)); // winter time
    TimeWrapper::SetCurrentDate(2024y / July / 15d);              // summer time
    EXPECT_EQ(TimeWrapper::GetCurrentDate(), "07/15/2024");
    EXPECT_EQ(LocalOf(TimeWrapper::Now()).tm_hour, 23);
    if (saved) setenv("TZ", saved->c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

} // namespace
