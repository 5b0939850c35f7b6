#pragma once
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Tern::TweenAnimation {

// The option records a TweenAnimation is set up with in the scene.

struct BaseOptions {
    engine::tween::Ease ShowEase = engine::tween::Ease::OutBack;
    engine::tween::Ease HideEase = engine::tween::Ease::InBack;
    float Duration = 0.1925f;
    float StartDelay = 0.f;
    bool IgnoreTimeScale = false;
    // Greater than 0, or -1 for endless, makes Show loop.
    int LoopTime = 0;
    engine::tween::LoopType LoopType = engine::tween::LoopType::Restart;
    float DelayPerOneTimeLoop = 0.f;
};

// EndTo (-1, -1, -1) stands for "the value the object has when first used".
struct Vector3Options {
    engine::Vector3 From{0.f, 0.f, 0.f};
    engine::Vector3 EndTo{-1.f, -1.f, -1.f};
};

// EndTo -1 stands for "the value the object has when first used".
struct FloatOptions {
    float From = 0.f;
    float EndTo = -1.f;
};

struct CanvasGroupOptions : FloatOptions {
    bool BlockRaycast = true; // kept for the scene data; the fade decides blocking by alpha
};

} // namespace Tern::TweenAnimation
