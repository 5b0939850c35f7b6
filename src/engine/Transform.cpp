/*
 * Stores a local pose per object and derives world values by recursing up the parent chain; a
 * root's local pose is its world pose. World setters go the other way, converting the wanted value
 * into the parent's space before storing it. Re-parenting uses both: it reads the world pose
 * through the old parent, relinks, then writes it back through the new one. A parent link and the
 * matching entry in the parent's child list must change together.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }

Quaternion Transform::rotation() const {
    // Normalized at each level so rounding errors do not build up along a deep chain.
    return parent_ ? Quat::Normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for the local rotation, hence the inverse on the left.
    localRotation_ = parent_ ? Quat::Normalize(glm::inverse(parent_->rotation()) * q) : Quat::Normalize(q);
}

// Multiplies scales per axis and ignores rotation, so it is not exact when a rotated child sits
// under an unevenly scaled parent.
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Matrix4 Transform::localToWorldMatrix() const {
    Matrix4 local =
        glm::translate(Matrix4(1.f), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Matrix4(1.f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // Scale, then rotate, then move, the same order as the matrix above. With scale 2, position
    // (1,0,0) and no rotation, point (1,0,0) becomes (3,0,0).
    Vector3 local = localRotation_ * (p * localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // Undoes TransformPoint in reverse order, outermost parent first: (3,0,0) in the example above
    // gives (3 - 1) / 2 = 1 on x.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to zero has lost its coordinate, so 0 is returned instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0.f ? a / b : 0.f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y), safeDiv(unrotated.z, localScale_.z)};
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    if (worldSpace) SetPosition(position() + delta);
    else SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion r = Quat::Euler(eulerDegrees);
    // Multiplying on the left turns about world axes, on the right about the object's own axes.
    if (worldSpace) SetRotation(r * rotation());
    else localRotation_ = Quat::Normalize(localRotation_ * r);
}

void Transform::Rotate(const Vector3& axis, float degrees, bool worldSpace) {
    // A near-zero axis gives no direction to turn about, so the call does nothing.
    if (glm::length(axis) < 1e-12f) return;
    Quaternion r = Quat::AngleAxis(degrees, axis);
    if (worldSpace) SetRotation(r * rotation());
    else localRotation_ = Quat::Normalize(localRotation_ * r);
}

void Transform::RotateAround(const Vector3& worldPoint, const Vector3& axis, float degrees) {
    if (glm::length(axis) < 1e-12f) return;
    Quaternion r = Quat::AngleAxis(degrees, axis);
    // Rotates the offset from the pivot. Turning 180 degrees about Y around (1,0,0) takes an
    // object at (3,0,0) to (-1,0,0): offset 2 becomes -2.
    SetPosition(worldPoint + r * (position() - worldPoint));
    SetRotation(r * rotation());
}

// Like TransformPoint without the translation, since an offset between two points does not depend
// on where they are.
Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 inParent = localRotation_ * (v * localScale_);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    Vector3 unrotated = glm::inverse(localRotation_) * inParent;
    auto safeDiv = [](float a, float b) { return b != 0.f ? a / b : 0.f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y), safeDiv(unrotated.z, localScale_.z)};
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 dir = worldTarget - position();
    // A target almost at the object's own position gives no usable direction; the rotation is then
    // kept.
    if (glm::length(dir) > 1e-6f) SetRotation(Quat::LookRotation(dir, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

const Transform& Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refuse cycles: an object cannot become a child of its own descendant.
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) return;
    // World pose and active state must be read before detaching, while the old parent still
    // contributes to them.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject_->activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.f);
        // Under a parent axis of zero scale no local value can restore the world scale, so the
        // world value itself is stored. Normally world scale 2 under parent scale 4 gives 0.5.
        auto safeDiv = [](float a, float b) { return b != 0.f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    // Called last, so the object sees the finished hierarchy and can compare its activity with the
    // earlier state.
    gameObject_->OnParentChanged(wasActive);
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so a failed search below one match goes on to the next: "a/b"
        // is found even if the first "a" has no "b".
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C.
    // Out-of-range values, including the -1 of SetAsLastSibling, mean the end.
    if (index < 0 || index > static_cast<int>(s.size())) index = static_cast<int>(s.size());
    s.insert(s.begin() + index, this);
}

} // namespace engine
