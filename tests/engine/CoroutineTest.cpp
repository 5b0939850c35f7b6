/*
 * Checks coroutines started on components, and delayed calls, in a World that the test steps by
 * hand at 60 frames to the second. The small sequences at the top are started on a Host and report
 * through a variable or log that they hold by reference. A test steps a set number of frames and
 * then reads it, so that variable has to outlive the last step that can resume the sequence. Stops
 * and cancellations are judged the same way, by what no longer happens in the steps that follow,
 * and in many tests also by the engine's count of what is still running.
 */
#include <gtest/gtest.h>

#include "EventLog.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/testing/World.h"

using enginetest::EventLog;

namespace {

// A component that runs whatever sequence a test hands it.
struct Host : engine::Component {};

// The flag is set only when the sequence is resumed after its wait, so a true value means the
// whole wait has passed.
engine::Co WaitThenMark(float seconds, bool realtime, bool& done) {
    if (realtime) co_await engine::WaitForSecondsRealtime{seconds};
    else co_await engine::WaitForSeconds{seconds};
    done = true;
}

// Never ends by itself, so it runs until something stops it. It counts before it waits: the count
// is 1 as soon as it starts and grows by one with each resume.
engine::Co CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::NextFrame{};
    }
}

// Only the pointer to the name is kept across the wait, so the text has to last as long as the
// sequence; the callers pass literals.
engine::Co Inner(EventLog& log, const char* name) {
    log.push_back(std::string(name) + " begins");
    co_await engine::NextFrame{};
    log.push_back(std::string(name) + " ends");
}

// When one nested sequence ends, this one goes on in the same frame, so "first ends" and "second
// begins" arrive together.
engine::Co Outer(EventLog& log) {
    log.push_back("outer begins");
    co_await Inner(log, "first");
    co_await Inner(log, "second");
    log.push_back("outer ends");
}

// Deep(log, 3) makes four sequences inside one another, and only the innermost waits on time. When
// it ends, the others finish from the inside out, logging level 1, then 2, then 3.
engine::Co Deep(EventLog& log, int depth) {
    if (depth == 0) {
        co_await engine::WaitForSeconds{0.1f};
        log.push_back("leaf");
        co_return;
    }
    co_await Deep(log, depth - 1);
    log.push_back("level " + std::to_string(depth));
}

// Silences the "not started" warning and counts log lines by kind.
struct LogCapture {
    int warnings = 0, errors = 0;
    std::string last;
    // The sink that was in place before, put back by the destructor.
    engine::Debug::Sink previous;
    LogCapture() {
        // The sink holds this object's address, so the capture must stay where it was built until
        // its destructor takes the sink away.
        previous = engine::Debug::SetSink([this](engine::LogType type, std::string_view message) {
            if (type == engine::LogType::Warning) ++warnings;
            if (type == engine::LogType::Error) ++errors;
            // Copied, because the view is not sure to be valid after the sink returns.
            last = std::string(message);
        });
    }
    ~LogCapture() { engine::Debug::SetSink(std::move(previous)); }
};

} // namespace

TEST(TimedSequence, WaitsAtNormalSpeedAndAtPause) {
    struct Case {
        float timeScale;
        bool realtime;
        int framesAt60;
        bool expectDone;
        const char* why;
    };
    // One second is 60 frames, and the rows test a frame to either side of it, because summed
    // float steps may fall just short of or just past the exact frame. At half speed 121 frames
    // give 121 / 60 * 0.5, about 1.008 s. At the paused scale even 600 frames, ten real seconds,
    // add only a millionth of a game second.
    const Case cases[] = {
        {1.f, false, 59, false, "game wait of 1 s not over after 59 frames"},
        {1.f, false, 61, true, "game wait of 1 s over after 61 frames"},
        {1.f, true, 61, true, "real wait of 1 s over after 61 frames"},
        {0.0000001f, false, 600, false, "game wait stands still while paused"},
        {0.0000001f, true, 61, true, "real wait goes on while paused"},
        {0.5f, false, 100, false, "half speed: 100 frames are 0.83 game seconds"},
        {0.5f, false, 121, true, "half speed: 121 frames pass one game second"},
    };
    for (const Case& c : cases) {
        engine::testing::World world;
        auto& host = world.Spawn("Host").AddComponent<Host>();
        // Set before the sequence starts, so the whole wait passes at this speed.
        engine::Time::SetTimeScale(c.timeScale);
        bool done = false;
        host.StartCoroutine(WaitThenMark(1.f, c.realtime, done));
        world.StepFrames(c.framesAt60);
        EXPECT_EQ(done, c.expectDone) << c.why;
    }
}

TEST(TimedSequence, RunsAtOnceToItsFirstWaitAndNeverResumesTwiceAFrame) {
    engine::testing::World world;
    auto& host = world.Spawn("Host").AddComponent<Host>();
    int frames = 0;
    host.StartCoroutine(CountFrames(frames));
    // No step has been made yet: StartCoroutine itself runs the body up to its first wait. The
    // five steps then add one each, giving 6.
    EXPECT_EQ(frames, 1);
    world.StepFrames(5);
    EXPECT_EQ(frames, 6);
}

