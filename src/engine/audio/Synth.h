#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

// Every sound of the game is made here at start-up (lazily, see ClipBank): no
// sampled asset ships. All generators are deterministic (noise comes from a
// seeded generator of our own), produce mono samples at kSampleRate, and keep
// their peak inside [-1, 1].
namespace engine::Synth {

inline constexpr int kSampleRate = 22050;

using Buffer = std::vector<float>;

enum class Wave { Sine, Square, Saw, Triangle };
enum class NoiseColor { White, Pink, Brown };
enum class HornKind { Car, Bus, Truck };

// Attack, decay to the sustain level, hold, then release over the last seconds.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// --- building blocks ---
int Frames(float seconds);
float NoteHz(int midiNote);
// A tone gliding exponentially from `startHz` to `endHz` (band-limited square and saw).
Buffer Tone(Wave wave, float startHz, float endHz, float seconds, float amplitude = 0.5f);
Buffer Noise(NoiseColor color, float seconds, uint32_t seed, float amplitude = 0.5f);
void ApplyEnvelope(Buffer& samples, const Envelope& envelope);
// Exponential decay with time constant `tau` seconds.
void ApplyDecay(Buffer& samples, float tau);
void LowPass(Buffer& samples, float cutoffHz);
void HighPass(Buffer& samples, float cutoffHz);
// Resonant band-pass whose centre glides from `startHz` to `endHz`.
void BandPass(Buffer& samples, float startHz, float endHz, float q);
// Adds `source` × gain at `offsetFrames`; what falls past the end is dropped.
void MixInto(Buffer& target, const Buffer& source, int offsetFrames, float gain = 1.f);
// Scales so that the largest magnitude is `peak` (silence stays silence).
void Normalize(Buffer& samples, float peak);
// Makes a loop of `loopFrames` from a longer take: the extra frames fade into
// the head (equal power), so the wrap continues the signal instead of jumping.
void CrossfadeLoop(Buffer& samples, int loopFrames);
// Makes a loop of `loopFrames` whose notes ring across the loop point: the
// frames past the end are added onto the head.
void FoldTail(Buffer& samples, int loopFrames);

// --- the game's sounds ---
// Engine: one cycle of kEngineLoopPeriod frames repeats an exact number of times,
// so the loop is seamless; its firing frequency is kEngineLoopBaseHz, and a
// source pitch of targetHz / kEngineLoopBaseHz plays the engine at targetHz.
inline constexpr int kEngineLoopPeriod = 200;
inline constexpr float kEngineLoopBaseHz = static_cast<float>(kSampleRate) / kEngineLoopPeriod;  // 110.25
Buffer EngineLoop(uint32_t seed = 1);
// Two (car) or three (bus, truck) detuned partials; `variant` 0 or 1.
Buffer Horn(HornKind kind, int variant);
// The rider's own horn, a seamless loop held while the button is down.
Buffer MotorHornLoop();
Buffer Crash(uint32_t seed);
Buffer Impact(uint32_t seed);
Buffer Explosion(uint32_t seed);
Buffer Hit();
Buffer Whoosh(uint32_t seed, float seconds);
Buffer MetalScrapeLoop(uint32_t seed);
Buffer RainLoop(uint32_t seed);
Buffer UiClick();
Buffer UiBack();
Buffer ClockTick();
Buffer Popup();
Buffer CoinLoop();
Buffer Buy(int variant);
Buffer LevelUpJingle();
Buffer FeatureUnlock();
Buffer MissionReward();
Buffer Finish();
Buffer GameOver();
Buffer WheelieEnd();
Buffer MenuMusicLoop();

// Wraps samples as a mono clip at kSampleRate.
std::shared_ptr<AudioClip> MakeClip(std::string name, Buffer samples);

} // namespace engine::Synth
