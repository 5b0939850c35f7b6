/*
 * Synthesizes the game's sounds as sample buffers and registers a recipe for each under its name.
 * A typical recipe mixes tones, thumps and noise, filters and shapes them, and normalizes last, so
 * that the final peak does not depend on how many layers were added. Loops need their end to meet
 * their start, which is done in three ways: whole numbers of cycles for the engine and the rider's
 * horn, a crossfade for scrape and rain, and a folded tail for coins and music. Random choices
 * come from seeds fixed in the recipe table or in the recipes themselves.
 */
#include "presentation/GameClips.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/ClipBank.h"
#include "engine/audio/NoiseSource.h"

namespace game::GameClips {

using namespace engine::Synth;

namespace {
constexpr double kRate = kSampleRate;
} // namespace

void RegisterAll(engine::ClipBank& bank) {
    // The entries hold calls, not finished buffers, so building the table synthesizes nothing.
    // Sounds of one family differ by seed or variant; changing a seed changes that sound for good.
    static const std::pair<const char*, engine::ClipBank::Recipe> kRecipes[] = {
        {"EngineLoop", [] { return EngineLoop(1); }},
        {"CarCrash1", [] { return Crash(101); }},
        {"CarCrash2", [] { return Crash(102); }},
        {"CarCrash3", [] { return Crash(103); }},
        {"CarCrash4", [] { return Crash(104); }},
        {"CarImpact1", [] { return Impact(201); }},
        {"CarImpact2", [] { return Impact(202); }},
        {"CarImpact3", [] { return Impact(203); }},
        {"TrafficPass1", [] { return Whoosh(301, 0.8f); }},
        {"TrafficPass2", [] { return Whoosh(302, 0.95f); }},
        {"TrafficPass3", [] { return Whoosh(303, 1.1f); }},
        {"CarHorn1", [] { return Horn(HornKind::Car, 0); }},
        {"CarHorn2", [] { return Horn(HornKind::Car, 1); }},
        {"BusHorn1", [] { return Horn(HornKind::Bus, 0); }},
        {"BusHorn2", [] { return Horn(HornKind::Bus, 1); }},
        {"TruckHorn1", [] { return Horn(HornKind::Truck, 0); }},
        {"TruckHorn2", [] { return Horn(HornKind::Truck, 1); }},
        {"MotorHorn", [] { return MotorHornLoop(); }},
        {"MetalScrapeLoop", [] { return MetalScrapeLoop(401); }},
        {"Rain", [] { return RainLoop(501); }},
        {"CoinLoop", [] { return CoinLoop(); }},
        {"Explosion", [] { return Explosion(601); }},
        {"Hit", [] { return Hit(); }},
        {"WheelieEnd", [] { return WheelieEnd(); }},
        {"LevelUp", [] { return LevelUpJingle(); }},
        {"FeatureUnlock", [] { return FeatureUnlock(); }},
        {"MissionReward", [] { return MissionReward(); }},
        {"Buy1", [] { return Buy(0); }},
        {"Buy2", [] { return Buy(1); }},
        {"Buy3", [] { return Buy(2); }},
        {"ClockTick", [] { return ClockTick(); }},
        {"ButtonClick", [] { return UiClick(); }},
        {"ButtonBack", [] { return UiBack(); }},
        {"Popup", [] { return Popup(); }},
        {"Finish", [] { return Finish(); }},
        {"GameOver", [] { return GameOver(); }},
        {"MenuMusic", [] { return MenuMusicLoop(); }},
    };
    for (const auto& [name, make] : kRecipes)
        if (!bank.Knows(name)) bank.Register(name, make);
}

Buffer EngineLoop(uint32_t seed) {
    // 56 cycles of the firing period, an even number so the half-speed "lump"
    // of the cam also closes on itself.
    constexpr int kCycles = 56;
    // 200 * 56 = 11200 frames, about half a second at 22050 frames a second.
    constexpr int n = kEngineLoopPeriod * kCycles;
    struct Partial {
        int harmonic;
        float amplitude;
    };
    static constexpr Partial kStack[] = {{1, 1.f},  {2, 0.7f},  {3, 0.45f}, {4, 0.5f},   {5, 0.25f},
                                         {6, 0.3f}, {7, 0.12f}, {8, 0.15f}, {10, 0.08f}, {12, 0.06f}};
    // The ten partial phases, the sub phase and the grit are drawn from one generator in this
    // order, so an extra draw in between would change everything after it.
    NoiseSource rng(seed);
    float phases[std::size(kStack)];
    for (float& p : phases) p = rng.Range(0.f, 1.f);
    float subPhase = rng.Range(0.f, 1.f);

    Buffer grit(n);
    // The grit covers the whole loop instead of one firing period, so successive firings do not
    // sound identical.
    for (float& g : grit) g = rng.Bipolar();
    FilterLoop(grit, [](Buffer& b) { LowPass(b, 1800.f); });
    Normalize(grit, 1.f);

    Buffer out(n);
    for (int i = 0; i < n; ++i) {
        // Taking the remainder first makes every firing period start at exactly 0: frame 250 gives
        // 50 / 200 = 0.25. The harmonics are whole numbers, so each one also closes at the end of
        // the period.
        double cycle = static_cast<double>(i % kEngineLoopPeriod) / kEngineLoopPeriod;
        double x = 0.0;
        for (size_t k = 0; k < std::size(kStack); ++k)
            x += kStack[k].amplitude * std::sin(kTwoPi * (kStack[k].harmonic * cycle + phases[k]));
        // Runs over two periods, 400 frames, so frame 250 gives 0.625. The loop holds 28 of these
        // double periods.
        double halfCycle = static_cast<double>(i % (2 * kEngineLoopPeriod)) / (2 * kEngineLoopPeriod);
        x += 0.3 * std::sin(kTwoPi * (halfCycle + subPhase));
        // Combustion roughness rides on each firing pulse.
        double pulse = std::pow(0.5 + 0.5 * std::cos(kTwoPi * cycle), 4.0);
        // The pulse is 1 at the start of a period, 0.0625 a quarter of the way in and 0 at the
        // middle, so the grit is heard in short bursts around each firing.
        x += 0.45 * grit[static_cast<size_t>(i)] * pulse;
        // A slow swell of 6 percent, exactly three times per loop; a fractional count would leave
        // a jump in level at the seam.
        x *= 1.0 + 0.06 * std::sin(kTwoPi * 3.0 * i / n);
        out[static_cast<size_t>(i)] = static_cast<float>(x);
    }
    Normalize(out, 0.8f);
    return out;
}

Buffer Horn(HornKind kind, int variant) {
    struct Voicing {
        Wave wave;
        std::vector<float> hz;
        float seconds, cutoffHz, detuneCents, bendSeconds, attack;
    };
    // Car horns are the familiar two-tone beep; a bus is a lower brassy triad; a
    // truck is a low air-horn chord that bends up into pitch as the air arrives.
    static const Voicing kVoicings[3][2] = {
        {{Wave::Square, {415.3f, 523.3f}, 0.55f, 3200.f, 3.f, 0.f, 0.01f},
         {Wave::Square, {370.0f, 466.2f}, 0.35f, 3000.f, 3.f, 0.f, 0.01f}},
        {{Wave::Saw, {233.1f, 293.7f, 349.2f}, 0.9f, 2200.f, 6.f, 0.03f, 0.02f},
         {Wave::Saw, {207.7f, 261.6f, 311.1f}, 0.7f, 2200.f, 6.f, 0.03f, 0.02f}},
        {{Wave::Saw, {130.8f, 164.8f, 196.0f}, 1.3f, 1400.f, 8.f, 0.12f, 0.06f},
         {Wave::Saw, {116.5f, 146.8f, 174.6f}, 1.0f, 1400.f, 8.f, 0.12f, 0.06f}},
    };
    // The rows follow the order of HornKind, so a new or moved kind needs its row in the same
    // place. The variant is clamped, so 5 plays variant 1.
    const Voicing& v = kVoicings[static_cast<int>(kind)][std::clamp(variant, 0, 1)];
    int frames = Frames(v.seconds);
    Buffer out(static_cast<size_t>(frames), 0.f);
    // 1200 cents make an octave. For 3 cents the ratio is about 1.0017, so 415.3 Hz becomes the
    // pair 416.0 and 414.6 Hz, which beats about 1.4 times a second.
    float detune = std::pow(2.f, v.detuneCents / 1200.f);
    float partialIndex = 0.f;
    for (float hz : v.hz) {
        // Each partial twice, a few cents apart, for the beating of a real horn.
        for (float ratio : {detune, 1.f / detune}) {
            double base = hz * ratio, bend = v.bendSeconds;
            // With a bend, the pitch starts at 94 percent and rises in a straight line to full:
            // the truck's 130.8 Hz tone begins near 123 Hz and arrives after 0.12 s. The car's
            // bend is 0, so it holds its pitch from the first frame.
            Buffer partial = Oscillate(
                v.wave, frames, 0.3f, [=](double t) { return bend > 0.0 && t < bend ? base * (0.94 + 0.06 * t / bend) : base; },
                0.13 * partialIndex++);
            MixInto(out, partial, 0);
        }
    }
    // A second pass with the same cutoff makes the roll-off steeper than one pass can.
    LowPass(out, v.cutoffHz);
    LowPass(out, v.cutoffHz);
    ApplyEnvelope(out, Envelope{v.attack, 0.f, 1.f, 0.06f});
    Normalize(out, 0.85f);
    return out;
}

Buffer MotorHornLoop() {
    // Half a second holding a whole number of cycles of both tones.
    const int n = kSampleRate / 2;
    const int cycles[] = {240, 300}; // 480 Hz and 600 Hz
    Buffer out(static_cast<size_t>(n), 0.f);
    for (int c : cycles) {
        double inc = static_cast<double>(c) / n;
        for (int i = 0; i < n; ++i) {
            // The phase comes from a whole-number remainder, not a running sum, so no rounding
            // builds up: frame 100 of the 240-cycle tone gives 24000 % 11025 = 1950, or 0.177.
            // Frame n would give 0 again, which is what makes the loop close.
            double phase = static_cast<double>((static_cast<int64_t>(i) * c) % n) / n;
            out[static_cast<size_t>(i)] += static_cast<float>(0.4 * WaveAt(Wave::Square, phase, inc));
        }
    }
    // As in EngineLoop, the buffer is exactly one loop long, with no spare tail to blend over the
    // seam, so the filtering goes through FilterLoop.
    FilterLoop(out, [](Buffer& b) {
        LowPass(b, 2800.f);
        LowPass(b, 2800.f);
    });
    Normalize(out, 0.8f);
    return out;
}

Buffer Crash(uint32_t seed) {
    NoiseSource rng(seed);
    const float seconds = 1.6f;
    // The noise takes the seed itself and not rng, so its length or colour can change without
    // shifting the draws that follow.
    Buffer body = NoiseBurst(NoiseColor::White, seconds, seed, 0.35f, 0.7f);
    LowPass(body, rng.Range(2500.f, 4000.f));
    Buffer out = Sum({Thump(rng.Range(80.f, 100.f), 35.f, 0.8f, 0.15f, 1.f), body});
    // Debris: metal and glass pieces landing after the hit.
    int pieces = 6 + static_cast<int>(rng.NextUInt() % 5);
    for (int i = 0; i < pieces; ++i) {
        int at = Frames(rng.Range(0.05f, 1.1f));
        // The draws are named in the order they are taken: the order in which a
        // compiler evaluates arguments is its own, and the sounds must not differ.
        const float length = rng.Range(0.1f, 0.25f);
        const float pitch = rng.Range(1500.f, 5000.f);
        // Pitch, start and the last argument vary from piece to piece; 0.2 and 0.03 are common to
        // them all.
        MixInto(out, Ping(pitch, 0.2f, 0.03f, length), at);
    }
    ApplyEnvelope(out, Envelope{0.001f, 0.f, 1.f, 0.2f});
    Normalize(out, 0.9f);
    return out;
}

Buffer Impact(uint32_t seed) {
    NoiseSource rng(seed);
    Buffer noise = NoiseBurst(NoiseColor::White, 0.4f, seed, 0.05f, 0.6f);
    LowPass(noise, 2000.f);
    // The elements of a braced list are evaluated from left to right, so the thump's pitch is
    // always drawn before the ping's. Swapping the two would change the sound of every seed.
    Buffer out =
        Sum({Thump(rng.Range(110.f, 140.f), 50.f, 0.4f, 0.06f, 1.f), noise, Ping(rng.Range(700.f, 1100.f), 0.4f, 0.1f, 0.15f)});
    ApplyEnvelope(out, Envelope{0.001f, 0.f, 1.f, 0.05f});
    Normalize(out, 0.85f);
    return out;
}

Buffer Explosion(uint32_t seed) {
    Buffer rumble = NoiseBurst(NoiseColor::Brown, 2.f, seed, 0.6f, 0.8f);
    LowPass(rumble, 900.f);
    // The next seed gives the short crack a noise sequence of its own on top of the longer rumble.
    Buffer crack = NoiseBurst(NoiseColor::White, 0.3f, seed + 1, 0.04f, 0.5f);
    Buffer out = Sum({Thump(60.f, 25.f, 1.5f, 0.3f, 1.f), rumble, crack});
    ApplyEnvelope(out, Envelope{0.002f, 0.f, 1.f, 0.3f});
    Normalize(out, 0.9f);
    return out;
}

Buffer Hit() {
    // The noise seed is a constant, so there is just one version of this sound.
    Buffer click = NoiseBurst(NoiseColor::White, 0.05f, 7, 0.006f, 0.4f);
    Buffer out = Sum({Thump(160.f, 60.f, 0.25f, 0.05f, 1.f), click});
    ApplyEnvelope(out, Envelope{0.001f, 0.f, 1.f, 0.03f});
    Normalize(out, 0.85f);
    return out;
}

Buffer Whoosh(uint32_t seed, float seconds) {
    // Air torn by a vehicle passing close: band-limited noise that swells and
    // falls in pitch as it goes by, over a low hum dropping with the Doppler shift.
    NoiseSource rng(seed);
    // The draws run peak, airWidth, airCentre, humTo, humFrom. Each has its own statement to fix
    // that order, so reordering these lines alters every pass.
    float peakAt = rng.Range(0.38f, 0.5f);
    Buffer air = Noise(NoiseColor::Pink, seconds, seed, 1.f);
    const float airWidth = rng.Range(500.f, 800.f);
    const float airCentre = rng.Range(1800.f, 2600.f);
    BandPass(air, airCentre, airWidth, 1.2f);
    const float humTo = rng.Range(120.f, 140.f);
    const float humFrom = rng.Range(170.f, 200.f);
    Buffer hum = Tone(Wave::Saw, humFrom, humTo, seconds, 0.25f);
    LowPass(hum, 600.f);
    Buffer out = Sum({air, hum});
    const float n = static_cast<float>(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        // Distance from the peak in units of 16 percent of the length, shaped into a bell curve: 1
        // at the peak and 0.37 one unit away. Even with the earliest peak, 0.38, the first frame
        // is scaled to about 0.004, so the clip starts and ends almost silent without a separate
        // fade.
        float d = (static_cast<float>(i) / n - peakAt) / 0.16f;
        out[i] *= std::exp(-d * d);
    }
    Normalize(out, 0.85f);
    return out;
}

Buffer MetalScrapeLoop(uint32_t seed) {
    // Noise has no period to close on, so 0.15 s more than the loop is made, which gives
    // CrossfadeLoop material to blend across the seam.
    const int loop = Frames(1.5f), extra = Frames(0.15f);
    const float seconds = static_cast<float>(loop + extra) / static_cast<float>(kRate);
    Buffer raw = Noise(NoiseColor::White, seconds, seed, 1.f);
    Buffer out(raw.size(), 0.f);
    // Inharmonic resonances are what make noise sound like metal.
    for (float hz : {1320.f, 2870.f, 4410.f, 6100.f}) {
        // BandPass changes its buffer in place, so each resonance needs a fresh copy; filtering
        // raw directly would hand the next band noise that was already narrowed.
        Buffer band = raw;
        BandPass(band, hz, hz, 14.f);
        MixInto(out, band, 0, 1.f);
    }
    Buffer grind = Noise(NoiseColor::White, seconds, seed + 3, 1.f);
    // Keeping only what lies below about 25 Hz turns the noise into a slow, irregular control
    // signal. Its level is then set to 0.4, so the gain below moves between 0.2 and 1 and never
    // reaches silence.
    LowPass(grind, 25.f);
    Normalize(grind, 0.4f);
    for (size_t i = 0; i < out.size(); ++i) out[i] *= 0.6f + grind[i];
    CrossfadeLoop(out, loop);
    Normalize(out, 0.8f);
    return out;
}

Buffer RainLoop(uint32_t seed) {
    const int loop = Frames(2.f), extra = Frames(0.25f);
    const float seconds = static_cast<float>(loop + extra) / static_cast<float>(kRate);
    NoiseSource rng(seed);
    Buffer out = Noise(NoiseColor::Pink, seconds, seed, 0.5f);
    HighPass(out, 400.f);
    LowPass(out, 6000.f);
    // About 40 drops for each second, counted over the extra tail as well, so the part that is
    // blended in is as dense as the rest.
    int drops = static_cast<int>(seconds * 40.f);
    for (int i = 0; i < drops; ++i) {
        const float gain = rng.Range(0.05f, 0.25f);
        // Each drop gets a seed of its own; with a shared one, all the drops would be the same
        // click at different levels.
        const uint32_t dropSeed = rng.NextUInt();
        Buffer drop = NoiseBurst(NoiseColor::White, 0.02f, dropSeed, 0.003f, gain);
        MixInto(out, drop, static_cast<int>(rng.NextUInt() % static_cast<uint32_t>(out.size())));
    }
    CrossfadeLoop(out, loop);
    Normalize(out, 0.6f);
    return out;
}

Buffer UiClick() {
    Buffer out = Sum({Ping(1800.f, 0.05f, 0.008f, 0.8f), NoiseBurst(NoiseColor::White, 0.01f, 11, 0.002f, 0.3f)});
    Normalize(out, 0.7f);
    return out;
}

Buffer UiBack() {
    // The pitch falls from 1200 to 700 Hz, while Popup rises from 500 to 1000 Hz, so going back
    // and opening are told apart by direction.
    Buffer out = Tone(Wave::Sine, 1200.f, 700.f, 0.07f, 0.8f);
    ApplyEnvelope(out, Envelope{0.002f, 0.f, 1.f, 0.01f});
    ApplyDecay(out, 0.012f);
    Normalize(out, 0.7f);
    return out;
}

Buffer ClockTick() {
    Buffer out = Sum({Note(Wave::Square, 2500.f, 0.04f, 0.4f, 0.004f), Ping(1000.f, 0.04f, 0.01f, 0.4f)});
    Normalize(out, 0.7f);
    return out;
}

Buffer Popup() {
    Buffer out = Tone(Wave::Sine, 500.f, 1000.f, 0.12f, 0.8f);
    ApplyEnvelope(out, Envelope{0.01f, 0.03f, 0.6f, 0.04f});
    Normalize(out, 0.7f);
    return out;
}

Buffer CoinLoop() {
    // Ten coin blips a second, each note ringing into the next; the ring of the
    // last one is folded onto the head so the counter can loop for any time.
    const int loop = Frames(1.f);
    // The last blip starts at 0.9 s and its second note at 0.94 s, lasting 0.2 s. It therefore
    // ends at 1.14 s, inside the 0.3 s kept beyond the loop.
    Buffer out(static_cast<size_t>(loop + Frames(0.3f)), 0.f);
    for (int i = 0; i < 10; ++i) {
        int at = loop * i / 10;
        MixInto(out, Note(Wave::Square, NoteHz(95), 0.05f, 0.3f, 0.03f), at);
        // The second note is five semitones higher and starts 0.04 s in, before the 0.05 s first
        // note has ended, so the two join without a gap.
        MixInto(out, Note(Wave::Square, NoteHz(100), 0.2f, 0.3f, 0.05f), at + Frames(0.04f));
    }
    // The filter runs before the fold so that the ringing tail is filtered as a continuation of
    // its note and then added to the head.
    LowPass(out, 6000.f);
    FoldTail(out, loop);
    Normalize(out, 0.6f);
    return out;
}

Buffer Buy(int variant) {
    // Each variant is two semitones above the one before: factors 1, 1.122 and 1.26, so the 1568
    // Hz note becomes about 1976 Hz for variant 2.
    float shift = std::pow(2.f, static_cast<float>(std::clamp(variant, 0, 2) * 2) / 12.f);
    Buffer out(static_cast<size_t>(Frames(0.45f)), 0.f);
    MixInto(out, NoiseBurst(NoiseColor::White, 0.08f, 21 + static_cast<uint32_t>(variant), 0.015f, 0.3f), 0);
    MixInto(out, Note(Wave::Square, 1568.f * shift, 0.08f, 0.35f, 0.04f), Frames(0.02f));
    // Starts at 0.09 s and lasts 0.35 s, ending just inside the 0.45 s buffer. A longer note needs
    // a longer buffer.
    MixInto(out, Note(Wave::Square, 2093.f * shift, 0.35f, 0.35f, 0.1f), Frames(0.09f));
    LowPass(out, 7000.f);
    Normalize(out, 0.75f);
    return out;
}

namespace {
// Plays `notes` (MIDI numbers) one after another every `step` seconds, the last
// one held for `hold`, doubled by a sine an octave up for sparkle.
Buffer Arpeggio(std::initializer_list<int> notes, float step, float hold, Wave wave, float cutoffHz) {
    int count = static_cast<int>(notes.size());
    // For four notes with step 0.1 and hold 0.8 this is 1.2 s; the last note starts at 0.3 s and
    // is held until 1.1 s, leaving one step to spare.
    Buffer out(static_cast<size_t>(Frames(step * static_cast<float>(count) + hold)), 0.f);
    int i = 0;
    for (int note : notes) {
        bool last = i == count - 1;
        // Notes other than the last run half a step into the next one, so the line sounds
        // connected.
        float length = last ? hold : step * 1.5f;
        // The index moves on here, after it was used for `last`; both notes below share this
        // start.
        int at = Frames(step * static_cast<float>(i++));
        MixInto(out, Note(wave, NoteHz(note), length, 0.35f, last ? hold * 0.5f : step), at);
        MixInto(out, Note(Wave::Sine, NoteHz(note + 12), length, 0.15f, last ? hold * 0.4f : step), at);
    }
    LowPass(out, cutoffHz);
    ApplyEnvelope(out, Envelope{0.001f, 0.f, 1.f, 0.05f});
    Normalize(out, 0.8f);
    return out;
}
} // namespace

Buffer LevelUpJingle() { return Arpeggio({72, 76, 79, 84}, 0.1f, 0.8f, Wave::Square, 5000.f); }

Buffer FeatureUnlock() {
    Buffer out = Arpeggio({79, 86}, 0.15f, 0.7f, Wave::Triangle, 8000.f);
    // A slow shimmer on the held note.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= 0.85f + 0.15f * static_cast<float>(std::sin(kTwoPi * 7.0 * static_cast<double>(i) / kRate));
    // The shimmer scales the samples by 0.7 to 1, so the loudest one may have been lowered; this
    // brings the peak back to 0.8.
    Normalize(out, 0.8f);
    return out;
}

Buffer MissionReward() { return Arpeggio({67, 67, 67, 72, 76, 79}, 0.11f, 0.8f, Wave::Saw, 3000.f); }

Buffer Finish() { return Arpeggio({60, 64, 67, 72, 76, 79, 84}, 0.09f, 1.1f, Wave::Square, 4500.f); }

Buffer GameOver() {
    Buffer out(static_cast<size_t>(Frames(1.6f)), 0.f);
    int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        bool last = i == 3;
        float hz = NoteHz(notes[i]);
        // The first three tones last 0.32 s but start 0.3 s apart, so they overlap slightly. The
        // last slides down to 94 percent, from about 330 to 310 Hz, a little over a semitone.
        Buffer tone = Tone(Wave::Square, hz, last ? hz * 0.94f : hz, last ? 0.9f : 0.32f, 0.35f);
        ApplyEnvelope(tone, Envelope{0.01f, 0.05f, 0.8f, last ? 0.4f : 0.06f});
        MixInto(out, tone, Frames(0.3f * static_cast<float>(i)));
    }
    LowPass(out, 2500.f);
    Normalize(out, 0.8f);
    return out;
}

