// The OpenAL backend against a real OpenAL Soft device: the default one (the
// test runner sets ALSOFT_DRIVERS=null, so no sound card is needed) or else the
// loopback device, which renders on request and is used to check levels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "platform/al/AudioBackend.h"
#include "platform/al/OpenALBackend.h"
#include "support/AudioTestSupport.h"

using audiotest::SilentClip;
using engine::AudioListener;
using engine::AudioSource;
using platform::OpenALBackend;

namespace {
// The -1 start value is what comes back when the query fails, since OpenAL then leaves the output
// alone. No gain, pitch or distance expected below is negative, so a bad source name fails the
// check.
float SourceFloat(ALuint source, ALenum param) {
    float v = -1.f;
    alGetSourcef(source, param, &v);
    return v;
}
// Here too -1 marks a failed query: it matches neither AL_TRUE nor a source state.
ALint SourceInt(ALuint source, ALenum param) {
    ALint v = -1;
    alGetSourcei(source, param, &v);
    return v;
}
engine::Vector3 SourcePosition(ALuint source) {
    float x = 0, y = 0, z = 0;
    alGetSource3f(source, AL_POSITION, &x, &y, &z);
    return {x, y, z};
}

// The backend belongs to this class and the world to its base, so the backend is destroyed first,
// while the world's sources still exist.
class OpenALBackendTest : public audiotest::AudioWorld {
protected:
    // A skip in SetUp keeps the test body from running, so the tests can use the backend without a
    // null check.
    void SetUp() override {
        backend = OpenALBackend::OpenDefault();
        if (!backend) backend = OpenALBackend::OpenLoopback();
        if (!backend) GTEST_SKIP() << "no OpenAL device can be opened here";
    }
    // Sets a source up without playing it. Looping is the default so that a clip cannot run out
    // between frames; a null clip suits tests that only play one-shots. The world owns the
    // component behind the returned reference.
    AudioSource& MakeSource(std::shared_ptr<const engine::AudioClip> clip, bool loop = true) {
        auto& source = world.Spawn("Source").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.loop = loop;
        return source;
    }
    // One frame as the app runs it: the engine, then the audio mirror.
    void Frame() {
        // The step comes first so that Update mirrors this frame's state; the other way round,
        // each check would see the frame before.
        world.Step();
        backend->Update();
    }
    std::unique_ptr<OpenALBackend> backend;
};
} // namespace

TEST_F(OpenALBackendTest, SourcesAppearWhenTheyFirstSoundAndCarryGainPitchAndLoop) {
    auto mixer = engine::AudioMixer::CreateDefault();
    auto& source = MakeSource(SilentClip(2.f));
    source.outputAudioMixerGroup = mixer->FindGroup("SFX");
    source.volume = 0.8f;
    source.pitch = 1.5f;
    // -6.0206 dB is a factor of 10^(-6.0206/20) = 0.5.
    mixer->SetFloat("SFXVolume", -6.0206f);
    AudioListener::SetVolume(0.5f);
    Frame();
    // OpenAL never gives a source the name 0, so 0 can stand for "none yet".
    EXPECT_EQ(backend->SourceOf(source), 0u) << "a silent source costs no device source";

    source.Play();
    Frame();
    const ALuint al = backend->SourceOf(source);
    ASSERT_NE(al, 0u);
    EXPECT_EQ(SourceInt(al, AL_SOURCE_STATE), AL_PLAYING);
    // Source volume, listener volume and mixer group multiply: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(SourceFloat(al, AL_GAIN), 0.8f * 0.5f * 0.5f, 1e-4f);
    EXPECT_NEAR(SourceFloat(al, AL_PITCH), 1.5f, 1e-6f);
    EXPECT_EQ(SourceInt(al, AL_LOOPING), AL_TRUE);
    EXPECT_EQ(backend->uploadedClipCount(), 1u);

    // 0 dB is a factor of 1, which leaves 0.8 * 0.5 = 0.4. The checks go on using the same name,
    // so the playing source must keep its device source while its settings change.
    mixer->SetFloat("SFXVolume", 0.f);
    source.pitch = 0.75f;
    Frame();
    EXPECT_NEAR(SourceFloat(al, AL_GAIN), 0.4f, 1e-4f);
    EXPECT_NEAR(SourceFloat(al, AL_PITCH), 0.75f, 1e-6f);
    source.mute = true;
    Frame();
    EXPECT_EQ(SourceFloat(al, AL_GAIN), 0.f);
}

