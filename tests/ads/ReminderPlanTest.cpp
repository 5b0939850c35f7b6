/*
 * Checks the reminder plan as a pure function of the start time: which ids it holds, in which
 * order, when each fires and which slot its text comes from. No world or service is needed,
 * because the moment is passed in and the plan comes back as a list. One test walks the start
 * through the day to find where today's part changes; the other looks at single fire times and at
 * a plan that runs over the end of a year.
 */
#include <gtest/gtest.h>

#include <map>

#include "ads/ReminderPlan.h"
#include "engine/LocalTime.h"

namespace {

using namespace std::chrono;
using game::BuildReminderPlan;
using game::ReminderSlot;

constexpr local_days kDay = local_days{year{2024} / 6 / 11};

std::vector<std::string> IdsOf(const std::vector<game::PlannedReminder>& plan) {
    std::vector<std::string> ids;
    for (const auto& r : plan) ids.push_back(r.id);
    return ids;
}

// The 27 ids that follow whatever the hour of the start, in plan order. Days 2, 3 and 5 have a
// morning reminder alone; the other eight days have three each, so 3 + 8 * 3 = 27.
const std::vector<std::string> kEveryDay = {"d1",  "d1-1",  "d1-2",  "d2",  "d3",    "d5",    "d7",  "d7-1",  "d7-2",
                                            "d14", "d14-1", "d14-2", "d21", "d21-1", "d21-2", "d30", "d30-1", "d30-2",
                                            "d40", "d40-1", "d40-2", "d50", "d50-1", "d50-2", "d60", "d60-1", "d60-2"};

} // namespace

TEST(ReminderPlan, TodaysRemindersDependOnTheHourOfTheStart) {
    struct Case {
        hours h;
        minutes m;
        std::vector<std::string> today;
    };
    // The pairs 08:59 and 09:00, 14:59 and 15:00 pin the two limits: a start at exactly 09:00
    // already gets the middle set, and one at exactly 15:00 gets none.
    const Case cases[] = {
        {0h, 0min, {"d0", "d0-1"}},
        {7h, 30min, {"d0", "d0-1"}},
        {8h, 59min, {"d0", "d0-1"}},
        {9h, 0min, {"d0-2"}},
        {10h, 0min, {"d0-2"}},
        {14h, 59min, {"d0-2"}},
        {15h, 0min, {}},
        {23h, 59min, {}},
    };
    for (const Case& c : cases) {
        auto plan = BuildReminderPlan(kDay + c.h + c.m);
        std::vector<std::string> expected = c.today;
        expected.insert(expected.end(), kEveryDay.begin(), kEveryDay.end());
        // Compares whole lists, so a change of order or a duplicate fails as well as a missing id.
        EXPECT_EQ(IdsOf(plan), expected) << c.h.count() << ":" << c.m.count();
        for (const auto& r : plan) {
            if (r.fireAt < kDay + days{1}) {
                EXPECT_GT(r.fireAt, kDay + c.h + c.m) << r.id << " lies in the past";
            }
        }
    }
}

TEST(ReminderPlan, EachReminderFallsAtEightPlusItsDaysWithItsSlot) {
    std::map<std::string, game::PlannedReminder> plan;
    for (auto& r : BuildReminderPlan(kDay + 7h + 30min)) plan.emplace(r.id, r);
    struct Case {
        const char* id;
        local_seconds at;
        ReminderSlot slot;
    };
    const Case cases[] = {
        {"d0", kDay + 12h + 29s, ReminderSlot::Noon}, // 0.167 days after 08:00 is 12:00:28.8
        {"d0-1", kDay + 20h, ReminderSlot::Evening},
        {"d1", kDay + days{1} + 8h, ReminderSlot::Morning},
        {"d1-1", kDay + days{1} + 12h + 29s, ReminderSlot::Noon},
        {"d1-2", kDay + days{1} + 20h, ReminderSlot::Evening},
        {"d5", kDay + days{5} + 8h, ReminderSlot::Morning},
        {"d60-2", kDay + days{60} + 20h, ReminderSlot::Evening},
    };
    for (const Case& c : cases) {
        // Stops the test on a missing id; operator[] below would otherwise insert an empty
        // reminder and compare that.
        ASSERT_TRUE(plan.count(c.id)) << c.id;
        EXPECT_EQ(plan[c.id].fireAt, c.at) << c.id << " at " << engine::LocalTime::Format(plan[c.id].fireAt);
        EXPECT_EQ(plan[c.id].slot, c.slot) << c.id;
    }
    // Across the end of a month and a year the calendar carries on.
    auto late = BuildReminderPlan(local_days{year{2024} / 12 / 31} + 16h);
    // A 16:00 start has nothing left for today, so the plan opens with the next day.
    EXPECT_EQ(late.front().id, "d1");
    EXPECT_EQ(engine::LocalTime::Format(late.front().fireAt), "2025-01-01T08:00:00");
    // 60 days after 31 December 2024: 31 reach 31 January, 28 more reach 28 February, as 2025 is
    // no leap year, and the last one reaches 1 March.
    EXPECT_EQ(engine::LocalTime::Format(late.back().fireAt), "2025-03-01T20:00:00");
}
