// The analytics spool with a scripted collector and clocks the test moves.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ServicesSupport.h"
#include "platform/services/AnalyticsSpool.h"
#include "platform/services/AnalyticsSpoolFormat.h"

namespace {

using engine::services::AnalyticsField;
using engine::services::HttpRequest;
using engine::services::HttpResponse;
using platform::services::AnalyticsSpool;
using platform::services::AnalyticsSpoolSettings;
using platform::services::ReadSpoolFolder;
using platform::services::ReadSpoolText;
using platform::services::SpoolRecord;
using servicestest::ScriptedHttpClient;
using namespace std::chrono_literals;

constexpr const char* kCollector = "http://collector.test/events";

// The ids of a batch, in order.
std::vector<std::string> IdsOf(const HttpRequest& request) {
    // The body is read with the log's own parser, which passes over lines it cannot take, so a
    // mangled line in a batch does not show up here. Tests that care about such lines look at the
    // body itself.
    std::vector<std::string> ids;
    for (const SpoolRecord& r : ReadSpoolText(request.body).records) ids.push_back(r.id);
    return ids;
}

// A test's spools are locals of its body and borrow the client and the clock from this fixture, so
// they are gone before either of those. Spools opened one after another in a test share the
// folder, which is how a restart is played.
class AnalyticsSpoolTest : public ::testing::Test {
protected:
    // Ten events to a batch: 25 events go as 1 to 10, 11 to 20 and 21 to 25, numbers several tests
    // below count on.
    AnalyticsSpoolSettings Settings(std::string url = kCollector) {
        AnalyticsSpoolSettings s;
        s.folder = dir.path();
        s.collectorUrl = std::move(url);
        s.batchEvents = 10;
        return s;
    }
    // The session becomes the front of each event id, followed by a count from 1. A restart is
    // therefore given another session, so that its ids can be told from the earlier ones.
    std::unique_ptr<AnalyticsSpool> Open(AnalyticsSpoolSettings settings, const std::string& session = "s1") {
        return std::make_unique<AnalyticsSpool>(std::move(settings), &http, clock.Clock(), session);
    }
    // The range leaves out its end and the names count from 0 while the ids count from 1: with
    // from 0 and to 25 in session s1, event_0 is s1-1 and event_24 is s1-25.
    void AppendNumbered(AnalyticsSpool& spool, int from, int to) {
        for (int i = from; i < to; ++i) spool.Append("event_" + std::to_string(i), {{"n", int64_t{i}}});
    }
    // Pumps frames, answering every batch, until nothing is left to send.
    void DrainInto(AnalyticsSpool& spool, std::vector<std::string>& delivered, int frames = 200) {
        // A batch still waiting for its answer keeps the loop going too. The frame limit stops a
        // spool that never empties from hanging the test; the caller's comparison of ids then
        // fails instead.
        for (int i = 0; i < frames && (spool.unsentBytes() > 0 || spool.sending()); ++i) {
            // Taken before Pump, so that just the requests this frame adds are read. Ids are noted
            // as they are sent, whatever the answer, so a batch that is refused and sent again
            // would be listed twice.
            size_t before = http.requests.size();
            spool.Pump();
            http.Poll();
            for (size_t r = before; r < http.requests.size(); ++r)
                for (const std::string& id : IdsOf(http.requests[r])) delivered.push_back(id);
            // Time has to move as well, or a spool waiting to retry would never send again.
            clock.Advance(16ms);
        }
    }

    servicestest::ScratchDir dir;
    servicestest::ManualClock clock;
    ScriptedHttpClient http;
};

} // namespace

