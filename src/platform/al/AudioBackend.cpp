/*
 * Picks the sound output at start-up: the null backend when headless or when no OpenAL device
 * opens, otherwise the default device, so the caller gets a backend either way.
 */
#include "platform/al/AudioBackend.h"

#include "engine/Log.h"
#include "platform/al/NullAudioBackend.h"
#include "platform/al/OpenALBackend.h"

namespace platform {

std::unique_ptr<AudioBackend> AudioBackend::Create(bool headless) {
    if (headless) return std::make_unique<NullAudioBackend>();
    if (auto device = OpenALBackend::OpenDefault()) {
        engine::Debug::Log(engine::Debug::Format("Audio: ", device->name(), "."));
        return device;
    }
    engine::Debug::Log("Audio: no output device could be opened; the game plays silently.");
    return std::make_unique<NullAudioBackend>();
}

} // namespace platform
