#pragma once

namespace Tern::TweenAnimation {

// The property a TweenAnimation drives. Stored as scene data: keep the numbers.
enum class EAnimation : int {
    Move = 0,        // world position
    MoveLocal = 1,   // local position
    MoveArchors = 2, // anchored position of a UI rectangle
    Scale = 3,       // local scale
    Rotation = 4,    // rotation, Euler degrees
    Fade = 5,        // alpha of a canvas group
    SizeDelta = 6,   // size of a UI rectangle
    FillAmount = 7,  // fill amount of an image
    AnchorMin = 8,
    AnchorMax = 9,
};

} // namespace Tern::TweenAnimation