TEST_F(AnalyticsSpoolTest, EveryEventIsOneLineWithItsTypedParametersTimeSessionAndId) {
    auto spool = Open(Settings(""), "abc");
    spool->Append("mission_start", {{"level_id", std::string("3")}});
    clock.Advance(1500ms);
    spool->Append("level_up", {{"level", int64_t{7}}, {"ratio", 0.25}, {"text", std::string("x\"y\n")}});
    spool->Append("gamestep_firstopen", {});

    // Read while the spool is still open and with no Pump before it: Append alone must get the
    // lines into the file.
    std::string bytes = servicestest::ReadFile(dir / "analytics.jsonl");
    // The text parameter of the second event holds a line break of its own. Three breaks for three
    // events show that it was escaped and did not split the line.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3);
    auto text = ReadSpoolText(bytes);
    ASSERT_EQ(text.records.size(), 3u);
    EXPECT_EQ(text.malformedLines, 0u);
    // The manual clock starts at 08:00 UTC on 11 June 2024, which is 1718092800000 in Unix
    // milliseconds. The second event is stamped 1500 more, after the clock's advance.
    const int64_t start = std::chrono::duration_cast<std::chrono::milliseconds>(
                              (std::chrono::sys_days{std::chrono::year{2024} / 6 / 11} + 8h).time_since_epoch())
                              .count();
    EXPECT_EQ(text.records[0], (SpoolRecord{"abc-1", start, "abc", "mission_start", {{"level_id", std::string("3")}}}));
    EXPECT_EQ(text.records[1], (SpoolRecord{"abc-2",
                                            start + 1500,
                                            "abc",
                                            "level_up",
                                            {{"level", int64_t{7}}, {"ratio", 0.25}, {"text", std::string("x\"y\n")}}}));
    EXPECT_EQ(text.records[2].parameters.size(), 0u);
    EXPECT_TRUE(http.requests.empty());
}

TEST_F(AnalyticsSpoolTest, WithNoCollectorTheLogIsKeptAndNothingIsSent) {
    // The collector would take anything, so an empty request list means that nothing was tried,
    // not that it was refused.
    http.respond = [](const HttpRequest&) { return ScriptedHttpClient::Ok(); };
    auto spool = Open(Settings(""));
    AppendNumbered(*spool, 0, 30);
    for (int i = 0; i < 10; ++i) {
        spool->Pump();
        http.Poll();
    }
    EXPECT_FALSE(spool->delivering());
    EXPECT_TRUE(http.requests.empty());
    EXPECT_EQ(ReadSpoolFolder(dir.path()).records.size(), 30u);
}

TEST_F(AnalyticsSpoolTest, BatchesGoInOrderAndTheCursorMovesOnlyWhenTheCollectorTakesThem) {
    // Counted down past zero on purpose: the first two answers leave 1 and 0 and are 503, the
    // third leaves -1 and is the first success. The loop below takes a negative count as the sign
    // that batches are now accepted.
    int refusals = 2;
    http.respond = [&](const HttpRequest&) {
        return refusals-- > 0 ? ScriptedHttpClient::Status(503) : ScriptedHttpClient::Ok();
    };
    auto spool = Open(Settings());
    AppendNumbered(*spool, 0, 25);

    spool->Pump();
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].method, engine::services::HttpMethod::Post);
    EXPECT_EQ(http.requests[0].url, kCollector);
    EXPECT_EQ(http.requests[0].contentType, "application/x-ndjson");
    EXPECT_EQ(IdsOf(http.requests[0]).size(), 10u);
    // The first batch has not been answered yet, as Poll has not run, so this Pump has to hold the
    // next one back.
    spool->Pump();
    EXPECT_EQ(http.requests.size(), 1u) << "one batch at a time";
    http.Poll();
    EXPECT_EQ(spool->cursor().offset, 0) << "a refused batch does not move the cursor";

    std::vector<std::string> delivered;
    for (int frame = 0; frame < 400 && spool->unsentBytes() > 0; ++frame) {
        size_t before = http.requests.size();
        spool->Pump();
        http.Poll();
        // Ids of refused tries are left out, so the list holds what the collector accepted, and a
        // batch sent again after a success would show as a repeat.
        if (http.requests.size() > before && refusals < 0)
            for (const auto& id : IdsOf(http.requests.back())) delivered.push_back(id);
        clock.Advance(100ms);
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= 25; ++i) expected.push_back("s1-" + std::to_string(i));
    EXPECT_EQ(delivered, expected);
    // The saved cursor points just past the last line: its offset is the whole length of the log,
    // still in segment 0. The text is compared exactly, key order and line end included.
    EXPECT_EQ(servicestest::ReadFile(dir / "analytics.sent"),
              "{\"offset\":" + std::to_string(servicestest::ReadFile(dir / "analytics.jsonl").size()) + ",\"segment\":0}\n");
}

