#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

// Plays a clip, in 2D or from its object's position. The playback clock lives
// here, not in the output device: it moves with unscaled (real) time times the
// pitch, and a non-looping clip stops at its end, so game logic that waits for
// a sound behaves the same with or without a sound card. A backend mirrors the
// state to the device once per frame.
class AudioSource : public Component {
public:
    enum class State { Stopped, Scheduled, Playing, Paused };

    struct OneShot {
        uint64_t id = 0;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.f;
        float time = 0.f;
        int64_t startFrame = -1;
    };

    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    // Null routes straight to the output.
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true; // plays `clip` each time the source is enabled
    bool ignoreListenerPause = false;
    float volume = 1.f;        // [0, 1]
    float pitch = 1.f;         // playback rate, [0, 3]; 2 plays twice as fast
    float spatialBlend = 0.f;  // 0 plays in 2D, 1 fully from the object's position
    float minDistance = 1.f;   // full volume within this distance
    float maxDistance = 500.f; // no further attenuation beyond it

    // Starts `clip` from the beginning (again, if it was playing).
    void Play();
    // Starts `clip` after `delaySeconds` of real time; isPlaying is true meanwhile.
    void PlayDelayed(float delaySeconds);
    // Fires `oneShotClip` over whatever plays, at volume × volumeScale; it ends on
    // its own and is stopped by Stop and held by Pause. Leaves `clip` and time alone.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();

    // True while the clip or a one-shot sounds (or waits for its delay), paused excepted.
    bool isPlaying() const;
    // Position in the clip, seconds.
    float time() const { return time_; }
    void SetTime(float seconds);

    // --- what a backend mirrors ---
    State state() const { return state_; }
    // Changes whenever the clip (re)starts at `time`, so a device voice must seek.
    uint32_t playSerial() const { return playSerial_; }
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // volume × group gain × listener volume; 0 when muted.
    float outputGain() const;
    float effectivePitch() const;
    // True when the global listener pause holds this source.
    bool heldByListener() const;

    // Every source that exists, enabled or not, in creation order.
    static const std::vector<AudioSource*>& All() { return all_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Advance(float realSeconds, int64_t frame);
    void AdvanceClip(float realSeconds);
    void AdvanceOneShots(float realSeconds, int64_t frame);
    void StartClip();
    bool CanPlay(const char* what) const;

    State state_ = State::Stopped;
    State pausedFrom_ = State::Stopped;
    float time_ = 0.f;
    float delay_ = 0.f;
    int64_t startFrame_ = -1;
    uint32_t playSerial_ = 0;
    uint64_t nextOneShotId_ = 1;
    std::vector<OneShot> oneShots_;

    static inline std::vector<AudioSource*> all_;
};

} // namespace engine
