#pragma once
// Tweens of a Transform's pose, bound to its object: they stop untouched when
// the object is destroyed.
#include "engine/Math.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
} // namespace engine

namespace engine::tween {

Tween MoveTo(Transform& transform, const Vector3& worldPosition, float duration);
Tween LocalMoveTo(Transform& transform, const Vector3& localPosition, float duration);
Tween ScaleTo(Transform& transform, const Vector3& localScale, float duration);
Tween RotateTo(Transform& transform, const Vector3& worldEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotateTo(Transform& transform, const Vector3& localEuler, float duration, RotateMode mode = RotateMode::Fast);

} // namespace engine::tween
