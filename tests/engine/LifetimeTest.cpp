/*
 * Covers how objects and components end, how they are looked up, and how templates build them.
 * Destroy only marks its target: the target keeps running for the frame and is torn down at its
 * end, which the tests follow through a Recorder's log and through Ref handles that turn false.
 * Lookups skip inactive objects unless told otherwise, and objects already marked. Templates
 * assemble a hierarchy first and wake it afterwards, so Awake can rely on siblings and children.
 */
#include <gtest/gtest.h>

#include "EventLog.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/testing/World.h"

using enginetest::EventLog;
using enginetest::Recorder;

namespace {

// Two empty but distinct types, so that a lookup by type has something to tell apart.
struct Marker : engine::Component {};
struct OtherMarker : engine::Component {};

// Destroys its own object from Update and checks it is still usable afterwards.
struct SelfDestroyer : engine::Component {
    // Points at a flag owned by the test, because the component itself is gone by the time the
    // result is checked.
    bool* stillThereAfterDestroy = nullptr;
    void Update() override {
        // The next line still uses this object, which works because the teardown waits for the end
        // of the frame.
        engine::Destroy(gameObject());
        *stillThereAfterDestroy = gameObject().GetComponent<SelfDestroyer>() == this;
    }
};

// Looks its template siblings up in Awake, as set-up code does.
struct FindsSibling : engine::Component {
    bool sawSibling = false, sawChild = false;
    // The results are stored as seen at this moment; a lookup made later would succeed even if
    // waking came too early.
    void Awake() override {
        sawSibling = GetComponent<Marker>() != nullptr;
        sawChild = GetComponentInChildren<OtherMarker>() != nullptr;
    }
};

} // namespace

TEST(Destroy, IsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    EventLog log;
    engine::testing::World world;
    auto& parent = world.Spawn("Parent");
    parent.AddComponent<Recorder>(log, "parent");
    auto& child = world.Spawn("Child", &parent.transform());
    child.AddComponent<Recorder>(log, "child");
    auto& grandchild = world.Spawn("Grandchild", &child.transform());
    // A plain reference could not be tested once the object is gone; the Ref turns false instead.
    engine::Ref<engine::GameObject> grandRef(grandchild);
    // Gets Awake, OnEnable and Start out of the way, so the log holds just the last frame.
    world.Step();
    log.clear();

    engine::Destroy(parent);
    engine::Destroy(parent); // twice is harmless
    engine::Destroy(child);  // already going with its parent
    // The object is marked but still alive, so the reference may be used until the next Step and
    // not after it.
    EXPECT_TRUE(parent.alive());
    EXPECT_TRUE(parent.destroyPending());
    EXPECT_EQ(engine::GameObject::Find("Parent"), nullptr); // look-ups skip it at once
    world.Step();
    // The child is torn down completely before its parent, and each teardown hook shows once
    // although Destroy was called three times.
    EXPECT_EQ(log, (EventLog{"parent.FixedUpdate", "child.FixedUpdate", "parent.Update", "child.Update", "parent.LateUpdate",
                             "child.LateUpdate", "child.OnDisable", "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"}));
    EXPECT_FALSE(grandRef);
    EXPECT_TRUE(engine::AllGameObjects().empty());
}

TEST(Destroy, ObjectDestroyingItselfInUpdateStaysUsableForTheFrame) {
    engine::testing::World world;
    bool stillThere = false;
    auto& d = world.Spawn("D").AddComponent<SelfDestroyer>();
    d.stillThereAfterDestroy = &stillThere;
    engine::Ref<SelfDestroyer> ref(d);
    world.Step();
    EXPECT_TRUE(stillThere);
    EXPECT_FALSE(ref);
}