TEST_F(AnalyticsSpoolTest, RetriesBackOffByDoublingUpToTheLongestWaitAndStartOverAfterASuccess) {
    bool down = true;
    http.respond = [&](const HttpRequest&) {
        // A failure with no HTTP status at all, as when no connection is made. It must back off
        // just as a 503 does.
        return down ? HttpResponse{false, 0, "", "connection refused"} : ScriptedHttpClient::Ok();
    };
    AnalyticsSpoolSettings settings = Settings();
    settings.firstRetry = 1000ms;
    settings.longestRetry = 10000ms;
    auto spool = Open(settings);
    spool->Append("a", {});

    // Doubling from 1000 gives 2000, 4000 and 8000; the next would be 16000, which the longest
    // wait cuts to 10000, and there it stays.
    const std::chrono::milliseconds expected[] = {1000ms, 2000ms, 4000ms, 8000ms, 10000ms, 10000ms};
    for (auto delay : expected) {
        size_t sent = http.requests.size();
        spool->Pump();
        ASSERT_EQ(http.requests.size(), sent + 1);
        http.Poll();
        EXPECT_EQ(spool->retryDelay(), delay);
        // Stops one millisecond short of the wait, where Pump must stay quiet. The last
        // millisecond is added after the check, so the next round's Pump comes exactly when the
        // wait ends and must send.
        clock.Advance(delay - 1ms);
        spool->Pump();
        EXPECT_EQ(http.requests.size(), sent + 1) << "no try before the wait is over (" << delay.count() << " ms)";
        clock.Advance(1ms);
    }
    // The loop ended with its last wait used up, so this Pump may send at once.
    down = false;
    spool->Pump();
    http.Poll();
    EXPECT_EQ(spool->unsentBytes(), 0u);
    EXPECT_EQ(spool->retryDelay(), 0ms);

    down = true;
    spool->Append("b", {});
    spool->Pump();
    http.Poll();
    EXPECT_EQ(spool->retryDelay(), 1000ms) << "a new outage starts from the first wait";
}

TEST_F(AnalyticsSpoolTest, ARestartSendsAgainOnlyTheBatchThatWasNotAnswered) {
    std::vector<std::string> delivered;
    http.respond = [](const HttpRequest&) { return ScriptedHttpClient::Ok(); };
    {
        auto first = Open(Settings(), "first");
        AppendNumbered(*first, 0, 25);
        first->Pump();
        http.Poll(); // batch 1 taken
        for (const auto& id : IdsOf(http.requests.back())) delivered.push_back(id);
        // By now events 1 to 10 are answered, 11 to 20 are on their way and 21 to 25 have not been
        // sent.
        first->Pump(); // batch 2 sent; the process goes before the answer
        for (const auto& id : IdsOf(http.requests.back())) delivered.push_back(id);
        // Keeps the answer to batch 2 back while the spool is destroyed at the end of this block.
        // The Poll after it then delivers to a spool that no longer exists, which must do no harm.
        http.hold = true;
    }
    http.hold = false;
    http.Poll(); // the answer to a spool that is gone reaches no one
    // Starts from the cursor saved after batch 1, so it sends from first-11 on, followed by its
    // own second-1 to second-5: 30 different ids in all.
    auto second = Open(Settings(), "second");
    AppendNumbered(*second, 25, 30);
    DrainInto(*second, delivered);

    std::map<std::string, int> times;
    for (const auto& id : delivered) ++times[id];
    ASSERT_EQ(times.size(), 30u) << "every event reaches the collector";
    std::set<std::string> twice;
    for (const auto& [id, n] : times) {
        // Twice is the most allowed: once before the restart and once after it.
        EXPECT_LE(n, 2) << id;
        if (n == 2) twice.insert(id);
    }
    std::set<std::string> unanswered;
    for (int i = 11; i <= 20; ++i) unanswered.insert("first-" + std::to_string(i));
    EXPECT_EQ(twice, unanswered) << "only the unanswered batch goes again";
}

