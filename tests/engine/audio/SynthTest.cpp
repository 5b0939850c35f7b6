/*
 * Checks sound made from code, from seeded noise and filters through sample conversion to a bank
 * that builds clips from registered recipes. Noise is judged by numbers: Rms() for loudness and
 * ZeroCrossingRate() for brightness. The bank tests count recipe runs with CountingBank, which
 * shows when a clip is really made. Some also compare samples with those of a second, fresh bank,
 * since a recipe must give the same sound however and whenever it runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipBank.h"
#include "engine/audio/Synth.h"
#include "support/AudioTestSupport.h"

namespace Synth = engine::Synth;
using audiotest::SamplesOf;
using engine::ClipBank;

namespace {
// Root mean square. The sum is kept in double so that small squares are not lost in a long buffer,
// and an empty buffer gives 0 instead of a division by zero.
float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Crossings of zero per second: how bright a noise is.
float ZeroCrossingRate(const std::vector<float>& s) {
    int crossings = 0;
    // Zero counts as positive, so 0.5, 0, -0.5 is one crossing and not two.
    for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.f) != (s[i] < 0.f);
    // Crossings per sample times samples per second. The buffer must not be empty, as its size is
    // the divisor.
    return static_cast<float>(crossings) * Synth::kSampleRate / static_cast<float>(s.size());
}
} // namespace

TEST(Synth, SameSeedSameNoiseOtherSeedOtherNoise) {
    EXPECT_EQ(Synth::Noise(Synth::NoiseColor::Pink, 0.5f, 3), Synth::Noise(Synth::NoiseColor::Pink, 0.5f, 3));
    EXPECT_NE(Synth::Noise(Synth::NoiseColor::Pink, 0.5f, 3), Synth::Noise(Synth::NoiseColor::Pink, 0.5f, 4));
}

TEST(Synth, FiltersShapeTheSpectrum) {
    auto white = Synth::Noise(Synth::NoiseColor::White, 1.f, 9, 0.5f);
    // The filters change their buffer in place, so each gets a copy and white stays as the
    // reference.
    auto low = white, high = white;
    Synth::LowPass(low, 300.f);
    Synth::HighPass(high, 3000.f);
    // Without its highs the noise swings more slowly and changes sign less often; without its lows
    // it does so more often. The low-pass also takes energy away, so the loudness falls.
    EXPECT_LT(ZeroCrossingRate(low), 0.3f * ZeroCrossingRate(white));
    EXPECT_GT(ZeroCrossingRate(high), ZeroCrossingRate(white));
    EXPECT_LT(Rms(low), Rms(white));
}

TEST(Synth, ClipsFromSamplesKeepTheirShape) {
    testsupport::LogCapture log;
    auto stereo = engine::AudioClip::Create("s", std::vector<float>{0.f, 1.f, -1.f, 0.5f, 2.f}, 2, 44100);
    EXPECT_EQ(stereo->samples(), 2) << "the partial frame is dropped";
    EXPECT_TRUE(log.Contains("partial frame"));
    // Length counts frames, not values: four values remain, but in two channels they last only two
    // frames.
    EXPECT_FLOAT_EQ(stereo->length(), 2.f / 44100.f);
    // Samples are scaled by 32767 and rounded: 0.5 gives 16383.5 and so 16384, and -1 gives
    // -32767, not -32768.
    EXPECT_EQ(stereo->ToInt16(), (std::vector<int16_t>{0, 32767, -32767, 16384}));

    // Reading 16-bit samples divides by 32768, so -32768 is exactly -1 and 16384 is 0.5.
    auto shorts = engine::AudioClip::Create("i", std::vector<int16_t>{16384, -32768}, 1, 22050);
    EXPECT_FLOAT_EQ(shorts->SampleAt(0), 0.5f);
    EXPECT_FLOAT_EQ(shorts->SampleAt(1), -1.f);

    // Zero channels cannot form a frame. The caller still gets a clip object, with no samples and
    // no length, rather than null.
    auto broken = engine::AudioClip::Create("b", std::vector<float>{0.1f, 0.2f}, 0, 22050);
    EXPECT_EQ(broken->samples(), 0);
    EXPECT_EQ(broken->length(), 0.f);
    EXPECT_TRUE(log.Contains("not a sound"));
}

namespace {
// A bank with two tones that count how often they are made.
struct CountingBank {
    ClipBank bank;
    int beepsMade = 0, boopsMade = 0;
    // The recipes capture this, so the object must stay in place while its bank is in use; the
    // recipes of a copy would still count in the original.
    CountingBank() {
        bank.Register("Beep", [this] {
            ++beepsMade;
            return Synth::Tone(Synth::Wave::Sine, 880.f, 880.f, 0.1f);
        });
        bank.Register("Boop", [this] {
            ++boopsMade;
            return Synth::Tone(Synth::Wave::Square, 220.f, 110.f, 0.2f);
        });
    }
};
} // namespace

TEST(ClipBank, CachesByNameAndRefusesUnknownNames) {
    testsupport::LogCapture log;
    CountingBank counted;
    ClipBank& bank = counted.bank;
    auto first = bank.Get("Beep");
    ASSERT_NE(first, nullptr);
    // The same clip object comes back, not an equal one, which is why the recipe has run once.
    EXPECT_EQ(bank.Get("Beep"), first);
    EXPECT_EQ(bank.cachedCount(), 1u);
    EXPECT_EQ(counted.beepsMade, 1);
    EXPECT_EQ(first->name(), "Beep");
    EXPECT_EQ(first->channels(), 1);
    EXPECT_EQ(first->frequency(), Synth::kSampleRate);
    EXPECT_EQ(bank.Get("Beep9"), nullptr);
    EXPECT_TRUE(log.Contains("Beep9"));
    EXPECT_FALSE(bank.Knows("beep")) << "names are case-sensitive";
}

TEST(ClipBank, RunsARecipeOnlyWhenItsClipIsFirstAskedFor) {
    CountingBank counted;
    EXPECT_EQ(counted.beepsMade + counted.boopsMade, 0) << "registering synthesises nothing";
    EXPECT_EQ(counted.bank.cachedCount(), 0u);
    counted.bank.Get("Boop");
    EXPECT_EQ(counted.beepsMade, 0);
    EXPECT_EQ(counted.boopsMade, 1);
    // A cleared bank keeps its recipes and makes the same clip again on request.
    auto before = SamplesOf(*counted.bank.Get("Boop"));
    counted.bank.Clear();
    EXPECT_EQ(counted.bank.cachedCount(), 0u);
    EXPECT_TRUE(counted.bank.Knows("Boop"));
    // Samples are compared rather than pointers, because the clip is made anew after Clear().
    EXPECT_EQ(SamplesOf(*counted.bank.Get("Boop")), before);
    EXPECT_EQ(counted.boopsMade, 2);
}

TEST(ClipBank, DeferredClipIsMadeOnceOnFirstReadWithTheSameSamples) {
    CountingBank counted;
    auto deferred = counted.bank.GetDeferred("Boop");
    ASSERT_NE(deferred, nullptr);
    EXPECT_EQ(counted.boopsMade, 0) << "asking for it makes nothing";
    EXPECT_FALSE(deferred->prepared());
    EXPECT_EQ(deferred->name(), "Boop");
    EXPECT_EQ(deferred->channels(), 1);
    // Name and channel count were answered without synthesis, but the length depends on the
    // samples, so this call runs the recipe.
    EXPECT_NEAR(deferred->length(), 0.2f, 1e-3f) << "its length is the first read";
    EXPECT_TRUE(deferred->prepared());
    EXPECT_EQ(counted.bank.Get("Boop"), deferred) << "one clip per name, made once";
    EXPECT_EQ(counted.boopsMade, 1);
    CountingBank fresh;
    EXPECT_EQ(SamplesOf(*deferred), SamplesOf(*fresh.bank.Get("Boop")));
    EXPECT_EQ(counted.bank.GetDeferred("Beep9"), nullptr);
}

TEST(ClipBank, AWorkerMakesTheClipsWhileTheMainThreadPlaysThem) {
    CountingBank counted;
    auto clips = counted.bank.DeferAll();
    ASSERT_EQ(clips.size(), 2u);
    // The thread holds clips by reference, so it has to be joined before clips goes out of scope.
    std::thread worker([&clips] {
        for (const auto& clip : clips) clip->Prepare();
    });
    // Whichever thread comes first makes it; the other waits and reads the same samples.
    const auto boop = SamplesOf(*clips[1]);
    worker.join();
    // The counters are plain ints that either thread may have changed, so they are read only after
    // the join.
    EXPECT_EQ(counted.beepsMade, 1);
    EXPECT_EQ(counted.boopsMade, 1);
    CountingBank fresh;
    EXPECT_EQ(boop, SamplesOf(*fresh.bank.Get("Boop")));
    EXPECT_TRUE(clips[0]->prepared());
}

TEST(ClipBank, KeepsTheFirstRecipeOfAName) {
    testsupport::LogCapture log;
    CountingBank counted;
    auto beep = SamplesOf(*counted.bank.Get("Beep"));
    // The refused recipe would give ten samples of 0.5, nothing like the tone. Clear() then forces
    // a rebuild, so a replaced recipe would show in the samples.
    EXPECT_FALSE(counted.bank.Register("Beep", [] { return Synth::Buffer(10, 0.5f); }));
    EXPECT_TRUE(log.Contains("Beep"));
    counted.bank.Clear();
    EXPECT_EQ(SamplesOf(*counted.bank.Get("Beep")), beep) << "the second recipe is never used";
    EXPECT_EQ(counted.bank.Names(), (std::vector<std::string>{"Beep", "Boop"})) << "in the order of registration";
}
