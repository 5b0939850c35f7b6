#include "ads/local/SeededDraws.h"

namespace game {

namespace {
// SplitMix64: a tiny generator whose every seed gives a well mixed run.
uint64_t Mix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// FNV-1a: the stream name's number is the same on every build and platform.
uint64_t Hash(std::string_view text) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}
} // namespace

SeededDraws::SeededDraws(uint64_t seed, std::string_view stream, uint64_t index) {
    uint64_t s = seed;
    uint64_t a = Mix(s) ^ Hash(stream);
    uint64_t b = Mix(a) ^ index;
    state_ = Mix(b);
}

uint64_t SeededDraws::NextBits() { return Mix(state_); }

double SeededDraws::Next01() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

double SeededDraws::Range(double min, double max) {
    double u = Next01();
    return max <= min ? min : min + (max - min) * u;
}

bool SeededDraws::Chance(double probability) {
    double u = Next01();
    return u < probability;
}

size_t SeededDraws::Pick(size_t count) {
    uint64_t bits = NextBits();
    return count == 0 ? 0 : static_cast<size_t>(bits % count);
}

} // namespace game
