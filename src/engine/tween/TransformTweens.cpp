/*
 * Builds pose tweens from a getter and a setter on the Transform, in world or local space. The
 * lambdas hold the Transform by reference, so each tween is also bound to the owning object with
 * SetTarget; TweenCore::Goto returns before reading or writing once that target is lost. A new
 * tween here needs the same binding.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"

namespace engine::tween {

Tween MoveTo(Transform& t, const Vector3& worldPosition, float duration) {
    return To([&t] { return t.position(); }, [&t](const Vector3& p) { t.SetPosition(p); }, worldPosition, duration)
        .SetTarget(t.gameObject());
}

Tween LocalMoveTo(Transform& t, const Vector3& localPosition, float duration) {
    return To([&t] { return t.localPosition(); }, [&t](const Vector3& p) { t.SetLocalPosition(p); }, localPosition, duration)
        .SetTarget(t.gameObject());
}

Tween ScaleTo(Transform& t, const Vector3& localScale, float duration) {
    return To([&t] { return t.localScale(); }, [&t](const Vector3& s) { t.SetLocalScale(s); }, localScale, duration)
        .SetTarget(t.gameObject());
}

// The inner call passes a getter and a setter, so it picks another overload and does not recurse.
Tween RotateTo(Transform& t, const Vector3& worldEuler, float duration, RotateMode mode) {
    return RotateTo([&t] { return t.rotation(); }, [&t](const Quaternion& q) { t.SetRotation(q); }, worldEuler, duration, mode)
        .SetTarget(t.gameObject());
}

Tween LocalRotateTo(Transform& t, const Vector3& localEuler, float duration, RotateMode mode) {
    return RotateTo([&t] { return t.localRotation(); }, [&t](const Quaternion& q) { t.SetLocalRotation(q); }, localEuler,
                    duration, mode)
        .SetTarget(t.gameObject());
}

} // namespace engine::tween
