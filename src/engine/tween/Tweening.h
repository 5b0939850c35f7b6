#pragma once
// The tweening library: property tweens with easing, delays, loops, sequences
// and delayed calls, on game or real time, all advanced once per frame by the
// engine (after timed sequences, before LateUpdate). Tweens start playing at
// once; one made before the frame's tween step moves in that same frame.
//
//   Tween t = To([&] { return group.alpha(); }, [&](float a) { group.SetAlpha(a); }, 1.f, 0.3f)
//                 .SetEase(Ease::OutBack).SetTarget(group).OnComplete([] { ... });
//
// A tweener reads its start value through the getter when its delay is over.
// Default ease: OutQuad for tweeners, Linear for sequences.
#include <functional>

#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace engine::tween {

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter, const Vector2& end, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& end, float duration);
Tween To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end, float duration);
// The shortest arc from the start orientation to `end` (spherical interpolation).
Tween To(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter, const Quaternion& end,
         float duration);
// A rotation to Euler angles (degrees). Fast: the shortest arc; FastBeyond360:
// the literal angle difference, so (0, 0, 360) relative is one full turn.
Tween RotateTo(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter, const Vector3& endEuler,
               float duration, RotateMode mode = RotateMode::Fast);

// A number with no property behind it: `onValue` gets from..to over the duration.
Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);

// Runs `action` after `seconds` of game time, or of real time when ignoreTimeScale.
// Kill the returned tween to cancel it.
Tween DelayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale);

// An empty sequence, ready to be filled before the next frame.
Sequence NewSequence();

} // namespace engine::tween
