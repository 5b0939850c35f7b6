#pragma once
#include <cstddef>

#include "engine/BlockPool.h"
#include "engine/tween/Tween.h"

namespace Tern::TweenAnimation {

class AnimationFactory;

// One property animation: Show plays From -> EndTo, Hide plays EndTo -> From.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    // Made when a widget first shows, mid-ride: from the engine's pool, like the tweens they make.
    static void* operator new(std::size_t size) { return engine::BlockPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { engine::BlockPool::Release(block, size); }

    // Binds to the component's target and options; resolves a sentinel EndTo.
    virtual void Initialized(AnimationFactory& animationFactory) = 0;
    virtual void SetAnimationFrom() = 0;
    virtual engine::tween::Tween Show(float durationDelta) = 0;
    virtual engine::tween::Tween Hide(float durationDelta) = 0;
};

} // namespace Tern::TweenAnimation
