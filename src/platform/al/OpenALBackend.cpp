/*
 * Mirrors the engine's AudioSource models onto OpenAL device sources, one pass per frame. Update
 * makes the context current, drops the state of destroyed sources, takes the listener's pose, then
 * syncs the sources: the main clip goes to a channel of its own, one-shots go to voices from a
 * shared pool. Voices that no shot claimed are released next, and buffers nobody uses are freed
 * last. The model decides when sounds start, hold and stop; play serials and shot ids tell a new
 * start from one already handled.
 */
#include "platform/al/OpenALBackend.h"

#include <AL/alext.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace platform {

namespace {
// OpenAL refuses a pitch of 0; a source at pitch 0 is held paused instead.
constexpr float kMinPitch = 0.01f;

ALenum FormatFor(const engine::AudioClip& clip) { return clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

// The preset AL_INITIAL stays if the query fails, so an unreadable source counts as not sounding.
ALint StateOf(ALuint source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// A paused source counts too: it still keeps its place in the clip and has to be stopped like a
// playing one.
bool Sounding(ALint state) { return state == AL_PLAYING || state == AL_PAUSED; }

// Stopping first makes the offset apply to the coming play. The pause comes after the play because
// OpenAL ignores a pause on a source that is not playing; a held sound is thus parked at its
// offset, ready for Hold to resume.
void Restart(ALuint source, float offsetSeconds, bool paused) {
    alSourceStop(source);
    alSourcef(source, AL_SEC_OFFSET, std::max(offsetSeconds, 0.f));
    alSourcePlay(source);
    if (paused) alSourcePause(source);
}

// Pauses or resumes a playing device source to match `hold`.
void Hold(ALuint source, bool hold) {
    // A source that ran out is neither playing nor paused and is left alone; a plain alSourcePlay
    // would start its clip again from the beginning.
    ALint state = StateOf(source);
    if (hold && state == AL_PLAYING) alSourcePause(source);
    else if (!hold && state == AL_PAUSED) alSourcePlay(source);
}

ALuint NewSource() {
    // OpenAL keeps an error until it is read, so an old one is cleared first or it would be taken
    // for a failure here.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    // 0 tells the callers that the device gave no source.
    if (alGetError() != AL_NO_ERROR) return 0;
    // Positions are computed relative to the listener here, not by OpenAL.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return source;
}
} // namespace

// --- opening and closing ---

std::unique_ptr<OpenALBackend> OpenALBackend::OpenDefault() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    const ALCchar* deviceName = alcGetString(device, ALC_DEVICE_SPECIFIER);
    // With no render function Render() returns false: this device plays by itself.
    return Adopt(device, nullptr, std::string("OpenAL: ") + (deviceName ? deviceName : "default device"), nullptr);
}

std::unique_ptr<OpenALBackend> OpenALBackend::OpenLoopback(int sampleRate) {
    // Asked of the null device, since the loopback functions are needed before there is any device
    // to ask.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !render) return nullptr;
    ALCdevice* device = open(nullptr);
    if (!device) return nullptr;
    // Plain stereo with no head-related filtering, so rendered levels are predictable.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    // Adopt owns the device from here on and closes it if no context can be made.
    return Adopt(device, attributes, "OpenAL: loopback", render);
}

// Takes over the device: it ends up either closed here or owned by the returned backend. Null
// attributes leave the context at the device's defaults.
std::unique_ptr<OpenALBackend> OpenALBackend::Adopt(ALCdevice* device, const ALCint* attributes, std::string name,
                                                    RenderFn render) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        engine::Debug::LogWarning("Audio: " + name + " opened but gave no usable context.");
        // The context goes before the device, because a device with a live context refuses to
        // close.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenALBackend>(new OpenALBackend(device, context, std::move(name), render));
}

// Runs with the context already current, which Adopt sees to; the al calls below need it.
OpenALBackend::OpenALBackend(ALCdevice* device, ALCcontext* context, std::string name, RenderFn render)
    : device_(device), context_(context), name_(std::move(name)), render_(render) {
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // The listener stays at the origin, looking along -z with +y up. Place moves the sources
    // around it instead.
    alListener3f(AL_POSITION, 0.f, 0.f, 0.f);
    const ALfloat orientation[] = {0.f, 0.f, -1.f, 0.f, 1.f, 0.f};
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, 1.f);
    // The pool is claimed up front, before channels can use up the device's sources. It may come
    // out smaller than kOneShotVoices, even empty.
    for (int i = 0; i < kOneShotVoices; ++i)
        if (ALuint source = NewSource()) voices_.push_back(Voice{source});
}

