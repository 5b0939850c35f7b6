#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/AudioTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipBank.h"
#include "engine/audio/Synth.h"

namespace Synth = engine::Synth;
using engine::ClipBank;

namespace {
std::vector<float> SamplesOf(const engine::AudioClip& clip) {
    std::vector<float> out(static_cast<size_t>(clip.samples() * clip.channels()));
    clip.GetData(out, 0);
    return out;
}

float Peak(const std::vector<float>& s) {
    float p = 0.f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Largest step between neighbouring samples inside the loop, and the step the
// wrap from the last sample back to the first makes.
struct Steps {
    float largestInside = 0.f, wrap = 0.f;
};
Steps LoopSteps(const std::vector<float>& s) {
    Steps steps;
    for (size_t i = 1; i < s.size(); ++i) steps.largestInside = std::max(steps.largestInside, std::fabs(s[i] - s[i - 1]));
    steps.wrap = std::fabs(s.front() - s.back());
    return steps;
}

// Crossings of zero per second: how bright a noise is.
float ZeroCrossingRate(const std::vector<float>& s) {
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.f) != (s[i] < 0.f);
    return static_cast<float>(crossings) * Synth::kSampleRate / static_cast<float>(s.size());
}

// The strongest frequency (5 Hz steps up to 2 kHz) of the middle of a sound.
float DominantHz(const std::vector<float>& s) {
    const size_t window = 4096, first = (s.size() - std::min(s.size(), window)) / 2;
    float best = 0.f, bestPower = -1.f;
    for (float hz = 50.f; hz <= 2000.f; hz += 5.f) {
        double re = 0.0, im = 0.0, w = 2.0 * 3.141592653589793 * hz / Synth::kSampleRate;
        for (size_t i = 0; i < window && first + i < s.size(); ++i) {
            re += s[first + i] * std::cos(w * static_cast<double>(i));
            im += s[first + i] * std::sin(w * static_cast<double>(i));
        }
        float power = static_cast<float>(re * re + im * im);
        if (power > bestPower) {
            bestPower = power;
            best = hz;
        }
    }
    return best;
}
} // namespace

TEST(Synth, EverySoundIsShortMonoAudibleAndNeverClips) {
    ClipBank bank;
    for (const std::string& name : ClipBank::Names()) {
        auto clip = bank.Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_EQ(clip->frequency(), Synth::kSampleRate) << name;
        EXPECT_GT(clip->length(), 0.02f) << name;
        EXPECT_LE(clip->length(), 4.f) << name;
        auto samples = SamplesOf(*clip);
        EXPECT_LE(Peak(samples), 1.f) << name;
        EXPECT_GT(Peak(samples), 0.3f) << name << " is nearly silent";
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float v) { return std::isfinite(v); })) << name;
    }
}

TEST(Synth, SameSeedSameSamplesOtherSeedOtherSamples) {
    EXPECT_EQ(Synth::Crash(7), Synth::Crash(7));
    EXPECT_NE(Synth::Crash(7), Synth::Crash(8));
    EXPECT_EQ(Synth::Noise(Synth::NoiseColor::Pink, 0.5f, 3), Synth::Noise(Synth::NoiseColor::Pink, 0.5f, 3));
    EXPECT_EQ(Synth::RainLoop(5), Synth::RainLoop(5));
    // Two banks make identical clips, so nothing depends on which one asked first.
    ClipBank a, b;
    for (const char* name : {"CarCrash2", "TrafficPass3", "EngineLoop", "MenuMusic"})
        EXPECT_EQ(SamplesOf(*a.Get(name)), SamplesOf(*b.Get(name))) << name;
}

TEST(Synth, LoopsWrapWithoutAJump) {
    ClipBank bank;
    for (const char* name : {"EngineLoop", "MotorHorn", "MetalScrapeLoop", "Rain", "CoinLoop", "MenuMusic"}) {
        auto samples = SamplesOf(*bank.Get(name));
        Steps steps = LoopSteps(samples);
        EXPECT_LE(steps.wrap, steps.largestInside) << name << ": the loop point clicks";
    }
    // The engine's stack is exactly periodic: the wrap is no larger than an ordinary step.
    auto engineLoop = Synth::EngineLoop(1);
    ASSERT_EQ(engineLoop.size() % Synth::kEngineLoopPeriod, 0u);
    EXPECT_LT(std::fabs(engineLoop.front() - engineLoop.back()), 0.25f * LoopSteps(engineLoop).largestInside + 0.05f);
}

