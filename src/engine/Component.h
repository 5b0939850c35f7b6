#pragma once
#include <string>
#include <vector>

#include "engine/ComponentCast.h"
#include "engine/Coroutine.h"
#include "engine/HookMask.h"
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

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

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
    template <class T>
    friend T* ComponentCast(Component& c);

    GameObject* gameObject_ = nullptr;
    CastRow* castRow_ = nullptr; // its concrete class's (set when added to an object)
    HookMask hooks_ = kAllHooks; // the hooks its class overrides (set when added)
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;           // last hook was OnEnable (not OnDisable)
    bool destroyPending_ = false; // gone from look-ups: being destroyed now
    bool destroyQueued_ = false;  // Destroy was called; happens at the end of the frame
    bool startQueued_ = false;
};

template <class T>
T* ComponentCast(Component& c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return &c;
    } else {
        if (!c.castRow_) [[unlikely]]
            return dynamic_cast<T*>(&c);
        const uint32_t kind = CastKind<std::remove_cv_t<T>>();
        int32_t offset = c.castRow_->Find(kind);
        if (offset == CastRow::kUnknown) [[unlikely]] {
            // Learnt once per concrete class: where its T part sits, if it has one.
            const T* found = dynamic_cast<T*>(&c);
            const auto* base = reinterpret_cast<const char*>(&c);
            offset = found ? static_cast<int32_t>(reinterpret_cast<const char*>(found) - base) : CastRow::kNone;
            c.castRow_->Remember(kind, offset);
        }
        return offset == CastRow::kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&c) + offset);
    }
}

} // namespace engine

#include "engine/GameObject.h"
