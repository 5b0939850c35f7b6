/*
 * Checks the game's synthesised sounds by measuring their samples rather than by listening. A bank
 * is filled with recipes, clips are fetched by name, and small helpers reduce the samples to a
 * peak, a loop step, a dominant frequency or a fingerprint. Some tests hold for the whole bank,
 * such as level limits and exact samples, while others call a recipe directly to compare seeds,
 * loop points, engine pitch and horn kinds. The fingerprint test also ties its table to the bank's
 * list of names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipBank.h"
#include "engine/audio/Synth.h"
#include "presentation/GameClips.h"
#include "support/AudioTestSupport.h"
#include "support/LogCapture.h"

namespace Clips = game::GameClips;
namespace Synth = engine::Synth;
using audiotest::SamplesOf;
using engine::ClipBank;

namespace {
// A bank holding the game's sounds and nothing made yet.
struct GameBank {
    ClipBank bank;
    GameBank() { Clips::RegisterAll(bank); }
};

// Takes absolute values, so a negative swing counts as much as a positive one; an empty sound
// gives 0.
float Peak(const std::vector<float>& s) {
    float p = 0.f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// Largest step between neighbouring samples inside the loop, and the step the
// wrap from the last sample back to the first makes.
struct Steps {
    float largestInside = 0.f, wrap = 0.f;
};
// The samples must not be empty, because front and back are read unconditionally. The wrap is kept
// out of largestInside so that callers can compare the two.
Steps LoopSteps(const std::vector<float>& s) {
    Steps steps;
    for (size_t i = 1; i < s.size(); ++i) steps.largestInside = std::max(steps.largestInside, std::fabs(s[i] - s[i - 1]));
    steps.wrap = std::fabs(s.front() - s.back());
    return steps;
}

// The strongest frequency (5 Hz steps up to 2 kHz) of the middle of a sound.
float DominantHz(const std::vector<float>& s) {
    // Centres the window to keep the attack and the tail out of the measurement: 10000 samples
    // start at (10000 - 4096) / 2 = 2952. A sound shorter than the window starts at 0, and the
    // inner loop stops at its end.
    const size_t window = 4096, first = (s.size() - std::min(s.size(), window)) / 2;
    float best = 0.f, bestPower = -1.f;
    // Each candidate is correlated with both a cosine and a sine, so the result does not depend on
    // the phase at which the window happens to start.
    for (float hz = 50.f; hz <= 2000.f; hz += 5.f) {
        double re = 0.0, im = 0.0, w = 2.0 * 3.141592653589793 * hz / Synth::kSampleRate;
        for (size_t i = 0; i < window && first + i < s.size(); ++i) {
            re += s[first + i] * std::cos(w * static_cast<double>(i));
            im += s[first + i] * std::sin(w * static_cast<double>(i));
        }
        float power = static_cast<float>(re * re + im * im);
        // The strict comparison keeps the lowest frequency on a tie. Since bestPower starts at -1,
        // complete silence reports 50 Hz.
        if (power > bestPower) {
            bestPower = power;
            best = hz;
        }
    }
    return best;
}

// FNV-1a over the sample count and the bit pattern of every sample: any change
// to a recipe, a building block or the order they draw noise in shows up.
uint64_t Fingerprint(const std::vector<float>& samples) {
    uint64_t h = 1469598103934665603ull;
    // Bytes are taken by shifting, lowest first, so the result does not depend on the byte order
    // of the machine.
    auto mix = [&h](uint32_t word) {
        for (int b = 0; b < 4; ++b) {
            h ^= (word >> (8 * b)) & 0xFFu;
            h *= 1099511628211ull;
        }
    };
    mix(static_cast<uint32_t>(samples.size()));
    for (float s : samples) {
        uint32_t bits;
        // Copying the bits is the defined way to read a float as an integer. It also tells 0 from
        // -0, which compare equal as floats.
        std::memcpy(&bits, &s, sizeof bits);
        mix(bits);
    }
    return h;
}
} // namespace

TEST(GameClips, EverySoundIsShortMonoAudibleAndNeverClips) {
    GameBank game;
    for (const std::string& name : game.bank.Names()) {
        auto clip = game.bank.Get(name);
        // Stops the test here, since everything below dereferences the clip.
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_EQ(clip->frequency(), Synth::kSampleRate) << name;
        EXPECT_GT(clip->length(), 0.02f) << name;
        EXPECT_LE(clip->length(), 4.f) << name;
        auto samples = SamplesOf(*clip);
        EXPECT_LE(Peak(samples), 1.f) << name;
        EXPECT_GT(Peak(samples), 0.3f) << name << " is nearly silent";
        // The peak checks cannot catch a NaN: std::max(p, NaN) compares false and keeps p, so a
        // broken sample would pass unnoticed without this test.
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float v) { return std::isfinite(v); })) << name;
    }
}

TEST(GameClips, EverySoundKeepsItsExactSamples) {
    // The sounds are part of the game: reorganising the synthesiser must not
    // change what the player hears, to the last bit. A deliberate change to a
    // sound updates its line here.
    struct Pin {
        const char* name;
        uint64_t fingerprint;
    };
    // The order of the rows matters because the names are compared with the bank's list as a
    // whole. A sound that is added, removed, renamed or moved in the bank therefore fails until
    // this table matches.
    static const Pin kPins[] = {
        {"EngineLoop", 0x13dcabe311258e1dull},
        {"CarCrash1", 0x2d97e3b93836de94ull},
        {"CarCrash2", 0x4c3448081ee2cea5ull},
        {"CarCrash3", 0x003993b77a1c7003ull},
        {"CarCrash4", 0xfbaf2b310f079479ull},
        {"CarImpact1", 0xe354b06acdef697bull},
        {"CarImpact2", 0x43dbe87b76ed051eull},
        {"CarImpact3", 0x231766cdd7eb99fcull},
        {"TrafficPass1", 0x009485076d1e1380ull},
        {"TrafficPass2", 0xeca0b72ab763e202ull},
        {"TrafficPass3", 0xa780d75c7ca56c74ull},
        {"CarHorn1", 0xcc446150b8d951a9ull},
        {"CarHorn2", 0x27b1b3811146e159ull},
        {"BusHorn1", 0xc4969cefe6795f17ull},
        {"BusHorn2", 0xc56c4401d9ca4c70ull},
        {"TruckHorn1", 0x5b6c74fa038b1eefull},
        {"TruckHorn2", 0x41fde753d388ab6dull},
        {"MotorHorn", 0x61c47141c1eee682ull},
        {"MetalScrapeLoop", 0x0c48e811d5c751a5ull},
        {"Rain", 0x2d688d5d764436cfull},
        {"CoinLoop", 0x9d8a632e18e9ddeeull},
        {"Explosion", 0xe0d9c9bd26977f7dull},
        {"Hit", 0x12e02856bf4b4302ull},
        {"WheelieEnd", 0x3b92f424a0239c85ull},
        {"LevelUp", 0x31213b7e009ef6fbull},
        {"FeatureUnlock", 0xeca6f9fa1838513bull},
        {"MissionReward", 0x186f9e4cf92f3506ull},
        {"Buy1", 0xe5902921765df54full},
        {"Buy2", 0xa1edf4347882f0a2ull},
        {"Buy3", 0x658b35a31ef619baull},
        {"ClockTick", 0x452028a2552fe832ull},
        {"ButtonClick", 0xe6cb015c86a562f1ull},
        {"ButtonBack", 0x5b4c918099b93e3dull},
        {"Popup", 0xa859320077939d29ull},
        {"Finish", 0x8ea995f6bb8db32bull},
        {"GameOver", 0xf4683c537de1ac64ull},
        {"MenuMusic", 0xac5aadb6387cf54aull},
    };
    GameBank game;
    std::vector<std::string> pinned;
    for (const Pin& pin : kPins) {
        // Names are collected before the clip is fetched, so the final comparison covers the table
        // itself and not the outcome of the checks.
        pinned.emplace_back(pin.name);
        auto clip = game.bank.Get(pin.name);
        ASSERT_NE(clip, nullptr) << pin.name;
        EXPECT_EQ(Fingerprint(SamplesOf(*clip)), pin.fingerprint) << pin.name << " sounds different";
    }
    EXPECT_EQ(pinned, game.bank.Names()) << "every sound is pinned, in the order of the bank";
}

TEST(GameClips, SameSeedSameSamplesOtherSeedOtherSamples) {
    // The recipes return plain sample vectors, so equality here is exact, sample by sample, with
    // no tolerance.
    EXPECT_EQ(Clips::Crash(7), Clips::Crash(7));
    EXPECT_NE(Clips::Crash(7), Clips::Crash(8));
    EXPECT_EQ(Clips::RainLoop(5), Clips::RainLoop(5));
    // Two banks make identical clips, so nothing depends on which one asked first.
    GameBank a, b;
    for (const char* name : {"CarCrash2", "TrafficPass3", "EngineLoop", "MenuMusic"})
        EXPECT_EQ(SamplesOf(*a.bank.Get(name)), SamplesOf(*b.bank.Get(name))) << name;
}

TEST(GameClips, RegisteringTwiceChangesNothingAndMakesNothing) {
    // Created before the bank, so messages from the first registration are captured as well as
    // those from the second.
    testsupport::LogCapture log;
    GameBank game;
    const std::vector<std::string> names = game.bank.Names();
    Clips::RegisterAll(game.bank);
    EXPECT_EQ(game.bank.Names(), names);
    EXPECT_EQ(game.bank.cachedCount(), 0u) << "sounds are made when a source asks for them";
    EXPECT_EQ(log.messages, std::vector<std::string>{});
}

TEST(GameClips, LoopsWrapWithoutAJump) {
    GameBank game;
    for (const char* name : {"EngineLoop", "MotorHorn", "MetalScrapeLoop", "Rain", "CoinLoop", "MenuMusic"}) {
        auto samples = SamplesOf(*game.bank.Get(name));
        Steps steps = LoopSteps(samples);
        // The wrap is judged against the sound's own steepest step, so a harsh sound may wrap more
        // abruptly than a smooth one.
        EXPECT_LE(steps.wrap, steps.largestInside) << name << ": the loop point clicks";
    }
    // The engine's stack is exactly periodic: the wrap is no larger than an ordinary step.
    auto engineLoop = Clips::EngineLoop(1);
    // The loop must hold a whole number of periods, or the last one would be cut short where it
    // meets the first.
    ASSERT_EQ(engineLoop.size() % Clips::kEngineLoopPeriod, 0u);
    // With a largest inside step of 0.4, for instance, the wrap must stay below 0.25 * 0.4 + 0.05
    // = 0.15.
    EXPECT_LT(std::fabs(engineLoop.front() - engineLoop.back()), 0.25f * LoopSteps(engineLoop).largestInside + 0.05f);
}

TEST(GameClips, EngineLoopPitchesToTheRequestedFiringFrequency) {
    // The loop's strongest repetition is one firing period, so pitch = hz / base plays hz.
    auto s = Clips::EngineLoop(1);
    // The index wraps round the end as looped playback does, so every lag sums the same number of
    // products and the totals can be compared directly.
    auto correlation = [&](int lag) {
        double sum = 0.0;
        for (size_t i = 0; i < s.size(); ++i) sum += s[i] * s[(i + static_cast<size_t>(lag)) % s.size()];
        return sum;
    };
    const double atPeriod = correlation(Clips::kEngineLoopPeriod);
    // None of these lags may equal the period itself: the sum would then be compared with itself
    // and the strict check would fail.
    for (int lag : {50, 100, 150, 250, 300}) EXPECT_GT(atPeriod, correlation(lag)) << "lag " << lag;
    // With this base, a pitch of 2 plays 220.5 Hz.
    EXPECT_NEAR(Clips::kEngineLoopBaseHz, 110.25f, 1e-3f);
}

TEST(GameClips, HornsDifferByVehicleKind) {
    auto car = Clips::Horn(Clips::HornKind::Car, 0);
    auto bus = Clips::Horn(Clips::HornKind::Bus, 0);
    auto truck = Clips::Horn(Clips::HornKind::Truck, 0);
    const float carHz = DominantHz(car), busHz = DominantHz(bus), truckHz = DominantHz(truck);
    // Together the three limits form a ladder: a truck above 100 Hz puts a bus above 115 Hz, and
    // that puts a car above 132.25 Hz.
    EXPECT_GT(carHz, 1.15f * busHz);
    EXPECT_GT(busHz, 1.15f * truckHz);
    EXPECT_GT(truckHz, 100.f) << "low, but still a horn and not a rumble";
    EXPECT_LT(car.size(), truck.size()) << "a truck's air horn is the longest";
    // The second argument selects a variant, and two variants of one kind must not share the same
    // samples.
    EXPECT_NE(Clips::Horn(Clips::HornKind::Car, 0), Clips::Horn(Clips::HornKind::Car, 1));
}
