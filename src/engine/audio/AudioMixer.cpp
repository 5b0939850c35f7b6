/*
 * Builds the group tree and maps parameter names to group volumes, converting between decibels and
 * linear gain. An exposed entry holds a plain pointer to its group, so setting a parameter writes
 * straight into that group, and gain is derived from the stored decibels when it is read. The
 * groups are held through unique_ptr, so those pointers, the parent links and the references
 * AddGroup returns stay valid while the vector grows.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace engine {

namespace {
// Louder than this is a mistake (a gain of 10), not a mix decision.
constexpr float kMaxDb = 20.f;
} // namespace

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    // The constructor is private, which make_shared could not reach.
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault(std::string name) {
    auto mixer = Create(std::move(name));
    AudioMixerGroup& master = mixer->AddGroup("Master");
    AudioMixerGroup& music = mixer->AddGroup("Music", &master);
    AudioMixerGroup& sfx = mixer->AddGroup("SFX", &master);
    mixer->ExposeVolume("MasterVolume", master);
    mixer->ExposeVolume("MusicVolume", music);
    mixer->ExposeVolume("SFXVolume", sfx);
    return mixer;
}

AudioMixerGroup& AudioMixer::AddGroup(std::string groupName, AudioMixerGroup* parent) {
    // The first group added becomes the root. A later call without a parent hangs its group under
    // that one, so no other group has a null parent.
    if (!parent && !groups_.empty()) parent = groups_.front().get();
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(groupName), parent));
    return *groups_.back();
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
    auto it = std::find_if(exposed_.begin(), exposed_.end(), [&](const Exposed& e) { return e.parameter == parameter; });
    // Exposing a known name again points it at the new group; the old group keeps the volume it
    // had.
    if (it != exposed_.end()) {
        it->group = &group;
        return;
    }
    exposed_.push_back(Exposed{std::move(parameter), &group});
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) {
    // The returned pointer refers to the group but counts as an owner of the mixer, so the group
    // is not deleted on its own. This needs the mixer to be held by a shared_ptr, which Create
    // ensures.
    for (auto& g : groups_)
        if (g->name() == groupName) return std::shared_ptr<AudioMixerGroup>(shared_from_this(), g.get());
    Debug::LogWarning(Debug::Format("AudioMixer '", name_, "' has no group '", groupName, "'."));
    return nullptr;
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
    for (const Exposed& e : exposed_)
        if (e.parameter == parameter) return &e;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    const Exposed* e = FindExposed(parameter);
    if (!e) {
        Debug::LogWarning(Debug::Format("AudioMixer '", name_, "' exposes no parameter '", parameter, "'."));
        return false;
    }
    // Infinities pass this check: minus infinity is a valid way to ask for silence.
    if (std::isnan(db)) {
        Debug::LogWarning(
            Debug::Format("AudioMixer '", name_, "': '", parameter, "' set to NaN dB; kept at ", e->group->volumeDb(), " dB."));
        return false;
    }
    e->group->SetVolumeDb(db);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    const Exposed* e = FindExposed(parameter);
    if (!e) return false;
    db = e->group->volumeDb();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    const Exposed* e = FindExposed(parameter);
    if (!e) return false;
    e->group->SetVolumeDb(0.f);
    return true;
}

float AudioMixer::DbToGain(float db) {
    // SetVolumeDb on a group stores whatever it gets, so NaN can still arrive here and counts as 0
    // dB. Otherwise -20 dB gives 0.1, minus infinity gives 0, and 40 dB is cut to 20 dB, a gain of
    // 10.
    if (std::isnan(db)) return 1.f;
    return std::pow(10.f, std::min(db, kMaxDb) / 20.f);
}

float AudioMixer::GainToDb(float gain) {
    // Written as a negated test so that NaN lands here too, along with zero and negative gains.
    if (!(gain > 0.f)) return -std::numeric_limits<float>::infinity();
    return 20.f * std::log10(gain);
}

} // namespace engine
