#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// A tree of groups with named float parameters exposed to code. Each exposed
// parameter is the volume of one group in decibels; a group's linear gain is
// 10^(dB / 20). The mixer is a shared asset: sources hold their output group
// through a pointer that keeps the whole mixer alive.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // The game's mixer: "Master" with "Music" and "SFX" under it, exposing
    // "MasterVolume", "MusicVolume" and "SFXVolume", all at 0 dB.
    static std::shared_ptr<AudioMixer> CreateDefault(std::string name = "Mixer");
    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& name() const { return name_; }

    // Adds a group under `parent` (under the first group when none is given).
    AudioMixerGroup& AddGroup(std::string groupName, AudioMixerGroup* parent = nullptr);
    // Makes the volume of `group` settable as `parameter`.
    void ExposeVolume(std::string parameter, AudioMixerGroup& group);

    // The group named `groupName`, sharing ownership of the mixer; null and a
    // warning when there is none.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view groupName);
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // Exposed parameters. Unknown names and non-numbers are refused with a
    // warning and change nothing; the value is kept as given (minus infinity
    // is silence), and the gain derived from it is capped at +20 dB.
    bool SetFloat(std::string_view parameter, float db);
    bool GetFloat(std::string_view parameter, float& db) const;
    // Puts a parameter back to 0 dB.
    bool ClearFloat(std::string_view parameter);

    static float DbToGain(float db);
    static float GainToDb(float gain);

private:
    struct Exposed {
        std::string parameter;
        AudioMixerGroup* group;
    };
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    const Exposed* FindExposed(std::string_view parameter) const;

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Exposed> exposed_;
};

} // namespace engine
