/*
 * Tracks enabled listeners in a shared list whose last entry is the one heard; disabling it hands
 * hearing back to the one before.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

AudioListener* AudioListener::active() { return enabled_.empty() ? nullptr : enabled_.back(); }

void AudioListener::SetVolume(float v) { volume_ = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 1.f; }

void AudioListener::OnEnable() {
    // Removing first prevents duplicate entries and moves a re-enabled listener to the end.
    enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
    enabled_.push_back(this);
    if (enabled_.size() == 2)
        Debug::LogWarning("Two audio listeners are enabled; the one on '" + gameObject().name() + "' is heard.");
}

void AudioListener::OnDisable() { enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end()); }

} // namespace engine
