#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsWorld::PhysicsWorld() {
    proxies_.reserve(512);
    order_.reserve(512);
    pairs_.reserve(256);
    found_.reserve(256);
    entered_.reserve(64);
    exited_.reserve(64);
    bodies_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() = default;

// --- registration ---

void PhysicsWorld::Add(Collider& collider) {
    if (collider.worldIndex_ >= 0) return;
    collider.worldIndex_ = static_cast<int>(proxies_.size());
    proxies_.push_back(Proxy{&collider, {}, {}});
    orderDirty_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.worldIndex_ < 0) return;
    size_t index = static_cast<size_t>(collider.worldIndex_);
    if (index + 1 != proxies_.size()) {
        proxies_[index] = proxies_.back();
        proxies_[index].collider->worldIndex_ = static_cast<int>(index);
    }
    proxies_.pop_back();
    collider.worldIndex_ = -1;
    orderDirty_ = true;
    // One pair at a time: each exit hook may add or remove colliders itself.
    for (;;) {
        auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
        if (it == pairs_.end()) break;
        Pair pair = *it;
        pairs_.erase(it);
        Notify(*pair.a, *pair.b, false);
        Notify(*pair.b, *pair.a, false);
    }
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.worldIndex_ >= 0) return;
    body.worldIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.worldIndex_ < 0) return;
    size_t index = static_cast<size_t>(body.worldIndex_);
    if (index + 1 != bodies_.size()) {
        bodies_[index] = bodies_.back();
        bodies_[index]->worldIndex_ = static_cast<int>(index);
    }
    bodies_.pop_back();
    body.worldIndex_ = -1;
}

// --- the step ---

void PhysicsWorld::Step(float dt) {
    IntegrateBodies(dt);
    RefreshProxies();
    SortAlongSweepAxis();
    FindOverlaps();
    ReportChanges();
}

void PhysicsWorld::IntegrateBodies(float dt) {
    for (Rigidbody* body : bodies_) body->Integrate(dt, gravity);
}

void PhysicsWorld::RefreshProxies() {
    for (Proxy& p : proxies_) {
        p.box = p.collider->worldBox();
        p.bounds = p.box.bounds();
    }
}

void PhysicsWorld::SortAlongSweepAxis() {
    // Sweep along the axis where the volumes spread most (the road's length,
    // usually), so few boxes share an interval.
    Vector3 lo(INFINITY), hi(-INFINITY);
    for (const Proxy& p : proxies_) {
        lo = glm::min(lo, p.bounds.center);
        hi = glm::max(hi, p.bounds.center);
    }
    Vector3 spread = hi - lo;
    int axis = spread.x > spread.y ? (spread.x > spread.z ? 0 : 2) : (spread.y > spread.z ? 1 : 2);
    // Only a clearly better axis is worth a full re-sort.
    if (!orderDirty_ && spread[axis] < 1.5f * spread[sweepAxis_]) axis = sweepAxis_;
    auto key = [&](int i) { return proxies_[static_cast<size_t>(i)].bounds.min()[sweepAxis_]; };
    if (orderDirty_ || axis != sweepAxis_) {
        sweepAxis_ = axis;
        order_.resize(proxies_.size());
        for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
        std::sort(order_.begin(), order_.end(), [&](int a, int b) { return key(a) < key(b); });
        orderDirty_ = false;
        return;
    }
    // Between steps the order barely changes: insertion sort is close to linear.
    for (size_t i = 1; i < order_.size(); ++i) {
        int moving = order_[i];
        float k = key(moving);
        size_t j = i;
        while (j > 0 && key(order_[j - 1]) > k) {
            order_[j] = order_[j - 1];
            --j;
        }
        order_[j] = moving;
    }
}

bool PhysicsWorld::Qualifies(const Collider& a, const Collider& b) const {
    if (!a.isTrigger && !b.isTrigger) return false; // no contact response between solids
    if (&a.gameObject() == &b.gameObject()) return false;
    Rigidbody* bodyA = a.attachedRigidbody();
    return bodyA == nullptr || bodyA != b.attachedRigidbody(); // parts of one body never meet
}

void PhysicsWorld::FindOverlaps() {
    found_.clear();
    const int axis = sweepAxis_;
    for (size_t i = 0; i < order_.size(); ++i) {
        const Proxy& a = proxies_[static_cast<size_t>(order_[i])];
        float aMax = a.bounds.max()[axis];
        for (size_t j = i + 1; j < order_.size(); ++j) {
            const Proxy& b = proxies_[static_cast<size_t>(order_[j])];
            if (b.bounds.min()[axis] > aMax) break; // sorted: nothing further can touch a
            if (!a.bounds.Intersects(b.bounds)) continue;
            if (!Qualifies(*a.collider, *b.collider)) continue;
            if (!OrientedBox::Overlaps(a.box, b.box)) continue;
            found_.push_back(MakePair(*a.collider, *b.collider));
        }
    }
    std::sort(found_.begin(), found_.end());
}

void PhysicsWorld::ReportChanges() {
    // Both lists are sorted: one merge gives the pairs that began and ended.
    entered_.clear();
    exited_.clear();
    std::set_difference(found_.begin(), found_.end(), pairs_.begin(), pairs_.end(), std::back_inserter(entered_));
    std::set_difference(pairs_.begin(), pairs_.end(), found_.begin(), found_.end(), std::back_inserter(exited_));
    // Keep the pairs that go on; entered ones join as they are reported, so a hook
    // that disables a collider reports exits only for pairs already entered.
    auto ended = [&](const Pair& p) { return std::binary_search(exited_.begin(), exited_.end(), p); };
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), ended), pairs_.end());
    for (const Pair& p : exited_) {
        Notify(*p.a, *p.b, false);
        Notify(*p.b, *p.a, false);
    }
    for (const Pair& p : entered_) {
        // An earlier hook may have taken one of them out of the world.
        if (p.a->worldIndex_ < 0 || p.b->worldIndex_ < 0) continue;
        pairs_.insert(std::lower_bound(pairs_.begin(), pairs_.end(), p), p);
        Notify(*p.a, *p.b, true);
        Notify(*p.b, *p.a, true);
    }
}

PhysicsWorld::Pair PhysicsWorld::MakePair(Collider& a, Collider& b) {
    if (a.instanceId() < b.instanceId()) return Pair{a.instanceId(), b.instanceId(), &a, &b};
    return Pair{b.instanceId(), a.instanceId(), &b, &a};
}

bool PhysicsWorld::IsTouching(const Pair& pair) const { return std::binary_search(pairs_.begin(), pairs_.end(), pair); }

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const {
    uint64_t ka = std::min(a.instanceId(), b.instanceId()), kb = std::max(a.instanceId(), b.instanceId());
    return IsTouching(Pair{ka, kb, nullptr, nullptr});
}

// --- reports ---

void PhysicsWorld::Notify(Collider& self, Collider& other, bool enter) {
    // The collider's own object hears of it, and the body's object when the
    // collider is a part of a body further up.
    GameObject& object = self.gameObject();
    NotifyObject(object, other, enter);
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &object)
        NotifyObject(body->gameObject(), other, enter);
}

void PhysicsWorld::NotifyObject(GameObject& object, Collider& other, bool enter) {
    // Enabled components that are awake and not being destroyed; exits also reach
    // the components of an object that is just going inactive.
    const auto& components = object.components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!c.enabled_ || !c.awoken_ || c.destroyPending_ || !(c.hooks_ & kTriggerHooks)) continue;
        if (enter) c.OnTriggerEnter(other);
        else c.OnTriggerExit(other);
    }
}

} // namespace engine