TEST(TimedSequence, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
    enum class Stop { Deactivate, DeactivateParent, Destroy, DestroyParent, StopOne, StopAll, DisableComponent };
    struct Case {
        Stop how;
        bool expectRunning;
        const char* why;
    };
    const Case cases[] = {
        {Stop::Deactivate, false, "object deactivated"},
        {Stop::DeactivateParent, false, "parent deactivated"},
        {Stop::Destroy, false, "object destroyed"},
        {Stop::DestroyParent, false, "parent destroyed"},
        {Stop::StopOne, false, "StopCoroutine"},
        {Stop::StopAll, false, "StopAllCoroutines"},
        {Stop::DisableComponent, true, "a disabled component's sequences go on"},
    };
    for (const Case& c : cases) {
        engine::testing::World world;
        auto& parent = world.Spawn("Parent");
        // The host is a child object so that the same setup also serves the cases that stop it
        // through its parent.
        auto& host = world.Spawn("Host", &parent.transform()).AddComponent<Host>();
        int frames = 0;
        auto id = host.StartCoroutine(CountFrames(frames));
        world.StepFrames(2);
        switch (c.how) {
        case Stop::Deactivate: host.gameObject().SetActive(false); break;
        case Stop::DeactivateParent: parent.SetActive(false); break;
        case Stop::Destroy: engine::Destroy(host.gameObject()); break;
        case Stop::DestroyParent: engine::Destroy(parent); break;
        case Stop::StopOne: host.StopCoroutine(id); break;
        case Stop::StopAll: host.StopAllCoroutines(); break;
        case Stop::DisableComponent: host.SetEnabled(false); break;
        }
        world.Step(); // a destroyed object's sequence may run in its last frame
        // The baseline is read after the extra step, so a last run in a dying object's final frame
        // does not count as still running.
        int afterStop = frames;
        if (c.how == Stop::Deactivate || c.how == Stop::DeactivateParent) {
            // Reactivating does not bring a stopped sequence back.
            (c.how == Stop::Deactivate ? host.gameObject() : parent).SetActive(true);
        }
        world.StepFrames(3);
        EXPECT_EQ(frames > afterStop, c.expectRunning) << c.why;
        // A still counter alone could also mean a paused sequence; the engine's count shows that
        // it is really gone.
        EXPECT_EQ(world.engine.runningCoroutineCount(), c.expectRunning ? 1u : 0u) << c.why;
    }
}

TEST(TimedSequence, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
    // Declared before the world, so it still receives messages while the world is torn down.
    LogCapture capture;
    engine::testing::World world;
    auto& host = world.Spawn("Host").AddComponent<Host>();
    host.gameObject().SetActive(false);
    bool done = false;
    // An id of 0 stands for "not started".
    EXPECT_EQ(host.StartCoroutine(WaitThenMark(0.f, false, done)), 0u);
    EXPECT_EQ(capture.warnings, 1);
    EXPECT_EQ(world.engine.runningCoroutineCount(), 0u);
}

TEST(TimedSequence, NestedSequencesRunInOrder) {
    EventLog log;
    engine::testing::World world;
    auto& host = world.Spawn("Host").AddComponent<Host>();
    host.StartCoroutine(Outer(log));
    // Starting the outer sequence runs straight into the first nested one and halts at that one's
    // wait, all before any step.
    EXPECT_EQ(log, (EventLog{"outer begins", "first begins"}));
    world.Step();
    EXPECT_EQ(log, (EventLog{"outer begins", "first begins", "first ends", "second begins"}));
    world.Step();
    EXPECT_EQ(log, (EventLog{"outer begins", "first begins", "first ends", "second begins", "second ends", "outer ends"}));
    EXPECT_EQ(world.engine.runningCoroutineCount(), 0u);
}

TEST(TimedSequence, DeeplyNestedWaitResumesEveryLevel) {
    EventLog log;
    engine::testing::World world;
    auto& host = world.Spawn("Host").AddComponent<Host>();
    host.StartCoroutine(Deep(log, 3));
    // The leaf waits 0.1 s, which is 6 frames. Five frames are about 0.083 s, so nothing is
    // logged; two more make about 0.117 s, and by then the leaf and all three levels have
    // finished.
    world.StepFrames(5);
    EXPECT_TRUE(log.empty());
    world.StepFrames(2);
    EXPECT_EQ(log, (EventLog{"leaf", "level 1", "level 2", "level 3"}));
}

