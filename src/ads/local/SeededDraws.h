#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// A short run of random draws, fixed by the seed, a stream's name and the index of
// the event in that stream ("the 3rd load of this unit"). Each event gets its own run,
// so what one load draws never depends on how other formats' notices interleaved on
// the service's thread: the same seed gives the same fills, prices and timings.
class SeededDraws {
public:
    SeededDraws(uint64_t seed, std::string_view stream, uint64_t index);

    double Next01();                      // [0, 1)
    double Range(double min, double max); // [min, max); min when max <= min
    bool Chance(double probability);      // probability <= 0 never, >= 1 always
    size_t Pick(size_t count);            // [0, count); 0 when count is 0

private:
    uint64_t NextBits();
    uint64_t state_;
};

} // namespace game
