#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

// Building blocks for sounds made from nothing: oscillators, noise, envelopes,
// filters and mixing. Everything is deterministic (noise comes from a seeded
// NoiseSource) and works on mono samples at kSampleRate. The sounds themselves
// are recipes the game registers with the ClipBank.
namespace engine::Synth {

inline constexpr int kSampleRate = 22050;
inline constexpr double kTwoPi = 6.283185307179586;

using Buffer = std::vector<float>;

enum class Wave { Sine, Square, Saw, Triangle };
enum class NoiseColor { White, Pink, Brown };

// Attack, decay to the sustain level, hold, then release over the last seconds.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// --- sources ---
int Frames(float seconds);
float NoteHz(int midiNote);
// One sample of `wave` at `phase` in [0, 1) for a phase step of `inc` per
// frame (square and saw band-limited at their steps).
double WaveAt(Wave wave, double phase, double inc);
// An oscillator whose frequency is a function of time in seconds.
Buffer Oscillate(Wave wave, int frames, float amplitude, const std::function<double(double)>& hzAt, double startPhase = 0.0);
// A tone gliding exponentially from `startHz` to `endHz` (band-limited square and saw).
Buffer Tone(Wave wave, float startHz, float endHz, float seconds, float amplitude = 0.5f);
Buffer Noise(NoiseColor color, float seconds, uint32_t seed, float amplitude = 0.5f);

// --- shapes ---
void ApplyEnvelope(Buffer& samples, const Envelope& envelope);
// Exponential decay with time constant `tau` seconds.
void ApplyDecay(Buffer& samples, float tau);

// --- filters ---
void LowPass(Buffer& samples, float cutoffHz);
void HighPass(Buffer& samples, float cutoffHz);
// Resonant band-pass whose centre glides from `startHz` to `endHz`.
void BandPass(Buffer& samples, float startHz, float endHz, float q);
// Runs a filter twice over a loop so its state at the head is the state the
// tail leaves: the filtered loop stays seamless.
void FilterLoop(Buffer& samples, const std::function<void(Buffer&)>& filter);

// --- mixing ---
// The parts added together, as long as the longest.
Buffer Sum(std::initializer_list<Buffer> parts);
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

// --- voices: the small struck and plucked sounds most effects are built from ---
// A low thump: a sine falling in pitch under a fast decay (the body of every hit).
Buffer Thump(float startHz, float endHz, float seconds, float tau, float amplitude);
// Noise under an exponential decay.
Buffer NoiseBurst(NoiseColor color, float seconds, uint32_t seed, float tau, float amplitude);
// A struck-metal ping: a decaying sine with a quick attack so it does not click.
Buffer Ping(float hz, float seconds, float tau, float amplitude);
// A short pitched note with a plucked shape.
Buffer Note(Wave wave, float hz, float seconds, float amplitude, float tau);

// Wraps samples as a mono clip at kSampleRate.
std::shared_ptr<AudioClip> MakeClip(std::string name, Buffer samples);

} // namespace engine::Synth
