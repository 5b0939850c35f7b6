#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Rigidbody;

// Trigger volumes and rigid bodies of one engine, stepped once per fixed step
// after FixedUpdate: bodies move, then overlaps are found and their changes
// reported. Every buffer is kept between steps, so a steady scene allocates
// nothing here.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 gravity{0.f, -9.81f, 0.f};

    // Integrates bodies and reports trigger enter/exit for the step.
    void Step(float dt);

    // Registration, from the components' OnEnable/OnDisable. Removing a collider
    // reports the exit of every pair it was in, at once.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    size_t colliderCount() const { return proxies_.size(); }
    size_t bodyCount() const { return bodies_.size(); }
    // Pairs reported as entered and not yet exited.
    size_t touchingPairCount() const { return pairs_.size(); }
    bool AreTouching(const Collider& a, const Collider& b) const;

private:
    struct Proxy {
        Collider* collider;
        OrientedBox box;
        Bounds bounds;
    };
    struct Pair {
        uint64_t keyA, keyB; // instance ids, keyA < keyB
        Collider* a;
        Collider* b;
        bool operator<(const Pair& o) const { return keyA != o.keyA ? keyA < o.keyA : keyB < o.keyB; }
        bool operator==(const Pair& o) const { return keyA == o.keyA && keyB == o.keyB; }
    };

    void IntegrateBodies(float dt);
    void RefreshProxies();
    void SortAlongSweepAxis();
    void FindOverlaps();
    bool Qualifies(const Collider& a, const Collider& b) const;
    void ReportChanges();
    bool IsTouching(const Pair& pair) const;
    static Pair MakePair(Collider& a, Collider& b);
    static void Notify(Collider& self, Collider& other, bool enter);
    static void NotifyObject(GameObject& object, Collider& other, bool enter);

    std::vector<Proxy> proxies_;
    std::vector<int> order_;  // proxy indices sorted by bounds min on the sweep axis
    std::vector<Pair> pairs_; // touching now, sorted
    std::vector<Pair> found_; // overlapping in this step, sorted
    std::vector<Pair> entered_;
    std::vector<Pair> exited_;
    std::vector<Rigidbody*> bodies_;
    int sweepAxis_ = 2;
    bool orderDirty_ = true;
};

} // namespace engine
