#pragma once
#include <memory>
#include <string_view>

namespace platform {

// The app's sound output. The engine's AudioSource models keep their own
// playback clocks, so a backend only mirrors them: create one at start-up,
// call Update() once per frame after the engine step, destroy it at shutdown.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // `headless` gives the null backend. Otherwise the default OpenAL device;
    // when it cannot be opened (no sound card) a log line says so and the null
    // backend is used: the game runs the same, silently.
    static std::unique_ptr<AudioBackend> Create(bool headless);

    // Brings every AudioSource's state, gain, pitch and position to the device.
    virtual void Update() = 0;
    // True when nothing reaches a speaker.
    virtual bool silent() const = 0;
    virtual std::string_view name() const = 0;
};

} // namespace platform
