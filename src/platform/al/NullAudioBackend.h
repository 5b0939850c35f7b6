#pragma once
#include "platform/al/AudioBackend.h"

namespace platform {

// No device: the sources' own clocks already run with the frame, so there is
// nothing to do.
class NullAudioBackend final : public AudioBackend {
public:
    void Update() override {}
    bool silent() const override { return true; }
    std::string_view name() const override { return "null"; }
};

} // namespace platform
