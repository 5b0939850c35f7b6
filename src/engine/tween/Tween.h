#pragma once
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

// A handle to any running tween: a property tween, a delayed call or a sequence.
class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle<Tween>::TweenHandle;
};

} // namespace engine::tween
