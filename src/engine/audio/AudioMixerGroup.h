#pragma once
#include <string>

namespace engine {

class AudioMixer;

// One bus of a mixer. Its volume is in decibels; what a source routed here
// hears is the product of its own gain and every parent's up to the master.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
        : mixer_(&mixer), parent_(parent), name_(std::move(name)) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    AudioMixer& audioMixer() const { return *mixer_; }

    float volumeDb() const { return volumeDb_; }
    void SetVolumeDb(float db) { volumeDb_ = db; }
    // Linear gain of this group alone, and through its parents.
    float ownGain() const;
    float gain() const;

private:
    AudioMixer* mixer_;
    AudioMixerGroup* parent_;
    std::string name_;
    float volumeDb_ = 0.f;
};

} // namespace engine