TEST(TimedSequence, StoppingTheOuterStopsTheNested) {
    EventLog log;
    engine::testing::World world;
    auto& host = world.Spawn("Host").AddComponent<Host>();
    host.StartCoroutine(Outer(log));
    // Off and on again with no step between, while the first nested sequence is waiting. The stop
    // takes effect at once; a sequence that was only paused would log "first ends" in the steps
    // below.
    host.gameObject().SetActive(false);
    host.gameObject().SetActive(true);
    world.StepFrames(3);
    EXPECT_EQ(log, (EventLog{"outer begins", "first begins"}));
}

TEST(TimedSequence, WaitUntilAndWaitWhileCheckOncePerFrame) {
    engine::testing::World world;
    auto& host = world.Spawn("Host").AddComponent<Host>();
    int checks = 0;
    bool open = false, untilDone = false, whileDone = false;
    // A coroutine lambda keeps its captures in the lambda object, not in the coroutine. The lambda
    // is therefore a named local that outlives the steps; one called as a temporary would leave
    // the sequence reading dead captures.
    auto until = [&]() -> engine::Co {
        co_await engine::WaitUntil{[&] {
            ++checks;
            return open;
        }};
        untilDone = true;
    };
    auto whileClosed = [&]() -> engine::Co {
        co_await engine::WaitWhile{[&] { return !open; }};
        whileDone = true;
    };
    host.StartCoroutine(until());
    host.StartCoroutine(whileClosed());
    world.StepFrames(4);
    // Four steps make four checks. Starting the sequence makes none of its own, or this would be
    // 5.
    EXPECT_EQ(checks, 4);
    EXPECT_FALSE(untilDone);
    EXPECT_FALSE(whileDone);
    // WaitWhile tests the opposite condition, so this one change ends both waits in the next step.
    open = true;
    world.Step();
    EXPECT_TRUE(untilDone);
    EXPECT_TRUE(whileDone);
}

TEST(TimedSequence, ASequenceMayStopItselfOrDeactivateItsObject) {
    engine::testing::World world;
    auto& host = world.Spawn("Host").AddComponent<Host>();
    bool afterStop = false;
    auto selfStop = [&]() -> engine::Co {
        co_await engine::NextFrame{};
        // Stops the sequence from inside its own run. The body carries on to the next co_await and
        // is never resumed from there, so the engine has to cope with a sequence ending while it
        // is executing.
        host.gameObject().SetActive(false);
        co_await engine::NextFrame{};
        afterStop = true;
    };
    host.StartCoroutine(selfStop());
    world.StepFrames(3);
    EXPECT_FALSE(afterStop);
    EXPECT_EQ(world.engine.runningCoroutineCount(), 0u);
}

TEST(DelayedCall, GameAndRealTime) {
    struct Case {
        float timeScale;
        bool realtime;
        int frames;
        bool expectRun;
        const char* why;
    };
    // Half a second is 30 frames: 29 make about 0.483 s and 31 about 0.517 s.
    const Case cases[] = {
        {1.f, false, 31, true, "game 0.5 s passes in 31 frames"},
        {1.f, false, 29, false, "not yet after 29 frames"},
        {0.0000001f, false, 600, false, "game time stands still while paused"},
        {0.0000001f, true, 31, true, "real time goes on while paused"},
    };
    for (const Case& c : cases) {
        engine::testing::World world;
        engine::Time::SetTimeScale(c.timeScale);
        bool ran = false;
        // Needs no component, unlike a coroutine; the last argument picks real time over game
        // time.
        engine::DelayedCall(
            0.5f, [&] { ran = true; }, c.realtime);
        world.StepFrames(c.frames);
        EXPECT_EQ(ran, c.expectRun) << c.why;
    }
}

TEST(DelayedCall, RunsOnceInOrderAndCanBeCancelled) {
    engine::testing::World world;
    EventLog log;
    // Made first but due last: "a" is made later with the shorter delay and still runs before it,
    // so calls go by due time.
    engine::DelayedCall(0.1f, [&] { log.push_back("b"); });
    uint64_t cancelled = engine::DelayedCall(0.05f, [&] { log.push_back("cancelled"); });
    engine::DelayedCall(0.05f, [&] { log.push_back("a"); });
    engine::CancelDelayedCall(cancelled);
    world.StepFrames(30);
    EXPECT_EQ(log, (EventLog{"a", "b"}));
    EXPECT_EQ(world.engine.pendingDelayedCallCount(), 0u);
}

TEST(DelayedCall, CancelledByAnEarlierCallDueInTheSameFrame) {
    engine::testing::World world;
    bool second = false;
    // Captured by reference because the second call's id is not known until that call has been
    // made. The first call reads it only when it runs, in the step.
    uint64_t secondId = 0;
    // A delay of zero still waits for the next step. Both calls are then due together and run in
    // the order made, so a cancellation has to count even for a call already due in the current
    // frame.
    engine::DelayedCall(0.f, [&] { engine::CancelDelayedCall(secondId); });
    secondId = engine::DelayedCall(0.f, [&] { second = true; });
    world.Step();
    EXPECT_FALSE(second);
}
