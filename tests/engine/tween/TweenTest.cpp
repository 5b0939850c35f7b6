/*
 * Checks single tweens by making them, stepping a simulated world and reading the variables their
 * setters write. The fixture's helper ties a linear tween to one float, so after n frames of a 1 s
 * tween from 0 to 10 the float should be n. The returned handles serve to pause, kill, complete or
 * restart; dropping one does not stop the tween. Many callbacks capture locals by reference, so
 * their tweens must not be stepped once those locals are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweening.h"

using namespace engine::tween;
using engine::Vector3;

namespace {

// Frames of 0.1 s keep the arithmetic readable.
struct TweenFixture : ::testing::Test {
    engine::testing::World world{1, 0.1f};
    float value = 0.f;

    // The getter's value counts when the tween starts, not when it is made, so the start is
    // whatever the float holds then.
    Tween Linear(float end, float seconds) {
        return To([this] { return value; }, [this](float v) { value = v; }, end, seconds).SetEase(Ease::Linear);
    }
};

using TweenBasics = TweenFixture;

} // namespace

TEST_F(TweenBasics, MovesInTheFrameItWasMadeAndLandsOnTheEnd) {
    Tween t = Linear(10.f, 1.f);
    world.Step();
    EXPECT_NEAR(value, 1.f, 1e-4f);
    world.StepFrames(4);
    EXPECT_NEAR(value, 5.f, 1e-4f);
    world.StepFrames(5);
    EXPECT_EQ(value, 10.f);
    EXPECT_FALSE(t.IsActive()) << "auto-killed once complete";
    world.StepFrames(3);
    EXPECT_EQ(value, 10.f);
}

TEST_F(TweenBasics, StartValueIsReadWhenTheDelayEnds) {
    Tween t = Linear(10.f, 1.f).SetDelay(0.5f);
    world.StepFrames(3);
    value = 4.f; // changed during the delay: the tween starts from here
    // 0.5 s: the delay has just run out, so the tween stands at its start value of 4. Half way on
    // it shows 4 + 6 * 0.5 = 7.
    world.StepFrames(2);
    EXPECT_NEAR(value, 4.f, 1e-4f);
    world.StepFrames(5);
    EXPECT_NEAR(value, 7.f, 1e-4f);
    world.StepFrames(5);
    EXPECT_EQ(value, 10.f);
}

TEST_F(TweenBasics, CallbacksRunInOrder) {
    std::vector<std::string> log;
    int updates = 0;
    Linear(1.f, 0.3f)
        .SetDelay(0.1f)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    world.StepFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_EQ(updates, 4); // the start frame (0 s into the tween) and three more
}

TEST_F(TweenBasics, AddOnCompleteChainsAfterTheFirst) {
    std::vector<int> order;
    Linear(1.f, 0.2f).OnComplete([&] { order.push_back(1); }).AddOnComplete([&] { order.push_back(2); });
    world.StepFrames(3);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TweenBasics, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        float afterOneAndAHalfLoops;
        float atEnd;
    };
    for (auto c : {Case{LoopType::Restart, 5.f, 10.f}, Case{LoopType::Yoyo, 5.f, 0.f}, Case{LoopType::Incremental, 15.f, 20.f}}) {
        value = 0.f;
        int steps = 0;
        Tween t = Linear(10.f, 1.f).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        // 1.5 s is half way through the second loop: Restart is at 5 again, Yoyo is at 5 on its
        // way back, and Incremental adds 5 to the 10 already gained.
        world.StepFrames(15);
        EXPECT_NEAR(value, c.afterOneAndAHalfLoops, 1e-3f) << static_cast<int>(c.type);
        EXPECT_EQ(t.CompletedLoops(), 1);
        world.StepFrames(6);
        EXPECT_NEAR(value, c.atEnd, 1e-4f) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenBasics, YoyoPlaysTheEaseBackwardsInTime) {
    // Out-quad forward; coming back the same curve is retraced, so a quarter into
    // the return leg shows the value three quarters into the forward leg.
    To([this] { return value; }, [this](float v) { value = v; }, 1.f, 1.f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    world.StepFrames(13); // 1.3 s: 0.7 into the forward curve
    // OutQuad at 0.7 is 1 - 0.3 * 0.3 = 0.91. Easing the return leg afresh would give 1 - 0.51 =
    // 0.49 instead.
    EXPECT_NEAR(value, Evaluate(Ease::OutQuad, 0.7f), 1e-4f);
}

TEST_F(TweenBasics, EndlessYoyoNeverCompletes) {
    bool completed = false;
    Tween t = Linear(1.f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    float low = 1.f, high = 0.f;
    for (int i = 0; i < 200; ++i) {
        world.Step();
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t.IsPlaying());
    // 200 frames are 20 s, or 40 loops of 0.5 s.
    EXPECT_EQ(t.CompletedLoops(), 40);
    EXPECT_NEAR(low, 0.f, 1e-4f);
    EXPECT_NEAR(high, 1.f, 1e-4f);
    t.Complete(); // nothing to complete
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenBasics, RealTimeTweensRunDuringAPauseGameTimeOnesDoNot) {
    float game = 0.f, real = 0.f;
    To([&] { return game; }, [&](float v) { game = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    To([&] { return real; }, [&](float v) { real = v; }, 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    // Slowed this far, five frames add about 0.00000005 s of game time, far below the tolerance,
    // while real time moves on by 0.5 s.
    engine::Time::SetTimeScale(0.0000001f);
    world.StepFrames(5);
    EXPECT_NEAR(game, 0.f, 1e-5f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    engine::Time::SetTimeScale(1.f);
    world.StepFrames(5);
    EXPECT_NEAR(game, 0.5f, 1e-4f);
    EXPECT_EQ(real, 1.f);
}

TEST_F(TweenBasics, KillWithAndWithoutCompleting) {
    struct Case {
        bool complete;
        float expect;
        int completions;
    };
    for (auto c : {Case{false, 3.f, 0}, Case{true, 10.f, 1}}) {
        value = 0.f;
        int completions = 0, kills = 0;
        Tween t = Linear(10.f, 1.f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
        world.StepFrames(3);
        t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        world.StepFrames(10);
        EXPECT_NEAR(value, c.expect, 1e-4f);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, 1);
        t.Kill(true); // a dead handle is harmless
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenBasics, CompleteJumpsToTheEndOfAllLoops) {
    Tween t = Linear(10.f, 1.f).SetLoops(3, LoopType::Incremental).SetDelay(2.f);
    int completions = 0;
    t.OnComplete([&] { ++completions; });
    // Completes before a single frame has run, so the delay is skipped and the start value is
    // still 0: three loops of 10 give 30.
    t.Complete();
    EXPECT_NEAR(value, 30.f, 1e-4f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenBasics, PausePlayAndRestart) {
    // Without this the tween would be killed on completion and the later Restart would have
    // nothing to act on.
    Tween t = Linear(10.f, 1.f).SetAutoKill(false);
    world.StepFrames(2);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    world.StepFrames(5);
    EXPECT_NEAR(value, 2.f, 1e-4f);
    t.Play();
    // The paused frames do not count: 0.2 s before and 0.8 s now make the full second.
    world.StepFrames(8);
    EXPECT_EQ(value, 10.f);
    EXPECT_TRUE(t.IsActive()) << "kept: auto-kill is off";
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    EXPECT_EQ(value, 0.f) << "restart shows the start value at once";
    world.StepFrames(5);
    EXPECT_NEAR(value, 5.f, 1e-4f);
}

TEST_F(TweenBasics, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
    auto& go = world.Spawn("Panel");
    int touched = 0, callbacks = 0;
    // Completion and kill bump the same counter, so 0 at the end means neither was reported for
    // the lost target.
    Tween t =
        To([] { return 0.f; }, [&](float) { ++touched; }, 1.f, 1.f).SetTarget(go).OnComplete([&] { ++callbacks; }).OnKill([&] {
            ++callbacks;
        });
    world.StepFrames(2);
    EXPECT_EQ(touched, 2);
    engine::Destroy(go);
    world.Step(); // the tween step runs before the end-of-frame destroy
    world.StepFrames(20);
    EXPECT_EQ(touched, 3);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenBasics, KillTweensOfATarget) {
    auto& a = world.Spawn("A");
    auto& b = world.Spawn("B");
    Vector3 start = a.transform().localPosition();
    Tween ta = LocalMoveTo(a.transform(), Vector3(10, 0, 0), 1.f);
    Tween tb = ScaleTo(b.transform(), Vector3(2, 2, 2), 1.f);
    // The tween was given a transform, yet it is found by the game object. Killed before its first
    // frame, it has written nothing, so the position is still the start.
    EXPECT_EQ(KillTweensOf(a), 1);
    world.StepFrames(3);
    EXPECT_EQ(a.transform().localPosition(), start);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_TRUE(tb.IsActive());
    EXPECT_GT(b.transform().localScale().x, 1.f);
}

TEST_F(TweenBasics, OfTwoTweensOnOnePropertyTheNewerWrites) {
    Linear(10.f, 1.f);
    world.StepFrames(5);
    Linear(-10.f, 1.f);
    world.Step();
    // In the sixth frame the older tween writes 6 first; the newer one then reads 6 as its start
    // and moves a tenth of the way to -10, giving 4.4.
    EXPECT_NEAR(value, 6.f + (-10.f - 6.f) * 0.1f, 1e-3f);
}

TEST_F(TweenBasics, TweensMadeInACallbackPlayFromTheNextFrame) {
    float second = 0.f;
    Linear(1.f, 0.2f).OnComplete(
        [&] { To([&] { return second; }, [&](float v) { second = v; }, 1.f, 0.5f).SetEase(Ease::Linear); });
    // The second frame completes the first tween and creates the next, which is not played in that
    // same step.
    world.StepFrames(2);
    EXPECT_EQ(second, 0.f);
    world.Step();
    // One frame of its own: 0.1 / 0.5 = 0.2.
    EXPECT_NEAR(second, 0.2f, 1e-4f);
}

TEST_F(TweenBasics, VectorColorAndVirtualTweens) {
    engine::Vector2 v2{0, 0};
    engine::Color c{0, 0, 0, 0};
    std::vector<float> virt;
    To([&] { return v2; }, [&](const engine::Vector2& v) { v2 = v; }, engine::Vector2(2, 4), 1.f).SetEase(Ease::Linear);
    To([&] { return c; }, [&](const engine::Color& v) { c = v; }, engine::Color(1, 1, 1, 1), 1.f).SetEase(Ease::Linear);
    Virtual(10.f, 20.f, 0.2f, [&](float v) { virt.push_back(v); }).SetEase(Ease::Linear);
    world.StepFrames(5);
    EXPECT_NEAR(v2.x, 1.f, 1e-4f);
    EXPECT_NEAR(v2.y, 2.f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    // Two frames cover 0.2 s, and a finished tween makes no more calls. ASSERT stops the test
    // before the indexing below if the count is wrong.
    ASSERT_EQ(virt.size(), 2u);
    EXPECT_NEAR(virt[0], 15.f, 1e-4f);
    EXPECT_EQ(virt[1], 20.f);
}

TEST_F(TweenBasics, RotationFastTakesTheShortArcBeyond360TurnsFully) {
    auto& go = world.Spawn("Wheel");
    go.transform().SetLocalEulerAngles(Vector3(0, 0, 10));
    LocalRotateTo(go.transform(), Vector3(0, 0, 350), 1.f).SetEase(Ease::Linear);
    // From 10 to 350 the short way is -20 degrees, so half time is at 0; the long way would pass
    // 180. DeltaAngle treats a reading just under 360 as close to 0.
    world.StepFrames(5);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.f, go.transform().localEulerAngles().z), 0.f, 1e-2f) << "through 0, not through 180";

    auto& glow = world.Spawn("Glow");
    float minSeen = 360.f, maxSeen = 0.f;
    LocalRotateTo(glow.transform(), Vector3(0, 0, 360), 4.f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // 360 degrees in 4 s is 9 per frame, so the bands next to 0 and 360 both get sampled. As plain
    // start and end rotations the two are the same orientation, and nothing would move.
    for (int i = 0; i < 80; ++i) {
        world.Step();
        float z = glow.transform().localEulerAngles().z;
        minSeen = std::min(minSeen, z);
        maxSeen = std::max(maxSeen, z);
    }
    EXPECT_LT(minSeen, 20.f);
    EXPECT_GT(maxSeen, 340.f);
    // 8 s: two full turns.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.f, glow.transform().localEulerAngles().z), 0.f, 1e-2f);
}

TEST_F(TweenBasics, QuaternionTweenSlerps) {
    engine::Quaternion q = engine::Quat::Identity();
    To([&] { return q; }, [&](const engine::Quaternion& v) { q = v; }, engine::Quat::Euler(0, 90, 0), 1.f).SetEase(Ease::Linear);
    world.StepFrames(5);
    EXPECT_NEAR(engine::Quat::ToEuler(q).y, 45.f, 1e-2f);
}

TEST_F(TweenBasics, DelayedCallOnGameOrRealTime) {
    int game = 0, real = 0;
    DelayedCall(
        0.5f, [&] { ++game; }, false);
    Tween r = DelayedCall(
        0.5f, [&] { ++real; }, true);
    Tween cancelled = DelayedCall(
        0.2f, [&] { real += 100; }, true);
    // If this one still ran, real would be 101 after the five frames below.
    cancelled.Kill();
    engine::Time::SetTimeScale(0.0000001f);
    world.StepFrames(5);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    EXPECT_FALSE(r.IsActive());
    engine::Time::SetTimeScale(1.f);
    world.StepFrames(4);
    EXPECT_EQ(game, 0);
    world.Step();
    EXPECT_EQ(game, 1);
}

TEST_F(TweenBasics, KillAllWithComplete) {
    float other = 0.f;
    int completions = 0;
    Linear(10.f, 1.f).OnComplete([&] { ++completions; });
    To([&] { return other; }, [&](float v) { other = v; }, 5.f, 1.f).OnComplete([&] { ++completions; });
    // Shares the float with the first tween, so a write from it during KillAll would show up in
    // value.
    Linear(1.f, 1.f).SetLoops(-1); // endless: killed, not completed
    world.Step();
    EXPECT_EQ(ActiveTweenCount(), 3u);
    KillAll(true);
    EXPECT_EQ(value, 10.f); // the endless one is killed where it stands and writes no more
    EXPECT_EQ(other, 5.f);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(ActiveTweenCount(), 0u);
}

TEST_F(TweenBasics, ACallbackMayKillOrRestartItsOwnTween) {
    // The handle is declared first and captured by reference, since the callback is made before
    // the tween it acts on is assigned.
    Tween t;
    int updates = 0;
    t = Linear(10.f, 1.f).OnUpdate([&] {
        if (++updates == 3) t.Kill();
    });
    world.StepFrames(10);
    EXPECT_EQ(updates, 3);
    EXPECT_NEAR(value, 3.f, 1e-4f);

    value = 0.f;
    int completions = 0;
    Tween again;
    again = Linear(1.f, 0.2f).OnComplete([&] {
        // Restarting from inside the callback keeps the tween from being auto-killed; the third
        // completion does not restart it, so it ends there.
        if (++completions < 3) again.Restart();
    });
    world.StepFrames(20);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(again.IsActive());
}

TEST(TweenShutdown, EngineShutdownDropsTweensSilently) {
    int calls = 0;
    {
        // The inner scope ends the world while the tween is still running. The counter lives
        // outside it and can be read afterwards: 1 from the one frame, or 101 if OnKill had run.
        engine::testing::World world;
        To([] { return 0.f; }, [&](float) { ++calls; }, 1.f, 1.f).OnKill([&] { calls += 100; });
        world.Step();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ActiveTweenCount(), 0u);
}