// Sources are deleted before buffers, since OpenAL will not delete a buffer still attached to a
// source. The context is then released, destroyed, and the device closed, in that order.
OpenALBackend::~OpenALBackend() {
    MakeCurrent();
    for (auto& [key, channel] : channels_) {
        alSourceStop(channel.source);
        alDeleteSources(1, &channel.source);
    }
    for (Voice& v : voices_) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    for (auto& [id, upload] : uploads_) alDeleteBuffers(1, &upload.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// al calls act on whichever context is current, so the methods that start work from outside call
// this first in case another backend has taken over.
void OpenALBackend::MakeCurrent() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

bool OpenALBackend::Render(std::span<float> stereo) {
    if (!render_) return false;
    MakeCurrent();
    // The call counts stereo frames, not floats: a span of 1024 floats asks for 512 frames.
    render_(device_, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
    return true;
}

// --- the frame ---

void OpenALBackend::Update() {
    MakeCurrent();
    // Done first, so the device sources of destroyed owners are free again before new channels ask
    // for some.
    ForgetDestroyedSources();
    const ListenerPose listener = CurrentListener();
    for (Voice& v : voices_) v.seen = false;
    for (engine::AudioSource* source : engine::AudioSource::All()) SyncSource(*source, listener);
    // Has to wait until the loop above has marked the voices still in use, and has to precede the
    // freeing of buffers, because a voice's clipId keeps its buffer alive.
    ReleaseUnseenVoices();
    FreeUnusedUploads();
}

OpenALBackend::ListenerPose OpenALBackend::CurrentListener() const {
    // Without an active listener the default pose stands: the world origin, unrotated.
    ListenerPose pose;
    if (engine::AudioListener* listener = engine::AudioListener::active()) {
        pose.position = listener->transform().position();
        pose.inverseRotation = glm::inverse(listener->transform().rotation());
    }
    return pose;
}

// One-shots are synced before the channel is looked up, because a source whose main clip is
// stopped has no need of a channel yet may still have shots sounding. SetClip has to precede
// SyncPlayback: it clears the serial that makes the new clip start.
void OpenALBackend::SyncSource(engine::AudioSource& source, const ListenerPose& listener) {
    if (!source.oneShots().empty()) SyncOneShots(source, listener);
    Channel* channel = ChannelFor(source);
    if (!channel) return;
    SetClip(*channel, source.clip);
    Place(channel->source, source, listener);
    alSourcef(channel->source, AL_GAIN, source.outputGain());
    alSourcef(channel->source, AL_PITCH, std::max(source.effectivePitch(), kMinPitch));
    alSourcei(channel->source, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
    SyncPlayback(source, *channel);
}

// Returns the source's channel, making one when it first sounds. Null means it has been silent so
// far or the device is out of sources; a channel once made is kept through later stops.
OpenALBackend::Channel* OpenALBackend::ChannelFor(engine::AudioSource& source) {
    auto it = channels_.find(&source);
    if (it != channels_.end() && it->second.owner.get() == &source) return &it->second;
    if (it != channels_.end()) { // the address of a destroyed source, reused
        alSourceStop(it->second.source);
        alDeleteSources(1, &it->second.source);
        channels_.erase(it);
    }
    // Silent sources cost no device source until they first sound.
    if (source.state() == engine::AudioSource::State::Stopped) return nullptr;
    ALuint al = NewSource();
    if (!al) {
        // The warning is logged once, but the request is repeated each frame, so the sound can
        // still start when a device source comes free.
        if (!warnedOutOfSources_) engine::Debug::LogWarning("Audio: the device has no more sources; further sounds are silent.");
        warnedOutOfSources_ = true;
        return nullptr;
    }
    // The pointer stays valid while other channels are added, as an unordered_map does not move
    // its elements.
    return &channels_.emplace(&source, Channel{engine::Ref<engine::AudioSource>(&source), al}).first->second;
}

void OpenALBackend::SetClip(Channel& channel, const std::shared_ptr<const engine::AudioClip>& clip) {
    // Id 0 stands for no clip, here and in SyncPlayback.
    uint64_t id = clip ? clip->id() : 0;
    if (id == channel.clipId) return;
    // OpenAL refuses to change the buffer of a playing or paused source.
    alSourceStop(channel.source);
    // BufferFor gives 0 for a clip that failed to upload, which leaves the source without a buffer
    // and silent.
    alSourcei(channel.source, AL_BUFFER, clip ? static_cast<ALint>(BufferFor(clip)) : 0);
    channel.clipId = id;
    channel.serial = 0; // a new clip always starts afresh
}

// Acts on differences between model and device. A changed play serial restarts the sound at the
// model's time; otherwise the state is merely held or resumed, and the position is not corrected
// from frame to frame.
void OpenALBackend::SyncPlayback(const engine::AudioSource& source, Channel& channel) {
    using State = engine::AudioSource::State;
    const ALuint al = channel.source;
    const State state = source.state();
    const bool hold = state == State::Paused || source.heldByListener() || source.effectivePitch() <= 0.f;
    const bool restart = channel.serial != source.playSerial();
    if (state == State::Stopped || state == State::Scheduled || !channel.clipId) {
        // Checked first so that a source already silent gets no stop call each frame.
        if (Sounding(StateOf(al))) alSourceStop(al);
        channel.serial = source.playSerial();
        return;
    }
    if (restart) {
        // Starting at the model's time keeps a late start in step: a clip already 1.5 s in begins
        // at 1.5 s on the device.
        Restart(al, source.time(), hold);
        channel.serial = source.playSerial();
        return;
    }
    Hold(al, hold);
}

// --- one-shots ---

void OpenALBackend::SyncOneShots(engine::AudioSource& source, const ListenerPose& listener) {
    const bool hold =
        source.state() == engine::AudioSource::State::Paused || source.heldByListener() || source.effectivePitch() <= 0.f;
    // The entry is made on first use, with an empty owner, so the next line fills it in.
    ShotLedger& ledger = shotLedgers_[source.instanceId()];
    if (ledger.owner.get() != &source) ledger = ShotLedger{engine::Ref<engine::AudioSource>(&source), 0};
    // Taken before the loop because newestSeen grows inside it. With 7 seen before and shots
    // listed as 9, 8, both are above 7 and both play; compared with the running value, 8 would be
    // dropped.
    const uint64_t newestBefore = ledger.newestSeen;
    for (const engine::AudioSource::OneShot& shot : source.oneShots()) {
        ledger.newestSeen = std::max(ledger.newestSeen, shot.id);
        auto it = std::find_if(voices_.begin(), voices_.end(),
                               [&](const Voice& v) { return v.owner == source.instanceId() && v.shotId == shot.id; });
        Voice* voice = it != voices_.end() ? &*it : nullptr;
        if (!voice) {
            // A shot without a voice whose id was already seen has lost its voice and stays
            // dropped. This relies on shot ids growing.
            if (voices_.empty() || shot.id <= newestBefore) continue;
            voice = &AcquireVoice();
            voice->owner = source.instanceId();
            voice->shotId = shot.id;
            voice->clipId = shot.clip->id();
            // A growing number ranks the voices by age for AcquireVoice.
            voice->startOrder = ++startOrder_;
            alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferFor(shot.clip)));
            alSourcei(voice->source, AL_LOOPING, AL_FALSE);
            Restart(voice->source, shot.time, hold);
        }
        // Spares the voice from ReleaseUnseenVoices this frame.
        voice->seen = true;
        Place(voice->source, source, listener);
        alSourcef(voice->source, AL_GAIN, source.outputGain() * shot.volumeScale);
        alSourcef(voice->source, AL_PITCH, std::max(source.effectivePitch(), kMinPitch));
        Hold(voice->source, hold);
    }
}

// The pool must not be empty; SyncOneShots checks that. A free voice is preferred, else the one
// with the lowest startOrder: with 16 voices busy, a 17th shot takes over the one started first.
OpenALBackend::Voice& OpenALBackend::AcquireVoice() {
    // Shot id 0 marks a free voice, so real shots need other ids.
    auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.shotId == 0; });
    if (it == voices_.end())
        it = std::min_element(voices_.begin(), voices_.end(),
                              [](const Voice& a, const Voice& b) { return a.startOrder < b.startOrder; });
    alSourceStop(it->source);
    // Detaching the buffer lets FreeUnusedUploads delete it later.
    alSourcei(it->source, AL_BUFFER, 0);
    it->owner = 0;
    it->shotId = it->clipId = 0;
    return *it;
}

