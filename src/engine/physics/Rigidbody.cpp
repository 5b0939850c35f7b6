/*
 * Moves an object's transform under forces, gravity and drag. Force and Acceleration gather in two
 * accumulators that the next Integrate applies and clears, while Impulse and VelocityChange alter
 * the velocities directly. Integrate then turns the object about its centre of mass, not its
 * origin. The body is stepped only while registered with the physics world, between OnEnable and
 * OnDisable.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() {
    // AddForce also gathers while the component is disabled; clearing here keeps that from acting
    // in the first step after enabling.
    ClearForces();
    Engine::Current().physics().Add(*this);
}

void Rigidbody::OnDisable() { Engine::Current().physics().Remove(*this); }

void Rigidbody::ClearForces() {
    linearAcceleration_ = Vector3(0.f);
    angularAcceleration_ = Vector3(0.f);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic) return;
    // With a mass of zero or less, Force and Impulse do nothing instead of dividing by zero; the
    // other two modes ignore mass.
    float inverseMass = mass > 0.f ? 1.f / mass : 0.f;
    switch (mode) {
    case ForceMode::Force: linearAcceleration_ += force * inverseMass; break;
    case ForceMode::Acceleration: linearAcceleration_ += force; break;
    case ForceMode::Impulse: velocity += force * inverseMass; break;
    case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
    case ForceMode::Force: angularAcceleration_ += WorldInverseInertia(torque); break;
    case ForceMode::Acceleration: angularAcceleration_ += torque; break;
    case ForceMode::Impulse: angularVelocity += WorldInverseInertia(torque); break;
    case ForceMode::VelocityChange: angularVelocity += torque; break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    // The arm runs from the centre of mass, so a force whose line passes through it gives a zero
    // cross product and no turn.
    AddTorque(glm::cross(position - worldCenterOfMass(), force), mode);
}

Vector3 Rigidbody::centerOfMass() const {
    if (customCenterOfMass_) return centerOfMassValue_;
    if (auto* box = GetComponent<BoxCollider>()) return box->center;
    return Vector3(0.f);
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    centerOfMassValue_ = local;
    customCenterOfMass_ = true;
}

Vector3 Rigidbody::worldCenterOfMass() const { return transform().TransformPoint(centerOfMass()); }

Vector3 Rigidbody::inertiaTensor() const {
    if (customInertiaSet_) return customInertia_;
    if (auto* box = GetComponent<BoxCollider>()) {
        Vector3 s = glm::abs(box->size * transform().lossyScale());
        Vector3 sq = s * s;
        // Mass 12 and world size (1, 2, 3) give moments (13, 10, 5).
        return mass / 12.f * Vector3(sq.y + sq.z, sq.x + sq.z, sq.x + sq.y);
    }
    return Vector3(0.4f * mass * 0.25f); // solid sphere, radius 0.5
}

void Rigidbody::SetInertiaTensor(const Vector3& moments) {
    customInertia_ = moments;
    customInertiaSet_ = true;
}

Vector3 Rigidbody::WorldInverseInertia(const Vector3& worldTorque) const {
    Quaternion r = rotation();
    // The moments belong to the object's axes, so the torque is turned into them, divided axis by
    // axis and turned back to world axes.
    Vector3 local = glm::inverse(r) * worldTorque;
    Vector3 moments = inertiaTensor();
    // A moment near zero gives an inverse of zero, so torque in Force or Impulse mode cannot turn
    // the body about that axis.
    auto inv = [](float m) { return m > 1e-12f ? 1.f / m : 0.f; };
    local *= Vector3(inv(moments.x), inv(moments.y), inv(moments.z));
    return r * local;
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    return velocity + glm::cross(angularVelocity, worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::MovePosition(const Vector3& p) { transform().SetPosition(p); }
void Rigidbody::MoveRotation(const Quaternion& q) { transform().SetRotation(q); }

void Rigidbody::Integrate(float dt, const Vector3& gravity) {
    if (isKinematic) {
        // Dropped each step, so nothing gathered earlier is released when the body stops being
        // kinematic.
        ClearForces();
        return;
    }
    // Semi-implicit Euler: velocities first, then the pose with the new velocities.
    velocity += (linearAcceleration_ + (useGravity ? gravity : Vector3(0.f))) * dt;
    // For drag of zero or more the factor stays above 0 and at most 1, so strong drag cannot
    // reverse the motion: drag 50 at dt 0.02 halves the velocity.
    velocity *= 1.f / (1.f + drag * dt);
    angularVelocity += angularAcceleration_ * dt;
    angularVelocity *= 1.f / (1.f + angularDrag * dt);
    float spin = glm::length(angularVelocity);
    if (spin > maxAngularVelocity && spin > 0.f) {
        angularVelocity *= maxAngularVelocity / spin;
        // Kept equal to the vector's new length, because the rotation below divides by it to get a
        // unit axis.
        spin = maxAngularVelocity;
    }
    ClearForces();

    Transform& t = transform();
    // The body turns about its centre of mass, which then moves with the velocity.
    Vector3 comLocal = centerOfMass();
    Vector3 com = t.TransformPoint(comLocal) + velocity * dt;
    Quaternion q = t.rotation();
    // The angular velocity is in world axes, so the turn multiplies from the left. Normalising
    // stops rounding errors from building up over many steps.
    if (spin > 1e-9f) q = Quat::Normalize(glm::angleAxis(spin * dt, angularVelocity / spin) * q);
    t.SetRotation(q);
    // Measured after the new rotation is set: the turn swings this offset, and the old one would
    // put the centre of mass in the wrong place.
    Vector3 comOffset = t.TransformPoint(comLocal) - t.position();
    t.SetPosition(com - comOffset);
}

} // namespace engine
