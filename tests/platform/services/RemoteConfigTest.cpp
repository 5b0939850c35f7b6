// The remote configuration: its reader, and fetches from a server of the test's own.
#include <gtest/gtest.h>

#include "ServicesSupport.h"
#include "platform/services/CurlHttpClient.h"
#include "platform/services/HttpRemoteConfigSource.h"
#include "platform/services/RemoteConfigReader.h"

namespace {

using platform::services::ReadRemoteConfig;
using Texts = std::map<std::string, std::string>;

} // namespace

// Runs the reader over raw bytes and compares three results: whether there is a document, the
// texts in it, and the keys passed over because their value is no text.
TEST(RemoteConfigReader, AnObjectOfTextsIsTheConfigurationAnythingElseIsNot) {
    struct Case {
        std::string bytes;
        bool read;
        Texts texts;
        std::vector<std::string> skipped;
    };
    // The rows fix the limits. A leading byte order mark is accepted, and an empty text counts as
    // a text. An object, number or null under a key only skips that key, while its neighbours are
    // still read. A root that is not an object, bytes after the closing brace, or broken UTF-8
    // refuse the whole document.
    const Case cases[] = {
        {R"({"ads_config":"{\"a\":1}","custom_config":"{}"})", true, {{"ads_config", R"({"a":1})"}, {"custom_config", "{}"}}, {}},
        {"{}", true, {}, {}}, // every key may be missing
        {"\xEF\xBB\xBF{\"dataNetwork\":\"x\"}", true, {{"dataNetwork", "x"}}, {}},
        {R"({"ads_config":{"a":1},"custom_config":5,"dataNetwork":null,"ads_config_google":"g"})",
         true,
         {{"ads_config_google", "g"}},
         {"ads_config", "custom_config", "dataNetwork"}},
        {R"({"ads_config":"","custom_config":"x"})", true, {{"ads_config", ""}, {"custom_config", "x"}}, {}},
        {R"(["ads_config"])", false, {}, {}},
        {R"("ads_config")", false, {}, {}},
        {"42", false, {}, {}},
        {"", false, {}, {}},
        {R"({"ads_config":"{\"a\":)", false, {}, {}}, // cut short
        {"<html>503 Service Unavailable</html>", false, {}, {}},
        {R"({"a":"1"} trailing)", false, {}, {}},
        {std::string("{\"a\":\"\xFF\xFE\"}"), false, {}, {}}, // not UTF-8
    };
    for (const Case& c : cases) {
        auto document = ReadRemoteConfig(c.bytes);
        ASSERT_EQ(document.has_value(), c.read) << c.bytes;
        // A refused document has nothing further to compare, and reading through the empty
        // optional would be undefined.
        if (!document) continue;
        EXPECT_EQ(document->texts, c.texts) << c.bytes;
        EXPECT_EQ(document->skippedKeys, c.skipped) << c.bytes;
    }
}

// A parser that recurses once per level can run out of stack on such input, so reaching the end of
// this test is part of the result.
TEST(RemoteConfigReader, DeepNestingIsRefusedOrReadWithoutHarm) {
    // These brackets are never closed, so the input is invalid at any depth; it has to come back
    // as a refusal and not as a crash.
    std::string deep(100000, '[');
    EXPECT_FALSE(ReadRemoteConfig(deep).has_value());
    // Here the 5000 levels are balanced and the document is valid. The value of "a" is no text and
    // is skipped, and "b" behind it must still be found.
    std::string nested = "{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + ",\"b\":\"t\"}";
    auto document = ReadRemoteConfig(nested);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->texts, (Texts{{"b", "t"}}));
}

