/*
 * Steps a simulated world frame by frame and checks the playback clock, state and output gain of
 * audio sources. MakeSource() supplies a source with a silent clip, a test starts or changes it,
 * and world.Step() moves its time on. Elapsed sound time is therefore a number of frames times
 * kFrame, and FramesUntilSilent() measures what is left to play. Positions are compared with small
 * tolerances, since they are sums of many frame times.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/AudioTestSupport.h"

using audiotest::SilentClip;
using engine::AudioListener;
using engine::AudioSource;

namespace {
// The expected times rest on a world step of this length: 30 frames are 0.5 s.
constexpr float kFrame = 1.f / 60.f;

class AudioSourceTest : public audiotest::AudioWorld {
protected:
    // The clip is set only after the component was added, so the tests start playback themselves,
    // mostly with Play().
    AudioSource& MakeSource(float clipSeconds, bool loop = false) {
        auto& source = world.Spawn("Source").AddComponent<AudioSource>();
        source.clip = SilentClip(clipSeconds);
        source.loop = loop;
        return source;
    }
    // Frames stepped until the source falls silent (capped).
    int FramesUntilSilent(AudioSource& source, int cap = 2000) {
        // The cap makes a source that never ends fail its test instead of hanging it; 2000 frames
        // are about 33 s.
        int frames = 0;
        while (source.isPlaying() && frames < cap) {
            world.Step();
            ++frames;
        }
        return frames;
    }
};
} // namespace

TEST_F(AudioSourceTest, NonLoopingClipPlaysForItsLengthDividedByPitch) {
    struct Case {
        float length, pitch, expectSeconds;
    };
    // The expected time is length / pitch: 1 s at pitch 0.5 takes 2 s, which is 120 frames.
    for (auto c : {Case{1.f, 1.f, 1.f}, Case{1.f, 2.f, 0.5f}, Case{1.f, 0.5f, 2.f}, Case{0.25f, 1.f, 0.25f}}) {
        auto& source = MakeSource(c.length);
        source.pitch = c.pitch;
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        float heard = static_cast<float>(FramesUntilSilent(source)) * kFrame;
        // A clip is seen to end only on a whole frame, so one frame of error is allowed, plus 1%
        // of a frame for rounding.
        EXPECT_NEAR(heard, c.expectSeconds, 1.01f * kFrame) << "length " << c.length << " pitch " << c.pitch;
        EXPECT_EQ(source.state(), AudioSource::State::Stopped);
        EXPECT_EQ(source.time(), 0.f) << "a finished clip rewinds";
    }
}

TEST_F(AudioSourceTest, LoopingClipNeverEndsAndItsTimeWraps) {
    auto& source = MakeSource(0.5f, true);
    source.Play();
    // 600 frames make twenty passes of the clip. Checking in each frame catches a wrap that leaves
    // the time at or past the clip's length even once.
    for (int i = 0; i < 600; ++i) {
        world.Step();
        ASSERT_TRUE(source.isPlaying()) << "frame " << i;
        ASSERT_GE(source.time(), 0.f);
        ASSERT_LT(source.time(), 0.5f);
    }
    // 10 s into a 0.5 s loop is back at its start.
    EXPECT_NEAR(source.time(), 0.f, 2 * kFrame);
}

TEST_F(AudioSourceTest, SoundRunsOnRealTimeWhileTheGameIsPaused) {
    auto& source = MakeSource(0.5f);
    // A clock on scaled time would hardly move and would run into the frame cap; on real time the
    // clip still ends after about 30 frames.
    engine::Time::SetTimeScale(0.0000001f);
    source.Play();
    EXPECT_NEAR(static_cast<float>(FramesUntilSilent(source)) * kFrame, 0.5f, 1.01f * kFrame);
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndUnPauseGoesOn) {
    auto& source = MakeSource(2.f);
    source.Play();
    world.StepFrames(30);
    const float before = source.time();
    EXPECT_NEAR(before, 0.5f, 1e-3f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    world.StepFrames(120);
    // 120 frames are 2 s, more than the 1.5 s that were left, so a clock that kept running would
    // have finished the clip. The exact comparison rules out any drift.
    EXPECT_EQ(source.time(), before);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    world.StepFrames(30);
    EXPECT_NEAR(source.time(), 1.f, 1e-3f);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    auto& held = MakeSource(2.f);
    auto& menu = MakeSource(2.f);
    menu.ignoreListenerPause = true;
    held.Play();
    menu.Play();
    world.StepFrames(30);
    AudioListener::SetPause(true);
    world.StepFrames(60);
    // The held source stays at its first 30 frames, 0.5 s, while the menu source has run 30 + 60 =
    // 90 frames, 1.5 s.
    EXPECT_NEAR(held.time(), 0.5f, 1e-3f);
    EXPECT_TRUE(held.isPlaying()) << "held, not paused by itself";
    EXPECT_NEAR(menu.time(), 1.5f, 1e-3f);
    AudioListener::SetPause(false);
    world.StepFrames(30);
    EXPECT_NEAR(held.time(), 1.f, 1e-3f);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsThenPlaysTheWholeClip) {
    auto& source = MakeSource(0.5f);
    source.PlayDelayed(0.5f);
    world.StepFrames(15);
    EXPECT_TRUE(source.isPlaying());
    // 15 frames are 0.25 s, half the delay. A scheduled source already counts as playing although
    // its clip has not moved.
    EXPECT_EQ(source.state(), AudioSource::State::Scheduled);
    EXPECT_EQ(source.time(), 0.f);
    world.StepFrames(30);
    EXPECT_EQ(source.state(), AudioSource::State::Playing);
    // 45 frames are 0.75 s: 0.5 s of delay and 0.25 s of clip, which leaves 0.25 s to hear.
    EXPECT_NEAR(source.time(), 0.25f, 1e-3f);
    EXPECT_NEAR(static_cast<float>(FramesUntilSilent(source)) * kFrame, 0.25f, 1.01f * kFrame);
}

TEST_F(AudioSourceTest, OneShotsSoundOverTheClipAndEndOnTheirOwn) {
    auto& source = MakeSource(2.f, true);
    source.Play();
    world.StepFrames(6);
    source.PlayOneShot(SilentClip(0.3f), 0.5f);
    source.PlayOneShot(SilentClip(0.6f), 1.f);
    ASSERT_EQ(source.oneShots().size(), 2u);
    // 24 frames are 0.4 s, past the end of the 0.3 s shot but not of the 0.6 s one. The clip
    // itself has run 6 + 24 = 30 frames.
    world.StepFrames(24);
    EXPECT_EQ(source.oneShots().size(), 1u) << "the 0.3 s shot is over";
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f) << "shots leave the clip's clock alone";
    // Stop() ends the remaining shot together with the clip.
    source.Stop();
    EXPECT_TRUE(source.oneShots().empty());
    EXPECT_FALSE(source.isPlaying());

    // A shot alone keeps the source playing until it ends.
    source.clip = nullptr;
    source.PlayOneShot(SilentClip(0.2f));
    EXPECT_NEAR(static_cast<float>(FramesUntilSilent(source)) * kFrame, 0.2f, 1.01f * kFrame);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheTop) {
    auto& source = MakeSource(1.f);
    source.Play();
    const uint32_t first = source.playSerial();
    world.StepFrames(30);
    source.Play();
    EXPECT_EQ(source.time(), 0.f);
    EXPECT_NE(source.playSerial(), first) << "a backend must seek the device voice";
}

TEST_F(AudioSourceTest, DeactivatingStopsAndPlayOnAwakeStartsAgain) {
    auto& source = MakeSource(1.f);
    source.Play();
    world.StepFrames(10);
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    world.StepFrames(10);
    // Deactivating stopped the source rather than paused it, so it starts again from 0 and not
    // from the 10 frames already heard.
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying()) << "playOnAwake is on by default";
    EXPECT_EQ(source.time(), 0.f);

    source.playOnAwake = false;
    source.gameObject().SetActive(false);
    source.gameObject().SetActive(true);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsASourceBuiltInOnePiece) {
    for (bool playOnAwake : {true, false}) {
        // The build bracket lets the clip and the flag be set before the source has to act on
        // playOnAwake, so playback is checked only after EndBuild().
        world.engine.BeginBuild();
        auto& source = world.Spawn("Built").AddComponent<AudioSource>();
        source.clip = SilentClip(1.f);
        source.playOnAwake = playOnAwake;
        world.engine.EndBuild();
        EXPECT_EQ(source.isPlaying(), playOnAwake);
    }
}

TEST_F(AudioSourceTest, PlayingADisabledSourceWarnsAndDoesNothing) {
    testsupport::LogCapture log;
    auto& source = MakeSource(1.f);
    source.playOnAwake = false;
    source.gameObject().SetActive(false);
    source.Play();
    source.PlayOneShot(SilentClip(0.1f));
    EXPECT_FALSE(source.isPlaying());
    // Play() and PlayOneShot() are refused separately, with one message each.
    EXPECT_EQ(log.messages.size(), 2u);
    EXPECT_TRUE(log.Contains("disabled"));
}

TEST_F(AudioSourceTest, OutputGainIsVolumeTimesGroupTimesListener) {
    auto mixer = engine::AudioMixer::CreateDefault();
    auto& source = MakeSource(1.f);
    source.outputAudioMixerGroup = mixer->FindGroup("SFX");
    source.volume = 0.5f;
    mixer->SetFloat("SFXVolume", -6.0206f);
    AudioListener::SetVolume(0.5f);
    // 0.5 volume * 0.5 for -6.0206 dB * 0.5 listener = 0.125.
    EXPECT_NEAR(source.outputGain(), 0.125f, 1e-4f);
    source.volume = 3.f; // volumes past full are full
    // The volume of 3 counts as 1, which leaves 1 * 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(source.outputGain(), 0.25f, 1e-4f);
    source.mute = true;
    EXPECT_EQ(source.outputGain(), 0.f);
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheRegistry) {
    auto& source = MakeSource(1.f);
    const size_t before = AudioSource::All().size();
    engine::Destroy(source.gameObject());
    // The step gives a destruction put off to the end of the frame time to happen. The source
    // reference must not be used after it.
    world.Step();
    EXPECT_EQ(AudioSource::All().size(), before - 1);
}
