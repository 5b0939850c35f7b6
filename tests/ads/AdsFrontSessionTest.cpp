#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/local/LocalAdPanel.h"
#include "ads/local/LocalAdService.h"
#include "ads/local/LocalAdverts.h"
#include "engine/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "scenes/AdvertScreensBuilder.h"
#include "support/RecordingServices.h"

namespace {

using Ombra_Library::NET::AdsManager;

struct Played {
    std::vector<std::string> events;
    int rewardsPaid = 0;
    int rewardedWatched = 0; // to their end
    int rewardedClosedEarly = 0;
    int interstitials = 0;
    int rewardsOffMain = 0;
    int coveredFrames = 0;
};

// Four minutes of play on the shipped advert service and configuration, the window's
// panel watching every full-screen advert: the player passes an interstitial placement
// every 20 s, asks for a rewarded advert every 50 s from the 100th on when one is
// offered, watches every advert to its end but gives up on every second rewarded one.
// The game's frames pass no time while an advert covers it, as in the app.
Played PlayFourMinutes(uint64_t seed) {
    testsupport::RecordingAnalytics analytics;
    Played played;
    const std::thread::id main = std::this_thread::get_id();
    game::LocalAdverts::Settings settings;
    settings.seed = seed;
    game::LocalAdverts adverts(settings);
    {
        engine::testing::World world;
        adverts.Build();
        game::AdvertScreensBuilder::Build(adverts);
        adverts.StartAdverts();
        AdsManager& front = *adverts.front();
        auto* panel = engine::FindObjectOfType<game::LocalAdPanel>(true);
        int requests = 0;
        for (int frame = 1; frame <= 240 * 60; ++frame) {
            const float dt = 1.f / 60.f;
            adverts.BeginFrame(dt);
            played.coveredFrames += adverts.CoversTheGame();
            world.engine.Step(adverts.GameDelta(dt));
            if (panel->isShowing() && panel->secondsLeft() <= 0.f) panel->CallBack_Close();
            if (panel->isShowingRewarded() && panel->secondsLeft() > 0.f && requests % 2 == 0 && frame % 120 == 0) {
                panel->CallBack_Skip(); // gives up on this one
                ++played.rewardedClosedEarly;
            }
            if (adverts.CoversTheGame()) continue;
            if (frame % (20 * 60) == 0) front.ShowInterstitial("gameplay_game_finish", {});
            if (frame % (50 * 60) == 0 && frame >= 100 * 60 && frame <= 220 * 60 && front.IsRewardedReady()) {
                ++requests;
                front.ShowRewardVideo("x3_finish", [&] {
                    ++played.rewardsPaid;
                    if (std::this_thread::get_id() != main) ++played.rewardsOffMain;
                });
            }
        }
        played.interstitials = front.GetInterstitialCount();
        played.rewardedWatched = front.GetRewardCount() - played.rewardedClosedEarly;
        adverts.Stop();
    }
    played.events = analytics.Names();
    return played;
}

TEST(AdsFrontSession, TheWholeFrontOnTheLocalServicePlaysTheSameWayUnderTheSameSeed) {
    const Played first = PlayFourMinutes(11);
    const Played again = PlayFourMinutes(11);
    EXPECT_EQ(first.events, again.events);
    EXPECT_EQ(first.coveredFrames, again.coveredFrames);
    EXPECT_GE(first.interstitials, 1);
    EXPECT_GE(first.rewardedClosedEarly, 1);
    EXPECT_GE(first.rewardsPaid, 1);
    EXPECT_EQ(first.rewardsPaid, first.rewardedWatched) << "every advert watched to its end pays, no other";
    EXPECT_EQ(first.rewardsOffMain, 0);
    EXPECT_GT(first.coveredFrames, 0);
}

// One rewarded advert in the window: a countdown, the way out only without the reward
// until it runs out, then the close button, and the reward only after that.
TEST(LocalAdPanel, ARewardedAdvertClosesWithItsRewardOnlyOnceItsCountdownHasRunOut) {
    for (bool giveUp : {false, true}) {
        testsupport::RecordingAnalytics analytics;
        game::LocalAdverts::Settings settings;
        settings.file = std::string(CLOSECALL_RESOURCE_DIR) + "/Ads/LocalAdService.json";
        game::LocalAdverts adverts(settings);
        engine::testing::World world;
        adverts.Build();
        game::AdvertScreensBuilder::Build(adverts);
        adverts.StartAdverts();
        auto* panel = engine::FindObjectOfType<game::LocalAdPanel>(true);
        auto frame = [&] {
            adverts.BeginFrame(1.f / 60.f);
            world.engine.Step(adverts.GameDelta(1.f / 60.f));
        };
        for (int i = 0; i < 20 * 60 && !adverts.front()->IsRewardedReady(); ++i) frame();
        ASSERT_TRUE(adverts.front()->IsRewardedReady());
        int paid = 0;
        adverts.front()->ShowRewardVideo("x3_finish", [&] { ++paid; });
        for (int i = 0; i < 10 && !panel->isShowing(); ++i) frame();
        ASSERT_TRUE(panel->isShowingRewarded());
        EXPECT_TRUE(adverts.CoversTheGame());
        EXPECT_TRUE(panel->panel->activeSelf());
        EXPECT_FALSE(panel->closeButton->gameObject().activeSelf());
        EXPECT_TRUE(panel->skipButton->gameObject().activeSelf());
        panel->CallBack_Close(); // not yet: nothing happens
        EXPECT_TRUE(panel->isShowing());
        for (int i = 0; i < 5 * 60; ++i) frame();
        if (giveUp) {
            panel->CallBack_Skip();
        } else {
            while (panel->secondsLeft() > 0.f) frame();
            frame();
            EXPECT_TRUE(panel->closeButton->gameObject().activeSelf());
            EXPECT_FALSE(panel->skipButton->gameObject().activeSelf());
            panel->CallBack_Close();
        }
        EXPECT_FALSE(panel->panel->activeSelf());
        for (int i = 0; i < 10; ++i) frame();
        EXPECT_FALSE(adverts.CoversTheGame());
        EXPECT_EQ(paid, giveUp ? 0 : 1) << (giveUp ? "given up on" : "watched to its end");
        adverts.Stop();
    }
}

} // namespace