// Sends each kind of answer through the real client and checks the single result handed to the
// callback, the log, and that the source is free again afterwards.
TEST(HttpRemoteConfigSource, AGoodFetchIsReadAndEveryKindOfFailureIsAFailedFetch) {
    servicestest::Gate slow;
    servicestest::LocalServer server([&](httplib::Server& s) {
        s.Get("/good", [](const httplib::Request&, httplib::Response& res) {
            // Two texts and one number: the number is dropped and reported, yet the fetch as a
            // whole still succeeds.
            res.set_content(R"({"ads_config":"{\"interval\":30}","custom_config":"{\"moneyEarnPerTotalDistance\":2}","bad":7})",
                            "application/json");
        });
        s.Get("/error", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        s.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
            slow.Wait();
            res.set_content("{}", "application/json");
        });
        s.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(200, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
                // The 16 bytes are the whole literal, far short of the 200 promised, so the
                // transfer breaks off inside the first value.
                sink.write(R"({"ads_config":"{)", 16);
                return false;
            });
        });
        s.Get("/html", [](const httplib::Request&, httplib::Response& res) { res.set_content("<html>hi</html>", "text/html"); });
        // Valid JSON delivered without an HTTP error, but the root is a list, so it is the reader
        // that has to turn it down.
        s.Get("/list", [](const httplib::Request&, httplib::Response& res) { res.set_content("[1,2]", "application/json"); });
    });
    platform::services::CurlHttpClient http;
    struct Case {
        const char* path;
        bool ok;
    };
    for (auto c : {Case{"/good", true}, Case{"/error", false}, Case{"/slow", false}, Case{"/truncated", false},
                   Case{"/html", false}, Case{"/list", false}}) {
        // A new capture for each case, so a message logged by an earlier path cannot satisfy the
        // checks below.
        servicestest::LogCapture log;
        // The slow path gets 300 ms so that it runs out well before the gate opens by itself or
        // PollUntil gives up, both at ten seconds.
        platform::services::HttpRemoteConfigSource source(http, server.Url(c.path),
                                                          std::chrono::milliseconds(std::string(c.path) == "/slow" ? 300 : 5000));
        // Empty means no answer yet, which keeps a fetch still under way apart from one that ended
        // with ok false.
        std::optional<engine::services::RemoteConfigFetch> fetched;
        ASSERT_TRUE(source.Fetch([&](engine::services::RemoteConfigFetch f) { fetched = std::move(f); }));
        EXPECT_FALSE(source.Fetch([](engine::services::RemoteConfigFetch) {})) << "one fetch at a time";
        ASSERT_TRUE(servicestest::PollUntil(http, [&] { return fetched.has_value(); })) << c.path;
        EXPECT_EQ(fetched->ok, c.ok) << c.path << ": " << fetched->error;
        if (c.ok) {
            EXPECT_EQ(fetched->texts,
                      (Texts{{"ads_config", R"({"interval":30})"}, {"custom_config", R"({"moneyEarnPerTotalDistance":2})"}}));
            EXPECT_TRUE(log.Contains("\"bad\" is not a text")) << "a skipped key is reported";
        } else {
            // A failed fetch hands over no texts at all, not even what arrived before the break.
            EXPECT_TRUE(fetched->texts.empty()) << c.path;
            EXPECT_FALSE(fetched->error.empty()) << c.path;
            EXPECT_TRUE(log.Contains("fetch from")) << c.path;
        }
        EXPECT_FALSE(source.fetching());
    }
    // The /slow handler may still be waiting although its client has given up; opening the gate
    // lets the server stop without delay.
    slow.Open();
}

// Fetch reports false, and the Poll would deliver an answer to anything queued, so the untouched
// flag and the empty request list show that nothing was sent.
TEST(HttpRemoteConfigSource, WithNoAddressNothingIsFetched) {
    servicestest::ScriptedHttpClient http;
    platform::services::HttpRemoteConfigSource source(http, "");
    bool called = false;
    EXPECT_FALSE(source.Fetch([&](engine::services::RemoteConfigFetch) { called = true; }));
    http.Poll();
    EXPECT_FALSE(called);
    EXPECT_TRUE(http.requests.empty());
}

// The scripted client keeps the callback queued past the inner block and runs it at Poll with a
// 200 answer. By then the source is destroyed, so that callback must neither touch it nor pass the
// answer on.
TEST(HttpRemoteConfigSource, AnAnswerAfterTheSourceIsGoneIsDropped) {
    servicestest::ScriptedHttpClient http;
    bool called = false;
    {
        platform::services::HttpRemoteConfigSource source(http, "http://127.0.0.1:1/config");
        ASSERT_TRUE(source.Fetch([&](engine::services::RemoteConfigFetch) { called = true; }));
    }
    http.Poll();
    EXPECT_FALSE(called);
}
