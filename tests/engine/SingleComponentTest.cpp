/*
 * Checks a component type of which one shared instance is found or created on demand. Instance()
 * is called with no object, with one already placed and after the old one was destroyed, while
 * IsDestroyed() tells whether an instance is currently known. Each test builds its own world,
 * since the shared instance must not outlast the engine it lives in.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SingleComponent.h"
#include "engine/testing/World.h"

namespace game_test {
// Namespaced like the game's managers: the created object takes the bare class name.
class TrafficManager : public engine::SingleComponent<TrafficManager> {
public:
    int awakes = 0;

protected:
    void Awake() override {
        SingleComponent::Awake();
        ++awakes;
    }
};
} // namespace game_test

using game_test::TrafficManager;

TEST(SingleComponent, CreatesAnObjectNamedAfterTheTypeWhenThereIsNone) {
    engine::testing::World world;
    EXPECT_TRUE(TrafficManager::IsDestroyed());
    TrafficManager& m = TrafficManager::Instance();
    EXPECT_EQ(m.gameObject().name(), "TrafficManager");
    EXPECT_EQ(m.awakes, 1);
    EXPECT_EQ(&TrafficManager::Instance(), &m);
    // A single object in the world shows that the second Instance() call created nothing.
    EXPECT_EQ(engine::AllGameObjects().size(), 1u);
    EXPECT_FALSE(TrafficManager::IsDestroyed());
}

TEST(SingleComponent, FindsAnExistingOneEvenOnAnInactiveObject) {
    engine::testing::World world;
    auto& scene = world.Spawn("Scene");
    // Only the parent is switched off, which makes the child inactive as well. A search limited to
    // active objects would miss it and create a duplicate.
    scene.SetActive(false);
    auto& placed = world.Spawn("Managers", &scene.transform()).AddComponent<TrafficManager>();
    EXPECT_EQ(&TrafficManager::Instance(), &placed);
    // Just the two spawned objects, so no third was made.
    EXPECT_EQ(engine::AllGameObjects().size(), 2u);
}

TEST(SingleComponent, AwakeRegistersTheFirstInstance) {
    engine::testing::World world;
    auto& first = world.Spawn("A").AddComponent<TrafficManager>();
    // A later instance must not take the place of the first.
    world.Spawn("B").AddComponent<TrafficManager>();
    EXPECT_EQ(&TrafficManager::Instance(), &first);
}

TEST(SingleComponent, IsDestroyedOnceTheInstanceIsGoneAndANewOneIsMadeOnDemand) {
    engine::testing::World world;
    TrafficManager& m = TrafficManager::Instance();
    engine::Destroy(m.gameObject());
    EXPECT_FALSE(TrafficManager::IsDestroyed()) << "destruction waits for the end of the frame";
    world.Step();
    EXPECT_TRUE(TrafficManager::IsDestroyed());
    TrafficManager& again = TrafficManager::Instance();
    EXPECT_FALSE(TrafficManager::IsDestroyed());
    EXPECT_EQ(again.gameObject().name(), "TrafficManager");
}

TEST(SingleComponent, AFreshEngineStartsWithoutTheOldInstance) {
    {
        engine::testing::World world;
        // Called only to create an instance, which must be forgotten when this world ends.
        TrafficManager::Instance();
    }
    engine::testing::World world;
    EXPECT_TRUE(TrafficManager::IsDestroyed());
}
