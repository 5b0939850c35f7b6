/*
 * Checks which components the engine calls in a phase, and in what order. Step logs its label in
 * Update and can run a function supplied by the test, which lets a test enable, disable, spawn or
 * destroy things while the engine is walking its components. The classes derived from Logs cover
 * the ways an override can be declared. The rule behind the expected lists is that a phase visits
 * components in the order they were added, and finishes before the next phase begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EventLog.h"
#include "engine/Engine.h"
#include "engine/testing/World.h"

using enginetest::EventLog;

namespace {

// Logs its Update, and runs whatever the test gives it there.
class Step : public engine::Component {
public:
    Step(EventLog& log, std::string label) : log_(&log), label_(std::move(label)) {}
    // May stay empty. It runs after the label is logged, so the log shows the visit before any
    // change the function makes.
    std::function<void()> onUpdate;

protected:
    void Update() override {
        log_->push_back(label_);
        if (onUpdate) onUpdate();
    }

private:
    EventLog* log_;
    std::string label_;
};

// The many ways a class can have its own hooks: each logs "<label>.<hook>".
class Logs : public engine::Component {
public:
    // The log and label are filled in after creation rather than by a constructor, so derived
    // classes need none. Both must be set before the first Step.
    EventLog* log = nullptr;
    std::string label;

protected:
    void Add(const char* hook) { log->push_back(label + "." + hook); }
};
class ProtectedHooks : public Logs {
protected:
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
};
class PrivateHooks : public Logs {
private:
    // Access is checked against the type a virtual call is made through, so a private override is
    // still reached through the base class.
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
};
class PublicHooks : public Logs {
public:
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
};
// Declares nothing of its own; the private overrides it inherits must still be found.
class InheritedHooks : public PrivateHooks {};
class CallsTheEmptyBase : public Logs {
protected:
    void Update() override {
        // The qualified name calls the base version directly instead of coming back to this
        // override.
        engine::Component::Update();
        Add("Update");
    }
};
class OnlyLateUpdate final : public Logs {
protected:
    void LateUpdate() override { Add("LateUpdate"); }
};
// Sits between two logging components in the test and must add no entry.
class NoHooks : public Logs {};

template <class T>
void Add(engine::testing::World& world, EventLog& log, const std::string& label) {
    auto& c = world.Spawn(label).AddComponent<T>();
    c.log = &log;
    c.label = label;
}

} // namespace

TEST(HookOrder, EveryOverrideIsCalledHoweverItIsDeclared) {
    EventLog log;
    engine::testing::World world;
    Add<ProtectedHooks>(world, log, "protected");
    Add<PrivateHooks>(world, log, "private");
    Add<NoHooks>(world, log, "none");
    Add<PublicHooks>(world, log, "public");
    Add<InheritedHooks>(world, log, "inherited");
    Add<CallsTheEmptyBase>(world, log, "super");
    Add<OnlyLateUpdate>(world, log, "final");
    // A component appears just in the phases it overrides: "super" in Update and "final" in
    // LateUpdate.
    world.engine.Step(0.02f); // one physics step
    EXPECT_EQ(log, (EventLog{"protected.FixedUpdate", "private.FixedUpdate", "public.FixedUpdate", "inherited.FixedUpdate",
                             "protected.Update", "private.Update", "public.Update", "inherited.Update", "super.Update",
                             "protected.LateUpdate", "private.LateUpdate", "public.LateUpdate", "inherited.LateUpdate",
                             "final.LateUpdate"}));
}

TEST(HookOrder, ComponentsRunInTheOrderTheyWereAddedWhateverTheirObjects) {
    EventLog log;
    engine::testing::World world;
    auto& first = world.Spawn("First");
    auto& second = world.Spawn("Second");
    // Adding second, first, second tells the possible orders apart: grouping by object would put
    // second.b before first.a, and going by spawn order would start with first.a.
    second.AddComponent<Step>(log, "second.a");
    first.AddComponent<Step>(log, "first.a");
    second.AddComponent<Step>(log, "second.b");
    world.Step();
    EXPECT_EQ(log, (EventLog{"second.a", "first.a", "second.b"}));
}

TEST(HookOrder, AComponentBackFromAPoolKeepsItsPlace) {
    EventLog log;
    engine::testing::World world;
    auto& pooled = world.Spawn("Pooled");
    pooled.AddComponent<Step>(log, "pooled");
    auto& other = world.Spawn("Other").AddComponent<Step>(log, "other");
    world.Step();
    // One goes off through its object and the other by its own switch. The middle frame logs
    // nothing, so the four entries come from the first and third frames.
    pooled.SetActive(false);
    other.SetEnabled(false);
    world.Step();
    pooled.SetActive(true);
    other.SetEnabled(true);
    world.Step();
    EXPECT_EQ(log, (EventLog{"pooled", "other", "pooled", "other"}));
}

TEST(HookOrder, ChangesDuringTheWalkCountByWhereTheyStand) {
    EventLog log;
    engine::testing::World world;
    auto& a = world.Spawn("A").AddComponent<Step>(log, "a");
    auto& b = world.Spawn("B").AddComponent<Step>(log, "b");
    auto& c = world.Spawn("C").AddComponent<Step>(log, "c");
    auto& d = world.Spawn("D").AddComponent<Step>(log, "d");
    world.Step(); // all four started
    b.SetEnabled(false);
    log.clear();

    a.onUpdate = [&] {
        b.SetEnabled(true);  // further on and started: runs this frame
        c.SetEnabled(false); // further on: skipped this frame
        // Clearing the slot makes the change happen in one frame only. It comes last because it
        // destroys the running lambda and its captures.
        a.onUpdate = nullptr;
    };
    d.onUpdate = [&] {
        c.SetEnabled(true);                            // already passed: next frame
        a.SetEnabled(false);                           // already ran
        world.Spawn("E").AddComponent<Step>(log, "e"); // not started yet: next frame
        d.onUpdate = nullptr;
    };
    world.Step();
    // b counts because it was enabled ahead of the walk and c is missing because it was disabled
    // ahead of it; d then changes c, a and e too late for this frame.
    EXPECT_EQ(log, (EventLog{"a", "b", "d"}));
    log.clear();
    world.Step();
    // c returns to its old place between b and d, e joins at the end, and a stays out because d
    // disabled it.
    EXPECT_EQ(log, (EventLog{"b", "c", "d", "e"}));
}

TEST(HookOrder, DestroyedComponentsLeaveTheWalk) {
    EventLog log;
    engine::testing::World world;
    auto& a = world.Spawn("A").AddComponent<Step>(log, "a");
    auto& b = world.Spawn("B");
    b.AddComponent<Step>(log, "b");
    world.Spawn("C").AddComponent<Step>(log, "c");
    a.onUpdate = [&] {
        engine::Destroy(b); // at the end of the frame: it still runs this one
        a.onUpdate = nullptr;
    };
    world.Step();
    world.Step();
    // Two frames: b still runs in the one that destroys it and is gone from the second.
    EXPECT_EQ(log, (EventLog{"a", "b", "c", "a", "c"}));
}
