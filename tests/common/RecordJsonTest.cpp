/*
 * Checks how JSON text becomes a record through `record::FromText` and goes back through
 * `record::ToText`. Split and Lap take their conversion from nlohmann's macro, while Trophy, Shelf
 * and AuthoredShelf hand the record layer a static `Fields()` list. Shelf and AuthoredShelf hold
 * the same members and differ in the rule their list carries, so one text can be read under both
 * and the results compared.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/RecordJson.h"
#include "support/LogCapture.h"

namespace {

using namespace game;

// Records the usual nlohmann way: the text helpers take any convertible type.
struct Split {
    std::string Gate = "none";
    int Place = 0;
};
// With this macro a key missing from the object takes its value from a default-constructed Split,
// so the member initialisers are part of the format. A key that is present with the wrong type
// still fails the conversion.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Split, Gate, Place)

struct Lap {
    std::string Track = "Highway";
    float Seconds = 60.f;
    // The `{}` row of the first test expects exactly this number, so the two have to change
    // together.
    int Score = 1000;
    bool Clean = true;
    std::vector<Split> Splits;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Lap, Track, Seconds, Score, Clean, Splits)

TEST(RecordText, TextBecomesTheRecordOrNothing) {
    struct Case {
        const char* text;
        bool parses;
        // Compared only when the text parses; the rows that fail carry 0 as a placeholder.
        int score;
    };
    const Case cases[] = {
        {R"({"Track": "City", "Score": 2500})", true, 2500},
        {R"({})", true, 1000},                           // every key missing: all defaults
        {R"({"Score": 1, "Unknown": [1, 2]})", true, 1}, // extra keys are ignored
        {R"({"Score": "high"})", false, 0},              // a key of the wrong type
        {R"([1, 2, 3])", false, 0},
        {R"(null)", false, 0},
        {R"({"Score": 1)", false, 0}, // cut short
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Lap> lap = record::FromText<Lap>(c.text);
        // An assertion rather than an expectation: a mismatch ends the test at this row, and the
        // rows after it do not run.
        ASSERT_EQ(lap.has_value(), c.parses);
        if (lap) {
            EXPECT_EQ(lap->Score, c.score);
        }
    }
}

// The optional second argument names the source of the text. The two unnamed failures come first
// because the log must still be empty after them; once a named failure has logged, that check
// could no longer hold.
TEST(RecordText, FailureIsLoggedOnlyWhenTheCallerNamesTheText) {
    testsupport::LogCapture log;
    EXPECT_FALSE(record::FromText<Lap>("{oops").has_value());
    // The first text stops the parser, while this one is valid JSON that does not convert, an
    // array where an int belongs. Both paths must stay silent.
    EXPECT_FALSE(record::FromText<Lap>(R"({"Score": []})").has_value());
    EXPECT_TRUE(log.messages.empty());
    EXPECT_FALSE(record::FromText<Lap>("{oops", "remote key \"lap\"").has_value());
    EXPECT_TRUE(log.Contains("remote key \"lap\""));
    EXPECT_FALSE(record::FromText<Lap>(R"({"Score": []})", "remote key \"best\"").has_value());
    EXPECT_TRUE(log.Contains("remote key \"best\": record does not fit"));
}

TEST(RecordText, RecordsRoundTripThroughText) {
    // Every value differs from Lap's default, so a dropped key would show. 123.5 has an exact
    // binary form, which lets the float be compared with plain equality after its trip through
    // decimal text.
    Lap lap{"Desert", 123.5f, 9999, false, {{"Start", 2}, {"Bridge", 1}}};
    std::optional<Lap> back = record::FromText<Lap>(record::ToText(lap));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Track, "Desert");
    EXPECT_EQ(back->Seconds, 123.5f);
    EXPECT_FALSE(back->Clean);
    ASSERT_EQ(back->Splits.size(), 2u);
    EXPECT_EQ(back->Splits[1].Gate, "Bridge");
    // The byte 0xFF never occurs in UTF-8, and nlohmann's dump throws on it by default. Here it
    // must come out as EF BF BD, the encoding of the replacement character U+FFFD, with the rest
    // of the string kept.
    EXPECT_EQ(record::ToText(Split{"a\xff", 1}), "{\"Gate\":\"a\xEF\xBF\xBD\",\"Place\":1}") << "invalid UTF-8 must not throw";
}

// Records with a field list, one of each kind: the same fields, read by the two rules.
enum class Tier : std::int32_t { Bronze = 0, Silver = 1, Gold = 2 };

struct Trophy {
    Tier tier = Tier::Bronze;
    int count = 0;

    static constexpr auto Fields() {
        // Each entry pairs a JSON key with a pointer to the member. The order of the entries is
        // the order `ordered_json` writes, as the last test pins.
        return record::StoredFields(record::Field("tier", &Trophy::tier), record::Field("count", &Trophy::count));
    }
};

struct Shelf {
    std::string owner = "nobody";
    // Silver is 1, not the zero value, so a `best` that was left alone can be told from one that
    // was reset to 0.
    Tier best = Tier::Silver;
    engine::Color paint = engine::Color::Black();
    std::map<int, int> byMission;
    std::vector<Trophy> trophies;

    static constexpr auto Fields() {
        return record::StoredFields(record::Field("owner", &Shelf::owner), record::Field("best", &Shelf::best),
                                    record::Field("paint", &Shelf::paint), record::Field("byMission", &Shelf::byMission),
                                    record::Field("trophies", &Shelf::trophies));
    }
};

// Inherits Shelf's members and hides its `Fields()` with a list that names the same keys under the
// authored rule. A field added to Shelf has to be added to both lists, or the two readings stop
// being comparable.
struct AuthoredShelf : Shelf {
    static constexpr auto Fields() {
        return record::AuthoredFields(record::Field("owner", &Shelf::owner), record::Field("best", &Shelf::best),
                                      record::Field("paint", &Shelf::paint), record::Field("byMission", &Shelf::byMission),
                                      record::Field("trophies", &Shelf::trophies));
    }
};

TEST(RecordFields, StoredRecordsRejectAWrongTypeAuthoredOnesKeepTheDefault) {
    struct Case {
        const char* text;
        // Whether the text reads as a Shelf at all. The two columns after it hold what
        // AuthoredShelf ends up with, since that one must read every row.
        bool stored;
        const char* authoredOwner;
        Tier authoredBest;
    };
    // Take `"owner":7,"best":2`: as a Shelf the whole record is refused, while AuthoredShelf keeps
    // "nobody" and still takes Gold. Null counts as a missing key under both rules. The last two
    // rows read even as a Shelf, because a list entry that is no object and a colour component of
    // the wrong type do not reject the record.
    const Case cases[] = {
        {R"({"owner":"Ana","best":2})", true, "Ana", Tier::Gold},
        {R"({"owner":null,"best":null,"paint":null})", true, "nobody", Tier::Silver},
        {R"({"owner":7,"best":2})", false, "nobody", Tier::Gold},
        {R"({"owner":"Ana","best":1.0})", false, "Ana", Tier::Silver},
        {R"({"owner":"Ana","best":"Gold"})", false, "Ana", Tier::Silver},
        {R"({"owner":"Ana","byMission":{"3":1,"x":2}})", false, "Ana", Tier::Silver},
        {R"({"owner":"Ana","byMission":[]})", false, "Ana", Tier::Silver},
        {R"({"owner":"Ana","trophies":[{"tier":true}]})", false, "Ana", Tier::Silver},
        {R"({"owner":"Ana","trophies":[5,{"count":2}]})", true, "Ana", Tier::Silver},
        {R"({"owner":"Ana","paint":{"r":"red"}})", true, "Ana", Tier::Silver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(record::FromText<Shelf>(c.text).has_value(), c.stored);
        std::optional<AuthoredShelf> authored = record::FromText<AuthoredShelf>(c.text);
        ASSERT_TRUE(authored.has_value());
        EXPECT_EQ(authored->owner, c.authoredOwner);
        EXPECT_EQ(authored->best, c.authoredBest);
    }
}

TEST(RecordFields, NestedRecordsReadInPlaceAndFreshInsideLists) {
    std::optional<Shelf> shelf =
        record::FromText<Shelf>(R"({"paint":{"g":0.5},"trophies":[{"count":3},7],"byMission":{"12":4,"2":8}})");
    ASSERT_TRUE(shelf);
    // The object names only `g`, and it is read into the black that `paint` already holds: red and
    // blue stay 0 and alpha stays 1.
    EXPECT_EQ(shelf->paint, engine::Color(0.f, 0.5f, 0.f, 1.f)) << "the member's other components stay";
    ASSERT_EQ(shelf->trophies.size(), 2u);
    EXPECT_EQ(shelf->trophies[0].count, 3);
    EXPECT_EQ(shelf->trophies[0].tier, Tier::Bronze);
    EXPECT_EQ(shelf->trophies[1].count, 0) << "an entry that is not an object reads as a fresh record";
    // JSON keys are text, so they have to be turned into ints; the map then orders them 2, 12
    // whatever order the text had.
    EXPECT_EQ(shelf->byMission, (std::map<int, int>{{2, 8}, {12, 4}}));
}

TEST(RecordFields, OrderedJsonWritesTheListOrderPlainJsonTheNameOrder) {
    Shelf shelf;
    // 2 and 12 are chosen because they sort differently as numbers and as text. `ordered_json`
    // receives them in the map's order, "2" then "12"; plain json sorts its keys as strings and
    // puts "12" first.
    shelf.byMission = {{12, 4}, {2, 8}};
    shelf.trophies = {{Tier::Gold, 1}};
    EXPECT_EQ(record::ToText<nlohmann::ordered_json>(shelf),
              R"({"owner":"nobody","best":1,"paint":{"r":0.0,"g":0.0,"b":0.0,"a":1.0},"byMission":{"2":8,"12":4},)"
              R"("trophies":[{"tier":2,"count":1}]})");
    // The name order reaches into nested objects too: `a` comes before `r` in the colour, and
    // `count` before `tier` in the trophy.
    EXPECT_EQ(record::ToText(shelf),
              R"({"best":1,"byMission":{"12":4,"2":8},"owner":"nobody","paint":{"a":1.0,"b":0.0,"g":0.0,"r":0.0},)"
              R"("trophies":[{"count":1,"tier":2}]})");
}

} // namespace