TEST_F(OpenALBackendTest, PauseListenerPauseAndStopReachTheDevice) {
    auto& source = MakeSource(SilentClip(2.f));
    source.Play();
    Frame();
    const ALuint al = backend->SourceOf(source);
    ASSERT_NE(al, 0u);
    struct Step {
        const char* what;
        void (*act)(AudioSource&);
        ALint expect;
    };
    // The order matters: each step acts on the state the one before it left. "UnPause" needs the
    // pause, and "Play" restarts the source so that "deactivate" has something to stop. The device
    // source is looked up once, so it must also survive being stopped.
    const Step steps[] = {
        {"Pause", [](AudioSource& s) { s.Pause(); }, AL_PAUSED},
        {"UnPause", [](AudioSource& s) { s.UnPause(); }, AL_PLAYING},
        {"listener pause", [](AudioSource&) { AudioListener::SetPause(true); }, AL_PAUSED},
        {"listener resume", [](AudioSource&) { AudioListener::SetPause(false); }, AL_PLAYING},
        {"Stop", [](AudioSource& s) { s.Stop(); }, AL_STOPPED},
        {"Play", [](AudioSource& s) { s.Play(); }, AL_PLAYING},
        {"deactivate", [](AudioSource& s) { s.gameObject().SetActive(false); }, AL_STOPPED},
    };
    for (const Step& step : steps) {
        step.act(source);
        Frame();
        EXPECT_EQ(SourceInt(al, AL_SOURCE_STATE), step.expect) << step.what;
    }
}

TEST_F(OpenALBackendTest, PositionsAreHeardFromTheListenerWithZFlipped) {
    auto& listener = world.Spawn("Camera").AddComponent<AudioListener>();
    auto& source = MakeSource(SilentClip(2.f));
    source.spatialBlend = 1.f;
    source.minDistance = 2.f;
    source.maxDistance = 80.f;
    source.Play();
    struct Case {
        engine::Vector3 listenerAt, listenerEuler, sourceAt, heard;
    };
    // The engine looks along +z and OpenAL along -z. In the third case the source is 5 units along
    // +x from a listener facing +x, so it is 5 ahead, heard at z = -5. In the fourth its offset is
    // -4 on world z, which is 4 to that listener's right.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0, 0, -5}},    // ahead is OpenAL's -z
        {{0, 0, 0}, {0, 0, 0}, {3, 1, 0}, {3, 1, 0}},     // right and up stay
        {{10, 0, 0}, {0, 90, 0}, {15, 0, 0}, {0, 0, -5}}, // turned to face +x
        {{10, 0, 0}, {0, 90, 0}, {10, 0, -4}, {4, 0, 0}}, // and world -z is on its right
    };
    for (const Case& c : cases) {
        listener.transform().SetPosition(c.listenerAt);
        listener.transform().SetEulerAngles(c.listenerEuler);
        source.transform().SetPosition(c.sourceAt);
        Frame();
        engine::Vector3 heard = SourcePosition(backend->SourceOf(source));
        EXPECT_NEAR(glm::distance(heard, c.heard), 0.f, 1e-4f) << "heard at " << heard.x << "," << heard.y << "," << heard.z;
    }
    const ALuint al = backend->SourceOf(source);
    // The positions are already in the listener's space, so the device must read them as offsets
    // from its own listener.
    EXPECT_EQ(SourceInt(al, AL_SOURCE_RELATIVE), AL_TRUE);
    EXPECT_NEAR(SourceFloat(al, AL_REFERENCE_DISTANCE), 2.f, 1e-6f);
    EXPECT_NEAR(SourceFloat(al, AL_MAX_DISTANCE), 80.f, 1e-6f);
    EXPECT_NEAR(SourceFloat(al, AL_ROLLOFF_FACTOR), 1.f, 1e-6f);

    source.spatialBlend = 0.f; // 2D: on the listener, no distance fade
    Frame();
    EXPECT_NEAR(glm::length(SourcePosition(al)), 0.f, 1e-6f);
    EXPECT_EQ(SourceFloat(al, AL_ROLLOFF_FACTOR), 0.f);
}

