/*
 * Tests the physics layer from the box overlap maths up to whole simulated scenes. Most tests
 * build a fresh world, spawn objects with colliders or rigidbodies, advance it by steps or frames,
 * and then read velocities, positions or the trigger reports counted by a small component.
 * Expected numbers are worked out by hand from the step length, so the tests that depend on timing
 * fix that step at 0.02 s. Changing a default such as box size, mass or spin cap will shift
 * several of these results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"

using engine::BoxCollider;
using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;

namespace {

// Counts the trigger reports an object hears, by the other side's tag.
struct TriggerCounter : engine::Component {
    int enters = 0, exits = 0;
    // Overwritten by enter and exit alike, so it names the partner of the latest report only.
    std::string lastOtherTag;
    void OnTriggerEnter(engine::Collider& other) override {
        ++enters;
        lastOtherTag = other.tag();
    }
    void OnTriggerExit(engine::Collider& other) override {
        ++exits;
        lastOtherTag = other.tag();
    }
};

// Plain pointers to things the world owns. They must not be read after the world is gone, or after
// the object or collider behind them has been destroyed.
struct Box {
    engine::GameObject* object;
    BoxCollider* collider;
    TriggerCounter* counter;
};

// Spawns a box whose name doubles as its tag, which lets a test recognise it through the other
// side's lastOtherTag. The collider keeps its default size, which the tests treat as a unit cube
// reaching 0.5 from its centre.
Box MakeBox(engine::testing::World& world, const char* name, Vector3 position, bool trigger) {
    auto& go = world.Spawn(name);
    go.SetTag(name);
    go.transform().SetPosition(position);
    auto& box = go.AddComponent<BoxCollider>();
    box.isTrigger = trigger;
    auto& counter = go.AddComponent<TriggerCounter>();
    return {&go, &box, &counter};
}

// Builds a box without any object or collider, so the overlap test can be checked alone. The axes
// are the unit vectors turned by the rotation, and the full size is halved because the box stores
// half extents.
engine::OrientedBox MakeOriented(Vector3 center, Vector3 eulerDegrees, Vector3 size) {
    engine::OrientedBox b;
    engine::Quaternion q = engine::Quat::Euler(eulerDegrees);
    b.center = center;
    b.axes[0] = q * Vector3(1, 0, 0);
    b.axes[1] = q * Vector3(0, 1, 0);
    b.axes[2] = q * Vector3(0, 0, 1);
    b.halfExtents = size * 0.5f;
    return b;
}

} // namespace

TEST(OrientedBoxTest, SeparatingAxesDecideOverlap) {
    struct Case {
        Vector3 centerB, eulerB, sizeB;
        bool expectOverlap;
        const char* why;
    };
    const Vector3 unit{1, 1, 1};
    // Box A is a unit cube at the origin. A cube turned 45 degrees reaches about 0.707 along x, so
    // contact ends at 0.5 + 0.707 = 1.207: 1.2 touches and 1.21 does not. Placed on the diagonal,
    // A's edge reaches 0.707 and B's face 0.5, the same 1.207. An offset of 0.9 on both axes is
    // 1.273 away and clear, while 0.8 is 1.131 away and overlaps.
    const Case cases[] = {
        {{0.9f, 0, 0}, {0, 0, 0}, unit, true, "side by side, overlapping"},
        {{1.0f, 0, 0}, {0, 0, 0}, unit, true, "faces exactly touching count"},
        {{1.001f, 0, 0}, {0, 0, 0}, unit, false, "a hair apart"},
        {{1.f, 0, 1.f}, {0, 45, 0}, unit, false, "bounds overlap but the turned box's edge clears the corner"},
        {{0.9f, 0, 0.9f}, {0, 45, 0}, unit, false, "still clear, closer"},
        {{0.8f, 0, 0.8f}, {0, 45, 0}, unit, true, "the edge now cuts the corner"},
        {{1.2f, 0, 0}, {0, 45, 0}, unit, true, "the turned box's corner pokes in"},
        {{1.21f, 0, 0}, {0, 45, 0}, unit, false, "the corner just clears"},
        {{0, 1.3f, 0}, {0, 0, 45}, {2, 0.2f, 0.2f}, false, "a rolled thin bar above"},
        {{0, 0, 0}, {30, 60, 10}, {0.1f, 0.1f, 0.1f}, true, "a small box inside"},
        {{1.0f, 0, 0}, {0, -45, 0}, {0.2f, 0.2f, 2.f}, true, "a diagonal pole across the corner"},
        {{1.2f, 0, 0}, {0, -45, 0}, {0.2f, 0.2f, 2.f}, false, "the diagonal pole clear of the corner, bounds overlapping"},
    };
    engine::OrientedBox a = MakeOriented({0, 0, 0}, {0, 0, 0}, unit);
    for (const Case& c : cases) {
        engine::OrientedBox b = MakeOriented(c.centerB, c.eulerB, c.sizeB);
        EXPECT_EQ(engine::OrientedBox::Overlaps(a, b), c.expectOverlap) << c.why;
        // The answer must not depend on which box comes first, so an axis tested for only one of
        // them would show up here.
        EXPECT_EQ(engine::OrientedBox::Overlaps(b, a), c.expectOverlap) << c.why << " (swapped)";
    }
}

TEST(BoxColliderTest, WorldBoxFollowsTheTransform) {
    engine::testing::World world;
    auto& parent = world.Spawn("Parent");
    parent.transform().SetPosition({0, 0, 10});
    parent.transform().SetRotation(engine::Quat::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = world.Spawn("Child", &parent.transform());
    auto& box = child.AddComponent<BoxCollider>();
    box.center = {0, 0, 1};
    box.size = {1, 2, 3};
    // The parent's quarter turn about y sends local +z to world +x. The centre (0, 0, 1), doubled
    // by the scale, becomes (2, 0, 0), and the parent's position makes it (2, 0, 10). The half
    // depth is 3 * 2 / 2 = 3.
    engine::OrientedBox ob = box.worldBox();
    EXPECT_NEAR(ob.center.x, 2.f, 1e-5f);
    EXPECT_NEAR(ob.center.z, 10.f, 1e-5f);
    EXPECT_NEAR(ob.halfExtents.z, 3.f, 1e-5f);
    EXPECT_NEAR(ob.axes[2].x, 1.f, 1e-5f);
    // The bounds lie along the world axes, so the box's long local z shows up as the x extent, and
    // its local width of 1 as the z extent of 1 * 2 / 2 = 1.
    engine::Bounds b = box.bounds();
    EXPECT_NEAR(b.extents.x, 3.f, 1e-5f);
    EXPECT_NEAR(b.extents.z, 1.f, 1e-5f);
}

TEST(Triggers, EnterAndExitOnceEachOnBothSides) {
    engine::testing::World world(1, 0.02f);
    Box zone = MakeBox(world, "Crossroad", {0, 0, 0}, true);
    Box car = MakeBox(world, "TrafficVehicle", {0, 0, -3}, false);
    // Drive the car through the zone at 5 units per fixed step.
    for (int i = 0; i < 60; ++i) {
        // Sixty moves of 0.1 take the car from z = -3 to about z = 3. The two unit boxes touch
        // only between -1 and 1, so the run covers one full entry and one full exit.
        car.object->transform().Translate({0, 0, 0.1f});
        world.Step();
    }
    EXPECT_EQ(zone.counter->enters, 1);
    EXPECT_EQ(zone.counter->exits, 1);
    EXPECT_EQ(car.counter->enters, 1);
    EXPECT_EQ(car.counter->exits, 1);
    EXPECT_EQ(zone.counter->lastOtherTag, "TrafficVehicle");
    EXPECT_EQ(car.counter->lastOtherTag, "Crossroad");
}

TEST(Triggers, NothingBetweenTwoSolidsOrWithinOneObject) {
    engine::testing::World world;
    Box a = MakeBox(world, "A", {0, 0, 0}, false);
    Box b = MakeBox(world, "B", {0.5f, 0, 0}, false);
    // Object A now carries a solid and a trigger in the same place. Of the three possible pairs
    // only A's trigger with B's solid may report, which gives one enter on each side.
    a.object->AddComponent<BoxCollider>().isTrigger = true; // a second volume on A itself
    world.StepFrames(5);
    EXPECT_EQ(a.counter->enters, 1) << "A's trigger meets B's solid box, never A's own";
    EXPECT_EQ(b.counter->enters, 1);
}

TEST(Triggers, ExitIsReportedWhenEitherSideStopsTakingPart) {
    enum class Stop { DisableCollider, DeactivateObject, DeactivateParent, DestroyObject, DestroyCollider };
    struct Case {
        Stop how;
        bool onTrigger; // which side stops: the trigger zone or the solid
        const char* why;
    };
    const Case cases[] = {
        {Stop::DisableCollider, false, "solid's collider disabled"},
        {Stop::DisableCollider, true, "zone's collider disabled"},
        {Stop::DeactivateObject, false, "solid deactivated (a pooled vehicle taken off the road)"},
        {Stop::DeactivateParent, true, "zone's parent deactivated"},
        {Stop::DestroyObject, false, "solid destroyed"},
        {Stop::DestroyCollider, true, "zone's collider destroyed"},
    };
    for (const Case& c : cases) {
        engine::testing::World world;
        auto& holder = world.Spawn("Holder");
        Box zone = MakeBox(world, "Zone", {0, 0, 0}, true);
        Box solid = MakeBox(world, "Solid", {0, 0, 0.5f}, false);
        Box& stopping = c.onTrigger ? zone : solid;
        // Done in every case, so the scene is the same whichever way the side stops; only
        // DeactivateParent makes use of the holder.
        stopping.object->transform().SetParent(&holder.transform());
        world.StepFrames(3);
        // Without a confirmed contact first, the exit counts below would prove nothing.
        ASSERT_EQ(zone.counter->enters, 1) << c.why;
        ASSERT_EQ(solid.counter->enters, 1) << c.why;
        switch (c.how) {
        case Stop::DisableCollider: stopping.collider->SetEnabled(false); break;
        case Stop::DeactivateObject: stopping.object->SetActive(false); break;
        case Stop::DeactivateParent: holder.SetActive(false); break;
        case Stop::DestroyObject: engine::Destroy(*stopping.object); break;
        case Stop::DestroyCollider: engine::Destroy(*stopping.collider); break;
        }
        world.StepFrames(3);
        Box& other = c.onTrigger ? solid : zone;
        EXPECT_EQ(other.counter->exits, 1) << c.why;
        // The counter sits on the object itself. Destroying the object takes the counter along, so
        // only the surviving side can be read; destroying just the collider leaves it in place.
        if (c.how != Stop::DestroyObject) {
            EXPECT_EQ(stopping.counter->exits, 1) << c.why << " (own side)";
        }
        // Also checks the world's own record, since a pair left behind could refer to a collider
        // that no longer exists.
        EXPECT_EQ(world.engine.physics().touchingPairCount(), 0u) << c.why;
        if (c.how == Stop::DisableCollider) {
            stopping.collider->SetEnabled(true);
            world.StepFrames(2);
            EXPECT_EQ(other.counter->enters, 2) << c.why << ": enabled again, it enters again";
        }
    }
}

TEST(Triggers, CompoundPartsReportToTheBodyAndNeverMeetEachOther) {
    engine::testing::World world;
    auto& bike = world.Spawn("Motor");
    auto& body = bike.AddComponent<Rigidbody>();
    // Keeps gravity from pulling the bike away from the car during the test.
    body.isKinematic = true;
    auto& bikeCounter = bike.AddComponent<TriggerCounter>();
    auto& front = world.Spawn("Front", &bike.transform());
    front.AddComponent<BoxCollider>().isTrigger = true;
    auto& rear = world.Spawn("Rear", &bike.transform());
    rear.AddComponent<BoxCollider>().isTrigger = true;
    world.StepFrames(3);
    EXPECT_EQ(bikeCounter.enters, 0) << "parts of one body overlap without a report";

    Box car = MakeBox(world, "TrafficVehicle", {0, 0, 0.5f}, false);
    world.StepFrames(2);
    // Reports are counted per pair of colliders, not per pair of objects: front with car and rear
    // with car make two on each side.
    EXPECT_EQ(bikeCounter.enters, 2) << "each part's contact reaches the body's object";
    EXPECT_EQ(car.counter->enters, 2);
    // The collider is on a child and the body on its parent, so the link has to be found up the
    // hierarchy.
    EXPECT_EQ(front.GetComponent<BoxCollider>()->attachedRigidbody(), &body);
}

TEST(Triggers, ASteadySceneReportsNothingNew) {
    engine::testing::World world;
    Box zone = MakeBox(world, "Zone", {0, 0, 0}, true);
    Box solid = MakeBox(world, "Solid", {0, 0, 0.5f}, false);
    world.StepFrames(300);
    EXPECT_EQ(zone.counter->enters, 1);
    EXPECT_EQ(zone.counter->exits, 0);
    EXPECT_TRUE(world.engine.physics().AreTouching(*zone.collider, *solid.collider));
}

// The velocity is updated before the position, so the first step already moves the body. Updating
// the position first would sum 0 to 49 instead of 1 to 50, giving about -4.81 rather than -5.00,
// far outside the tolerance.
TEST(RigidbodyTest, FallsUnderGravityWithSemiImplicitEuler) {
    engine::testing::World world(1, 0.02f);
    auto& head = world.Spawn("Head").AddComponent<Rigidbody>();
    world.StepFrames(50); // one second of fixed steps
    EXPECT_NEAR(head.velocity.y, -9.81f, 1e-3f);
    // Semi-implicit Euler: y = -g dt^2 (1 + 2 + ... + 50).
    EXPECT_NEAR(head.transform().position().y, -9.81f * 0.0004f * 1275.f, 1e-3f);
}

TEST(RigidbodyTest, ForceModesAndDrag) {
    struct Case {
        ForceMode mode;
        float mass;
        float drag;
        Vector3 expectVelocity;
        const char* why;
    };
    const Case cases[] = {
        {ForceMode::Force, 2.f, 0.f, {0, 0, 100 * 0.02f / 2.f}, "force acts over one step, divided by mass"},
        {ForceMode::Acceleration, 2.f, 0.f, {0, 0, 100 * 0.02f}, "acceleration ignores mass"},
        {ForceMode::Impulse, 2.f, 0.f, {0, 0, 50.f}, "impulse divided by mass, at once"},
        {ForceMode::VelocityChange, 2.f, 0.f, {0, 0, 100.f}, "velocity change at once"},
        {ForceMode::VelocityChange, 1.f, 1.f, {0, 0, 100.f / std::pow(1.02f, 10.f)}, "drag as v / (1 + drag dt) a step"},
    };
    for (const Case& c : cases) {
        engine::testing::World world(1, 0.02f);
        auto& rb = world.Spawn("Body").AddComponent<Rigidbody>();
        rb.useGravity = false;
        rb.mass = c.mass;
        rb.drag = c.drag;
        rb.AddForce({0, 0, 100}, c.mode);
        // The drag case needs ten steps for the decay to build up, from 100 to about 82.03. The
        // others take one step and then three more with no new force; if Force carried on, its
        // speed would be 4 instead of 1.
        world.StepFrames(c.drag > 0.f ? 10 : 1);
        world.StepFrames(c.drag > 0.f ? 0 : 3); // a force lasts one step only
        EXPECT_NEAR(rb.velocity.z, c.expectVelocity.z, 1e-3f) << c.why;
    }
}

TEST(RigidbodyTest, ForceAtAPointOffTheCentreSpinsTheBody) {
    engine::testing::World world(1, 0.02f);
    auto& go = world.Spawn("Head");
    go.transform().SetPosition({0, 5, 0});
    auto& rb = go.AddComponent<Rigidbody>();
    rb.useGravity = false;
    rb.angularDrag = 0.f;
    // The expected spin is 50 rad/s, well over the default cap of 7, so the cap has to be raised
    // first.
    rb.maxAngularVelocity = 100.f;
    // Pushed forward (+z) below the centre: the top tips forward, a turn about +x.
    rb.AddForceAtPosition({0, 0, 10}, {0, 4.5f, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb.velocity.z, 10.f, 1e-5f);
    // Torque = r x F = (0, -0.5, 0) x (0, 0, 10) = (-5, 0, 0); sphere inertia 0.1 per axis.
    EXPECT_NEAR(rb.angularVelocity.x, -50.f, 1e-3f);
    EXPECT_NEAR(rb.angularVelocity.y, 0.f, 1e-5f);
    // One step at 50 rad/s turns the body about 1 radian, or 57 degrees, so the 10 degree limit
    // only asks that spin reaches the transform.
    world.Step();
    EXPECT_GT(engine::Quat::Angle(engine::Quat::Identity(), go.transform().rotation()), 10.f);

    auto& still = world.Spawn("Still").AddComponent<Rigidbody>();
    still.AddForceAtPosition({0, 0, 10}, still.worldCenterOfMass(), ForceMode::Impulse);
    EXPECT_EQ(still.angularVelocity, Vector3(0.f)) << "at the centre of mass: no turn";
}

TEST(RigidbodyTest, BoxShapesTheInertiaAndSpinIsCapped) {
    engine::testing::World world;
    auto& go = world.Spawn("Plank");
    auto& box = go.AddComponent<BoxCollider>();
    box.size = {4, 0.2f, 0.2f};
    auto& rb = go.AddComponent<Rigidbody>();
    rb.mass = 3.f;
    Vector3 inertia = rb.inertiaTensor();
    // A solid box has inertia m / 12 times the sum of the squares of its other two sides. About x
    // that is 0.04 + 0.04 = 0.08, about y 16 + 0.04 = 16.04, giving 0.02 and 4.01 for a mass of 3.
    EXPECT_NEAR(inertia.x, 3.f / 12.f * 0.08f, 1e-5f);
    EXPECT_NEAR(inertia.y, 3.f / 12.f * 16.04f, 1e-4f);
    rb.AddTorque({0, 1000, 0}, ForceMode::VelocityChange);
    world.StepFrames(2);
    EXPECT_NEAR(glm::length(rb.angularVelocity), 7.f, 1e-4f) << "default cap of 7 rad/s";
}

TEST(RigidbodyTest, KinematicAndDisabledBodiesStayPut) {
    engine::testing::World world;
    auto& k = world.Spawn("Kinematic").AddComponent<Rigidbody>();
    k.isKinematic = true;
    k.AddForce({0, 100, 0}, ForceMode::Impulse);
    auto& d = world.Spawn("Disabled").AddComponent<Rigidbody>();
    d.SetEnabled(false);
    world.StepFrames(30);
    EXPECT_EQ(k.transform().position(), Vector3(0.f));
    EXPECT_EQ(d.transform().position(), Vector3(0.f));
    // The kinematic body still counts as part of the simulation; the disabled one does not.
    EXPECT_EQ(world.engine.physics().bodyCount(), 1u);
}

TEST(RigidbodyTest, NoStepsWhilePaused) {
    engine::testing::World world;
    auto& rb = world.Spawn("Head").AddComponent<Rigidbody>();
    // Not quite zero, but so small that the scaled time of 120 frames never adds up to one fixed
    // step.
    engine::Time::SetTimeScale(0.0000001f);
    world.StepFrames(120);
    EXPECT_EQ(rb.transform().position(), Vector3(0.f));
}

TEST(Triggers, AHookMayTakeAVolumeOutDuringTheReports) {
    // A pickup that switches the touching vehicle's volume off on contact, and two
    // vehicles entering in the same step.
    struct Pickup : engine::Component {
        int enters = 0, exits = 0;
        void OnTriggerEnter(engine::Collider& other) override {
            ++enters;
            // Changes the set of active colliders while reports are still being delivered, so the
            // delivery must cope with a volume vanishing under it.
            other.SetEnabled(false);
        }
        void OnTriggerExit(engine::Collider&) override { ++exits; }
    };
    engine::testing::World world(1, 0.02f);
    auto& zone = world.Spawn("Zone");
    zone.AddComponent<BoxCollider>().isTrigger = true;
    auto& pickup = zone.AddComponent<Pickup>();
    Box first = MakeBox(world, "First", {0, 0, 0.4f}, false);
    Box second = MakeBox(world, "Second", {0, 0, -0.4f}, false);
    // The vehicles are 0.8 apart and overlap each other too, but both are solid, so that pair adds
    // nothing to the counts.
    world.StepFrames(3);
    EXPECT_EQ(pickup.enters, 2);
    EXPECT_EQ(pickup.exits, 2) << "each switched-off volume leaves once";
    // The vehicle hears its own enter even though the pickup switches its collider off in the same
    // round of reports.
    EXPECT_EQ(first.counter->enters, 1);
    EXPECT_EQ(first.counter->exits, 1);
    EXPECT_EQ(second.counter->exits, 1);
    EXPECT_EQ(world.engine.physics().touchingPairCount(), 0u);
}

TEST(Triggers, ABodyFallingIntoAZoneEntersInTheStepItArrives) {
    engine::testing::World world(1, 0.02f);
    Box zone = MakeBox(world, "Zone", {0, -2.f, 0}, true);
    auto& head = world.Spawn("Head");
    head.transform().SetPosition({0, 0, 0});
    head.AddComponent<BoxCollider>().size = {0.3f, 0.3f, 0.3f};
    auto& rb = head.AddComponent<Rigidbody>();
    int steps = 0;
    // The step limit makes a missed contact fail the check below instead of looping forever.
    while (zone.counter->enters == 0 && steps < 100) {
        world.Step();
        ++steps;
    }
    EXPECT_EQ(zone.counter->enters, 1);
    // The head's bottom (y - 0.15) reaches the zone's top (-1.5) after it fell 1.35.
    float fallen = -head.transform().position().y;
    EXPECT_GE(fallen, 1.35f);
    // Takes the last step's drop back off, which must leave the head still short of the zone. With
    // 0.02 s steps it has fallen about 1.275 after 25 steps and 1.377 after 26, so the enter
    // belongs to step 26.
    EXPECT_LT(fallen - rb.velocity.y * -0.02f, 1.35f + 1e-4f) << "not a step later than needed";
}
