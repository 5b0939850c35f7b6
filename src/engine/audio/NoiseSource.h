#pragma once
#include <cstdint>

namespace engine::Synth {

// A seeded xorshift generator of the synthesiser's own, so a clip never changes
// when the game's random source is reseeded or drawn from in another order.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : state_(seed ? seed * 2654435761u : 0x9E3779B9u) {}

    uint32_t NextUInt() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // In [-1, 1].
    float Bipolar() { return static_cast<float>(NextUInt() >> 8) / 8388607.5f - 1.f; }
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(NextUInt() >> 8) / 16777215.f; }

private:
    uint32_t state_;
};

} // namespace engine::Synth
