#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The device's clock as the player data sees it. Tests pin the clock.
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
};

} // namespace game
