// The remote configuration and the start-up order of the outside services:
// attribution, analytics readiness, the fetch with its stored copy and
// built-in texts, the source choice, and what the earnings settings take.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ads/AdjustManager.h"
#include "ads/NetConfigsSO.h"
#include "ads/RemoteConfig.h"
#include "ads/ServiceTransports.h"
#include "common/ServiceFronts.h"
#include "engine/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "ride/GameController.h"
#include "scenes/ServiceObjectsBuilder.h"
#include "support/Fakes.h"
#include "support/GameState.h"
#include "support/LogCapture.h"

namespace {

using Ombra_Library::NET::AdjustManager;
using Ombra_Library::NET::NetConfigsSO;
using Ombra_Library::NET::RemoteConfig;
using Texts = std::map<std::string, std::string>;

const char* const kGeneralAds = R"({"isEnableInterstitial":true})";
// The 40 comes back in the source table below as the pay per kilometre whenever this general text
// is the one in force.
const char* const kGeneralCustom = R"({"moneyEarnPerTotalDistance":40})";

// The transports the app shell would set, as fakes, and an engine to step.
class ServicesStartUp : public ::testing::Test {
protected:
    // Game state and the analytics front are reset before the fakes are set, so nothing queued by
    // an earlier test reaches this test's log.
    void SetUp() override {
        testsupport::ResetGameState();
        game::ServiceFronts::Analytics().Reset();
        game::ServiceTransports::SetAnalytics(&log);
        game::ServiceTransports::SetAttribution(&attribution);
        game::ServiceTransports::SetRemoteConfig(&source);
        fetchCompleteToken = RemoteConfig::OnFetchComplete.Add([this] { ++fetchCompletes; });
        // Stores how many final completions had been seen at that moment. A 0 means that the texts
        // were announced before the final event, and the length of the list tells how often they
        // were announced.
        allJsonsToken = RemoteConfig::OnAllJsonsComplete.Add([this] { order.push_back(fetchCompletes); });
    }
    // The events are static and both handlers capture this fixture, so they are removed before it
    // is destroyed; a later fetch would otherwise call into a dead object.
    void TearDown() override {
        RemoteConfig::OnFetchComplete.Remove(fetchCompleteToken);
        RemoteConfig::OnAllJsonsComplete.Remove(allJsonsToken);
        game::ServiceTransports::Clear();
        game::ServiceFronts::Analytics().Reset();
    }

    // As the app's frame: the engine's step, then the services' poll.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step();
            // The attribution is polled after the world's step, so components see an answer from
            // this poll on the next frame at the earliest.
            attribution.Poll();
        }
    }
    // Adds a half before the cut to round to whole frames at 60 a second: 6.9 s gives 414 frames
    // and 0.3 s gives 18.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }

    // The value of the user property as the log holds it; empty when never set.
    std::string NetworkProperty() const {
        // A user property is logged as an entry with two parameters, the property's name and then
        // its value. The first match is returned, so a later change of the property would not show
        // here.
        for (const auto& e : log.entries)
            if (e.name == "user_property" && e.parameters.size() == 2 &&
                std::get<std::string>(e.parameters[0].value) == AdjustManager::kNetworkProperty)
                return std::get<std::string>(e.parameters[1].value);
        return {};
    }

    engine::testing::World world;
    testsupport::RecordingAnalyticsLog log;
    testsupport::ScriptedAttribution attribution;
    testsupport::ScriptedRemoteConfigSource source;
    int fetchCompletes = 0;
    std::vector<int> order; // fetch completions seen when each OnAllJsonsComplete came
    game::Event<>::Token fetchCompleteToken = 0, allJsonsToken = 0;
};

} // namespace

TEST(ConvertString, NetworkNamesBecomePropertyValues) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Letters are lowered, a space becomes an underscore, and other characters are dropped.
    // "3Mintegral Ads!" loses the leading 3 and the exclamation mark and gives "mintegral_ads".
    // The long name is cut at 30 characters, which leaves its last underscore standing.
    for (const Case& c : {
             Case{"", ""},
             Case{"3Mintegral Ads!", "mintegral_ads"},
             Case{"Google Ads", "google_ads"},
             Case{"12 Unity", "2_unity"}, // one leading digit only
             Case{"Organic", "organic"},
             Case{"  AppLovin  ", "__applovin__"},
             Case{"Über-Net (paid)", "bernet_paid"}, // bytes outside a-z, 0-9 and _ go
             Case{"A very long network name that goes on", "a_very_long_network_name_that_"},
             Case{"7", ""},
             Case{"!!!", ""},
         }) {
        EXPECT_EQ(AdjustManager::ConvertString(c.in), c.out) << "'" << c.in << "'";
    }
}

