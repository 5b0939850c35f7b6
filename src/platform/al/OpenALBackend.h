#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "platform/al/AudioBackend.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace platform {

// OpenAL Soft output. Each AudioSource gets a device source the first time it
// sounds; each clip is uploaded once, when first played, and freed when no
// source holds it any more; one-shots share a small pool of voices (the oldest
// is taken over when all are busy). Positions are sent relative to the active
// AudioListener, converted from the engine's left-handed axes (+z forward) to
// OpenAL's right-handed ones (-z forward).
class OpenALBackend final : public AudioBackend {
public:
    static constexpr int kOneShotVoices = 16;

    // The system's default output; null when there is none.
    static std::unique_ptr<OpenALBackend> OpenDefault();
    // A device that renders only when asked (Render), the same samples every run.
    static std::unique_ptr<OpenALBackend> OpenLoopback(int sampleRate = 44100);

    ~OpenALBackend() override;

    void Update() override;
    bool silent() const override { return false; }
    std::string_view name() const override { return name_; }

    // Loopback devices only: fills interleaved stereo float frames.
    bool Render(std::span<float> stereo);

    // The device source mirroring `source` (0 when it has none yet).
    ALuint SourceOf(const engine::AudioSource& source) const;
    // The pool voices now playing one-shots of `source`.
    std::vector<ALuint> VoicesOf(const engine::AudioSource& source) const;
    size_t uploadedClipCount() const { return uploads_.size(); }

private:
    struct Channel {
        engine::Ref<engine::AudioSource> owner;
        ALuint source = 0;
        uint64_t clipId = 0;
        uint32_t serial = 0;
    };
    struct Voice {
        ALuint source = 0;
        uint64_t owner = 0; // the source's instance id: addresses get reused
        uint64_t shotId = 0;
        uint64_t clipId = 0;
        uint64_t startOrder = 0;
        bool seen = false;
    };
    // The newest one-shot of a source the backend has seen: a shot that lost its
    // voice to a newer one stays dropped instead of taking a voice back.
    struct ShotLedger {
        engine::Ref<engine::AudioSource> owner;
        uint64_t newestSeen = 0;
    };
    struct Upload {
        std::weak_ptr<const engine::AudioClip> clip;
        ALuint buffer = 0;
    };
    struct ListenerPose {
        engine::Vector3 position{0.f};
        engine::Quaternion inverseRotation{1.f, 0.f, 0.f, 0.f};
    };
    using RenderFn = void (*)(ALCdevice*, ALCvoid*, ALCsizei);

    OpenALBackend(ALCdevice* device, ALCcontext* context, std::string name, RenderFn render);
    static std::unique_ptr<OpenALBackend> Adopt(ALCdevice* device, const ALCint* attributes, std::string name, RenderFn render);
    void MakeCurrent() const;
    ListenerPose CurrentListener() const;

    void SyncSource(engine::AudioSource& source, const ListenerPose& listener);
    Channel* ChannelFor(engine::AudioSource& source);
    void SetClip(Channel& channel, const std::shared_ptr<const engine::AudioClip>& clip);
    void SyncPlayback(const engine::AudioSource& source, Channel& channel);
    void SyncOneShots(engine::AudioSource& source, const ListenerPose& listener);
    Voice& AcquireVoice();
    void ReleaseUnseenVoices();
    void Place(ALuint al, const engine::AudioSource& source, const ListenerPose& listener) const;
    ALuint BufferFor(const std::shared_ptr<const engine::AudioClip>& clip);
    void ForgetDestroyedSources();
    void FreeUnusedUploads();

    ALCdevice* device_;
    ALCcontext* context_;
    std::string name_;
    RenderFn render_;
    std::unordered_map<const engine::AudioSource*, Channel> channels_;
    std::unordered_map<uint64_t, Upload> uploads_;
    std::vector<Voice> voices_;
    std::unordered_map<uint64_t, ShotLedger> shotLedgers_;
    uint64_t startOrder_ = 0;
    bool warnedOutOfSources_ = false;
};

} // namespace platform
