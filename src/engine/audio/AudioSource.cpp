/*
 * Runs a source's playback clock as a small state machine: the commands set the state, and Update
 * moves the clock on by unscaled time. A sound is stamped with the frame that started it and does
 * not advance during that frame. One-shots keep their own times in a separate list, so they go on
 * after the clip stops, but they share the source's pause, pitch and listener hold. Each source
 * also enters itself in a static list when built and leaves it when destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

namespace {
constexpr float kMaxPitch = 3.f;
constexpr size_t kMaxOneShotsPerSource = 16;

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
} // namespace

AudioSource::AudioSource() { all_.push_back(this); }

AudioSource::~AudioSource() { all_.erase(std::remove(all_.begin(), all_.end(), this), all_.end()); }

// --- commands ---

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(Debug::Format("AudioSource on '", gameObject().name(), "': ", what, " ignored, the source is disabled."));
    return false;
}

void AudioSource::StartClip() {
    state_ = State::Playing;
    pausedFrom_ = State::Stopped;
    time_ = 0.f;
    delay_ = 0.f;
    ++playSerial_;
    // The time of the frame that starts a sound passed before it began: its clock runs from the next frame.
    startFrame_ = Time::frameCount();
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    // Without a clip, Play ends what was playing or scheduled but leaves one-shots ringing,
    // whereas PlayDelayed changes nothing.
    if (!clip) {
        state_ = State::Stopped;
        return;
    }
    StartClip();
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!CanPlay("PlayDelayed")) return;
    if (!clip) return;
    // A NaN or infinite delay counts as zero and starts the clip at once.
    delaySeconds = Finite(delaySeconds, 0.f);
    if (delaySeconds <= 0.f) {
        StartClip();
        return;
    }
    // This replaces a clip that is already playing. The serial stays the same until the delay ends
    // and StartClip runs.
    state_ = State::Scheduled;
    pausedFrom_ = State::Stopped;
    time_ = 0.f;
    delay_ = delaySeconds;
    startFrame_ = Time::frameCount();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!oneShotClip) {
        Debug::LogWarning("AudioSource on '" + gameObject().name() + "': PlayOneShot without a clip.");
        return;
    }
    // A burst of shots from one source (a coin shower) must not grow without end.
    if (oneShots_.size() >= kMaxOneShotsPerSource) oneShots_.erase(oneShots_.begin());
    // A negative scale becomes 0 and a non-finite one 1, while values above 1 are kept. A shot
    // fired while the source is paused waits in the list until UnPause.
    oneShots_.push_back(
        OneShot{nextOneShotId_++, std::move(oneShotClip), std::max(0.f, Finite(volumeScale, 1.f)), 0.f, Time::frameCount()});
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    pausedFrom_ = State::Stopped;
    time_ = 0.f;
    delay_ = 0.f;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // A second Pause must not store Paused in pausedFrom_, or UnPause would restore the pause
    // itself.
    if (state_ == State::Paused) return;
    // A stopped source can still be paused while one-shots ring; UnPause then returns it to
    // Stopped and the shots carry on.
    if (state_ == State::Stopped && oneShots_.empty()) return;
    pausedFrom_ = state_;
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = pausedFrom_;
    pausedFrom_ = State::Stopped;
}

void AudioSource::SetTime(float seconds) {
    float length = clip ? clip->length() : 0.f;
    time_ = std::clamp(Finite(seconds, 0.f), 0.f, length);
    // A scheduled or stopped source needs no new serial, since StartClip resets the time and
    // raises the serial anyway.
    if (state_ == State::Playing || (state_ == State::Paused && pausedFrom_ == State::Playing)) ++playSerial_;
}

// --- queries ---

bool AudioSource::isPlaying() const {
    if (state_ == State::Paused) return false;
    return state_ != State::Stopped || !oneShots_.empty();
}

float AudioSource::outputGain() const {
    if (mute) return 0.f;
    // Only the source's own volume is limited to 1; group gain can lift the result above that.
    float g = std::clamp(Finite(volume, 0.f), 0.f, 1.f);
    if (outputAudioMixerGroup) g *= outputAudioMixerGroup->gain();
    return g * AudioListener::volume();
}

// A negative pitch becomes 0, which holds the clock still rather than playing backwards.
float AudioSource::effectivePitch() const { return std::clamp(Finite(pitch, 1.f), 0.f, kMaxPitch); }

bool AudioSource::heldByListener() const { return AudioListener::pause() && !ignoreListenerPause; }

// --- lifecycle ---

void AudioSource::OnEnable() {
    if (playOnAwake && clip) StartClip();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() { Advance(Time::unscaledDeltaTime(), Time::frameCount()); }

// --- the playback clock ---

void AudioSource::Advance(float realSeconds, int64_t frame) {
    if (state_ == State::Paused || heldByListener()) return;
    // One-shots go first because the next line returns early when the clip is stopped or has just
    // started.
    AdvanceOneShots(realSeconds, frame);
    if (state_ == State::Stopped || startFrame_ == frame) return;
    if (state_ == State::Scheduled) {
        delay_ -= realSeconds;
        if (delay_ > 0.f) return;
        // The part of the frame left after the delay goes to the clip. With 0.010 s of delay
        // remaining and a 0.016 s frame, delay_ becomes -0.006 and the clip starts 0.006 s in. The
        // delay itself runs in real seconds, unaffected by pitch.
        float late = -delay_;
        StartClip();
        startFrame_ = -1;
        realSeconds = late;
    }
    AdvanceClip(realSeconds);
}

void AudioSource::AdvanceClip(float realSeconds) {
    float length = clip ? clip->length() : 0.f;
    time_ += realSeconds * effectivePitch();
    if (time_ < length) return;
    if (loop && length > 0.f) {
        // Keeps the overshoot so the loop holds its timing: in a 1 s clip, 0.95 + 0.10 wraps to
        // 0.05. The remainder also covers a step longer than the whole clip. The serial does not
        // change on a wrap.
        time_ = std::fmod(time_, length);
        return;
    }
    state_ = State::Stopped;
    time_ = 0.f;
}

void AudioSource::AdvanceOneShots(float realSeconds, int64_t frame) {
    float step = realSeconds * effectivePitch();
    for (OneShot& shot : oneShots_)
        if (shot.startFrame != frame) shot.time += step;
    // The erase waits until the loop is done, so the list is not altered while it is being walked.
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.time >= shot.clip->length(); });
}

} // namespace engine
