#pragma once

namespace Tern::TweenAnimation {

// When a component shows itself without being asked.
enum class EShow : int {
    None = 0,
    OnCreate = 1, // once, when it is created
    Enable = 2,   // each time it becomes active
};

} // namespace Tern::TweenAnimation
