/*
 * Checks rotations, transform hierarchies and random ranges against values worked out by hand. The
 * rotation tests fix the conventions: y is up, z is forward, and angles are in degrees, applied as
 * roll, pitch and then yaw. The transform tests build on these with small hierarchies, comparing
 * local and world values and the events that reparenting sets off. Changes to a transform are
 * expected to show at once, without stepping the world.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/testing/World.h"

using engine::Vector3;
using engine::Quat::Euler;

namespace {

// Compares each component on its own, because rotations leave small rounding errors that exact
// equality would reject.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* why, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << why;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << why;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << why;
}

} // namespace

TEST(Rotation, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
        const char* why;
    };
    // The mixed cases catch a wrong order. With {90, 90, 0}, pitch turns forward to down and yaw
    // leaves it there. With yaw first, forward would become right, which pitch does not move,
    // giving {1, 0, 0}.
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}, "yaw 90 turns forward to the right"},
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}, "pitch 90 turns forward down"},
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}, "roll 90 turns right to up"},
        {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}, "pitch then yaw: forward points down"},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}, "roll first, then yaw leaves up alone"},
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}, "roll then pitch: right goes up then forward"},
    };
    for (const Case& c : cases) ExpectNear(Euler(c.euler) * c.input, c.expected, c.why);
}

TEST(Rotation, LookRotationFacesTheDirectionWithUpKept) {
    EXPECT_LT(engine::Quat::Angle(engine::Quat::LookRotation({1, 0, 0}), Euler(0, 90, 0)), 1e-2f);
    EXPECT_LT(engine::Quat::Angle(engine::Quat::LookRotation({0, 0, -1}), Euler(0, 180, 0)), 1e-2f);
    // This direction has length sqrt(2), so the input need not be normalized. One unit down for
    // one forward is a pitch of 45.
    EXPECT_LT(engine::Quat::Angle(engine::Quat::LookRotation({0, -1, 1}), Euler(45, 0, 0)), 1e-2f);
}

TEST(Rotation, ToEulerRoundTrips) {
    // Includes negative angles and a pitch of 89, close to the pole at 90 where yaw and roll turn
    // about the same axis and are hard to tell apart.
    const Vector3 angles[] = {{0, 0, 0},   {10, 20, 30},   {-30, 200, 10}, {80, 45, 170},
                              {0, 359, 0}, {300, 10, 350}, {45, -90, 0},   {89, 12, 0}};
    for (const Vector3& a : angles) {
        engine::Quaternion q = Euler(a);
        engine::Quaternion back = Euler(engine::Quat::ToEuler(q));
        // Compares rotations and not the angles themselves, since different angle triples can
        // describe the same rotation.
        EXPECT_LT(engine::Quat::Angle(q, back), 0.05f) << a.x << " " << a.y << " " << a.z;
        Vector3 e = engine::Quat::ToEuler(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.f);
            EXPECT_LT(e[i], 360.f);
        }
    }
    ExpectNear(engine::Quat::ToEuler(Euler(10, 20, 30)), {10, 20, 30}, "plain angles come back as given", 1e-3f);
    ExpectNear(engine::Quat::ToEuler(Euler(-30, 0, 0)), {330, 0, 0}, "negative angles wrap into [0, 360)", 1e-3f);
}

TEST(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    engine::testing::World world;
    auto& parent = world.Spawn("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});

    struct Case {
        bool worldPositionStays;
        Vector3 expectWorld;
        Vector3 expectLocal;
        const char* why;
    };
    // World kept: the offset from the parent is {-9, 2, 3}, undoing the yaw of 90 gives {-3, 2,
    // -9}, and halving gives {-1.5, 1, -4.5}. Local kept: {1, 2, 3} doubles to {2, 4, 6}, the yaw
    // turns it to {6, 4, -2}, and adding the parent's position gives {16, 4, -2}.
    const Case cases[] = {
        {true, {1, 2, 3}, {-1.5f, 1.f, -4.5f}, "world pose kept"},
        {false, {16, 4, -2}, {1, 2, 3}, "local pose kept"},
    };
    for (const Case& c : cases) {
        auto& child = world.Spawn("Child");
        child.transform().SetPosition({1, 2, 3});
        child.transform().SetRotation(Euler(0, 30, 0));
        child.transform().SetParent(&parent.transform(), c.worldPositionStays);
        ExpectNear(child.transform().position(), c.expectWorld, c.why);
        ExpectNear(child.transform().localPosition(), c.expectLocal, c.why);
        float yaw = child.transform().eulerAngles().y;
        // With the local pose kept, the parent's yaw adds to the child's: 90 + 30 = 120.
        EXPECT_NEAR(yaw, c.worldPositionStays ? 30.f : 120.f, 1e-2f) << c.why;
        ExpectNear(child.transform().lossyScale(), c.worldPositionStays ? Vector3(1) : Vector3(2), c.why);
    }
}

TEST(TransformTest, TransformPointAndBackThroughAHierarchy) {
    engine::testing::World world;
    auto& root = world.Spawn("Root");
    root.transform().SetPosition({0, 0, 100});
    root.transform().SetRotation(Euler(0, 180, 0));
    auto& arm = world.Spawn("Arm", &root.transform());
    arm.transform().SetLocalPosition({1, 0, 0});
    arm.transform().SetLocalScale({1, 1, 3});
    arm.transform().SetLocalEulerAngles({0, 0, 90});

    ExpectNear(root.transform().TransformPoint({0, 0, 1}), {0, 0, 99}, "a turned-around root looks back");
    // The root's half turn flips x and z, so the local offset {1, 0, 0} lands at {-1, 0, 100}.
    ExpectNear(arm.transform().position(), {-1, 0, 100}, "the child's origin");
    ExpectNear(arm.transform().TransformPoint({1, 0, 0}), {-1, 1, 100}, "roll of the child");
    // The point is scaled to {0, 0, 3}, which the roll about z leaves alone. The offset makes it
    // {1, 0, 3}, and the root then gives {-1, 0, 97}.
    ExpectNear(arm.transform().TransformPoint({0, 0, 1}), {-1, 0, 97}, "scale then rotation");
    const Vector3 points[] = {{0, 0, 0}, {3, -2, 7}, {-5, 4, 1}};
    for (const Vector3& p : points)
        ExpectNear(arm.transform().InverseTransformPoint(arm.transform().TransformPoint(p)), p, "round trip");
    ExpectNear(arm.transform().TransformDirection({0, 0, 1}), {0, 0, -1}, "directions ignore scale");
    ExpectNear(arm.transform().TransformVector({0, 0, 1}), {0, 0, -3}, "vectors keep scale");
    engine::Matrix4 m = arm.transform().localToWorldMatrix();
    // The fourth component is 1 so that the matrix applies its translation. With 0 the point would
    // be treated as a direction.
    ExpectNear(Vector3(m * engine::Vector4(3, -2, 7, 1)), arm.transform().TransformPoint({3, -2, 7}), "matrix agrees");
}

TEST(TransformTest, ParentMovesChildrenAtOnce) {
    engine::testing::World world;
    auto& parent = world.Spawn("Parent");
    auto& child = world.Spawn("Child", &parent.transform());
    // The child is placed before the parent moves, so its world position must follow a change made
    // afterwards.
    child.transform().SetLocalPosition({0, 1, 0});
    parent.transform().SetPosition({5, 0, 0});
    ExpectNear(child.transform().position(), {5, 1, 0}, "no stale cache");
}

TEST(TransformTest, SetParentRefusesCycles) {
    engine::testing::World world;
    auto& a = world.Spawn("A");
    auto& b = world.Spawn("B", &a.transform());
    // A is already B's parent, so this would close a loop. The call must leave both links as they
    // were.
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(b.transform().parent(), &a.transform());
}

TEST(TransformTest, ReparentingUnderAnInactiveObjectDeactivates) {
    engine::testing::World world;
    struct Live : engine::Component {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    auto& hidden = world.Spawn("Hidden");
    hidden.SetActive(false);
    auto& live = world.Spawn("Thing").AddComponent<Live>();
    live.transform().SetParent(&hidden.transform());
    EXPECT_EQ(live.disables, 1);
    live.transform().SetParent(nullptr);
    // One enable when the component is added and a second when it leaves the hidden parent. The
    // object's own active flag is never touched.
    EXPECT_EQ(live.enables, 2);
}

TEST(RandomTest, RangesAndSeeds) {
    engine::testing::World world(7);
    bool sawMin = false, sawMaxInt = false;
    for (int i = 0; i < 2000; ++i) {
        int n = engine::Random::Range(8, 15);
        EXPECT_GE(n, 8);
        EXPECT_LT(n, 15);
        // Seven values are possible, 8 to 14, so 2000 draws are practically certain to include 8.
        sawMin |= n == 8;
        sawMaxInt |= n == 15;
        float f = engine::Random::Range(0.1f, 0.3f);
        EXPECT_GE(f, 0.1f);
        // The float maximum may be returned, unlike the integer one.
        EXPECT_LE(f, 0.3f);
        Vector3 p = engine::Random::insideUnitSphere();
        EXPECT_LE(glm::length(p), 1.f + 1e-6f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_FALSE(sawMaxInt) << "the integer maximum is exclusive";
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);

    std::vector<int> first, second;
    engine::Random::InitState(42);
    for (int i = 0; i < 5; ++i) first.push_back(engine::Random::Range(0, 1000));
    // Seeding again with the same number restarts the sequence, so the second list must repeat the
    // first.
    engine::Random::InitState(42);
    for (int i = 0; i < 5; ++i) second.push_back(engine::Random::Range(0, 1000));
    EXPECT_EQ(first, second) << "a seed reproduces the draws";
}