TEST(Destroy, AComponentAloneLeavesItsObject) {
    EventLog log;
    engine::testing::World world;
    auto& go = world.Spawn("A");
    auto& rec = go.AddComponent<Recorder>(log, "a");
    go.AddComponent<Marker>();
    world.Step();
    log.clear();
    engine::Destroy(rec);
    engine::Destroy(rec); // a second call before the end of the frame is ignored
    world.Step();
    EXPECT_EQ(log, (EventLog{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go.GetComponent<Marker>(), nullptr);
    // Just the Marker is left; the object and its other component outlive the Recorder.
    EXPECT_EQ(go.components().size(), 1u);
}

TEST(Destroy, NeverAwokenComponentGetsNoOnDestroy) {
    EventLog log;
    engine::testing::World world;
    auto& go = world.Spawn("A");
    // Has to come before AddComponent: on an active object Awake would run at once, and OnDestroy
    // would then be due.
    go.SetActive(false);
    go.AddComponent<Recorder>(log, "a");
    engine::Destroy(go);
    world.Step();
    EXPECT_TRUE(log.empty());
}

TEST(Find, ByNameTagTypeAndPath) {
    engine::testing::World world;
    auto& canvas = world.Spawn("Canvas");
    auto& panel = world.Spawn("Panel", &canvas.transform());
    auto& title = world.Spawn("Title", &panel.transform());
    title.SetTag("Head");
    title.AddComponent<Marker>();
    auto& hidden = world.Spawn("Hidden");
    hidden.AddComponent<OtherMarker>();
    hidden.SetTag("Head");
    // This object shares the "Head" tag with Title, so the tag lookups below also prove that
    // inactive objects are skipped.
    hidden.SetActive(false);

    EXPECT_EQ(engine::GameObject::Find("Title"), &title);
    EXPECT_EQ(engine::GameObject::Find("Canvas/Panel/Title"), &title);
    EXPECT_EQ(engine::GameObject::Find("/Canvas/Panel"), &panel);
    EXPECT_EQ(engine::GameObject::Find("Panel/Title"), nullptr); // a path starts at a root
    EXPECT_EQ(engine::GameObject::Find("Hidden"), nullptr);      // inactive objects are not found
    EXPECT_EQ(engine::GameObject::FindWithTag("Head"), &title);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Head").size(), 1u);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), title.GetComponent<Marker>());
    EXPECT_EQ(engine::FindObjectOfType<OtherMarker>(), nullptr);
    // Passing true includes inactive objects, so the same search now succeeds.
    EXPECT_NE(engine::FindObjectOfType<OtherMarker>(true), nullptr);
    EXPECT_EQ(canvas.GetComponentInChildren<Marker>(), title.GetComponent<Marker>());
    // The search upwards starts at the object itself, not at its parent.
    EXPECT_EQ(title.GetComponentInParent<Marker>(), title.GetComponent<Marker>());
    // Unlike GameObject::Find, this path is relative to the transform it is called on, so "Canvas"
    // is left out.
    EXPECT_EQ(canvas.transform().Find("Panel/Title"), &title.transform());
}

TEST(Templates, BuildTheWholeHierarchyBeforeWakingIt) {
    engine::testing::World world;
    engine::Templates::Register("Tests/Vehicle", [](engine::GameObject& root) {
        // FindsSibling is added first on purpose: if Awake ran inside AddComponent, neither the
        // Marker nor the wheel would exist yet and both flags would stay false.
        root.AddComponent<FindsSibling>();
        root.AddComponent<Marker>();
        engine::CreateGameObject("Wheel", &root.transform()).AddComponent<OtherMarker>();
    });
    auto& parent = world.Spawn("Pool");
    engine::GameObject* vehicle =
        engine::Templates::Instantiate("Tests/Vehicle", engine::Vector3(1, 2, 3), engine::Quat::Identity(), &parent.transform());
    ASSERT_NE(vehicle, nullptr);
    // The object is named after the last part of the template path.
    EXPECT_EQ(vehicle->name(), "Vehicle");
    EXPECT_EQ(vehicle->transform().parent(), &parent.transform());
    EXPECT_EQ(vehicle->transform().position(), engine::Vector3(1, 2, 3));
    auto* finder = vehicle->GetComponent<FindsSibling>();
    EXPECT_TRUE(finder->sawSibling);
    EXPECT_TRUE(finder->sawChild);
}

TEST(Templates, UnknownPathLogsAnErrorAndGivesNull) {
    engine::testing::World world;
    int errors = 0;
    // The sink counts errors through a reference to a local, so the previous sink has to be put
    // back before the test returns.
    auto previous = engine::Debug::SetSink([&](engine::LogType t, std::string_view) { errors += t == engine::LogType::Error; });
    EXPECT_EQ(engine::Templates::Instantiate("Tests/Nothing"), nullptr);
    engine::Debug::SetSink(std::move(previous));
    EXPECT_EQ(errors, 1);
}

TEST(Templates, InstantiatedUnderAnInactiveParentWakesWhenShown) {
    EventLog log;
    engine::testing::World world;
    // The builder keeps a reference to this test's log, so it may run only while that log exists.
    engine::Templates::Register("Tests/Recorded", [&log](engine::GameObject& root) { root.AddComponent<Recorder>(log, "t"); });
    auto& pool = world.Spawn("Pool");
    pool.SetActive(false);
    // Building under an inactive parent leaves the new object asleep; showing the pool is what
    // triggers Awake and OnEnable.
    engine::Templates::Instantiate("Tests/Recorded", &pool.transform());
    EXPECT_TRUE(log.empty());
    pool.SetActive(true);
    EXPECT_EQ(log, (EventLog{"t.Awake", "t.OnEnable"}));
}
