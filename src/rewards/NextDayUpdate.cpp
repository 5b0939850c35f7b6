#include "rewards/NextDayUpdate.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// Found on the local calendar (hour 24 of the day), so a daylight-saving change
// makes that day 23 or 25 hours long, as the clock on the wall shows.
TimeWrapper::Time NextMidnight(TimeWrapper::Time now) {
    std::time_t seconds = TimeWrapper::Clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = 24;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return TimeWrapper::Clock::from_time_t(std::mktime(&local));
}
} // namespace

std::string NextDayUpdate::TimeLeftText(TimeWrapper::Time now) {
    const TimeWrapper::Time midnight = NextMidnight(now);
    const long long left = std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(midnight - now).count());
    return engine::text::Format("{0:00}:{1:00}:{2:00}", left / 3600, left / 60 % 60, left % 60);
}

std::string NextDayUpdate::TimeLeftText() { return TimeLeftText(TimeWrapper::Now()); }

void NextDayUpdate::OnEnable() { StartCoroutine(IEUpdate()); }

// Coroutines stop with their object, so disabling the text's object stops the updates.
engine::Co NextDayUpdate::IEUpdate() {
    while (true) {
        Write();
        co_await engine::WaitForSeconds{1.f};
    }
}

void NextDayUpdate::Write() {
    if (!text) return;
    std::string value = textConvert;
    const size_t at = value.find("{0}");
    const std::string left = TimeLeftText();
    if (at == std::string::npos) value = left;
    else value.replace(at, 3, left);
    text->SetText(value);
}

} // namespace game
