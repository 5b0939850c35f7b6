/*
 * Tests the analytics and advert fronts, which callers can use whether or not a real service is
 * present. Analytics events logged early wait in a bounded queue that `AttachSink` drains in
 * order, while adverts fall back to a front that has nothing to show. Both fronts are reached
 * through ServiceFronts and shared by all the tests here, so what one test attaches must be gone
 * before the next begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/NoFillAdvertFront.h"
#include "common/ServiceFronts.h"
#include "support/RecordingServices.h"

namespace {

using game::AnalyticsEvent;
using game::AnalyticsParameter;
using game::ServiceFronts;

// A service that logs an event of its own the first time it receives one, as
// a service reporting its own start would.
struct EchoingSink : game::IAnalyticsSink {
    std::vector<std::string> names;
    void Send(const AnalyticsEvent& event) override {
        names.push_back(event.name);
        // Only the first event triggers the echo. The name is pushed before the size is checked,
        // so when the echo itself arrives the size is no longer 1 and it does not log another.
        if (names.size() == 1) ServiceFronts::Analytics().LogEvent("service_echo");
    }
};

TEST(AnalyticsFront, EventsBeforeTheServiceWaitAndArriveOnceInOrderWithTheirParameters) {
    testsupport::RecordingAnalytics service(/*attach=*/false);
    auto& front = ServiceFronts::Analytics();
    EXPECT_FALSE(front.IsReady());
    front.LogEvent("gamestep_firstopen");
    front.LogEvent("mission_start", AnalyticsParameter("level_id", "3"));
    front.LogEvent("ad", {{"value", 0.25}, {"count", 2}, {"pos", "home_play"}});
    EXPECT_EQ(front.queuedCount(), 3u);
    EXPECT_TRUE(service.events.empty());

    front.AttachSink(&service);
    EXPECT_TRUE(front.IsReady());
    EXPECT_EQ(front.queuedCount(), 0u);
    const std::vector<AnalyticsEvent> expected{
        {"gamestep_firstopen", {}},
        {"mission_start", {{"level_id", "3"}}},
        {"ad", {{"value", 0.25}, {"count", 2}, {"pos", "home_play"}}},
    };
    EXPECT_EQ(service.events, expected);
    // The recording service hands parameters back as text, so the int 2 reads as "2" and the
    // double 0.25 as "0.25".
    EXPECT_EQ(service.Parameter("ad", "count"), "2");
    EXPECT_EQ(service.Parameter("ad", "value"), "0.25");

    // Attached again (the service restarting): nothing is delivered twice.
    front.AttachSink(&service);
    front.LogEvent("gamestep_0_splash");
    EXPECT_EQ(service.Names(), (std::vector<std::string>{"gamestep_firstopen", "mission_start", "ad", "gamestep_0_splash"}));
}

TEST(AnalyticsFront, AnEventLoggedWhileTheQueueDrainsComesAfterTheQueuedOnes) {
    // Never read afterwards: it is constructed so that the shared front starts this test with no
    // sink and nothing queued.
    testsupport::RecordingAnalytics reset(/*attach=*/false);
    EchoingSink sink;
    auto& front = ServiceFronts::Analytics();
    front.LogEvent("first");
    front.LogEvent("second");
    front.AttachSink(&sink);
    // The echo is logged while "first" is being delivered and "second" is still waiting. Handing
    // it straight to the sink would put it between the two.
    EXPECT_EQ(sink.names, (std::vector<std::string>{"first", "second", "service_echo"}));
    // The sink is a local variable, so the front has to let go of it before the test returns.
    front.DetachSink();
}

TEST(AnalyticsFront, AServiceThatNeverComesCannotGrowTheQueueWithoutEnd) {
    testsupport::RecordingAnalytics service(/*attach=*/false);
    auto& front = ServiceFronts::Analytics();
    // Fifty events more than the queue holds, numbered so that the survivors show which end was
    // dropped.
    for (size_t i = 0; i < game::AnalyticsFront::kQueueLimit + 50; ++i) front.LogEvent("e" + std::to_string(i));
    EXPECT_EQ(front.queuedCount(), game::AnalyticsFront::kQueueLimit);
    front.AttachSink(&service);
    // The earliest events are the ones kept: the start-up's one-shot steps come first.
    ASSERT_EQ(service.events.size(), game::AnalyticsFront::kQueueLimit);
    EXPECT_EQ(service.events.front().name, "e0");
}

TEST(AdvertFront, WithNoServiceInterstitialsContinueAtOnceAndRewardsNeverCome) {
    // Installing null still leaves a front that can be called; the calls below go through it.
    ServiceFronts::SetAdverts(nullptr);
    auto& adverts = ServiceFronts::Adverts();
    int done = 0, rewarded = 0;
    adverts.ShowInterstitial("home_play", [&] { ++done; });
    EXPECT_EQ(done, 1) << "the continuation runs before the call returns";
    adverts.ShowInterstitial("home_play", {}); // an empty continuation is allowed
    adverts.ShowRewardVideo("daily_login_x2", [&] { ++rewarded; });
    EXPECT_FALSE(adverts.IsRewardedReady());
    EXPECT_EQ(rewarded, 0);
}

TEST(AdvertFront, AnInstalledServiceAnswersUntilItGoes) {
    {
        // The inner scope ends the service's life, and its going must bring the no-fill front
        // back.
        testsupport::RecordingAdverts service;
        ServiceFronts::Adverts().ShowInterstitial("top_bar_back", {});
        EXPECT_EQ(service.Count("top_bar_back"), 1);
    }
    // Casting the pointer yields null for any other type, where casting the reference would throw.
    EXPECT_NE(dynamic_cast<game::NoFillAdvertFront*>(&ServiceFronts::Adverts()), nullptr);
}

} // namespace
