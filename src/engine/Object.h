#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// Shared by an object and every weak reference to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything the engine owns and may destroy (objects and components).
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    uint64_t instanceId() const { return id_; }
    const std::shared_ptr<LifeToken>& life() const { return life_; }
    // False once destroyed (the end of the frame of a Destroy call).
    bool alive() const { return life_->alive; }

private:
    friend class Engine;
    std::shared_ptr<LifeToken> life_;
    uint64_t id_ = 0;
};

// A non-owning reference that turns null when its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : ptr_(target), life_(target ? target->life() : nullptr) {} // NOLINT: implicit by design
    Ref(T& target) : Ref(&target) {}                                           // NOLINT
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

} // namespace engine
