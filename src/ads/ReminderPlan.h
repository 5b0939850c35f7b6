#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace game {

enum class ReminderSlot { Morning, Noon, Evening };

// One reminder of the plan made at each start.
struct PlannedReminder {
    std::string id;       // "d0", "d1-1", ...
    double daysAfterBase; // days after 08:00 of the start's day
    ReminderSlot slot;    // which texts it draws from
    std::chrono::local_seconds fireAt;
};

// The reminders for the next two months from a start at local time `now`:
// today's noon and evening ones only for a start at 08:59 or earlier, today's
// evening one alone for a start from 09:00 to 14:59, then the fixed days
// 1, 2, 3, 5, 7, 14, 21, 30, 40, 50 and 60.
std::vector<PlannedReminder> BuildReminderPlan(std::chrono::local_seconds now);

} // namespace game
