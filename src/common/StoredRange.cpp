/*
 * Clamps int and float values in double, returns those already in range silently, and otherwise
 * logs one warning through WarnOutOfRange, with the range's ends written by RangeNumberText.
 */
#include "common/StoredRange.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"

namespace game {

std::string RangeNumberText(double value) {
    // Whole numbers print without a decimal point, so 5.0 gives "5". The 1e15 bound keeps the cast
    // within long long; NaN and infinity fail this test and go to snprintf.
    if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

void WarnOutOfRange(std::string_view where, std::string_view name, std::string_view stored, std::string_view used,
                    ValueRange range) {
    engine::Debug::LogWarning(engine::Debug::Format(where.empty() ? "stored value" : where, ": \"", name, "\" ", stored,
                                                    " is out of range (", RangeNumberText(range.lo), " to ",
                                                    RangeNumberText(range.hi), "); using ", used));
}

int ClampStored(std::string_view key, int value, ValueRange range, std::string_view where) {
    const double clamped = std::clamp(static_cast<double>(value), range.lo, range.hi);
    if (clamped == value) return value;
    const int used = static_cast<int>(clamped);
    WarnOutOfRange(where, key, std::to_string(value), std::to_string(used), range);
    return used;
}

float ClampStored(std::string_view key, float value, ValueRange range, std::string_view where) {
    // NaN compares false with both ends, so std::clamp would hand it back unchanged. It becomes 0,
    // or the end nearest to 0: a range of 1 to 5 gives 1.
    if (std::isnan(value)) {
        const float used = static_cast<float>(std::clamp(0.0, range.lo, range.hi));
        WarnOutOfRange(where, key, "NaN", RangeNumberText(used), range);
        return used;
    }
    const double clamped = std::clamp(static_cast<double>(value), range.lo, range.hi);
    if (clamped == static_cast<double>(value)) return value;
    const float used = static_cast<float>(clamped);
    WarnOutOfRange(where, key, RangeNumberText(value), RangeNumberText(used), range);
    return used;
}

} // namespace game
