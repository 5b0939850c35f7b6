/*
 * Puts a collider into the current engine's physics world on enable and takes it out again on
 * disable.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() { Engine::Current().physics().Add(*this); }

void Collider::OnDisable() { Engine::Current().physics().Remove(*this); }

} // namespace engine