TEST(ConvertString, TheFirstMatchingSourceWins) {
    struct Case {
        const char* name;
        int order;
    };
    // The number follows a fixed order of sources, not the place of a word in the name:
    // "unity_google" is 0 because google ranks before unity. The match is case-sensitive, so
    // "Google" gives -1; names are expected to have gone through ConvertString. Both "mintegral"
    // and "mtg" lead to 2.
    for (const Case& c : {Case{"", -1}, Case{"google_ads", 0}, Case{"applovin", 1}, Case{"mintegral_ads", 2}, Case{"mtg", 2},
                          Case{"unity_ads", 3}, Case{"time_out", -1}, Case{"organic", -1}, Case{"unity_google", 0},
                          Case{"applovin_mtg", 1}, Case{"Google", -1}}) {
        EXPECT_EQ(AdjustManager::SourceOrderOf(c.name), c.order) << c.name;
    }
}

// Each player gets the texts of the source they came from, when that source has
// a text that is not empty; the stored copy keeps the general texts whatever the source.
TEST_F(ServicesStartUp, ThePlayersSourceTextsReplaceTheGeneralOnesOnlyWhenNotEmpty) {
    const Texts general = {{"ads_config", kGeneralAds}, {"custom_config", kGeneralCustom}};
    struct Case {
        const char* network; // what the attribution answers
        Texts sourceTexts;
        const char* networkName;
        int order;
        std::string adsConfig;
        std::string customConfig;
        float cashPerKm; // what the results pay per kilometre afterwards
    };
    // A source replaces each of the two texts on its own. The first Google case changes the ads
    // text and keeps the general custom text, while the second has empty texts and changes
    // nothing. For AppLovin the text "{}" is not empty, so it does replace the general one, and
    // the pay falls to the default of 37.5. Facebook matches no source, so the texts for Google
    // and Unity are ignored.
    const Case cases[] = {
        {"Google Ads", {{"ads_config_google", R"({"g":1})"}}, "google_ads", 0, R"({"g":1})", kGeneralCustom, 40.f},
        {"Google Ads",
         {{"ads_config_google", ""}, {"custom_config_google", ""}},
         "google_ads",
         0,
         kGeneralAds,
         kGeneralCustom,
         40.f},
        {"3Mintegral Ads!",
         {{"custom_config_mtg", R"({"moneyEarnPerTotalDistance":75})"}, {"ads_config_google", "{}"}},
         "mintegral_ads",
         2,
         kGeneralAds,
         R"({"moneyEarnPerTotalDistance":75})",
         75.f},
        {"AppLovin",
         {{"ads_config_applovin", R"({"a":1})"}, {"custom_config_applovin", "{}"}},
         "applovin",
         1,
         R"({"a":1})",
         "{}",
         37.5f},
        {"Unity Ads", {{"ads_config_unity", R"({"u":1})"}}, "unity_ads", 3, R"({"u":1})", kGeneralCustom, 40.f},
        {"Facebook",
         {{"ads_config_google", R"({"g":1})"}, {"custom_config_unity", "{}"}},
         "facebook",
         -1,
         kGeneralAds,
         kGeneralCustom,
         40.f},
        {"", {{"ads_config_google", R"({"g":1})"}}, "", -1, kGeneralAds, kGeneralCustom, 40.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        // Each row is a complete start of its own, so the world, the game state, the analytics
        // front, the log and the counter all begin anew.
        engine::testing::World fresh;
        testsupport::ResetGameState();
        game::ServiceFronts::Analytics().Reset();
        // NetworkProperty() returns the first match, so entries left from the previous row would
        // hide this row's value.
        log.entries.clear();
        fetchCompletes = 0;
        attribution.network = c.network;
        game::ServiceObjectsBuilder::Build();
        // Steps until the fetch is out, for at most 30 frames, half a second; a start that never
        // fetches then fails at the assertion below and does not loop for ever.
        for (int i = 0; i < 30 && !source.pending(); ++i) {
            fresh.Step();
            attribution.Poll();
        }
        ASSERT_TRUE(source.pending()) << "the fetch starts once the attribution is in";
        AdjustManager* adjust = AdjustManager::Ins();
        ASSERT_NE(adjust, nullptr);
        EXPECT_EQ(adjust->NetworkName, c.networkName);
        EXPECT_EQ(adjust->UserSourceOrder, c.order);
        // An attribution that answers with an empty name is logged as "blank", which keeps it
        // apart from a property that was never set.
        EXPECT_EQ(NetworkProperty(), *c.networkName ? c.networkName : "blank");

        Texts fetched = general;
        // insert leaves existing keys alone, but the source keys all differ from the two general
        // ones, so the answer carries both sets side by side.
        fetched.insert(c.sourceTexts.begin(), c.sourceTexts.end());
        source.Answer({true, fetched, ""});
        EXPECT_EQ(fetchCompletes, 0) << "the source choice comes on a later frame";
        // The answer is in but the choice is not made yet; two frames let it happen and raise the
        // final event.
        fresh.StepFrames(2);
        EXPECT_EQ(fetchCompletes, 1);
        RemoteConfig* config = RemoteConfig::Ins();
        EXPECT_EQ(config->ads_config, c.adsConfig);
        EXPECT_EQ(config->custom_config, c.customConfig);
        // Were the chosen text stored under the general key, a later start with a failed fetch
        // would take it for the general one.
        EXPECT_EQ(engine::PlayerPrefs::GetString("ads_config"), kGeneralAds) << "a stored copy is never source-specific";
        EXPECT_EQ(engine::PlayerPrefs::GetString("custom_config"), kGeneralCustom);
        // 37.5 is the default passed in by the caller and comes back when the custom text names no
        // value. The Mintegral row shows the opposite, with 75 read from the source's own text.
        EXPECT_FLOAT_EQ(game::GameController::GetMoneyEarnPerTotalDistance(37.5f), c.cashPerKm);
        // Another second of frames would show a final event that is raised again.
        fresh.StepFrames(60);
        EXPECT_EQ(fetchCompletes, 1) << "once per start";
    }
}

TEST_F(ServicesStartUp, NoAttributionWithinSevenSecondsIsTheTimeOut) {
    // The fake takes the request but gives no answer, which leaves the time limit as the way out.
    attribution.answers = false;
    game::ServiceObjectsBuilder::Build();
    // 414 frames, just short of the seven seconds.
    Seconds(6.9f);
    AdjustManager* adjust = AdjustManager::Ins();
    ASSERT_NE(adjust, nullptr);
    EXPECT_EQ(adjust->NetworkName, "");
    EXPECT_EQ(source.fetches, 0) << "still waiting for the attribution";
    // Empty here means that the property has not been logged at all, unlike the "blank" of an
    // empty network name.
    EXPECT_EQ(NetworkProperty(), "");

    // 18 more frames bring the total to 432, or 7.2 s, which is past the limit and leaves room for
    // the fetch that follows it.
    Seconds(0.3f);
    EXPECT_EQ(adjust->NetworkName, "time_out");
    EXPECT_EQ(adjust->UserSourceOrder, -1);
    EXPECT_EQ(NetworkProperty(), "time_out");
    EXPECT_EQ(source.fetches, 1);
    // The time limit ends the wait without asking the attribution a second time.
    EXPECT_EQ(attribution.requests, 1);

    // The answer includes a Google text on purpose: with source order -1 it has to be passed over.
    source.Answer({true, {{"ads_config", kGeneralAds}, {"ads_config_google", R"({"g":1})"}}, ""});
    Frames(2);
    EXPECT_EQ(fetchCompletes, 1);
    EXPECT_EQ(RemoteConfig::Ins()->ads_config, kGeneralAds) << "no source: the general text";

    // The attribution arriving late changes nothing any more.
    attribution.answers = true;
    // This name would give order 0 and the Google text if a late answer were still taken.
    attribution.network = "Google Ads";
    Frames(10);
    EXPECT_EQ(adjust->NetworkName, "time_out");
    EXPECT_EQ(fetchCompletes, 1);
}

// An attribution service that is not enabled yet holds the start-up, without time limit.
TEST_F(ServicesStartUp, TheAttributionIsAskedOnlyOnceItIsEnabled) {
    attribution.enabled = false;
    attribution.network = "Unity Ads";
    game::ServiceObjectsBuilder::Build();
    // Ten seconds is longer than the seven-second limit, so the limit cannot have started running
    // while the service is disabled.
    Seconds(10.f);
    EXPECT_EQ(attribution.requests, 0);
    EXPECT_EQ(source.fetches, 0);
    attribution.enabled = true;
    Frames(15); // the attribution, then the fetch a tenth of a second later
    EXPECT_EQ(attribution.requests, 1);
    EXPECT_TRUE(AdjustManager::Ins()->_isEnable);
    EXPECT_EQ(AdjustManager::Ins()->NetworkName, "unity_ads");
    EXPECT_EQ(source.fetches, 1);
}

// What each key holds after the fetch, and what is stored for the next start.
TEST_F(ServicesStartUp, AGoodFetchIsAppliedAndStoredAndAFailedOneKeepsTheStoredCopy) {
    // The built-in texts come from this asset and are the last resort, used when a key has neither
    // a fetched text nor a usable stored one.
    const NetConfigsSO& asset = NetConfigsSO::Ins();
    // The stored Google text is there to be ignored: no row expects it back, because source texts
    // count only when they come with the current fetch.
    const Texts stored = {{"dataNetwork", R"({"typeMediation":1})"},
                          {"ads_config", R"({"stored":true})"},
                          {"custom_config", R"({"moneyEarnPerHighSpeed":5})"},
                          {"ads_config_google", R"({"stored_google":true})"}};
    struct Case {
        const char* name;
        std::optional<Texts> storedCopies;
        // No value means that the source refuses the fetch outright, which differs from a fetch
        // that goes out and fails with a message.
        std::optional<engine::services::RemoteConfigFetch> fetch; // none: nothing to fetch from
        Texts expected;                                           // every key not named here is empty
        const char* warning;
    };
    // For a general key a fetched text comes first, then the stored copy, then the built-in text.
    // The good fetch replaces ads_config and leaves custom_config as stored. An empty text that
    // was fetched still counts as fetched and replaces the stored one. A stored copy that is not a
    // JSON object is passed over with a warning, even though it has content.
    const Case cases[] = {
        {"a first start without network",
         std::nullopt,
         std::nullopt,
         {{"dataNetwork", asset.dataNetworkAndroid},
          {"ads_config", asset.adsConfigsAndroid},
          {"custom_config", asset.customConfigsAndroid}},
         nullptr},
        {"a failed fetch",
         stored,
         engine::services::RemoteConfigFetch{false, {}, "HTTP status 500"},
         {{"dataNetwork", stored.at("dataNetwork")},
          {"ads_config", stored.at("ads_config")},
          {"custom_config", stored.at("custom_config")}},
         "HTTP status 500"},
        {"a good fetch",
         stored,
         engine::services::RemoteConfigFetch{
             true, {{"ads_config", R"({"fetched":true})"}, {"custom_config_unity", "{}"}, {"unknown_key", "x"}}, ""},
         {{"dataNetwork", stored.at("dataNetwork")},
          {"ads_config", R"({"fetched":true})"},
          {"custom_config", stored.at("custom_config")},
          {"custom_config_unity", "{}"}},
         nullptr},
        {"an empty text fetched on purpose",
         stored,
         engine::services::RemoteConfigFetch{true, {{"ads_config", ""}}, ""},
         {{"dataNetwork", stored.at("dataNetwork")}, {"ads_config", ""}, {"custom_config", stored.at("custom_config")}},
         nullptr},
        {"a damaged stored copy",
         Texts{{"ads_config", R"({"cut)"}, {"custom_config", "not json"}},
         engine::services::RemoteConfigFetch{false, {}, "timed out"},
         {{"dataNetwork", asset.dataNetworkAndroid},
          {"ads_config", asset.adsConfigsAndroid},
          {"custom_config", asset.customConfigsAndroid}},
         "the stored copy of \"ads_config\" is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World fresh;
        // Captures from before the component exists, so warnings raised while the stored copies
        // are read are included.
        testsupport::LogCapture warnings;
        order.clear();
        fetchCompletes = 0;
        if (c.storedCopies)
            for (const auto& [key, text] : *c.storedCopies) engine::PlayerPrefs::SetString(key, text);
        // With a refusing source the component finishes inside InitializeRemoteConfig, so the
        // check further down needs no answer and no extra frame.
        source.refuses = !c.fetch;
        RemoteConfig& config = fresh.Spawn("RemoteConfig").AddComponent<RemoteConfig>();
        fresh.Step();
        config.InitializeRemoteConfig();
        if (c.fetch) {
            EXPECT_FALSE(config.isDataFetched) << "the answer has not come";
            // Half a second without an answer must not end the fetch by itself or raise the
            // completion.
            fresh.StepFrames(30); // frames go on while the fetch is out
            EXPECT_FALSE(config.isDataFetched);
            source.Answer(*c.fetch);
        }
        // True straight after the answer, with no step in between; the final event follows on a
        // later frame, which is why the recorded count below is 0.
        EXPECT_TRUE(config.isDataFetched);
        EXPECT_EQ(order, (std::vector<int>{0})) << "the texts are read once, before the configuration is final";
        // Goes through all the keys and not just those of the row, so a source text left over from
        // the stored copies is noticed as well.
        for (const char* key :
             {"dataNetwork", "ads_config", "ads_config_google", "ads_config_applovin", "ads_config_mtg", "ads_config_unity",
              "custom_config", "custom_config_google", "custom_config_applovin", "custom_config_mtg", "custom_config_unity"}) {
            const std::string expected = c.expected.contains(key) ? c.expected.at(key) : "";
            EXPECT_EQ(*config.TextOf(key), expected) << key;
            // The default "(none)" tells a key that was never written from one stored as an empty
            // string; even the keys without a text must have been written.
            EXPECT_EQ(engine::PlayerPrefs::GetString(key, "(none)"), expected) << "stored " << key;
        }
        if (c.warning) {
            EXPECT_TRUE(warnings.Contains(c.warning)) << c.warning;
        }
        source.refuses = false;
    }
}

// Events logged before the service is ready (the first-open step at the very
// start) wait in the front and reach the log first, in order, with their types.
TEST_F(ServicesStartUp, EventsBeforeTheServiceIsReadyAreKeptAndDeliveredInOrder) {
    game::ServiceFronts::Analytics().LogEvent("gamestep_firstopen");
    game::ServiceFronts::Analytics().LogEvent("mission_start", {{"level_id", "3"}, {"progression", 42}, {"ratio", 0.25}});
    // The log is already set as the transport, so an empty log shows that the front itself is
    // holding the events back.
    EXPECT_TRUE(log.entries.empty());
    game::ServiceObjectsBuilder::Build();
    // Building the objects does not make the service ready; that takes the first frame.
    EXPECT_FALSE(RemoteConfig::Ins()->isFirebaseInitialized());
    Frames(1);
    EXPECT_TRUE(RemoteConfig::Ins()->isFirebaseInitialized());
    EXPECT_EQ(RemoteConfig::Ins()->dependencyStatus, Ombra_Library::NET::DependencyStatus::Available);
    // At least two, as the start-up may log entries of its own after the ones that were waiting.
    ASSERT_GE(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].name, "gamestep_firstopen");
    EXPECT_EQ(log.entries[1].name, "mission_start");
    // The values keep their kinds through the wait: a text stays a text, the int 42 arrives as a
    // 64-bit integer and 0.25 as a floating-point number. Turning them all into strings would fail
    // here.
    const std::vector<engine::services::AnalyticsField> expected = {
        {"level_id", std::string("3")}, {"progression", int64_t{42}}, {"ratio", 0.25}};
    EXPECT_EQ(log.entries[1].parameters, expected);
    game::ServiceFronts::Analytics().LogEvent("level_up", game::AnalyticsParameter("level", "2"));
    // No frame is stepped between the call and this check, so the event cannot have gone through
    // the queue.
    EXPECT_EQ(log.entries.back().name, "level_up") << "delivered at once from now on";
}

// The start-up objects live for the whole run, once.
TEST_F(ServicesStartUp, ASecondSetOfServiceObjectsRemovesItself) {
    game::ServiceObjectsBuilder::Build();
    Frames(1);
    RemoteConfig* first = RemoteConfig::Ins();
    AdjustManager* firstAdjust = AdjustManager::Ins();
    game::ServiceObjectsBuilder::Build();
    // Gives the second set time to start, notice the first and be destroyed.
    Frames(2);
    EXPECT_EQ(RemoteConfig::Ins(), first);
    EXPECT_EQ(AdjustManager::Ins(), firstAdjust);
    // Ins() alone would still be right if the duplicate stayed alive in the scene, so the live
    // objects are counted too.
    EXPECT_EQ(engine::FindObjectsOfType<RemoteConfig>().size(), 1u);
    // A second request would mean that the duplicate had begun the start-up before it was removed.
    EXPECT_EQ(attribution.requests, 1);
}
