// The remote configuration front over the real transport and a server of the
// test's own: what a player's game ends up with after each kind of answer.
#include <gtest/gtest.h>

#include "ServicesSupport.h"
#include "ads/RemoteConfig.h"
#include "ads/ServiceTransports.h"
#include "engine/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "platform/services/CurlHttpClient.h"
#include "platform/services/HttpRemoteConfigSource.h"

namespace {

using Ombra_Library::NET::RemoteConfig;

// No answer below carries an ads_config key, so this text has to survive every case, the good
// fetch included.
constexpr const char* kStoredAds = R"({"isEnableInterstitial":false})";
constexpr const char* kStoredCustom = R"({"moneyEarnPerTotalDistance":40})";
// It differs from the stored 40, so comparing custom_config with 75 or 40 tells a fetched value
// from a kept one.
constexpr const char* kFetchedCustom = R"({"moneyEarnPerTotalDistance":75})";

} // namespace

TEST(RemoteConfigFront, AGoodFetchIsAppliedAndStoredAndEveryFailureFallsBackToTheStoredCopy) {
    // Declared before the server, so it is destroyed after it: the slow handler holds a reference
    // to it.
    servicestest::Gate slow;
    servicestest::LocalServer server([&](httplib::Server& s) {
        s.Get("/good", [](const httplib::Request&, httplib::Response& res) {
            // The value is itself JSON kept as a text, so its quotes arrive escaped; once decoded
            // it equals kFetchedCustom.
            res.set_content(std::string(R"({"custom_config":")") + R"({\"moneyEarnPerTotalDistance\":75})" + R"("})",
                            "application/json");
        });
        s.Get("/error", [](const httplib::Request&, httplib::Response& res) {
            // The body is well formed on purpose: only the status can make this fetch fail, and
            // applying it would leave "{}" in custom_config.
            res.status = 500;
            res.set_content(R"({"custom_config":"{}"})", "application/json");
        });
        s.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
            slow.Wait();
            res.set_content(R"({"custom_config":"{}"})", "application/json");
        });
        s.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            // Promises 200 bytes, writes 20 and gives up; those 20 stop just before the value's
            // closing quote.
            res.set_content_provider(200, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write(R"({"custom_config":"{}")", 20);
                return false;
            });
        });
        s.Get("/html", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>Service Unavailable</html>", "text/html");
        });
    });
    ASSERT_TRUE(server.listening());
    platform::services::CurlHttpClient http;
    struct Case {
        const char* path;
        const char* customConfig; // what the game ends up with, and stores
    };
    for (const Case& c : {Case{"/good", kFetchedCustom}, Case{"/error", kStoredCustom}, Case{"/slow", kStoredCustom},
                          Case{"/truncated", kStoredCustom}, Case{"/html", kStoredCustom}}) {
        SCOPED_TRACE(c.path);
        engine::testing::World world;
        // Both keys are written anew for each case, because the good fetch replaces the stored
        // custom_config.
        engine::PlayerPrefs::SetString("ads_config", kStoredAds);
        engine::PlayerPrefs::SetString("custom_config", kStoredCustom);
        const bool isSlow = std::string(c.path) == "/slow";
        platform::services::HttpRemoteConfigSource source(http, server.Url(c.path),
                                                          std::chrono::milliseconds(isSlow ? 300 : 5000));
        game::ServiceTransports::SetRemoteConfig(&source);
        RemoteConfig& config = world.Spawn("RemoteConfig").AddComponent<RemoteConfig>();
        world.Step();
        config.InitializeRemoteConfig();
        EXPECT_FALSE(config.isDataFetched) << "the answer comes on a later frame";
        // isDataFetched turns true after a failed fetch too: it means the fetch is over, not that
        // it succeeded.
        ASSERT_TRUE(servicestest::PollUntil(
            http, [&] { return config.isDataFetched; }, [&] { world.Step(); }));
        EXPECT_EQ(config.custom_config, c.customConfig);
        EXPECT_EQ(config.ads_config, kStoredAds) << "a key the answer lacks keeps its stored copy";
        EXPECT_EQ(engine::PlayerPrefs::GetString("custom_config"), c.customConfig);
        EXPECT_EQ(engine::PlayerPrefs::GetString("ads_config"), kStoredAds);
        // The transports hold a pointer to this pass's source, so it is cleared before the source
        // goes out of scope.
        game::ServiceTransports::Clear();
    }
    // Frees the handler still waiting on /slow; otherwise stopping the server could wait until the
    // gate's ten seconds run out.
    slow.Open();
}
