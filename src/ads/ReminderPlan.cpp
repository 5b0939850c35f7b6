/*
 * Builds the reminder list by plain arithmetic on local wall-clock time. Day offsets count from
 * 08:00 of the start's day, not from the moment of the start. The hour decides which of today's
 * reminders are still ahead, and the fixed table follows.
 */
#include "ads/ReminderPlan.h"

#include <cmath>

namespace game {

namespace {

// The time comes from days alone; slot only selects the texts, so the two must be kept in step by
// hand.
struct Entry {
    const char* id;
    double days;
    ReminderSlot slot;
};

// A day offset of 0.167 is about noon, 0.5 is 20:00.
constexpr Entry kEveryStart[] = {
    {"d1", 1, ReminderSlot::Morning},   {"d1-1", 1.167, ReminderSlot::Noon},   {"d1-2", 1.5, ReminderSlot::Evening},
    {"d2", 2, ReminderSlot::Morning},   {"d3", 3, ReminderSlot::Morning},      {"d5", 5, ReminderSlot::Morning},
    {"d7", 7, ReminderSlot::Morning},   {"d7-1", 7.167, ReminderSlot::Noon},   {"d7-2", 7.5, ReminderSlot::Evening},
    {"d14", 14, ReminderSlot::Morning}, {"d14-1", 14.167, ReminderSlot::Noon}, {"d14-2", 14.5, ReminderSlot::Evening},
    {"d21", 21, ReminderSlot::Morning}, {"d21-1", 21.167, ReminderSlot::Noon}, {"d21-2", 21.5, ReminderSlot::Evening},
    {"d30", 30, ReminderSlot::Morning}, {"d30-1", 30.167, ReminderSlot::Noon}, {"d30-2", 30.5, ReminderSlot::Evening},
    {"d40", 40, ReminderSlot::Morning}, {"d40-1", 40.167, ReminderSlot::Noon}, {"d40-2", 40.5, ReminderSlot::Evening},
    {"d50", 50, ReminderSlot::Morning}, {"d50-1", 50.167, ReminderSlot::Noon}, {"d50-2", 50.5, ReminderSlot::Evening},
    {"d60", 60, ReminderSlot::Morning}, {"d60-1", 60.167, ReminderSlot::Noon}, {"d60-2", 60.5, ReminderSlot::Evening},
};

// Rounds to whole seconds: 0.167 days is 14428.8 s, taken as 14429 s, so the reminder fires at
// 12:00:29.
PlannedReminder Plan(const Entry& entry, std::chrono::local_seconds base) {
    auto offset = std::chrono::seconds{std::llround(entry.days * 86400.0)};
    return {entry.id, entry.days, entry.slot, base + offset};
}

} // namespace

std::vector<PlannedReminder> BuildReminderPlan(std::chrono::local_seconds now) {
    using namespace std::chrono;
    const local_days today = floor<days>(now);
    const local_seconds base = today + hours{8};
    // Whole hours, rounded down: 08:59 gives 8 and 14:59 gives 14, so both bounds below include
    // their full hour.
    const long hour = duration_cast<hours>(now - today).count();
    std::vector<PlannedReminder> plan;
    if (hour <= 8) {
        plan.push_back(Plan({"d0", 0.167, ReminderSlot::Noon}, base));
        plan.push_back(Plan({"d0-1", 0.5, ReminderSlot::Evening}, base));
    } else if (hour <= 14) {
        plan.push_back(Plan({"d0-2", 0.5, ReminderSlot::Evening}, base));
    }
    // The earliest of these is tomorrow at 08:00, ahead of any start today. A start at 07:00
    // yields 29 reminders, at 10:00 28, at 15:00 27.
    for (const Entry& entry : kEveryStart) plan.push_back(Plan(entry, base));
    return plan;
}

} // namespace game