TEST_F(OpenALBackendTest, OneShotsBorrowPoolVoicesAndGiveThemBack) {
    // No clip is needed on the source, as each one-shot brings its own.
    auto& source = MakeSource(nullptr);
    source.volume = 0.5f;
    source.PlayOneShot(SilentClip(0.2f), 0.5f);
    Frame();
    auto voices = backend->VoicesOf(source);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(SourceInt(voices[0], AL_SOURCE_STATE), AL_PLAYING);
    // The source's volume times the shot's own scale: 0.5 * 0.5.
    EXPECT_NEAR(SourceFloat(voices[0], AL_GAIN), 0.25f, 1e-5f);
    // These frames together must outlast the 0.2 second shot; a much shorter world step would need
    // more of them.
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_TRUE(backend->VoicesOf(source).empty()) << "the shot ended with the model's clock";

    // More shots than voices: the newest sound, the oldest give way for good
    // (they do not fight back for a voice on the next frames).
    auto& other = MakeSource(nullptr);
    // The counts fit a pool of 12 to 24 voices. With 16, say, the second dozen takes 12 and leaves
    // 4 to the first. Beyond 24 nothing would have to give way, and below 12 the subtraction
    // further down would wrap, so adjust both loops if the pool's size leaves that range.
    for (int i = 0; i < 12; ++i) source.PlayOneShot(SilentClip(1.f));
    // This frame gives the first dozen their voices before the others start, which makes them the
    // older ones.
    Frame();
    for (int i = 0; i < 12; ++i) other.PlayOneShot(SilentClip(1.f));
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_EQ(backend->VoicesOf(other).size(), 12u) << "frame " << frame;
        EXPECT_EQ(backend->VoicesOf(source).size(), static_cast<size_t>(OpenALBackend::kOneShotVoices) - 12u);
    }
    for (ALuint voice : backend->VoicesOf(other)) EXPECT_EQ(SourceInt(voice, AL_SOURCE_STATE), AL_PLAYING);
    // Stop ends a source's one-shots as well as its main clip.
    source.Stop();
    Frame();
    EXPECT_TRUE(backend->VoicesOf(source).empty());
}

TEST_F(OpenALBackendTest, DestroyedSourcesAndDroppedClipsAreFreed) {
    // The clip is moved into the component and the test keeps no pointer, so destroying the object
    // drops the model's last hold on it.
    auto& source = MakeSource(SilentClip(2.f));
    source.Play();
    Frame();
    const ALuint al = backend->SourceOf(source);
    ASSERT_NE(al, 0u);
    EXPECT_EQ(backend->uploadedClipCount(), 1u);
    // From here on the source reference must not be used; only the saved device name is, to ask
    // whether it still exists.
    engine::Destroy(source.gameObject());
    Frame();
    EXPECT_FALSE(alIsSource(al));
    EXPECT_EQ(backend->uploadedClipCount(), 0u) << "nobody holds the clip any more";
}

TEST(AudioBackend, HeadlessGivesTheSilentBackend) {
    auto backend = platform::AudioBackend::Create(true);
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(backend->silent());
    EXPECT_EQ(backend->name(), "null");
    // With no world or device set up, Update must still be callable.
    backend->Update();
}

