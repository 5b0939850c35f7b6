#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A block of sampled sound: interleaved frames at a sample rate, stored as
// float or 16-bit samples. Clips are immutable once made, so a backend uploads
// each one once and every source may share it.
//
// A deferred clip is made from its samples' recipe when something first asks
// about them (its length included), on whichever thread asks first; the others
// wait for it. Once made it is as any other clip.
class AudioClip {
public:
    enum class SampleFormat { Float32, Int16 };
    using FloatSamples = std::function<std::vector<float>()>;

    // Bad shapes (no channels, no rate) give an empty clip and an error line;
    // a trailing partial frame is dropped with a warning.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels = 1,
                                             int frequency = 22050);
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<int16_t> samples, int channels = 1,
                                             int frequency = 22050);
    // `make` runs once, maybe on another thread: it captures values only.
    static std::shared_ptr<AudioClip> Deferred(std::string name, FloatSamples make, int channels = 1, int frequency = 22050);

    // Makes the samples of a deferred clip now (nothing for a made one).
    void Prepare() const;
    bool prepared() const;

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Frames (samples per channel).
    int samples() const {
        Prepare();
        return frames_;
    }
    // Seconds.
    float length() const {
        Prepare();
        return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0.f;
    }
    SampleFormat format() const { return format_; }
    // A serial that is never reused, so a backend can key uploads by it.
    uint64_t id() const { return id_; }

    // Interleaved sample `index` in [-1, 1] whatever the storage.
    float SampleAt(size_t index) const;
    std::span<const float> floatData() const {
        Prepare();
        return floats_;
    }
    std::span<const int16_t> int16Data() const {
        Prepare();
        return shorts_;
    }
    // Copies interleaved samples from frame `offsetFrames` on; false when out of range.
    bool GetData(std::span<float> out, int offsetFrames) const;
    // The samples as 16-bit, clamped: what an output device takes.
    std::vector<int16_t> ToInt16() const;

private:
    AudioClip(std::string name, int channels, int frequency, SampleFormat format);
    static bool CheckShape(const std::string& name, size_t count, int& channels, int& frequency, size_t& usable);

    // What a deferred clip is made from, and the once it is made in.
    struct Recipe {
        FloatSamples make;
        std::once_flag once;
        std::atomic<bool> made{false};
    };
    void Fill(std::vector<float> samples);

    std::string name_;
    std::unique_ptr<Recipe> recipe_;
    int channels_ = 1;
    int frequency_ = 22050;
    int frames_ = 0;
    SampleFormat format_ = SampleFormat::Float32;
    uint64_t id_ = 0;
    std::vector<float> floats_;
    std::vector<int16_t> shorts_;
};

} // namespace engine
