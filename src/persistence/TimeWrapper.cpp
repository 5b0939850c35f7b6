#include "persistence/TimeWrapper.h"

#include <charconv>
#include <ctime>

namespace game {

namespace {
std::optional<TimeWrapper::Time>& PinnedNow() {
    static std::optional<TimeWrapper::Time> pinned;
    return pinned;
}

std::tm LocalTime(TimeWrapper::Time time) {
    std::time_t seconds = TimeWrapper::Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}
} // namespace

TimeWrapper::Time TimeWrapper::Now() { return PinnedNow() ? *PinnedNow() : Clock::now(); }

void TimeWrapper::SetNowForTests(std::optional<Time> now) { PinnedNow() = now; }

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
    local.tm_isdst = -1;   // let the C library decide daylight saving for that hour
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
