#pragma once
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// A piece of behaviour on a GameObject. The engine calls the virtual hooks at
// fixed moments: Awake when created on an active object or when its object is
// first activated (in a template or scene build, once the whole hierarchy
// exists), OnEnable/OnDisable as it becomes live or not, Start before its first
// Update or FixedUpdate, then FixedUpdate per physics step, Update and
// LateUpdate per frame, OnDisable and OnDestroy at the end of the frame it is
// destroyed in. OnTriggerEnter/Exit reach the enabled components of both
// objects of a trigger pair (see engine/physics/Collider.h).
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // True from the Destroy call on (the component itself goes at the end of the frame).
    bool destroyPending() const { return destroyQueued_ || destroyPending_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Runs the sequence at once up to its first wait; returns an id for StopCoroutine.
    // A sequence started on an inactive object is not run (and logs a warning).
    CoroutineId StartCoroutine(Co sequence);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;
    const std::string& name() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class PhysicsWorld;
    friend struct ComponentHooks;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;           // last hook was OnEnable (not OnDisable)
    bool destroyPending_ = false;  // gone from look-ups: being destroyed now
    bool destroyQueued_ = false;   // Destroy was called; happens at the end of the frame
    bool startQueued_ = false;
};

} // namespace engine

#include "engine/GameObject.h"
