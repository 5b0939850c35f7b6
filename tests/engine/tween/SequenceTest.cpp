/*
 * Drives sequences of tweens through a simulated world and compares values and callback order at
 * chosen frames. The fixture owns the world, two floats that the child tweens read and write, and
 * a log that callbacks append to. Tests build a sequence before stepping, because the first step
 * starts it and closes it to edits. With frames of 0.1 s and linear easing, the expected values
 * follow from the frame count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/testing/World.h"
#include "engine/tween/Tweening.h"

using namespace engine::tween;

namespace {

struct SequenceFixture : ::testing::Test {
    engine::testing::World world{1, 0.1f};
    float x = 0.f, y = 0.f;
    std::vector<std::string> log;

    Tween OnX(float end, float seconds) {
        return To([this] { return x; }, [this](float v) { x = v; }, end, seconds).SetEase(Ease::Linear);
    }
    Tween OnY(float end, float seconds) {
        return To([this] { return y; }, [this](float v) { y = v; }, end, seconds).SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

using SequenceBasics = SequenceFixture;

} // namespace

TEST_F(SequenceBasics, AppendIntervalsAndCallbacksPlayInOrder) {
    Sequence s = NewSequence();
    s.AppendCallback(Note("begin"))
        .Append(OnX(10.f, 1.f))
        .AppendCallback(Note("moved"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("waited"))
        .Append(OnX(0.f, 0.5f))
        .OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    // Ten frames make 1.0 s, so the move lands and the callback behind it runs in the same frame.
    world.StepFrames(9);
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(log.back(), "moved");
    world.StepFrames(5);
    EXPECT_EQ(log.back(), "waited");
    EXPECT_EQ(x, 10.f) << "the second move starts from where the first ended";
    // At 1.8 s the second move is 0.3 of 0.5 s along: 10 - 10 * 0.6 = 4.
    world.StepFrames(3);
    EXPECT_NEAR(x, 4.f, 1e-3f);
    world.StepFrames(2);
    EXPECT_EQ(x, 0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "moved", "waited", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceBasics, JoinAndInsertOverlap) {
    Sequence s = NewSequence();
    // Join starts y together with the x move at 0, while Insert takes an absolute time, 0.5 s.
    // Neither reaches past 1 s, so the length stays that of the appended tween.
    s.Append(OnX(10.f, 1.f)).Join(OnY(5.f, 0.5f)).Insert(0.5f, OnY(0.f, 0.5f));
    world.StepFrames(5);
    EXPECT_NEAR(x, 5.f, 1e-3f);
    EXPECT_NEAR(y, 5.f, 1e-3f);
    // At 0.8 s the inserted tween is 0.6 along its way from 5 to 0, which leaves 2.
    world.StepFrames(3);
    EXPECT_NEAR(y, 2.f, 1e-3f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
}

TEST_F(SequenceBasics, RestartLoopsReplayCallbacksAndStartValues) {
    int begins = 0, ends = 0, steps = 0;
    Sequence s = NewSequence();
    s.AppendCallback([&] { ++begins; }).Append(OnX(1.f, 0.5f)).AppendInterval(0.5f).AppendCallback([&] { ++ends; });
    s.SetLoops(3, LoopType::Restart).OnStepComplete([&] { ++steps; }).OnComplete(Note("complete"));
    world.StepFrames(12); // 1.2 s: 0.2 into the second loop
    EXPECT_EQ(begins, 2);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(x, 0.4f, 1e-3f) << "each loop starts from the start value again";
    world.StepFrames(18);
    EXPECT_EQ(begins, 3);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST_F(SequenceBasics, EndlessYoyoSequencePulsesAndNeverCompletes) {
    bool completed = false;
    Sequence s = NewSequence();
    s.Append(OnX(1.f, 0.5f)).Append(OnY(1.f, 0.5f)).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    world.StepFrames(15); // 1.5 s: back half of the backward pass, y already home
    EXPECT_NEAR(x, 1.f, 1e-3f);
    EXPECT_NEAR(y, 0.f, 1e-3f);
    // 1.8 s is 0.8 s into the backward pass, the same as 0.2 s forward: x = 0.2 / 0.5 = 0.4.
    world.StepFrames(3);
    EXPECT_NEAR(x, 0.4f, 1e-3f);
    world.StepFrames(300);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(s.IsPlaying());
    s.Kill(true); // endless: killed, never completed
    EXPECT_FALSE(completed);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceBasics, IncrementalLoopsCarryOn) {
    Sequence s = NewSequence();
    s.Append(OnX(2.f, 0.5f)).AppendInterval(0.5f).SetLoops(3, LoopType::Incremental);
    // 1.3 s is 0.3 s into the second loop: 2 carried over plus 2 * 0.6 = 3.2.
    world.StepFrames(13);
    EXPECT_NEAR(x, 3.2f, 1e-3f);
    world.StepFrames(20);
    EXPECT_NEAR(x, 6.f, 1e-3f);
}

TEST_F(SequenceBasics, RealTimeSequenceRunsWhilePaused) {
    Sequence s = NewSequence();
    s.AppendInterval(0.3f).Append(OnX(1.f, 0.2f)).SetUpdate(true).OnComplete(Note("done"));
    // Game time all but stops here, yet 0.5 s of real time covers the 0.3 s interval and the 0.2 s
    // move.
    engine::Time::SetTimeScale(0.0000001f);
    world.StepFrames(5);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(SequenceBasics, NestedTweenCallbacksAndControl) {
    Tween inner = OnX(1.f, 0.2f).OnComplete(Note("inner"));
    Sequence s = NewSequence();
    s.Append(inner).AppendInterval(0.3f).OnComplete(Note("outer"));
    inner.Kill(); // a child is played by its sequence alone
    EXPECT_TRUE(inner.IsActive());
    world.StepFrames(5);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_FALSE(inner.IsActive()) << "gone with its sequence";
}

TEST_F(SequenceBasics, CompleteJumpsWithoutInnerCallbacks) {
    Sequence s = NewSequence();
    s.Append(OnX(1.f, 1.f)).AppendCallback(Note("inner")).Append(OnY(3.f, 1.f)).OnComplete(Note("outer"));
    world.Step();
    // Both children jump to their end values though the second has not begun, and only the
    // sequence's own callback runs.
    s.Complete();
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 3.f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
}

TEST_F(SequenceBasics, RejectsEditsAfterItStartedAndForeignTweens) {
    std::vector<std::string> warnings;
    // The sink holds a reference to the local vector, so the previous one is put back before the
    // test returns.
    auto previous = engine::Debug::SetSink([&](engine::LogType type, std::string_view m) {
        if (type == engine::LogType::Warning) warnings.emplace_back(m);
    });
    Sequence s = NewSequence();
    s.Append(OnX(1.f, 1.f));
    world.Step();
    // First warning: the sequence has played a frame, so the append is refused and its duration
    // stays 1 s.
    s.Append(OnY(1.f, 1.f));
    Tween running = OnY(2.f, 1.f);
    world.Step();
    Sequence other = NewSequence();
    // Second warning: this tween has already played a frame on its own.
    other.Append(running);
    engine::Debug::SetSink(previous);
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    EXPECT_TRUE(running.IsPlaying()) << "a refused tween keeps playing by itself";
}

TEST_F(SequenceBasics, EmptyDelayedSequenceCompletesOnce) {
    int completions = 0;
    Sequence s = NewSequence();
    s.SetDelay(0.3f).OnComplete([&] { ++completions; });
    world.StepFrames(2);
    EXPECT_EQ(completions, 0);
    // 0.7 s in total, well past the 0.3 s delay; the further frames would show a second
    // completion.
    world.StepFrames(5);
    EXPECT_EQ(completions, 1);
}
