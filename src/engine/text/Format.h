#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::text {

// A duration for the time-span formats ("hh\\:mm\\:ss").
struct TimeSpan {
    double seconds = 0.0;
};

// One argument of a composite format.
class FormatArg {
public:
    enum class Kind { Integer, Single, Double, String, Span };

    FormatArg(int v) : kind_(Kind::Integer), i_(v) {}               // NOLINT: implicit by design
    FormatArg(long v) : kind_(Kind::Integer), i_(v) {}              // NOLINT
    FormatArg(long long v) : kind_(Kind::Integer), i_(v) {}         // NOLINT
    FormatArg(unsigned v) : kind_(Kind::Integer), i_(v) {}          // NOLINT
    FormatArg(float v) : kind_(Kind::Single), d_(v), f_(v) {}       // NOLINT
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}             // NOLINT
    FormatArg(const char* v) : kind_(Kind::String), s_(v) {}        // NOLINT
    FormatArg(std::string_view v) : kind_(Kind::String), s_(v) {}   // NOLINT
    FormatArg(const std::string& v) : kind_(Kind::String), s_(v) {} // NOLINT
    FormatArg(TimeSpan v) : kind_(Kind::Span), d_(v.seconds) {}     // NOLINT

    // The argument written with a format string (empty: the default form).
    std::string ToString(std::string_view format) const;

private:
    Kind kind_;
    int64_t i_ = 0;
    double d_ = 0.0;
    float f_ = 0.f;
    std::string_view s_;
};

// Number formats with the semantics of .NET's ToString(format) in the
// invariant culture (',' groups, '.' is the decimal point):
//  - standard: "F"/"Fn" fixed, "N"/"Nn" grouped fixed, "D"/"Dn" integer with
//    at least n digits, "P"/"Pn" percent, "G"/"R"/"" shortest round-trip;
//  - custom: '0' digit or zero, '#' digit if any, '.' decimal point, ','
//    between digit placeholders groups thousands (",", or "," before the point
//    divides by 1000), '%' percent, "..." / '...' and '\x' literals, ';'
//    sections for positive;negative;zero.
// Rounding is half away from zero on the decimal digits of the value; a float
// or double first becomes its shortest round-trip decimal (what a player
// reads), so 2.675 rounds to 2.68. "#,##" writes 0 as the empty text, as .NET does.
// An unknown standard format logs a warning and writes the default form.
std::string FormatNumber(int64_t value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
inline std::string FormatNumber(int value, std::string_view format) { return FormatNumber(int64_t(value), format); }

// Time-span formats: custom d..dddddddd, h, hh, m, mm, s, ss, f..fffffff,
// F..FFFFFFF, with '\' or quotes for literals ("hh\\:mm\\:ss" gives
// 00:01:15 for 75 s), or the standard "c" / "" ([-][d.]hh:mm:ss[.fffffff]).
// Seconds are rounded to whole milliseconds first; custom formats show no sign.
std::string FormatTimeSpan(TimeSpan span, std::string_view format);

// Composite formatting: "{0}", "{1:F2}", "{0,6:000}", "{{" and "}}" for braces.
// A bad item or a missing argument logs a warning and is written as it stands.
std::string Format(std::string_view composite, std::initializer_list<FormatArg> args);
template <class... Args>
std::string Format(std::string_view composite, const Args&... args) {
    return Format(composite, std::initializer_list<FormatArg>{FormatArg(args)...});
}

} // namespace engine::text
