#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/testing/World.h"
#include "support/LogCapture.h"

namespace audiotest {

// A silent mono clip of the given length: playback timing does not depend on content.
inline std::shared_ptr<const engine::AudioClip> SilentClip(float seconds, std::string name = "test") {
    return engine::AudioClip::Create(std::move(name), std::vector<float>(static_cast<size_t>(seconds * 22050.f)), 1, 22050);
}

// Every sample of a clip, interleaved.
inline std::vector<float> SamplesOf(const engine::AudioClip& clip) {
    std::vector<float> out(static_cast<size_t>(clip.samples() * clip.channels()));
    clip.GetData(out, 0);
    return out;
}

// A fresh engine with the listener's global switches back at their defaults.
class AudioWorld : public ::testing::Test {
protected:
    AudioWorld() { ResetListener(); }
    ~AudioWorld() override { ResetListener(); }
    static void ResetListener() {
        engine::AudioListener::SetPause(false);
        engine::AudioListener::SetVolume(1.f);
    }
    engine::testing::World world;
};

} // namespace audiotest