void OpenALBackend::ReleaseUnseenVoices() {
    // A shot the model no longer lists ended, was stopped, or lost its source.
    for (Voice& v : voices_) {
        if (v.seen || v.shotId == 0) continue;
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        v.owner = 0;
        v.shotId = v.clipId = 0;
    }
}

// --- placement ---

void OpenALBackend::Place(ALuint al, const engine::AudioSource& source, const ListenerPose& listener) const {
    const float blend = std::clamp(source.spatialBlend, 0.f, 1.f);
    // Fully 2D: placed on the listener with no rolloff, so neither direction nor distance changes
    // it.
    if (blend <= 0.f) {
        alSource3f(al, AL_POSITION, 0.f, 0.f, 0.f);
        alSourcef(al, AL_ROLLOFF_FACTOR, 0.f);
        return;
    }
    // Turns the world offset into the listener's own axes, so turning the listener moves sounds
    // around it.
    engine::Vector3 heard = listener.inverseRotation * (source.transform().position() - listener.position);
    // Left-handed +z forward to OpenAL's right-handed -z forward.
    alSource3f(al, AL_POSITION, heard.x, heard.y, -heard.z);
    // The floor keeps the reference distance above 0, and the maximum below is never less than it,
    // so the clamping range cannot be inverted.
    const float reference = std::max(source.minDistance, 0.01f);
    alSourcef(al, AL_REFERENCE_DISTANCE, reference);
    alSourcef(al, AL_MAX_DISTANCE, std::max(source.maxDistance, reference));
    // The blend weakens the falloff: gain is ref / (ref + blend * (distance - ref)). With a
    // reference of 2 at distance 10, blend 1 gives 0.2 and blend 0.5 gives 0.33. Direction is
    // heard in full at either.
    alSourcef(al, AL_ROLLOFF_FACTOR, blend);
}

