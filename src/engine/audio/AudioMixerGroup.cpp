/*
 * Multiplies linear gains from a group up to its root, so -20 dB under a parent at -20 dB gives
 * 0.1 × 0.1 = 0.01.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

float AudioMixerGroup::ownGain() const { return AudioMixer::DbToGain(volumeDb_); }

float AudioMixerGroup::gain() const {
    float g = 1.f;
    for (const AudioMixerGroup* group = this; group; group = group->parent_) g *= group->ownGain();
    return g;
}

} // namespace engine
