/*
 * Steps an engine World by frames of known length and checks the order of lifecycle hooks, the
 * number of fixed steps a frame gets, and what the clocks read. The order tests let components
 * append to a shared EventLog and compare the whole list, so a missing, extra or misplaced call
 * fails alike. The step tests count calls in a Counter instead. Where a log is used it is declared
 * before the world, so it is destroyed after the world whose components point at it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EventLog.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/testing/World.h"

using enginetest::EventLog;
using enginetest::Recorder;

namespace {

// Logs one frame's phases in the order the engine runs them.
class PhaseProbe : public engine::Component {
public:
    // Has to be set before the first Step, since the hooks write through it unchecked; adding the
    // component touches neither pointer.
    EventLog* log = nullptr;
    engine::GameObject* doomed = nullptr;

protected:
    // The coroutine waits before its first entry, so "sequence" begins in the frame after Start.
    void Start() override { StartCoroutine(Sequence()); }
    void FixedUpdate() override {
        log->push_back("FixedUpdate");
        // Queued in the second frame, the one the test examines. Even with a delay of zero the
        // call does not run here: it comes after Update and the coroutine, but before LateUpdate.
        if (engine::Time::frameCount() == 2) engine::DelayedCall(0.f, [this] { log->push_back("delayed"); });
    }
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override {
        log->push_back("LateUpdate");
        // Destroy only marks the object, so its OnDestroy is logged at the end of the frame, after
        // LateUpdate.
        if (engine::Time::frameCount() == 2) engine::Destroy(*doomed);
    }

private:
    engine::Co Sequence() {
        for (;;) {
            co_await engine::NextFrame{};
            log->push_back("sequence");
        }
    }
};

struct DestroyProbe : engine::Component {
    EventLog* log = nullptr;
    void OnDestroy() override { log->push_back("OnDestroy"); }
};

struct Counter : engine::Component {
    int fixed = 0, updates = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
};

} // namespace

TEST(FrameOrder, CreationOnActiveObjectRunsAwakeAndOnEnableAtOnceStartOnFirstFrame) {
    EventLog log;
    engine::testing::World world;
    world.Spawn("A").AddComponent<Recorder>(log, "a");
    EXPECT_EQ(log, (EventLog{"a.Awake", "a.OnEnable"}));
    // Passing 0.02 s, exactly one fixed step, makes FixedUpdate appear once in the expected list.
    world.engine.Step(0.02f);
    EXPECT_EQ(log, (EventLog{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(FrameOrder, InactiveObjectWaitsForItsFirstActivation) {
    EventLog log;
    engine::testing::World world;
    auto& parent = world.Spawn("Parent");
    parent.SetActive(false);
    // The child is active itself but sits under an inactive parent, and that alone holds back its
    // Awake.
    auto& child = world.Spawn("Child", &parent.transform());
    child.AddComponent<Recorder>(log, "c");
    world.StepFrames(3);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_EQ(log, (EventLog{"c.Awake", "c.OnEnable"}));
    // A second round trip gives OnDisable and OnEnable but no second Awake.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log, (EventLog{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST(FrameOrder, DisabledComponentIsAwokenButNotStartedUntilEnabled) {
    EventLog log;
    engine::testing::World world;
    auto& go = world.Spawn("A");
    // The object is switched off first because adding to an active object would fire OnEnable at
    // once, before the component could be disabled.
    go.SetActive(false);
    auto& rec = go.AddComponent<Recorder>(log, "a");
    rec.SetEnabled(false);
    go.SetActive(true);
    world.Step();
    EXPECT_EQ(log, (EventLog{"a.Awake"}));
    rec.SetEnabled(true);
    EXPECT_EQ(log, (EventLog{"a.Awake", "a.OnEnable"}));
    log.clear();
    world.engine.Step(0.02f);
    EXPECT_EQ(log, (EventLog{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(FrameOrder, StartRunsBeforeTheFirstFixedUpdate) {
    EventLog log;
    engine::testing::World world;
    world.Spawn("A").AddComponent<Recorder>(log, "a");
    log.clear();
    // 0.05 / 0.02 = 2.5, so two whole steps run and 0.01 s is carried over; Start must precede
    // both.
    world.engine.Step(0.05f); // two fixed steps in this frame
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "a.Start");
    EXPECT_EQ(log[1], "a.FixedUpdate");
    EXPECT_EQ(log[2], "a.FixedUpdate");
}

TEST(FrameOrder, PhasesOfOneFrame) {
    EventLog log;
    engine::testing::World world;
    auto& probe = world.Spawn("Probe").AddComponent<PhaseProbe>();
    probe.log = &log;
    probe.doomed = &world.Spawn("Doomed");
    probe.doomed->AddComponent<DestroyProbe>().log = &log;
    // The first frame gets Start out of the way and is then cleared from the log; the probe's
    // one-off actions wait for frame 2.
    world.engine.Step(0.02f);
    log.clear();
    world.engine.Step(0.02f);
    EXPECT_EQ(log, (EventLog{"FixedUpdate", "Update", "sequence", "delayed", "LateUpdate", "OnDestroy"}));
}

TEST(FixedStep, StepsPerFrameFollowAccumulatedScaledTime) {
    struct Case {
        float frame;
        float timeScale;
        int frames;
        int expectSteps;
        const char* why;
    };
    // The expected count is the game time divided by the 0.02 s step, whole steps only. The hitch
    // row gives 3 x 0.3333 = 0.9999 s, or 49.995 steps, hence 49; the paused row adds up to about
    // 0.000001 s, far short of one step.
    const Case cases[] = {
        {1.f / 60.f, 1.f, 60, 50, "one second at 60 fps"},
        {0.02f, 1.f, 10, 10, "frame equal to the step"},
        {0.05f, 1.f, 10, 25, "2.5 steps a frame: 2, 3, 2, 3..."},
        {0.5f, 1.f, 3, 49, "hitches capped at 0.3333 s each"},
        {1.f / 60.f, 0.5f, 120, 50, "half speed: one game second in two"},
        {1.f / 60.f, 0.0000001f, 600, 0, "paused"},
        {1.f / 60.f, 2.f, 30, 50, "double speed"},
    };
    for (const Case& c : cases) {
        engine::testing::World world(1, c.frame);
        auto& counter = world.Spawn("C").AddComponent<Counter>();
        engine::Time::SetTimeScale(c.timeScale);
        world.StepFrames(c.frames);
        EXPECT_EQ(counter.fixed, c.expectSteps) << c.why;
        // Update runs once per frame whatever the time scale, even in the paused row.
        EXPECT_EQ(counter.updates, c.frames) << c.why;
    }
}

TEST(FixedStep, HalfStepFramesAlternate) {
    engine::testing::World world(1, 0.05f);
    auto& counter = world.Spawn("C").AddComponent<Counter>();
    std::vector<int> perFrame;
    // The first 0.05 s pays for two steps and leaves 0.01 s; the next frame then has 0.06 s and
    // pays for three, leaving nothing.
    for (int i = 0; i < 4; ++i) {
        int before = counter.fixed;
        world.Step();
        perFrame.push_back(counter.fixed - before);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{2, 3, 2, 3}));
}

TEST(Clocks, ScaledUnscaledAndFixed) {
    engine::testing::World world(1, 0.1f);
    engine::Time::SetTimeScale(0.5f);
    // Ten frames of 0.1 s make 1 s of real time and, at half speed, 0.5 s of game time. The fixed
    // step itself is not scaled.
    world.StepFrames(10);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.05f, 1e-6f);
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 0.1f, 1e-6f);
    EXPECT_NEAR(engine::Time::time(), 0.5f, 1e-4f);
    EXPECT_NEAR(engine::Time::unscaledTime(), 1.f, 1e-4f);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 1.f, 1e-4f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(engine::Time::frameCount(), 10);
}

TEST(Clocks, HitchIsCappedInGameTimeButNotInRealTime) {
    engine::testing::World world;
    world.engine.Step(2.f);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.3333f, 1e-6f);
    EXPECT_NEAR(engine::Time::time(), 0.3333f, 1e-6f);
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 2.f, 1e-6f);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 2.f, 1e-6f);
}

TEST(Clocks, InsideFixedUpdateDeltaTimeIsTheFixedStep) {
    engine::testing::World world(1, 0.05f);
    struct Probe : engine::Component {
        float seenDelta = 0.f;
        bool seenInFixed = false;
        void FixedUpdate() override {
            // Both values are copied here because they change back once the fixed phase is over,
            // as the checks after the Step show.
            seenDelta = engine::Time::deltaTime();
            seenInFixed = engine::Time::inFixedTimeStep();
        }
    };
    auto& probe = world.Spawn("P").AddComponent<Probe>();
    world.Step();
    EXPECT_FLOAT_EQ(probe.seenDelta, 0.02f);
    EXPECT_TRUE(probe.seenInFixed);
    EXPECT_FALSE(engine::Time::inFixedTimeStep());
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.05f);
}

TEST(Clocks, FixedDeltaTimeIsAnEngineSetting) {
    engine::testing::World world;
    auto& counter = world.Spawn("C").AddComponent<Counter>();
    engine::Time::SetFixedDeltaTime(0.01f);
    world.StepFrames(60);
    // 100 steps of 0.01 s make one second, spread over 60 frames; a 0.02 s step would give half as
    // many.
    EXPECT_EQ(counter.fixed, 100);
}
