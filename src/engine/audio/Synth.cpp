/*
 * Generates, shapes and mixes mono sample buffers. Sources return a new buffer, while envelopes,
 * filters and loop tools change the one they are given. The voices chain these steps, a tone or
 * noise first and then its envelope or decay, and MakeClip turns a finished buffer into a clip. No
 * state is kept between calls, so noise depends only on its arguments.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NoiseSource.h"

namespace engine::Synth {

namespace {
constexpr double kRate = kSampleRate;

// Removes the step a naive square or saw makes at its discontinuity, which
// would otherwise alias into a hiss at these sample rates.
double PolyBlep(double t, double dt) {
    // Only samples within one phase step of the wrap are corrected. At t = 0 the result is -1,
    // which lifts a saw's -1 to 0, the middle of its jump. With dt = 0 neither branch is taken, so
    // nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

void Scale(Buffer& samples, float gain) {
    for (float& s : samples) s *= gain;
}
} // namespace

// --- sources ---

int Frames(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kRate))); }

// Note 69 is 440 Hz and each 12 notes double it, so note 81 is 880 Hz.
float NoteHz(int midiNote) { return 440.f * std::pow(2.f, static_cast<float>(midiNote - 69) / 12.f); }

double WaveAt(Wave wave, double phase, double inc) {
    switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Saw: return 2.0 * phase - 1.0 - PolyBlep(phase, inc);
    case Wave::Square: {
        double v = phase < 0.5 ? 1.0 : -1.0;
        // A square rises at phase 0 and falls at 0.5. The second correction reads the phase half a
        // cycle on, and is subtracted because that step goes down.
        return v + PolyBlep(phase, inc) - PolyBlep(std::fmod(phase + 0.5, 1.0), inc);
    }
    // A triangle has no step to correct. It starts at its peak: phase 0 gives 1 and phase 0.5
    // gives -1.
    case Wave::Triangle: return 4.0 * std::fabs(phase - 0.5) - 1.0;
    }
    return 0.0;
}

Buffer Oscillate(Wave wave, int frames, float amplitude, const std::function<double(double)>& hzAt, double startPhase) {
    Buffer out(static_cast<size_t>(std::max(frames, 0)));
    double phase = startPhase;
    for (size_t i = 0; i < out.size(); ++i) {
        // The limit keeps the frequency below half the sample rate. It also keeps the step under
        // one cycle, so the single subtraction below is enough to wrap the phase.
        double inc = std::clamp(hzAt(static_cast<double>(i) / kRate) / kRate, 0.0, 0.49);
        out[i] = static_cast<float>(amplitude * WaveAt(wave, phase, inc));
        // Adding up steps, rather than multiplying frequency by time, keeps the wave continuous
        // while the pitch glides.
        phase += inc;
        if (phase >= 1.0) phase -= 1.0;
    }
    return out;
}

Buffer Tone(Wave wave, float startHz, float endHz, float seconds, float amplitude) {
    double from = startHz, to = endHz, length = std::max(seconds, 1e-6f);
    // An exponential glide needs both ends above zero; otherwise the glide is linear. From 400 to
    // 100 Hz the halfway point is 200 Hz, where a linear glide would give 250.
    bool exponential = from > 0.0 && to > 0.0;
    return Oscillate(wave, Frames(seconds), amplitude, [=](double t) {
        double u = std::min(t / length, 1.0);
        return exponential ? from * std::pow(to / from, u) : from + (to - from) * u;
    });
}

Buffer Noise(NoiseColor color, float seconds, uint32_t seed, float amplitude) {
    NoiseSource rng(seed);
    Buffer out(static_cast<size_t>(Frames(seconds)));
    float b0 = 0.f, b1 = 0.f, b2 = 0.f, brown = 0.f;
    for (float& s : out) {
        float w = rng.Bipolar();
        switch (color) {
        case NoiseColor::White: s = w; break;
        case NoiseColor::Pink:
            // Three leaky integrators approximate the 1/f slope closely enough for rain and wind.
            b0 = 0.99765f * b0 + w * 0.0990460f;
            b1 = 0.96300f * b1 + w * 0.2965164f;
            b2 = 0.57000f * b2 + w * 1.0526913f;
            s = (b0 + b1 + b2 + w * 0.1848f) * 0.25f;
            break;
        case NoiseColor::Brown:
            // Dividing by 1.02 leaks a little of the sum each frame, so it stays within [-1, 1]
            // instead of wandering off.
            brown = (brown + 0.02f * w) / 1.02f;
            s = brown * 3.5f;
            break;
        }
    }
    // The peak ends up at `amplitude` for every colour, whatever the scale factors above.
    Normalize(out, amplitude);
    return out;
}

// --- shapes ---

void ApplyEnvelope(Buffer& samples, const Envelope& e) {
    const float n = static_cast<float>(samples.size());
    const float a = static_cast<float>(Frames(e.attack)), d = static_cast<float>(Frames(e.decay));
    // The release is cut to the buffer's length, so a sound shorter than its release fades from
    // the first sample.
    const float r = std::min(static_cast<float>(Frames(e.release)), n);
    for (size_t i = 0; i < samples.size(); ++i) {
        float x = static_cast<float>(i), g;
        if (x < a) g = x / a;
        else if (x < a + d) g = 1.f - (1.f - e.sustain) * (x - a) / d;
        else g = e.sustain;
        // Multiplies the level reached so far, so a release that overlaps the attack or decay does
        // not jump. The last sample is scaled by 1 / r, not by zero.
        if (r > 0.f && x >= n - r) g *= (n - x) / r;
        samples[i] *= g;
    }
}

void ApplyDecay(Buffer& samples, float tau) {
    // The factor for one frame. After `tau` seconds the level is 1/e, about 0.37; a tau of 0.1 s
    // takes 2205 frames to get there.
    const double k = std::exp(-1.0 / (std::max(tau, 1e-4f) * kRate));
    double g = 1.0;
    for (float& s : samples) {
        s = static_cast<float>(s * g);
        g *= k;
    }
}

// --- filters ---

void LowPass(Buffer& samples, float cutoffHz) {
    const float a = 1.f - static_cast<float>(std::exp(-kTwoPi * cutoffHz / kRate));
    float y = 0.f;
    for (float& s : samples) {
        // Moves the output a fixed fraction of the way to the input each frame; a higher cutoff
        // gives a larger fraction.
        y += a * (s - y);
        s = y;
    }
}

void HighPass(Buffer& samples, float cutoffHz) {
    const float a = 1.f - static_cast<float>(std::exp(-kTwoPi * cutoffHz / kRate));
    float low = 0.f;
    for (float& s : samples) {
        low += a * (s - low);
        // Taking the low-passed signal away leaves the highs.
        s -= low;
    }
}

void BandPass(Buffer& samples, float startHz, float endHz, float q) {
    // A constant-peak band-pass biquad, its coefficients recomputed as the centre glides.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const double n = static_cast<double>(std::max<size_t>(samples.size(), 1));
    // Raised to at least 1 Hz so that the ratio and its power below are defined.
    const double from = std::max(startHz, 1.f), to = std::max(endHz, 1.f);
    const bool gliding = from != to;
    double alpha = 0, cosW0 = 0, a0 = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i == 0 || gliding) {
            // Glides by equal ratios, and stops at 0.45 of the sample rate to stay below its half.
            double hz = std::min(from * std::pow(to / from, static_cast<double>(i) / n), kRate * 0.45);
            double w0 = kTwoPi * hz / kRate;
            // A larger `q` narrows the band. It is a divisor, so it must be above zero.
            alpha = std::sin(w0) / (2.0 * q);
            cosW0 = std::cos(w0);
            a0 = 1.0 + alpha;
        }
        double x0 = samples[i];
        double y0 = (alpha * x0 - alpha * x2 + 2.0 * cosW0 * y1 - (1.0 - alpha) * y2) / a0;
        // The older value has to be shifted before the newer one overwrites it.
        x2 = x1;
        x1 = x0;
        y2 = y1;
        y1 = y0;
        samples[i] = static_cast<float>(y0);
    }
}

void FilterLoop(Buffer& samples, const std::function<void(Buffer&)>& filter) {
    size_t n = samples.size();
    Buffer twice(samples);
    twice.insert(twice.end(), samples.begin(), samples.end());
    filter(twice);
    // The first pass only settles the filter's state, so the second half is kept. The filter must
    // leave the length unchanged.
    std::copy(twice.begin() + static_cast<std::ptrdiff_t>(n), twice.end(), samples.begin());
}

// --- mixing ---

Buffer Sum(std::initializer_list<Buffer> parts) {
    size_t n = 0;
    for (const Buffer& p : parts) n = std::max(n, p.size());
    Buffer out(n, 0.f);
    for (const Buffer& p : parts)
        for (size_t i = 0; i < p.size(); ++i) out[i] += p[i];
    return out;
}

void MixInto(Buffer& target, const Buffer& source, int offsetFrames, float gain) {
    // A negative offset drops the whole source, not just the part before the start.
    if (offsetFrames < 0) return;
    for (size_t i = 0; i < source.size(); ++i) {
        size_t j = static_cast<size_t>(offsetFrames) + i;
        if (j >= target.size()) break;
        target[j] += source[i] * gain;
    }
}

void Normalize(Buffer& samples, float peak) {
    float largest = 0.f;
    for (float s : samples) largest = std::max(largest, std::fabs(s));
    if (largest <= 0.f) return;
    Scale(samples, peak / largest);
}

void CrossfadeLoop(Buffer& samples, int loopFrames) {
    size_t loop = static_cast<size_t>(std::max(loopFrames, 0));
    // With no extra frames there is nothing to fade, so a short take is padded with silence.
    if (samples.size() <= loop) {
        samples.resize(loop, 0.f);
        return;
    }
    // A take of 1200 frames for a loop of 1000 fades over 200. At i = 0 the head is wholly frame
    // 1000, which followed frame 999 in the take; at i = 100 both sides weigh about 0.71.
    size_t fade = std::min(samples.size() - loop, loop);
    for (size_t i = 0; i < fade; ++i) {
        float w = static_cast<float>(i) / static_cast<float>(fade);
        samples[i] = samples[i] * std::sqrt(w) + samples[loop + i] * std::sqrt(1.f - w);
    }
    samples.resize(loop);
}

void FoldTail(Buffer& samples, int loopFrames) {
    // At least one frame, so the modulo below never divides by zero.
    size_t loop = static_cast<size_t>(std::max(loopFrames, 1));
    // A tail longer than the loop wraps more than once: with a loop of 4 and 10 frames, frames 4
    // to 7 land on 0 to 3, and 8 and 9 on 0 and 1.
    for (size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
    samples.resize(loop, 0.f);
}

// --- voices ---

Buffer Thump(float startHz, float endHz, float seconds, float tau, float amplitude) {
    Buffer out = Tone(Wave::Sine, startHz, endHz, seconds, amplitude);
    ApplyDecay(out, tau);
    return out;
}

Buffer NoiseBurst(NoiseColor color, float seconds, uint32_t seed, float tau, float amplitude) {
    Buffer out = Noise(color, seconds, seed, amplitude);
    // The noise was normalised before this decay, so the final peak can be below `amplitude`.
    ApplyDecay(out, tau);
    return out;
}

Buffer Ping(float hz, float seconds, float tau, float amplitude) {
    Buffer out = Tone(Wave::Sine, hz, hz, seconds, amplitude);
    // A 2 ms rise, no decay stage, and a 10 ms release that takes the end close to zero even when
    // `tau` is long.
    ApplyEnvelope(out, Envelope{0.002f, 0.f, 1.f, 0.01f});
    ApplyDecay(out, tau);
    return out;
}

Buffer Note(Wave wave, float hz, float seconds, float amplitude, float tau) {
    Buffer out = Tone(wave, hz, hz, seconds, amplitude);
    // The release is at most 30% of the note, so a 0.1 s note releases over 0.03 s instead of
    // 0.04.
    ApplyEnvelope(out, Envelope{0.004f, 0.f, 1.f, std::min(0.04f, seconds * 0.3f)});
    ApplyDecay(out, tau);
    return out;
}

std::shared_ptr<AudioClip> MakeClip(std::string name, Buffer samples) {
    return AudioClip::Create(std::move(name), std::move(samples), 1, kSampleRate);
}

} // namespace engine::Synth