TEST_F(AnalyticsSpoolTest, RotatedFilesKeepTheirUnsentEventsUntilTheCollectorTakesThem) {
    bool down = true;
    http.respond = [&](const HttpRequest&) { return down ? ScriptedHttpClient::Status(503) : ScriptedHttpClient::Ok(); };
    AnalyticsSpoolSettings settings = Settings();
    // Small enough that 100 events spread over several files, while 50 kept files leave room for
    // all of them, so none is dropped during the outage.
    settings.rotateBytes = 1000;
    settings.keptRotations = 50;
    // With no wait longer than this, the one-second advance after the outage is sure to end
    // whichever back-off is running.
    settings.longestRetry = 1000ms;
    auto spool = Open(settings);
    for (int i = 0; i < 100; ++i) {
        spool->Append("event_" + std::to_string(i), {{"n", int64_t{i}}});
        spool->Pump();
        http.Poll();
        clock.Advance(16ms);
    }
    EXPECT_GT(platform::services::ListSpoolSegments(dir.path()).size(), 5u) << "the log was rotated";
    EXPECT_EQ(ReadSpoolFolder(dir.path()).records.size(), 100u);

    down = false;
    // Tries made during the outage lie before this mark. The check below covers the later ones,
    // where the end of a rotated file must not give rise to an empty batch.
    size_t before = http.requests.size();
    clock.Advance(1000ms);
    std::vector<std::string> delivered;
    DrainInto(*spool, delivered, 2000);
    for (size_t r = before; r < http.requests.size(); ++r) EXPECT_FALSE(IdsOf(http.requests[r]).empty());
    std::vector<std::string> expected;
    for (int i = 1; i <= 100; ++i) expected.push_back("s1-" + std::to_string(i));
    EXPECT_EQ(delivered, expected);

    // A restart finds the cursor in a rotated file's numbering and sends nothing again.
    spool.reset();
    // The earlier spool had to be let go first: a second one on the same folder does not deliver,
    // and would send nothing whatever the cursor said.
    auto again = Open(settings, "s2");
    size_t sent = http.requests.size();
    again->Pump();
    http.Poll();
    EXPECT_EQ(http.requests.size(), sent);
    EXPECT_EQ(again->unsentBytes(), 0u);
}

TEST_F(AnalyticsSpoolTest, OnlySoManyRotatedFilesAreKeptAndDroppingUnsentOnesIsReported) {
    AnalyticsSpoolSettings settings = Settings();
    settings.rotateBytes = 500;
    settings.keptRotations = 2;
    // No batch is ever acknowledged here, so the cursor stays at the start and the rotated files
    // that have to go still hold unsent events.
    http.hold = true;
    servicestest::LogCapture log;
    auto spool = Open(settings);
    AppendNumbered(*spool, 0, 60);
    auto segments = platform::services::ListSpoolSegments(dir.path());
    EXPECT_EQ(segments.size(), 3u) << "two rotated files and the current one";
    EXPECT_TRUE(log.Contains("they are dropped"));
    auto kept = ReadSpoolFolder(dir.path()).records;
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back().id, "s1-60") << "the newest events are the ones kept";
}

TEST_F(AnalyticsSpoolTest, ALineCutShortIsSetAsideAndTheNextEventStartsAWholeLine) {
    // The log as a process leaves it when it dies while writing: one whole line, then the start of
    // another with no line end.
    servicestest::WriteFile(
        dir / "analytics.jsonl",
        "{\"id\":\"old-1\",\"ts\":1,\"session\":\"old\",\"name\":\"kept\",\"params\":{}}\n{\"id\":\"old-2\",\"ts");
    http.respond = [](const HttpRequest&) { return ScriptedHttpClient::Ok(); };
    servicestest::LogCapture log;
    auto spool = Open(Settings());
    EXPECT_TRUE(log.Contains("cut short"));
    spool->Append("after", {});
    auto text = ReadSpoolText(servicestest::ReadFile(dir / "analytics.jsonl"));
    EXPECT_FALSE(text.tornTail);
    // The fragment has been given its line end, so it now counts as one malformed line and no
    // longer as a torn tail. Without that, the new event would have been joined to it and lost as
    // well.
    EXPECT_EQ(text.malformedLines, 1u);
    ASSERT_EQ(text.records.size(), 2u);
    EXPECT_EQ(text.records[1].name, "after");

    std::vector<std::string> delivered;
    DrainInto(*spool, delivered);
    EXPECT_EQ(delivered, (std::vector<std::string>{"old-1", "s1-1"})) << "the cut line is not sent";
}

