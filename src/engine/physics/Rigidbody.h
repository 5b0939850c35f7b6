#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// How a force given to a body acts: Force and Acceleration over the next
// physics step (Force divided by mass), Impulse and VelocityChange at once
// (Impulse divided by mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// The engine's one kind of rigid body: integrated in each physics step with
// semi-implicit Euler, gravity, and drag as v *= 1 / (1 + drag * dt); it moves
// its object's transform. There is no contact response: colliders only report
// trigger overlaps. A kinematic body is moved by its transform alone.
class Rigidbody : public Component {
public:
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Vector3 velocity{0.f};        // world units per second
    Vector3 angularVelocity{0.f}; // radians per second, world axes
    float maxAngularVelocity = 7.f;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: a push off the centre of mass also turns the body.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    // Centre of mass in the object's local space: the centre of a box collider on
    // the same object, else the origin, until set by hand.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass() { customCenterOfMass_ = false; }
    Vector3 worldCenterOfMass() const;
    // Principal moments in the object's axes: a solid box from a box collider on
    // the same object, else a sphere of radius 0.5, until set by hand.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(const Vector3& moments);
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    Vector3 position() const;
    Quaternion rotation() const;
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    // One physics step (called by the physics world).
    void Integrate(float dt, const Vector3& gravity);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vector3 WorldInverseInertia(const Vector3& worldTorque) const;
    void ClearForces();

    Vector3 linearAcceleration_{0.f}; // from Force and Acceleration, this step
    Vector3 angularAcceleration_{0.f};
    Vector3 centerOfMassValue_{0.f};
    Vector3 customInertia_{0.f};
    bool customCenterOfMass_ = false;
    bool customInertiaSet_ = false;
    int worldIndex_ = -1;
};

} // namespace engine
