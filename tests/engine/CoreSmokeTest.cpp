#include <gtest/gtest.h>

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
