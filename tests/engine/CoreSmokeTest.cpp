#include <gtest/gtest.h>

#include <memory>

#include "engine/Time.h"
#include "engine/testing/World.h"

namespace {
struct Counter : engine::Component {
    int updates = 0, fixed = 0;
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixed; }
};
} // namespace

TEST(EngineSmoke, StepsUpdateAndFixedUpdate) {
    engine::testing::World world;
    auto& c = world.Spawn("A").AddComponent<Counter>();
    world.StepFrames(60);
    EXPECT_EQ(c.updates, 60);
    EXPECT_EQ(c.fixed, 50);
}

namespace {
// A sequence waiting on a predicate whose lambda owns a shared value: the value
// lives exactly as long as the sequence needs it.
struct SharedWaiter : engine::Component {
    std::weak_ptr<int> watched;
    bool done = false;
    engine::Co Run() {
        auto flag = std::make_shared<int>(0);
        watched = flag;
        // Named first: see the note on WaitUntil.
        engine::WaitUntil counted{[flag] { return ++*flag >= 3; }};
        co_await counted;
        engine::WaitWhile more{[flag] { return ++*flag < 5; }};
        co_await more;
        done = true;
    }
    void Start() override { StartCoroutine(Run()); }
};
} // namespace

TEST(EngineSmoke, PredicateWaitsKeepTheirCapturesAliveUntilDone) {
    engine::testing::World world;
    auto& w = world.Spawn("Waiter").AddComponent<SharedWaiter>();
    world.StepFrames(10);
    EXPECT_TRUE(w.done);
    EXPECT_TRUE(w.watched.expired());
}
