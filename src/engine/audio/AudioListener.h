#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {

// The ears of the scene: its transform is the pose 3D sounds are heard from.
// One should be enabled at a time; with several, the last one enabled is heard
// (a scene being loaded brings its camera's listener before the old one goes).
// The global pause and volume apply to every source at once.
class AudioListener : public Component {
public:
    // The listener heard now, or null when none is enabled.
    static AudioListener* active();

    // While paused, sources hold their position (unless they ignore the pause).
    static bool pause() { return pause_; }
    static void SetPause(bool paused) { pause_ = paused; }
    // Master volume in [0, 1] over everything.
    static float volume() { return volume_; }
    static void SetVolume(float v);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<AudioListener*> enabled_;
    static inline bool pause_ = false;
    static inline float volume_ = 1.f;
};

} // namespace engine
