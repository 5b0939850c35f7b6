#pragma once
// Stored and authored numbers are held to a valid range when they are read: a
// value outside is replaced by the nearest end, with one warning that names the
// key (or record and field) and the value, so a damaged or hand-edited save never
// feeds the game a level of a billion or a volume of -5.
#include <string>
#include <string_view>

namespace game {

struct ValueRange {
    double lo, hi;
};

// "<where>: \"<name>\" <stored> is out of range (<lo> to <hi>); using <used>"
void WarnOutOfRange(std::string_view where, std::string_view name, std::string_view stored, std::string_view used,
                    ValueRange range);

// `value` within `range`; a value outside is warned about under `key`.
// `where` names the store or record ("UserMotorData").
int ClampStored(std::string_view key, int value, ValueRange range, std::string_view where = "stored value");
float ClampStored(std::string_view key, float value, ValueRange range, std::string_view where = "stored value");

std::string RangeNumberText(double value);

} // namespace game