TEST(Synth, EngineLoopPitchesToTheRequestedFiringFrequency) {
    // The loop's strongest repetition is one firing period, so pitch = hz / base plays hz.
    auto s = Synth::EngineLoop(1);
    auto correlation = [&](int lag) {
        double sum = 0.0;
        for (size_t i = 0; i < s.size(); ++i) sum += s[i] * s[(i + static_cast<size_t>(lag)) % s.size()];
        return sum;
    };
    const double atPeriod = correlation(Synth::kEngineLoopPeriod);
    for (int lag : {50, 100, 150, 250, 300})
        EXPECT_GT(atPeriod, correlation(lag)) << "lag " << lag;
    EXPECT_NEAR(Synth::kEngineLoopBaseHz, 110.25f, 1e-3f);
}

TEST(Synth, HornsDifferByVehicleKind) {
    auto car = Synth::Horn(Synth::HornKind::Car, 0);
    auto bus = Synth::Horn(Synth::HornKind::Bus, 0);
    auto truck = Synth::Horn(Synth::HornKind::Truck, 0);
    const float carHz = DominantHz(car), busHz = DominantHz(bus), truckHz = DominantHz(truck);
    EXPECT_GT(carHz, 1.15f * busHz);
    EXPECT_GT(busHz, 1.15f * truckHz);
    EXPECT_GT(truckHz, 100.f) << "low, but still a horn and not a rumble";
    EXPECT_LT(car.size(), truck.size()) << "a truck's air horn is the longest";
    EXPECT_NE(Synth::Horn(Synth::HornKind::Car, 0), Synth::Horn(Synth::HornKind::Car, 1));
}

TEST(Synth, FiltersShapeTheSpectrum) {
    auto white = Synth::Noise(Synth::NoiseColor::White, 1.f, 9, 0.5f);
    auto low = white, high = white;
    Synth::LowPass(low, 300.f);
    Synth::HighPass(high, 3000.f);
    EXPECT_LT(ZeroCrossingRate(low), 0.3f * ZeroCrossingRate(white));
    EXPECT_GT(ZeroCrossingRate(high), ZeroCrossingRate(white));
    EXPECT_LT(Rms(low), Rms(white));
}

TEST(Synth, ClipsFromSamplesKeepTheirShape) {
    testsupport::LogCapture log;
    auto stereo = engine::AudioClip::Create("s", std::vector<float>{0.f, 1.f, -1.f, 0.5f, 2.f}, 2, 44100);
    EXPECT_EQ(stereo->samples(), 2) << "the partial frame is dropped";
    EXPECT_TRUE(log.Contains("partial frame"));
    EXPECT_FLOAT_EQ(stereo->length(), 2.f / 44100.f);
    EXPECT_EQ(stereo->ToInt16(), (std::vector<int16_t>{0, 32767, -32767, 16384}));

    auto shorts = engine::AudioClip::Create("i", std::vector<int16_t>{16384, -32768}, 1, 22050);
    EXPECT_FLOAT_EQ(shorts->SampleAt(0), 0.5f);
    EXPECT_FLOAT_EQ(shorts->SampleAt(1), -1.f);

    auto broken = engine::AudioClip::Create("b", std::vector<float>{0.1f, 0.2f}, 0, 22050);
    EXPECT_EQ(broken->samples(), 0);
    EXPECT_EQ(broken->length(), 0.f);
    EXPECT_TRUE(log.Contains("not a sound"));
}

TEST(ClipBank, CachesByNameAndRefusesUnknownNames) {
    testsupport::LogCapture log;
    ClipBank bank;
    auto first = bank.Get("BusHorn1");
    EXPECT_EQ(bank.Get("BusHorn1"), first);
    EXPECT_EQ(bank.cachedCount(), 1u);
    EXPECT_EQ(bank.Get("BusHorn9"), nullptr);
    EXPECT_TRUE(log.Contains("BusHorn9"));
    EXPECT_FALSE(ClipBank::Knows("bushorn1")) << "names are case-sensitive";
}
