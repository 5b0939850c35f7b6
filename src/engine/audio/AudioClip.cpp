/*
 * Builds sound clips from float or 16-bit samples and reads them back in either form. CheckShape
 * validates the channel count and rate and cuts a partial frame before samples are stored. A
 * deferred clip keeps a recipe instead, which Prepare turns into samples through the same Fill
 * that the float Create uses. Code that reads samples or frame counts must therefore call Prepare
 * first.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
uint64_t NextClipId() {
    // Atomic because clips may be made on several threads at once; it starts at 1, so 0 is not
    // handed out.
    static std::atomic<uint64_t> next{1};
    return next++;
}

int16_t ToShort(float v) {
    if (!std::isfinite(v)) return 0;
    // Scaling by 32767 keeps +1 within 16 bits, so -1 maps to -32767 and 0.5 rounds to 16384.
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
}
} // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, SampleFormat format)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), format_(format), id_(NextClipId()) {}

bool AudioClip::CheckShape(const std::string& name, size_t count, int& channels, int& frequency, size_t& usable) {
    if (channels < 1 || frequency < 1) {
        Debug::LogError(Debug::Format("AudioClip '", name, "': ", channels, " channels at ", frequency,
                                      " Hz is not a sound; the clip is empty."));
        // Writes a valid shape back through the references, so the empty clip still has a nonzero
        // channel count and rate to divide by.
        channels = 1;
        frequency = 22050;
        usable = 0;
        return false;
    }
    // Seven samples on two channels leave 6 usable and drop 1.
    usable = count - count % static_cast<size_t>(channels);
    if (usable != count)
        Debug::LogWarning(Debug::Format("AudioClip '", name, "': ", count - usable, " samples of a partial frame dropped."));
    return true;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels, int frequency) {
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), channels, frequency, SampleFormat::Float32));
    clip->Fill(std::move(samples));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, FloatSamples make, int channels, int frequency) {
    // A bad shape is told now, as Create tells it, and the clip is empty from the start.
    if (channels < 1 || frequency < 1) return Create(std::move(name), std::vector<float>(), channels, frequency);
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), channels, frequency, SampleFormat::Float32));
    // A non-null recipe marks the clip as deferred. It stays after the samples are made, because
    // other threads may still be using its once flag.
    clip->recipe_ = std::make_unique<Recipe>();
    clip->recipe_->make = std::move(make);
    return clip;
}

void AudioClip::Fill(std::vector<float> samples) {
    size_t usable = 0;
    // Passing the members lets CheckShape correct them in place; on failure the sample vectors
    // stay empty and the frame count 0.
    if (!CheckShape(name_, samples.size(), channels_, frequency_, usable)) return;
    samples.resize(usable);
    // A non-finite sample would poison every mix it reaches.
    for (float& s : samples)
        if (!std::isfinite(s)) s = 0.f;
    floats_ = std::move(samples);
    frames_ = static_cast<int>(usable / static_cast<size_t>(channels_));
}

void AudioClip::Prepare() const {
    if (!recipe_) return;
    // The samples are this clip's own and written once, before any reader sees them.
    auto* self = const_cast<AudioClip*>(this);
    // Threads arriving during the first call wait here until the samples are stored. If the recipe
    // throws, the flag stays unset and a later call tries again. The recipe must not query this
    // same clip, as that would re-enter the call.
    std::call_once(recipe_->once, [self] {
        self->Fill(self->recipe_->make ? self->recipe_->make() : std::vector<float>());
        // Frees whatever the function captured, which is no longer needed.
        self->recipe_->make = nullptr;
        // Pairs with the acquire load in prepared(): a thread that sees true also sees the
        // finished samples.
        self->recipe_->made.store(true, std::memory_order_release);
    });
}

bool AudioClip::prepared() const { return !recipe_ || recipe_->made.load(std::memory_order_acquire); }

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> samples, int channels, int frequency) {
    size_t usable = 0;
    // Must run before construction, since it may correct the shape the constructor stores and
    // needs the name before it is moved away.
    bool ok = CheckShape(name, samples.size(), channels, frequency, usable);
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), channels, frequency, SampleFormat::Int16));
    if (ok) {
        samples.resize(usable);
        clip->shorts_ = std::move(samples);
        clip->frames_ = static_cast<int>(usable / static_cast<size_t>(channels));
    }
    return clip;
}

float AudioClip::SampleAt(size_t index) const {
    Prepare();
    if (format_ == SampleFormat::Float32) return index < floats_.size() ? floats_[index] : 0.f;
    // Dividing by 32768 maps the lowest value, -32768, to exactly -1; the highest lands just below
    // 1. An index past the end reads as silence.
    return index < shorts_.size() ? static_cast<float>(shorts_[index]) / 32768.f : 0.f;
}

bool AudioClip::GetData(std::span<float> out, int offsetFrames) const {
    Prepare();
    // An offset equal to the frame count is accepted and yields pure silence; a rejected offset
    // leaves the output untouched.
    if (offsetFrames < 0 || offsetFrames > frames_) return false;
    size_t first = static_cast<size_t>(offsetFrames) * static_cast<size_t>(channels_);
    size_t total = static_cast<size_t>(frames_) * static_cast<size_t>(channels_);
    // With 3 stereo frames and offset 2, first is 4 and total 6, so an output of 5 gets 2 samples
    // and 3 zeros.
    size_t n = std::min(out.size(), total - first);
    for (size_t i = 0; i < n; ++i) out[i] = SampleAt(first + i);
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), 0.f);
    return true;
}

std::vector<int16_t> AudioClip::ToInt16() const {
    Prepare();
    if (format_ == SampleFormat::Int16) return shorts_;
    std::vector<int16_t> out(floats_.size());
    std::transform(floats_.begin(), floats_.end(), out.begin(), ToShort);
    return out;
}

} // namespace engine
