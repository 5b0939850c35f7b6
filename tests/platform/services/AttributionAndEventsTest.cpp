/*
 * Checks an attribution source that answers with a configured network name, and the table that
 * sums up spooled analytics events. A request for attribution only leaves its callback behind; a
 * later Poll delivers the answer, once. On the other side, records are tallied into one row per
 * event name, and rows are laid out as text in aligned columns.
 */
#include <gtest/gtest.h>

#include "platform/services/AnalyticsEventTable.h"
#include "platform/services/LocalAttribution.h"

namespace {
using platform::services::EventTally;
using platform::services::LocalAttribution;
using platform::services::SpoolRecord;
} // namespace

TEST(LocalAttribution, TheConfiguredNetworkArrivesAtTheNextPollAndNoneNeverArrives) {
    LocalAttribution configured("Google Ads");
    EXPECT_TRUE(configured.IsEnabled());
    std::vector<std::string> answers;
    configured.RequestAttribution([&](engine::services::AttributionResult r) { answers.push_back(r.network); });
    EXPECT_TRUE(answers.empty()) << "never inside the request";
    configured.Poll();
    configured.Poll();
    EXPECT_EQ(answers, (std::vector<std::string>{"Google Ads"})) << "once";

    LocalAttribution none("");
    EXPECT_TRUE(none.IsEnabled());
    bool answered = false;
    none.RequestAttribution([&](engine::services::AttributionResult) { answered = true; });
    for (int i = 0; i < 100; ++i) none.Poll();
    EXPECT_FALSE(answered) << "the waiting side's time-out decides";

    none.TrackAdRevenue({"admob_sdk", 0.012, "USD", "AdMob", "", ""});
    ASSERT_EQ(none.trackedRevenue().size(), 1u);
    EXPECT_EQ(none.trackedRevenue()[0].network, "AdMob");
}

TEST(EventTable, OneRowPerNameWithItsCountAndLastTime) {
    std::vector<SpoolRecord> records = {
        {"s-1", 3000, "s", "mission_start", {}},
        {"s-2", 1000, "s", "gamestep_0_splash", {}},
        {"s-3", 9000, "s", "mission_start", {}},
        {"s-4", 5000, "s", "mission_start", {}},
    };
    // Rows come out in order of name, not of first appearance or of count: mission_start is first
    // in the records and has the most events, yet stands second.
    auto rows = platform::services::TallyEvents(records);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "gamestep_0_splash");
    EXPECT_EQ(rows[0].count, 1);
    EXPECT_EQ(rows[1].name, "mission_start");
    EXPECT_EQ(rows[1].count, 3);
    // The latest time, not that of the last record, which is 5000.
    EXPECT_EQ(rows[1].lastUnixMillis, 9000);

    std::string table = platform::services::FormatEventTable({{"a", 12, 0}, {"longer_name", 3, 0}});
    std::vector<std::string> lines;
    // Takes just lines that end in a line break, so three lines also show that the last row has
    // one.
    for (size_t start = 0, end; (end = table.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(table.substr(start, end - start));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("event")) << lines[0];
    EXPECT_EQ(lines[0].find("count") + 5, lines[1].find("12") + 2) << "counts end under their header's end";
    // Counts are set to the right: the 3 stands under the 2 of 12.
    EXPECT_EQ(lines[1].find("12") + 1, lines[2].find("3"));
    EXPECT_EQ(lines[1].size(), lines[2].size());
}