Buffer WheelieEnd() {
    Buffer chirp = NoiseBurst(NoiseColor::White, 0.15f, 31, 0.04f, 0.8f);
    // Filtering before the sum shapes the noise alone and leaves the low thump untouched.
    BandPass(chirp, 2200.f, 1600.f, 3.f);
    Buffer out = Sum({Thump(80.f, 45.f, 0.35f, 0.08f, 1.f), chirp});
    ApplyEnvelope(out, Envelope{0.001f, 0.f, 1.f, 0.05f});
    Normalize(out, 0.85f);
    return out;
}

Buffer MenuMusicLoop() {
    // Two bars at 120 beats a minute, A minor - F - C - G, one chord a beat pair:
    // bass in eighths, a square arpeggio in sixteenths, kick, snare and hats.
    const float beat = 0.5f, sixteenth = beat / 4.f;
    // Eight beats are 4 s, or 32 sixteenths; each chord takes eight of them.
    const int loop = Frames(beat * 8.f);
    Buffer out(static_cast<size_t>(loop + Frames(0.6f)), 0.f);
    const int roots[] = {45, 41, 48, 43}; // A2 F2 C3 G2
    // Rows match roots by index. The third chord, C, is written from its G, which keeps the
    // arpeggio in the same range as its neighbours.
    const int chordTones[4][3] = {{69, 72, 76}, {65, 69, 72}, {67, 72, 76}, {67, 71, 74}};
    const int arpOrder[] = {0, 1, 2, 1};
    // Each position is computed from the index because a sixteenth is 2756.25 frames; adding up
    // rounded steps would drift away from the beat.
    auto at = [&](int sixteenthIndex) { return Frames(sixteenth * static_cast<float>(sixteenthIndex)); };
    for (int chord = 0; chord < 4; ++chord) {
        int first = chord * 8;
        for (int e = 0; e < 4; ++e) {
            // The note fills 0.225 s of a 0.25 s eighth, leaving a short gap before the next one.
            Buffer bass = Note(Wave::Saw, NoteHz(roots[chord]), beat * 0.45f, 0.45f, 0.2f);
            LowPass(bass, 700.f);
            MixInto(out, bass, at(first + e * 2));
        }
        for (int s = 0; s < 8; ++s) {
            // The second half of each chord repeats the pattern an octave higher: the first chord
            // plays 69, 72, 76, 72, then 81, 84, 88, 84.
            int note = chordTones[chord][arpOrder[s % 4]] + (s >= 4 ? 12 : 0);
            MixInto(out, Note(Wave::Square, NoteHz(note), sixteenth, 0.12f, 0.06f), at(first + s));
        }
    }
    for (int b = 0; b < 8; ++b) {
        MixInto(out, Thump(120.f, 45.f, 0.25f, 0.07f, 0.6f), at(b * 4));
        // Counting from 0, odd beats are the second and fourth of each bar, so the snare falls on
        // the backbeat over the kick.
        if (b % 2 == 1) {
            Buffer snare = NoiseBurst(NoiseColor::White, 0.2f, 40 + static_cast<uint32_t>(b), 0.05f, 0.35f);
            BandPass(snare, 1800.f, 1800.f, 0.8f);
            MixInto(out, Sum({snare, Thump(200.f, 170.f, 0.1f, 0.03f, 0.2f)}), at(b * 4));
        }
        // The hat sits two sixteenths after the kick, halfway to the next beat. Its seeds, 60 to
        // 67, stay clear of the snare's 41 to 47.
        Buffer hat = NoiseBurst(NoiseColor::White, 0.04f, 60 + static_cast<uint32_t>(b), 0.008f, 0.12f);
        HighPass(hat, 6000.f);
        MixInto(out, hat, at(b * 4 + 2));
    }
    FoldTail(out, loop);
    Normalize(out, 0.8f);
    return out;
}

} // namespace game::GameClips