TEST_F(AnalyticsSpoolTest, ACursorThatDoesNotFitTheLogOffersEverythingAgain) {
    http.respond = [](const HttpRequest&) { return ScriptedHttpClient::Ok(); };
    {
        auto spool = Open(Settings(""));
        AppendNumbered(*spool, 0, 3);
    }
    // In turn: not JSON, an offset beyond the end of the log, a segment that does not exist and a
    // negative segment.
    for (std::string cursor : {"garbage", "{\"segment\":0,\"offset\":999999}\n", "{\"segment\":7,\"offset\":0}\n",
                               "{\"segment\":-1,\"offset\":0}\n"}) {
        // Written anew for each case, because draining the log in the round before moved the
        // cursor to the end.
        servicestest::WriteFile(dir / "analytics.sent", cursor);
        servicestest::LogCapture log;
        auto spool = Open(Settings(), "again");
        EXPECT_TRUE(log.Contains("offered to the collector again")) << cursor;
        std::vector<std::string> delivered;
        DrainInto(*spool, delivered);
        EXPECT_EQ(delivered, (std::vector<std::string>{"s1-1", "s1-2", "s1-3"})) << cursor;
    }
}

TEST_F(AnalyticsSpoolTest, TextsThatAreNotUtf8AreMendedAndKept) {
    auto spool = Open(Settings(""));
    // None of these bytes is valid UTF-8: FF and FE never occur in it, and C3 opens a two-byte
    // character that has no second byte here.
    spool->Append(
        "bad\xFF"
        "name",
        {{"p\xC3", std::string("v\xFE")}});
    auto text = ReadSpoolText(servicestest::ReadFile(dir / "analytics.jsonl"));
    ASSERT_EQ(text.records.size(), 1u);
    // EF BF BD is U+FFFD, the replacement character; the letters around the bad byte are kept.
    EXPECT_EQ(text.records[0].name, "bad\xEF\xBF\xBDname");
}

TEST_F(AnalyticsSpoolTest, AnEventOverTheLineLimitIsRefusedWithAWarning) {
    AnalyticsSpoolSettings settings = Settings("");
    settings.maxLineBytes = 200;
    servicestest::LogCapture log;
    auto spool = Open(settings);
    // The 500 letters alone pass the limit of 200 bytes. The refused event must leave no part of
    // itself in the log, so the small one after it is the only record.
    spool->Append("big", {{"blob", std::string(500, 'x')}});
    spool->Append("small", {});
    EXPECT_TRUE(log.Contains("over the limit"));
    auto records = ReadSpoolFolder(dir.path()).records;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "small");
}

TEST_F(AnalyticsSpoolTest, ASecondInstanceOnTheSameFolderAppendsButLeavesSendingToTheFirst) {
    http.respond = [](const HttpRequest&) { return ScriptedHttpClient::Ok(); };
    auto first = Open(Settings(), "one");
    // Set up between the two, so that the warning it catches comes from opening the second spool.
    servicestest::LogCapture log;
    auto second = Open(Settings(), "two");
    EXPECT_TRUE(first->delivering());
    EXPECT_FALSE(second->delivering());
    EXPECT_TRUE(log.Contains("another Close Call"));
    second->Append("from_two", {});
    first->Append("from_one", {});
    std::vector<std::string> delivered;
    DrainInto(*first, delivered);
    // The first spool sends the other's event as well, and in the order of the lines in the shared
    // file: it reads its batches from the file, not from what was appended through it.
    EXPECT_EQ(delivered, (std::vector<std::string>{"two-1", "one-1"}));
}

