/*
 * Turns numbers, time spans and composite strings such as "{0,8:F1}" into text. Format splits the
 * composite and has each argument render itself; finite numbers become a Decimal, and Number picks
 * the general, standard or custom path by the shape of the format. Rounding and layout then work
 * on decimal digits, so no binary error enters after the conversion. Time spans take a path of
 * their own, in whole milliseconds.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/Log.h"

namespace engine::text {

namespace {

// |value| = 0.d1d2d3... x 10^intDigits, digits without leading zeros ("" is zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    // Position of the decimal point relative to the digits: 1234.5 is "12345" with 4, 1000 is "1"
    // with 4, and 0.05 is "5" with -1.
    int intDigits = 0;

    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }

    // Keeps `decimals` digits after the point, half away from zero.
    void Round(int decimals) {
        // Counts the digits that survive: 1234.567 to 2 decimals keeps 6, and the 7 after them
        // rounds up to 1234.57. Below zero the result is zero, as with 0.004 to 1 decimal. At
        // exactly zero the first digit can still round up: 0.05 to 1 decimal becomes 0.1.
        int keep = intDigits + decimals;
        if (keep < 0) {
            digits.clear();
            intDigits = 0;
            return;
        }
        if (size_t(keep) >= digits.size()) return;
        bool up = digits[size_t(keep)] >= '5';
        digits.resize(size_t(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits[size_t(i)] == '9') {
                    digits[size_t(i)] = '0';
                    continue;
                }
                ++digits[size_t(i)];
                break;
            }
            // The carry ran off the front: 9.99 to 1 decimal turns 99 into 00, so a leading 1 is
            // added and the point moves right, giving 10.0.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++intDigits;
            }
        }
        Trim();
    }
    void Trim() {
        // General relies on both ends being free of zeros when it reads the first digit and counts
        // the fraction. Dropping a leading zero moves the point: "0012" with 3 becomes "12" with
        // 1.
        size_t lead = digits.find_first_not_of('0');
        if (lead == std::string::npos) {
            digits.clear();
            intDigits = 0;
            return;
        }
        digits.erase(0, lead);
        intDigits -= int(lead);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    }
    // Integer digits ("" when below one).
    std::string IntegerPart() const {
        if (intDigits <= 0) return {};
        std::string s = digits.substr(0, std::min(digits.size(), size_t(intDigits)));
        s.append(size_t(intDigits) - s.size(), '0');
        return s;
    }
    // Exactly `count` digits after the point.
    std::string Fraction(int count) const {
        std::string s;
        for (int k = 0; k < count; ++k) {
            // Positions outside the stored digits read as zero, so 0.05 gives "05" for two places.
            // Nothing is rounded here; callers that want fewer digits must call Round first.
            int idx = intDigits + k;
            s.push_back(idx >= 0 && size_t(idx) < digits.size() ? digits[size_t(idx)] : '0');
        }
        return s;
    }
};

Decimal FromInteger(int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // Negating in unsigned arithmetic also covers the smallest int64_t, whose magnitude does not
    // fit in the signed type.
    uint64_t mag = d.negative ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    d.digits = std::to_string(mag);
    d.intDigits = int(d.digits.size());
    d.Trim();
    return d;
}

// The shortest decimal that reads back as the same value.
template <class F>
Decimal FromFloating(F v) {
    Decimal d;
    d.negative = std::signbit(v);
    char buf[64];
    // Scientific form gives a fixed layout to take apart: 1234.5 prints as 1.2345e+03, so the
    // digits are 12345 and the point sits at 3 + 1 = 4. The value must be finite, since infinity
    // and NaN print without an exponent.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    std::string_view s(buf, size_t(res.ptr - buf));
    size_t e = s.find('e');
    std::string_view mantissa = s.substr(0, e);
    int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    for (char c : mantissa)
        if (c != '.') d.digits.push_back(c);
    d.intDigits = exponent + 1;
    d.Trim();
    return d;
}

std::string Group(const std::string& integer) {
    std::string out;
    for (size_t i = 0; i < integer.size(); ++i) {
        // A comma goes in when a multiple of three digits remains: 1234567 gets one before the 2
        // and one before the 5.
        if (i > 0 && (integer.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(integer[i]);
    }
    return out;
}

std::string Fixed(Decimal d, int decimals, bool grouped) {
    // Rounding comes before the sign test, so -0.004 to 2 decimals gives 0.00 without a minus.
    d.Round(decimals);
    std::string integer = d.IntegerPart();
    if (integer.empty()) integer = "0";
    std::string out = d.negative && !d.isZero() ? "-" : "";
    out += grouped ? Group(integer) : integer;
    if (decimals > 0) out += "." + d.Fraction(decimals);
    return out;
}

// Shortest round-trip, switching to exponent form like .NET for very large or small values.
std::string General(const Decimal& d, int scientificFrom) {
    if (d.isZero()) return d.negative ? "-0" : "0";
    std::string out = d.negative ? "-" : "";
    // Power of ten of the first digit. With a limit of 15, 1E+15 takes the exponent form while a
    // 15-digit integer, at 14, is written out; at the small end 0.00001 stays plain and 0.000001
    // becomes 1E-06.
    int exponent = d.intDigits - 1;
    if (exponent >= scientificFrom || exponent < -5) {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + e;
    }
    std::string integer = d.IntegerPart();
    out += integer.empty() ? "0" : integer;
    int fraction = int(d.digits.size()) - d.intDigits;
    if (fraction > 0) out += "." + d.Fraction(fraction);
    return out;
}

bool IsStandard(std::string_view f) {
    // One letter and at most two digits, as in N2. Everything else, including two letters, is
    // taken as a custom pattern.
    if (f.empty() || f.size() > 3 || !std::isalpha(static_cast<unsigned char>(f[0]))) return false;
    for (size_t i = 1; i < f.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(f[i]))) return false;
    return true;
}

std::string Standard(const Decimal& d, std::string_view f, bool integral, int scientificFrom) {
    const char kind = char(std::toupper(static_cast<unsigned char>(f[0])));
    const bool hasPrecision = f.size() > 1;
    const int precision = hasPrecision ? std::atoi(std::string(f.substr(1)).c_str()) : -1;
    switch (kind) {
    case 'F': return Fixed(d, hasPrecision ? precision : 2, false);
    case 'N': return Fixed(d, hasPrecision ? precision : 2, true);
    case 'P': {
        Decimal p = d;
        // Moving the point two places multiplies by 100 without arithmetic: 0.256 becomes 25.60%.
        p.intDigits += 2;
        return Fixed(p, hasPrecision ? precision : 2, true) + "%";
    }
    case 'D':
        if (integral) {
            std::string s = d.IntegerPart();
            if (s.empty()) s = "0";
            // Zeros are counted on the digits alone and the sign goes in front, so D3 turns -7
            // into -007.
            if (int(s.size()) < precision) s.insert(0, size_t(precision) - s.size(), '0');
            return (d.negative && !d.isZero() ? "-" : "") + s;
        }
        break;
    case 'G':
    case 'R':
        if (!hasPrecision || precision == 0) return General(d, scientificFrom);
        {
            // Precision counts significant digits here. G3 of 1234.5 rounds to 1230 and, as the
            // exponent 3 reaches the limit of 3, prints 1.23E+03.
            Decimal g = d;
            g.Round(precision - g.intDigits);
            return General(g, std::min(scientificFrom, precision));
        }
    default: break;
    }
    Debug::LogWarning("Format: unsupported number format '" + std::string(f) + "'.");
    return General(d, scientificFrom);
}

// --- custom numeric formats ---

// At most three sections (positive; negative; zero); a fourth is ignored as .NET does.
struct Sections {
    std::string_view part[3];
    size_t count = 0;
    size_t size() const { return count; }
    std::string_view operator[](size_t i) const { return part[i]; }
    void push_back(std::string_view s) {
        if (count < 3) part[count++] = s;
    }
};

// Split without allocating: number formats run for every changed HUD reading.
Sections SplitSections(std::string_view f) {
    Sections sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        // Semicolons inside quotes or after a backslash are text, not separators.
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (c == ';') {
            sections.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    // The tail is pushed even when empty, so there is at least one section for Custom to start
    // from.
    sections.push_back(f.substr(start));
    return sections;
}

// What a section asks for, measured before any digit is written. "#,##0.0#" gives 4 integer
// placeholders, at least 1 integer digit, 1 to 2 decimals and grouping.
struct Pattern {
    int intPlaceholders = 0;
    int minInt = 0;
    int maxDec = 0;
    int minDec = 0;
    int scale = 0; // divide by 1000 this many times
    bool grouped = false;
    bool percent = false;
};

Pattern Analyse(std::string_view f) {
    Pattern p;
    bool inFraction = false;
    int firstZero = -1;    // placeholder index of the first '0' in the integer part
    int pendingCommas = 0; // commas right after a placeholder, not yet followed by one
    bool lastWasPlaceholder = false;
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\\') {
            ++i;
            lastWasPlaceholder = false;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (c == '0' || c == '#') {
            if (inFraction) {
                ++p.maxDec;
                if (c == '0') p.minDec = p.maxDec;
            } else {
                if (pendingCommas > 0) p.grouped = true; // a comma between digit placeholders
                pendingCommas = 0;
                if (c == '0' && firstZero < 0) firstZero = p.intPlaceholders;
                ++p.intPlaceholders;
            }
            lastWasPlaceholder = true;
            continue;
        }
        if (c == ',' && !inFraction) {
            // The meaning of a comma waits for what follows: another placeholder makes it
            // grouping, while a point, a literal or the end makes it a division by 1000, so 12345
            // under "0,K" prints 12K.
            if (lastWasPlaceholder || pendingCommas > 0) ++pendingCommas;
            continue;
        }
        if (c == '.' && !inFraction) {
            p.scale += pendingCommas; // commas just before the point scale by 1000
            pendingCommas = 0;
            inFraction = true;
            lastWasPlaceholder = false;
            continue;
        }
        if (c == '%') p.percent = true;
        lastWasPlaceholder = false;
        if (!inFraction && pendingCommas > 0) {
            p.scale += pendingCommas;
            pendingCommas = 0;
        }
    }
    if (!inFraction) p.scale += pendingCommas;
    // Counts from the first 0 to the last placeholder: "0##" asks for 3 digits, "#00" for 2.
    p.minInt = firstZero < 0 ? 0 : p.intPlaceholders - firstZero;
    return p;
}

std::string ApplyCustom(Decimal d, std::string_view f, const Pattern& p, bool withSign) {
    // The same shift and rounding as in Custom, applied to the unshifted value; a change in one
    // must be made in both, or the zero section would be chosen for a different number than the
    // one shown.
    if (p.percent) d.intDigits += 2;
    d.intDigits -= 3 * p.scale;
    d.Round(p.maxDec);
    std::string integer = d.IntegerPart();
    if (int(integer.size()) < p.minInt) integer.insert(0, size_t(p.minInt) - integer.size(), '0');
    // Optional decimals go when they end in zeros: 1.5 under "0.0#" yields 50, cut to 5.
    std::string fraction = d.Fraction(p.maxDec);
    while (int(fraction.size()) > p.minDec && fraction.back() == '0') fraction.pop_back();

    std::string out = withSign && d.negative && !d.isZero() ? "-" : "";
    const int length = int(integer.size());
    int placeholder = 0, decimal = 0;
    bool inFraction = false;
    char quote = 0;
    auto emitDigit = [&](int index) { // index into `integer`, grouping after it when due
        out.push_back(integer[size_t(index)]);
        int rank = length - 1 - index;
        if (p.grouped && rank > 0 && rank % 3 == 0) out.push_back(',');
    };
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
            else out.push_back(c);
            continue;
        }
        if (c == '\\') {
            if (i + 1 < f.size()) out.push_back(f[++i]);
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if ((c == '0' || c == '#') && !inFraction) {
            // Digits line up with placeholders from the right. Under "000", 1234 gives the first
            // placeholder rank 2, so it writes 4 - 2 = 2 digits, 12, before 3 and 4 follow. A
            // number shorter than the pattern leaves the outer placeholders silent.
            int rank = p.intPlaceholders - 1 - placeholder; // digit position this placeholder stands for
            if (placeholder == 0)
                for (int k = 0; k < length - rank; ++k) emitDigit(k); // the first one takes every extra digit
            else if (length - 1 - rank >= 0) emitDigit(length - 1 - rank);
            ++placeholder;
            continue;
        }
        if ((c == '0' || c == '#') && inFraction) {
            if (decimal < int(fraction.size())) out.push_back(fraction[size_t(decimal)]);
            ++decimal;
            continue;
        }
        if (c == ',' && !inFraction) continue; // grouping or scaling, never written
        if (c == '.' && !inFraction) {
            inFraction = true;
            if (p.intPlaceholders == 0)
                for (int k = 0; k < length; ++k) emitDigit(k); // ".00" still shows the whole part
            if (!fraction.empty()) out.push_back('.');
            continue;
        }
        out.push_back(c);
    }
    return out;
}

std::string Custom(const Decimal& d, std::string_view f) {
    const Sections sections = SplitSections(f);
    std::string_view section = sections[0];
    bool withSign = true;
    // An empty second section falls back to the first, with the automatic minus.
    if (d.negative && !d.isZero() && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        withSign = false; // the negative section writes its own sign, if any
    }
    Pattern p = Analyse(section);
    // The zero section is picked by what would be displayed: 0.04 under "0.0;-0.0;none" rounds to
    // zero and prints none.
    Decimal rounded = d;
    if (p.percent) rounded.intDigits += 2;
    rounded.intDigits -= 3 * p.scale;
    rounded.Round(p.maxDec);
    if (rounded.isZero() && sections.size() >= 3) {
        section = sections[2];
        withSign = false;
        p = Analyse(section);
    }
    return ApplyCustom(d, section, p, withSign);
}

std::string Number(const Decimal& d, std::string_view format, bool integral, int scientificFrom) {
    if (format.empty()) return General(d, scientificFrom);
    if (IsStandard(format)) return Standard(d, format, integral, scientificFrom);
    return Custom(d, format);
}

template <class F>
std::string NonFinite(F v) {
    if (std::isnan(v)) return "NaN";
    return v > 0 ? "Infinity" : "-Infinity";
}

// Widens with zeros and cuts nothing, so 1234 at width 2 stays 1234.
std::string Padded(long long v, int digits) {
    std::string s = std::to_string(v);
    if (int(s.size()) < digits) s.insert(0, size_t(digits) - s.size(), '0');
    return s;
}

} // namespace

// An int64_t has at most 19 digits, so a limit of 1000 keeps integers out of the exponent form
// unless a G precision lowers it.
std::string FormatNumber(int64_t value, std::string_view format) { return Number(FromInteger(value), format, true, 1000); }

std::string FormatNumber(double value, std::string_view format) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Number(FromFloating(value), format, false, 15);
}

std::string FormatNumber(float value, std::string_view format) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Converted as float, not widened: 0.1f then comes out as 0.1, where the double would show
    // 0.10000000149011612.
    return Number(FromFloating(value), format, false, 7);
}

std::string FormatTimeSpan(TimeSpan span, std::string_view format) {
    // Rounding to milliseconds comes before the split so a carry reaches every unit: 59.9996 s is
    // 60000 ms and shows as 00:01:00 instead of 60 seconds.
    const double ms = std::round(span.seconds * 1000.0); // half away from zero
    const bool negative = ms < 0;
    const long long total = std::llabs((long long)ms);
    const long long days = total / 86400000, hours = total / 3600000 % 24, minutes = total / 60000 % 60,
                    seconds = total / 1000 % 60, millis = total % 1000;
    const std::string ticks = Padded(millis, 3) + "0000"; // seven fraction digits

    if (format.empty() || format == "c" || format == "t" || format == "T") {
        std::string out = negative ? "-" : "";
        if (days > 0) out += std::to_string(days) + ".";
        out += Padded(hours, 2) + ":" + Padded(minutes, 2) + ":" + Padded(seconds, 2);
        if (millis > 0) out += "." + ticks;
        return out;
    }
    // Custom patterns write the magnitude without a sign, so -90 s and 90 s look alike; a caller
    // that needs the minus must add it.
    std::string out;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
        case 'd': out += Padded(days, int(run)); break;
        // Hours hold the remainder after whole days, so 25 hours under "hh" gives 01; the day
        // shows only through d.
        case 'h': out += Padded(hours, run >= 2 ? 2 : 1); break;
        case 'm': out += Padded(minutes, run >= 2 ? 2 : 1); break;
        case 's': out += Padded(seconds, run >= 2 ? 2 : 1); break;
        case 'f': out += ticks.substr(0, std::min<size_t>(run, 7)); break;
        case 'F': {
            std::string part = ticks.substr(0, std::min<size_t>(run, 7));
            while (!part.empty() && part.back() == '0') part.pop_back();
            out += part;
            break;
        }
        case '\\':
            if (i + 1 < format.size()) out.push_back(format[i + 1]);
            // Escapes and quotes move i themselves and skip the step by run, which counts repeats
            // of the backslash or quote and not the text they cover.
            i += 2;
            continue;
        case '\'':
        case '"': {
            size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) end = format.size();
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        default:
            Debug::LogWarning("Format: '" + std::string(1, c) + "' in a time-span format needs a '\\' before it.");
            out.push_back(c);
            i += 1;
            continue;
        }
        i += run;
    }
    return out;
}

std::string FormatArg::ToString(std::string_view format) const {
    switch (kind_) {
    case Kind::Integer: return FormatNumber(i_, format);
    case Kind::Single: return FormatNumber(f_, format);
    case Kind::Double: return FormatNumber(d_, format);
    case Kind::String: return std::string(s_);
    case Kind::Span: return FormatTimeSpan(TimeSpan{d_}, format);
    }
    return {};
}

std::string Format(std::string_view composite, std::initializer_list<FormatArg> args) {
    std::string out; // short results stay in the string's own storage: no reserve
    for (size_t i = 0; i < composite.size(); ++i) {
        char c = composite[i];
        if (c == '}') {
            if (i + 1 < composite.size() && composite[i + 1] == '}') ++i;
            out.push_back('}');
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        size_t close = composite.find('}', i + 1);
        if (close == std::string_view::npos) {
            Debug::LogWarning("Format: unclosed '{' in \"" + std::string(composite) + "\".");
            out.append(composite.substr(i));
            break;
        }
        // "{0,8:F1}" splits into index 0, width 8 and format F1. The colon is found first, so a
        // comma inside the format, as in "{0:#,##0}", is not read as a width.
        std::string_view item = composite.substr(i + 1, close - i - 1);
        size_t colon = item.find(':');
        std::string_view head = item.substr(0, colon);
        std::string_view format = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        size_t comma = head.find(',');
        int index = -1, width = 0;
        auto number = head.substr(0, comma);
        auto [p, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        if (comma != std::string_view::npos) {
            std::string_view w = head.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            std::from_chars(w.data(), w.data() + w.size(), width);
        }
        // A bad index leaves the item in the output as written, which keeps the mistake visible.
        // An unreadable width is not an error and counts as 0.
        if (ec != std::errc{} || index < 0 || size_t(index) >= args.size()) {
            Debug::LogWarning("Format: no argument for \"{" + std::string(item) + "}\".");
            out.append(composite.substr(i, close - i + 1));
            i = close;
            continue;
        }
        std::string value = (args.begin() + index)->ToString(format);
        // Width is a minimum: 6 puts four spaces before "ab", -6 puts them after it, and a longer
        // value is not cut.
        size_t pad = size_t(std::abs(width)) > value.size() ? size_t(std::abs(width)) - value.size() : 0;
        if (width > 0) out.append(pad, ' ');
        out += value;
        if (width < 0) out.append(pad, ' ');
        i = close;
    }
    return out;
}

} // namespace engine::text
