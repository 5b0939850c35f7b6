#include "persistence/TimeWrapper.h"

#include <charconv>
#include <ctime>

namespace game {

namespace {
std::optional<TimeWrapper::Time>& PinnedNow() {
    static std::optional<TimeWrapper::Time> pinned;
    return pinned;
}

// Whole days between the clock's local date and the date the game is told it is.
std::optional<std::chrono::days>& DateShift() {
    static std::optional<std::chrono::days> shift;
    return shift;
}

std::tm LocalTime(TimeWrapper::Time time) {
    std::time_t seconds = TimeWrapper::Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::chrono::sys_days DateOf(const std::tm& local) {
    using namespace std::chrono;
    return sys_days(year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                    day(static_cast<unsigned>(local.tm_mday)));
}

TimeWrapper::Time ClockNow() { return PinnedNow() ? *PinnedNow() : TimeWrapper::Clock::now(); }

// The same local time of day, `shift` days later. Shifting by a whole number of 24 h
// instead would move the time of day across a daylight-saving change, and with it, near
// midnight, the date.
TimeWrapper::Time ShiftedByDays(TimeWrapper::Time time, std::chrono::days shift) {
    using namespace std::chrono;
    std::tm local = LocalTime(time);
    const year_month_day date{DateOf(local) + shift};
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    local.tm_isdst = -1;
    const auto fraction = time - TimeWrapper::Clock::from_time_t(TimeWrapper::Clock::to_time_t(time));
    return TimeWrapper::Clock::from_time_t(std::mktime(&local)) + fraction;
}
} // namespace

TimeWrapper::Time TimeWrapper::Now() {
    const Time now = ClockNow();
    return DateShift() ? ShiftedByDays(now, *DateShift()) : now;
}

void TimeWrapper::SetNowForTests(std::optional<Time> now) { PinnedNow() = now; }

void TimeWrapper::SetCurrentDate(std::optional<std::chrono::year_month_day> date) {
    DateShift().reset();
    if (date) DateShift() = std::chrono::sys_days(*date) - DateOf(LocalTime(ClockNow()));
}

std::optional<std::chrono::year_month_day> TimeWrapper::ParseDate(std::string_view text) {
    // Exactly four, two and two digits: "2024-6-1" or "+2024-06-01" are mistakes, not dates.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](size_t from, size_t length) -> std::optional<int> {
        int value = 0;
        const char* first = text.data() + from;
        auto [end, error] = std::from_chars(first, first + length, value);
        if (error != std::errc{} || end != first + length || *first == '-' || *first == '+') return std::nullopt;
        return value;
    };
    auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (!y || !m || !d) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*y), std::chrono::month(static_cast<unsigned>(*m)),
                                           std::chrono::day(static_cast<unsigned>(*d))};
    // 2023-02-29 and 2024-13-01 are no dates; nor is one before the clock's epoch, which
    // the C library's local time cannot hold everywhere.
    if (!date.ok() || *y < 1970) return std::nullopt;
    return date;
}

std::string TimeWrapper::FormatDate(Time time) {
    std::tm local = LocalTime(time);
    char text[16];
    std::strftime(text, sizeof text, "%m/%d/%Y", &local);
    return text;
}

std::string TimeWrapper::GetCurrentDate() { return FormatDate(Now()); }

TimeWrapper::Time TimeWrapper::TodayAt(int hours) {
    std::tm local = LocalTime(Now());
    local.tm_hour = hours;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1; // let the C library decide daylight saving for that hour
    return Clock::from_time_t(std::mktime(&local));
}

std::string TimeWrapper::ToStoredText(Time time) {
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count();
    return std::to_string(static_cast<std::int64_t>(micros));
}

std::optional<TimeWrapper::Time> TimeWrapper::FromStoredText(const std::string& text) {
    std::int64_t micros = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), micros);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return Time(std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(micros)));
}

} // namespace game