// --- rendered levels, on the loopback device ---

namespace {
class LoopbackTest : public audiotest::AudioWorld {
protected:
    void SetUp() override {
        // RenderedRms sizes its buffer by this same rate, so the two must change together.
        backend = OpenALBackend::OpenLoopback(22050);
        if (!backend) GTEST_SKIP() << "OpenAL has no loopback device here";
    }
    // RMS of a quarter second rendered after the device's gain ramps settle.
    float RenderedRms() {
        // Each call steps the model once but takes two buffers, about half a second, from the
        // device. A one-second clip must therefore loop to still sound on later calls.
        world.Step();
        backend->Update();
        std::vector<float> stereo(2 * 22050 / 4);
        backend->Render(stereo); // settle
        backend->Render(stereo);
        double sum = 0.0;
        for (float v : stereo) sum += static_cast<double>(v) * v;
        return static_cast<float>(std::sqrt(sum / static_cast<double>(stereo.size())));
    }
    std::unique_ptr<OpenALBackend> backend;
};
} // namespace

TEST_F(LoopbackTest, RenderedLevelFollowsVolumeMixerAndPause) {
    namespace Synth = engine::Synth;
    auto mixer = engine::AudioMixer::CreateDefault();
    auto& source = world.Spawn("Tone").AddComponent<AudioSource>();
    // 441 Hz fills exactly 441 cycles in a second: a click-free loop.
    source.clip = Synth::MakeClip("tone", Synth::Tone(Synth::Wave::Sine, 441.f, 441.f, 1.f, 0.5f));
    source.loop = true;
    source.outputAudioMixerGroup = mixer->FindGroup("SFX");
    source.Play();
    const float full = RenderedRms();
    // Later checks divide by this level, so silence has to end the test here.
    ASSERT_GT(full, 0.05f);

    mixer->SetFloat("SFXVolume", -6.0206f);
    // Comparing with the full level cancels whatever scaling the device applies itself.
    EXPECT_NEAR(RenderedRms() / full, 0.5f, 0.02f);
    // Back to 0 dB first, or the two factors would combine to 0.5 * 0.25 = 0.125.
    mixer->SetFloat("SFXVolume", 0.f);
    source.volume = 0.25f;
    EXPECT_NEAR(RenderedRms() / full, 0.25f, 0.02f);
    source.Pause();
    EXPECT_LT(RenderedRms(), 1e-4f);
    // Resumed before muting, so that the silence measured next can only come from the mute.
    source.UnPause();
    source.mute = true;
    EXPECT_LT(RenderedRms(), 1e-4f);
}

TEST_F(LoopbackTest, TheSameSceneRendersTheSameSamples) {
    auto render = [this] {
        auto& source = world.Spawn("Crash").AddComponent<AudioSource>();
        // A crash-like hit: a falling thump under a long noise burst.
        namespace Synth = engine::Synth;
        // The sound is built anew on each call, so equal output also requires the synth to repeat
        // its noise exactly.
        Synth::Buffer crash = Synth::Sum(
            {Synth::Thump(90.f, 35.f, 0.8f, 0.15f, 1.f), Synth::NoiseBurst(Synth::NoiseColor::White, 1.6f, 3, 0.35f, 0.7f)});
        source.clip = Synth::MakeClip("crash", std::move(crash));
        source.Play();
        world.Step();
        backend->Update();
        // 4096 stereo frames at 22050 Hz are about 0.19 seconds, the opening of the hit.
        std::vector<float> stereo(2 * 4096);
        backend->Render(stereo);
        // Stopping and draining lets the first run fade out of the device; otherwise its tail
        // would be mixed into the second run's samples.
        source.Stop();
        world.Step();
        backend->Update();
        std::vector<float> drain(2 * 4096);
        backend->Render(drain);
        return stereo;
    };
    auto first = render();
    // The samples are compared exactly, with no tolerance.
    EXPECT_EQ(first, render());
}
