/*
 * Pins down the text formatter with tables of inputs and exact expected strings. Number patterns
 * go through FormatArg::ToString, the patternless form through FormatNumber and durations through
 * FormatTimeSpan; Format then combines them in texts with {index,width:pattern} items. The tests
 * share no state, so a row or a test can be added or moved freely.
 */
#include <gtest/gtest.h>

#include "engine/text/Format.h"

using engine::text::Format;
using engine::text::FormatArg;
using engine::text::FormatNumber;
using engine::text::FormatTimeSpan;
using engine::text::TimeSpan;

TEST(Format, NumberPatternsTheScreensUse) {
    struct Case {
        FormatArg value;
        const char* format;
        const char* expect;
    };
    // Each 0 in the pattern forces a digit, so 5 under "#,##0,00" fills three places and gives
    // 005. A comma between digit placeholders switches on grouping, whereas one after the last
    // placeholder scales: 1234567 becomes 1234.567 and rounds to 1,235.
    const Case cases[] = {
        {50, "000", "050"},
        {7, "00", "07"},
        {1234, "000", "1234"},
        {1234567, "#,##", "1,234,567"},
        {0, "#,##", ""}, // as .NET: no digit placeholder forces a zero
        {999, "#,##", "999"},
        {1234567, "#,###0", "1,234,567"},
        {0, "#,###0", "0"},
        {50, "#,##0,00", "050"},
        {5, "#,##0,00", "005"},
        {1234567, "#,##0,00", "1,234,567"},
        {1234567.6f, "#,##0,00", "1,234,568"},
        {1250.5f, "#,##0,00", "1,251"}, // half away from zero
        {5, "0,0", "05"},
        {12500, "0,0", "12,500"},
        {12.34f, "F1", "12.3"},
        {12.35f, "F1", "12.4"},
        {-12.35f, "F1", "-12.4"},
        {2.675, "F2", "2.68"}, // the decimal the player reads, not the binary one
        {1.005f, "F2", "1.01"},
        {0.f, "F2", "0.00"},
        {3, "F1", "3.0"},
        {-0.004f, "F2", "0.00"}, // no negative zero
        {1234567.891, "N0", "1,234,568"},
        {1234.5, "N", "1,234.50"},
        {42, "D5", "00042"},
        {2.25f, "0.0", "2.3"},
        {0.5f, "+0.0", "+0.5"},
        {-3.f, "0.0;(0.0)", "(3.0)"},
        {0.f, "0.0;-0.0;zero", "zero"},
        {0.25f, "0%", "25%"},
        {1234567, "#,##0,", "1,235"}, // a trailing comma divides by a thousand
        {1.5f, ".00", "1.50"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expect) << "format \"" << c.format << "\"";
}

TEST(Format, DefaultFormIsShortestRoundTrip) {
    EXPECT_EQ(FormatNumber(13.5f, ""), "13.5");
    // The value must be shortened as a float: widened to double first, 0.6f would need many more
    // digits to round-trip.
    EXPECT_EQ(FormatNumber(0.6f, ""), "0.6");
    EXPECT_EQ(FormatNumber(22, ""), "22");
    EXPECT_EQ(FormatNumber(1e-7f, ""), "1E-07");
    EXPECT_EQ(FormatNumber(0.1 + 0.2, ""), "0.30000000000000004");
}

TEST(Format, TimeSpans) {
    struct Case {
        double seconds;
        const char* format;
        const char* expect;
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The doubled backslash is C++ escaping, so
    // the formatter receives a single one before each literal separator.
    const Case cases[] = {
        {75.0, "hh\\:mm\\:ss", "00:01:15"},
        {75.9, "hh\\:mm\\:ss", "00:01:15"}, // components truncate
        {3725.0, "hh\\:mm\\:ss", "01:02:05"},
        {90061.0, "d\\.hh\\:mm\\:ss", "1.01:01:01"},
        {59.9996, "hh\\:mm\\:ss", "00:01:00"}, // rounded to milliseconds first
        {0.0, "mm\\:ss", "00:00"},
        {5.25, "ss\\.ff", "05.25"},
        {5.2, "ss\\.FF", "05.2"},
        {75.0, "hh':'mm':'ss", "00:01:15"},
        {75.0, "c", "00:01:15"},
        {-1.0, "hh\\:mm\\:ss", "00:00:01"}, // custom time formats carry no sign
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTimeSpan(TimeSpan{c.seconds}, c.format), c.expect) << c.seconds << " \"" << c.format << "\"";
}

TEST(Format, CompositeTexts) {
    EXPECT_EQ(Format("+{0:#,##0,00}", 1234.4f), "+1,234");
    EXPECT_EQ(Format("YOUR SCORE <color=#BCFF00>{0:#,##0,00}</color>", 42), "YOUR SCORE <color=#BCFF00>042</color>");
    EXPECT_EQ(Format("{0:0.0}s", 3.25f), "3.3s");
    EXPECT_EQ(Format("READY IN {0:00}:{1:00}:{2:00}", 3, 7, 9), "READY IN 03:07:09");
    EXPECT_EQ(Format("<mspace={0}>{1}</mspace>", 13.5f, "12"), "<mspace=13.5>12</mspace>");
    EXPECT_EQ(Format("{0:hh\\:mm\\:ss}", TimeSpan{75}), "00:01:15");
    // Read from the left, {{ gives a literal brace, {0} the argument and }} the closing brace.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("[{0,4}|{0,-4}]", 7), "[   7|7   ]");
}

// An index without an argument, an unclosed brace and a non-numeric index each leave the text as
// written, where .NET would throw a FormatException.
TEST(Format, BadItemsAreKeptAndDoNotThrow) {
    EXPECT_EQ(Format("a {1} b", 5), "a {1} b");
    EXPECT_EQ(Format("a {0", 5), "a {0");
    EXPECT_EQ(Format("{x}", 5), "{x}");
}