TEST_F(AnalyticsSpoolTest, ABatchOfOnlyMangledLinesIsSteppedOver) {
    std::string mangled;
    // More lines than the ten of a batch, so a whole batch can be filled with nothing worth
    // sending. If the cursor did not move past it, the real event behind would never be reached.
    for (int i = 0; i < 15; ++i) mangled += "not an event " + std::to_string(i) + "\n";
    servicestest::WriteFile(dir / "analytics.jsonl", mangled);
    http.respond = [](const HttpRequest&) { return ScriptedHttpClient::Ok(); };
    auto spool = Open(Settings());
    spool->Append("real", {});
    std::vector<std::string> delivered;
    DrainInto(*spool, delivered);
    EXPECT_EQ(delivered, (std::vector<std::string>{"s1-1"}));
    // Stepping over the mangled lines must not post an empty body.
    for (const auto& r : http.requests) EXPECT_FALSE(r.body.empty());
}

TEST(AnalyticsSpoolReader, ReadsWholeRecordsAndPassesOverEverythingElse) {
    struct Case {
        std::string bytes;
        size_t records;
        size_t malformed;
        bool torn;
    };
    const std::string good = R"({"id":"s-1","ts":5,"session":"s","name":"n","params":{"a":"1","b":2,"c":0.5}})";
    // The columns are whole records, malformed lines and a torn tail. A last line with no line end
    // is torn, not malformed, even if its JSON is complete; blank lines count as neither. A wrong
    // type, a missing name or a time too large for 64 bits spoils just its own line. The garbage
    // case gives its length, 11, because it starts with a zero byte that would otherwise end the
    // string at once.
    const Case cases[] = {
        {good + "\n", 1, 0, false},
        {good + "\n" + good.substr(0, 20), 1, 0, true},
        {good, 0, 0, true},
        {"\n\n" + good + "\n\n", 1, 0, false},
        {R"({"id":"s-1","ts":"5","session":"s","name":"n"})"
         "\n",
         0, 1, false},
        {R"({"id":"s-1","ts":5,"session":"s"})"
         "\n",
         0, 1, false},
        {R"({"id":"s-1","ts":5,"session":"s","name":"n","params":[1]})"
         "\n",
         0, 1, false},
        {R"({"id":1,"ts":5,"session":"s","name":"n"})"
         "\n",
         0, 1, false},
        {R"({"id":"s-1","ts":99999999999999999999,"session":"s","name":"n"})"
         "\n",
         0, 1, false},
        {R"(["id"])"
         "\n" +
             good + "\n",
         1, 1, false},
        {std::string("\x00\xFF garbage\n", 11) + good + "\n", 1, 1, false},
        {"", 0, 0, false},
    };
    for (const Case& c : cases) {
        auto text = ReadSpoolText(c.bytes);
        EXPECT_EQ(text.records.size(), c.records) << c.bytes;
        EXPECT_EQ(text.malformedLines, c.malformed) << c.bytes;
        EXPECT_EQ(text.tornTail, c.torn) << c.bytes;
    }
    // The value of u is 2 to the 64th less 1, too large for a signed 64-bit integer, so it is left
    // out along with null and true. The 1.0 stays a floating-point number and does not become an
    // integer.
    auto record = platform::services::ParseSpoolLine(
        R"({"id":"s-1","ts":5,"session":"s","name":"n","params":{"t":"x","i":-3,"u":18446744073709551615,"f":1.0,"n":null,"b":true}})");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->parameters, (std::vector<AnalyticsField>{{"t", std::string("x")}, {"i", int64_t{-3}}, {"f", 1.0}}))
        << "parameters of other kinds are left out, the event kept";
}

TEST(AnalyticsSpoolReader, TheCursorReaderTakesOnlyAWellFormedCursor) {
    using platform::services::ParseSpoolCursor;
    using platform::services::SpoolCursor;
    EXPECT_EQ(ParseSpoolCursor(platform::services::FormatSpoolCursor({3, 1234})), (SpoolCursor{3, 1234}));
    // Missing fields, a number given as text, a negative offset, a fraction and an offset too
    // large for 64 bits each refuse the whole cursor; no part of it is used.
    for (std::string bad :
         {"", "{}", "[]", "{\"segment\":1}", "{\"segment\":\"1\",\"offset\":0}", "{\"segment\":1,\"offset\":-5}",
          "{\"segment\":1.5,\"offset\":0}", "{\"segment\":1,\"offset\":99999999999999999999}"}) {
        EXPECT_FALSE(ParseSpoolCursor(bad).has_value()) << bad;
    }
}
