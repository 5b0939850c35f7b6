/*
 * Checks that the callback queue runs one action per call, oldest first, and that the reward flag
 * is cleared by taking it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ads/AdsCallbackQueue.h"
#include "ads/AdsRewardFlag.h"

namespace {

using namespace Ombra_Library::NET;

TEST(AdsCallbackQueue, RunsOneActionPerTurnOldestFirst) {
    AdsCallbackQueue queue;
    std::vector<int> ran;
    for (int i = 0; i < 10; ++i) queue.Enqueue([&ran, i] { ran.push_back(i); });
    for (int frame = 1; frame <= 10; ++frame) {
        // RunOne tells whether it ran something: true ten times here, then false on the empty
        // queue.
        EXPECT_TRUE(queue.RunOne());
        EXPECT_EQ(ran.size(), static_cast<size_t>(frame));
    }
    EXPECT_FALSE(queue.RunOne());
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(AdsCallbackQueue, IgnoresEmptyActionsAndRunsWhatAnActionAddsOnALaterTurn) {
    AdsCallbackQueue queue;
    queue.Enqueue({});
    EXPECT_EQ(queue.Count(), 0u);
    int second = 0;
    // The inner action is added while the outer one runs, yet has to wait for the next call.
    queue.Enqueue([&] { queue.Enqueue([&] { ++second; }); });
    EXPECT_TRUE(queue.RunOne());
    EXPECT_EQ(second, 0);
    EXPECT_EQ(queue.Count(), 1u);
    EXPECT_TRUE(queue.RunOne());
    EXPECT_EQ(second, 1);
}

TEST(AdsRewardFlag, IsTakenOncePerRaise) {
    AdsRewardFlag flag;
    EXPECT_FALSE(flag.Take());
    flag.Set();
    // Raised twice but taken once: the flag holds a state, not a count.
    flag.Set();
    EXPECT_TRUE(flag.IsSet());
    EXPECT_TRUE(flag.Take());
    EXPECT_FALSE(flag.Take());
}

} // namespace