// --- clips ---

ALuint OpenALBackend::BufferFor(const std::shared_ptr<const engine::AudioClip>& clip) {
    // A buffer of 0 is a remembered failure: the clip is not tried or logged again while its entry
    // lasts.
    if (auto it = uploads_.find(clip->id()); it != uploads_.end()) return it->second.buffer;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    std::vector<int16_t> samples = clip->ToInt16();
    // The size is in bytes: one second of stereo at 44100 Hz is 88200 samples, 176400 bytes.
    alBufferData(buffer, FormatFor(*clip), samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
        engine::Debug::LogWarning("Audio: clip '" + clip->name() + "' could not be uploaded; it plays silent.");
        if (alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
        buffer = 0;
    }
    // The entry holds the clip weakly, so the cache does not keep it alive.
    uploads_.emplace(clip->id(), Upload{clip, buffer});
    return buffer;
}

ALuint OpenALBackend::SourceOf(const engine::AudioSource& source) const {
    auto it = channels_.find(&source);
    // The owner check gives 0 for a new source that merely sits at a destroyed one's address.
    return it != channels_.end() && it->second.owner.get() == &source ? it->second.source : 0;
}

std::vector<ALuint> OpenALBackend::VoicesOf(const engine::AudioSource& source) const {
    std::vector<ALuint> out;
    for (const Voice& v : voices_)
        if (v.owner == source.instanceId() && v.shotId != 0) out.push_back(v.source);
    return out;
}

void OpenALBackend::ForgetDestroyedSources() {
    // An owner that tests false is a destroyed source; its ledger and its channel both go.
    std::erase_if(shotLedgers_, [](const auto& entry) { return !entry.second.owner; });
    for (auto it = channels_.begin(); it != channels_.end();) {
        if (it->second.owner) {
            ++it;
            continue;
        }
        alSourceStop(it->second.source);
        alDeleteSources(1, &it->second.source);
        it = channels_.erase(it);
    }
}

void OpenALBackend::FreeUnusedUploads() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        const uint64_t id = it->first;
        // The clip object may be gone while a channel or voice still has its buffer attached, so
        // the buffer waits for those as well.
        bool inUse = !it->second.clip.expired() ||
                     std::any_of(channels_.begin(), channels_.end(), [&](auto& c) { return c.second.clipId == id; }) ||
                     std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.clipId == id; });
        if (inUse) {
            ++it;
            continue;
        }
        if (it->second.buffer) alDeleteBuffers(1, &it->second.buffer);
        it = uploads_.erase(it);
    }
}

} // namespace platform
