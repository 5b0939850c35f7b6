#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The device's clock as the player data sees it. Tests pin the clock; tests and the
// command line's --date move the calendar date while the time of day runs on.
struct TimeWrapper {
    using Clock = std::chrono::system_clock;
    using Time = Clock::time_point;

    static Time Now();
    // The local date as "MM/dd/yyyy"; dates are only compared for equality.
    static std::string GetCurrentDate();
    static std::string FormatDate(Time time);
    // Local midnight of the current date plus `hours` (the stored times' default is 03:00).
    static Time TodayAt(int hours);

    // The stored form of a time: its microseconds since 1970 as decimal text.
    static std::string ToStoredText(Time time);
    static std::optional<Time> FromStoredText(const std::string& text);

    // Pins Now() (tests); nothing goes back to the system clock.
    static void SetNowForTests(std::optional<Time> now);
    // Makes today's local date `date` from now on; the time of day is the clock's, so a
    // midnight passed while the game runs still moves on to the next date. Nothing: the
    // clock's own date again.
    static void SetCurrentDate(std::optional<std::chrono::year_month_day> date);
    // "2024-06-11": a real calendar date from 1970 on, written YYYY-MM-DD; else nothing.
    static std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);
};

} // namespace game
