#pragma once
#include <cstdint>

namespace engine::tween {

// What a tween does when one loop ends and the next begins.
enum class LoopType : uint8_t {
    Restart,     // jump back to the start value
    Yoyo,        // play backwards, then forwards again (back-and-forth)
    Incremental, // carry on from the end value by the same change again
};

// How a rotation tween travels to Euler angles.
enum class RotateMode : uint8_t {
    Fast,          // the shortest arc to the final orientation
    FastBeyond360, // the literal Euler difference: 360 on an axis is a full turn
};

} // namespace engine::tween
