/*
 * Turns system time into the device's calendar time through localtime_r and prints such values as
 * text. The result carries no zone or offset, so Format just splits the number it is given.
 */
#include "engine/LocalTime.h"

#include <cstdio>
#include <ctime>

namespace engine::LocalTime {

std::chrono::local_seconds FromSystem(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    std::time_t seconds = system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 5 become June 2024.
    return local_days{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday} + hours{local.tm_hour} +
           minutes{local.tm_min} + std::chrono::seconds{local.tm_sec};
}

std::chrono::local_seconds Now() { return FromSystem(std::chrono::system_clock::now()); }

std::string Format(std::chrono::local_seconds time) {
    using namespace std::chrono;
    // floor rather than truncation, so a time before 1970 still yields a time of day from 00:00:00
    // up.
    local_days day = floor<days>(time);
    year_month_day date{day};
    hh_mm_ss clock{time - day};
    char text[96]; // room for any values the compiler can imagine
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

} // namespace engine::LocalTime
