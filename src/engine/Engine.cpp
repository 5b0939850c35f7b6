#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineConfig config)
    : random_(config.seed), physics_(std::make_unique<PhysicsWorld>()), scenes_(std::make_unique<SceneRuntime>()) {
    clock_.fixedDeltaTime = config.fixedDeltaTime;
    clock_.maximumDeltaTime = config.maximumDeltaTime;
    previous_ = current_;
    current_ = this;
    components_.reserve(1024);
    pendingStart_.reserve(256);
    startBatch_.reserve(256);
    coroutines_.reserve(256);
    timers_.reserve(64);
    timersDue_.reserve(64);
}

Engine::~Engine() {
    DestroyAllImmediate();
    tween::KillAllTweens();
    physics_.reset();
    current_ = previous_;
}

Engine& Engine::Current() {
    assert(current_ && "no engine is running");
    return *current_;
}

// --- objects ---

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& go = *owned;
    go.id_ = nextId_++;
    go.scene_ = activeSceneHandle;
    objects_.push_back(std::move(owned));
    if (parent) go.transform().SetParent(parent, false);
    return go;
}

void Engine::Register(Component& component) {
    component.id_ = nextId_++;
    components_.push_back(&component);
    RefreshLiveness(component);
}

bool Engine::SetLive(Component& c, bool live) {
    if (c.live_ == live) return false;
    c.live_ = live;
    if (live) {
        c.OnEnable();
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.push_back(&c);
        }
    } else {
        c.OnDisable();
    }
    return true;
}

void Engine::RefreshLiveness(Component& c) {
    if (building() || c.destroyPending_) return;
    bool activeObject = c.gameObject_->activeInHierarchy();
    if (activeObject && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    SetLive(c, activeObject && c.enabled_ && !c.destroyPending_);
}

void Engine::RefreshLiveness(GameObject& object) {
    if (building()) return;
    bool active = object.activeInHierarchy();
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < object.components_.size(); ++i) RefreshLiveness(*object.components_[i]);
    if (!active) StopCoroutines(object);
    auto& children = object.transform().children_;
    for (size_t i = 0; i < children.size(); ++i) RefreshLiveness(children[i]->gameObject());
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Awake every component that appeared while building, in creation order.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.destroyPending_ && !c.awoken_ && c.gameObject_->activeInHierarchy()) {
            c.awoken_ = true;
            c.Awake();
        }
    }
    for (size_t i = 0; i < components_.size(); ++i) RefreshLiveness(*components_[i]);
}

void Engine::Destroy(GameObject& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.push_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.destroyPending_) return;
    componentDestroyQueue_.push_back(&component);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    root.gameObject().scene_ = 0;
}

void Engine::DestroyObjectNow(GameObject& object) {
    // Children first, then the object itself.
    while (!object.transform().children_.empty()) DestroyObjectNow(object.transform().children_.back()->gameObject());
    object.destroyPending_ = true;
    StopCoroutines(object);
    for (auto& c : object.components_) {
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
    }
    for (auto& c : object.components_) {
        if (c->awoken_) c->OnDestroy();
        c->destroyPending_ = true;
    }
    StopCoroutines(object);  // OnDestroy may have started one
    object.transform().DetachFromParent();
    componentsDirty_ = true;
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &object; });
    if (it != objects_.end()) {
        std::unique_ptr<GameObject> owned = std::move(*it);
        objects_.erase(it);
        // Components must leave the registry before their memory goes.
        components_.erase(std::remove_if(components_.begin(), components_.end(),
                                         [&](Component* c) { return &c->gameObject() == &object; }),
                          components_.end());
        pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                           [&](Component* c) { return &c->gameObject() == &object; }),
                            pendingStart_.end());
        owned.reset();
    }
}

void Engine::ProcessDestroyQueue() {
    while (!componentDestroyQueue_.empty()) {
        Component* c = componentDestroyQueue_.back();
        componentDestroyQueue_.pop_back();
        if (c->destroyPending_) continue;
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        c->destroyPending_ = true;
        StopCoroutines(*c);
        components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
        pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), c), pendingStart_.end());
        auto& list = c->gameObject_->components_;
        list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
    }
    while (!destroyQueue_.empty()) {
        GameObject* go = destroyQueue_.back();
        destroyQueue_.pop_back();
        // Skip objects already gone with a destroyed parent.
        bool stillOwned = std::any_of(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == go; });
        if (stillOwned) DestroyObjectNow(*go);
    }
}

void Engine::DestroyAllImmediate() {
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    while (!objects_.empty()) {
        GameObject& go = objects_.back()->transform().root().gameObject();
        DestroyObjectNow(go);
    }
    for (auto& e : coroutines_) DestroyCoroutineEntry(e);
    coroutines_.clear();
    timers_.clear();
}

void Engine::DestroySceneObjectsImmediate() {
    for (size_t i = objects_.size(); i-- > 0;) {
        if (i >= objects_.size()) continue;
        GameObject& go = *objects_[i];
        if (go.transform().parent() == nullptr && go.scene_ != 0) {
            DestroyObjectNow(go);
            i = std::min(i, objects_.size());
        }
    }
}

// --- application notifications ---

void Engine::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->live_) components_[i]->OnApplicationPause(paused);
}

void Engine::SendApplicationQuit() {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->live_) components_[i]->OnApplicationQuit();
}

// --- the frame ---

void Engine::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        startBatch_.swap(pendingStart_);
        for (Component* c : startBatch_) {
            c->startQueued_ = false;
            if (c->started_ || c->destroyPending_) continue;
            if (!c->live_) continue;  // started when it becomes live again
            c->started_ = true;
            c->Start();
        }
        startBatch_.clear();
    }
}

void Engine::ForEachLive(void (*call)(Component&)) {
    RunPendingStarts();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->live_ && c->started_) call(*c);
    }
}

struct ComponentHooks {
    static void FixedUpdate(Component& c) { c.FixedUpdate(); }
    static void Update(Component& c) { c.Update(); }
    static void LateUpdate(Component& c) { c.LateUpdate(); }
};

void Engine::FixedStep() {
    clock_.inFixedStep = true;
    clock_.fixedTime += clock_.fixedDeltaTime;
    ForEachLive(&ComponentHooks::FixedUpdate);
    physics_->Step(clock_.fixedDeltaTime);
    clock_.inFixedStep = false;
}

void Engine::Step(float realDeltaSeconds) {
    Engine* saved = current_;
    current_ = this;
    ++clock_.frameCount;
    float unscaled = std::clamp(realDeltaSeconds, 0.f, clock_.maximumDeltaTime);
    clock_.realtime += realDeltaSeconds;
    clock_.unscaledDeltaTime = unscaled;
    clock_.unscaledTime += unscaled;
    clock_.deltaTime = unscaled * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    RunPendingStarts();
    clock_.fixedAccumulator += clock_.deltaTime;
    // A small tolerance keeps 0.02 s frames from dropping a step to rounding.
    const double step = clock_.fixedDeltaTime;
    while (clock_.fixedAccumulator + 1e-7 >= step) {
        clock_.fixedAccumulator -= step;
        FixedStep();
    }
    if (clock_.fixedAccumulator < 0.0) clock_.fixedAccumulator = 0.0;

    ForEachLive(&ComponentHooks::Update);
    TickCoroutines();
    TickTimers();
    tween::TickAll();
    ForEachLive(&ComponentHooks::LateUpdate);
    ProcessDestroyQueue();
    scenes_->ProcessPending(clock_.frameCount);
    Input::EndFrame();
    current_ = saved;
}

// --- timed sequences ---

CoroutineId Engine::StartCoroutine(Component& owner, Co sequence) {
    if (!sequence.valid()) return 0;
    if (!owner.gameObject().activeInHierarchy() || owner.destroyPending_) {
        Debug::LogWarning("Timed sequence not started: '" + owner.gameObject().name() + "' is inactive.");
        return 0;
    }
    CoroutineId id = nextCoroutineId_++;
    coroutines_.push_back(CoEntry{id, &owner, sequence.Release()});
    ResumeEntry(coroutines_.size() - 1);
    return id;
}

void Engine::DestroyCoroutineEntry(CoEntry& e) {
    if (e.root) e.root.destroy();
    e.root = {};
    e.stopped = true;
}

void Engine::StopCoroutine(CoroutineId id) {
    for (auto& e : coroutines_) {
        if (e.id != id || e.stopped) continue;
        if (e.running)
            e.stopped = true;  // destroyed once it suspends
        else
            DestroyCoroutineEntry(e);
    }
}

void Engine::StopCoroutines(const Component& owner) {
    for (auto& e : coroutines_) {
        if (e.owner != &owner || e.stopped) continue;
        if (e.running)
            e.stopped = true;
        else
            DestroyCoroutineEntry(e);
    }
}

void Engine::StopCoroutines(const GameObject& owner) {
    for (auto& e : coroutines_) {
        if (e.stopped || &e.owner->gameObject() != &owner) continue;
        if (e.running)
            e.stopped = true;
        else
            DestroyCoroutineEntry(e);
    }
}

size_t Engine::runningCoroutineCount() const {
    return static_cast<size_t>(std::count_if(coroutines_.begin(), coroutines_.end(), [](auto& e) { return !e.stopped; }));
}

namespace {
using Handle = Co::Handle;
bool Ready(detail::CoPromise& p, const Engine::Clock& clock) {
    if (p.suspendFrame >= clock.frameCount) return false;
    switch (p.kind) {
    case detail::WaitKind::Frame: return true;
    case detail::WaitKind::GameTime: return clock.time >= p.until;
    case detail::WaitKind::RealTime: return clock.realtime >= p.until;
    case detail::WaitKind::Until: return !p.predicate || p.predicate();
    case detail::WaitKind::While: return !p.predicate || !p.predicate();
    case detail::WaitKind::Child: return false;
    }
    return true;
}
} // namespace

void Engine::ResumeEntry(size_t index) {
    // Find the innermost sequence of this chain; resume it if its wait is over,
    // and hand control back up the chain as nested sequences finish.
    Handle leaf = coroutines_[index].root;
    while (leaf.promise().kind == detail::WaitKind::Child && leaf.promise().child) leaf = leaf.promise().child;
    bool first = !leaf.done() && leaf.promise().suspendFrame < 0;
    if (!first && !Ready(leaf.promise(), clock_)) return;
    CoroutineId id = coroutines_[index].id;
    coroutines_[index].running = true;
    leaf.promise().predicate = nullptr;
    leaf.resume();
    while (leaf.done() && leaf.promise().parent) {
        Handle parent = leaf.promise().parent;
        parent.promise().child = {};
        parent.promise().kind = detail::WaitKind::Frame;
        parent.resume();  // destroys the finished child with its awaiter
        leaf = parent;
    }
    // The vector may have grown while the sequence ran: find the entry again.
    for (size_t i = 0; i < coroutines_.size(); ++i) {
        CoEntry& e = coroutines_[i];
        if (e.id != id) continue;
        e.running = false;
        if (e.stopped || e.root.done()) DestroyCoroutineEntry(e);
        break;
    }
}

void Engine::TickCoroutines() {
    for (size_t i = 0; i < coroutines_.size(); ++i) {
        if (coroutines_[i].stopped) continue;
        if (!coroutines_[i].owner->live_ && !coroutines_[i].owner->gameObject().activeInHierarchy()) continue;
        ResumeEntry(i);
    }
    coroutines_.erase(std::remove_if(coroutines_.begin(), coroutines_.end(), [](const CoEntry& e) { return e.stopped; }),
                      coroutines_.end());
}

// --- delayed calls ---

uint64_t Engine::DelayedCall(float seconds, std::function<void()> action, bool realtime) {
    uint64_t id = nextTimerId_++;
    double now = realtime ? clock_.realtime : clock_.time;
    timers_.push_back(Timer{id, now + seconds, realtime, std::move(action)});
    return id;
}

void Engine::CancelDelayedCall(uint64_t id) {
    for (auto& t : timers_)
        if (t.id == id) t.action = nullptr;
}

void Engine::TickTimers() {
    if (timers_.empty()) return;
    timersDue_.clear();
    for (size_t i = 0; i < timers_.size();) {
        Timer& t = timers_[i];
        double now = t.realtime ? clock_.realtime : clock_.time;
        if (!t.action || now >= t.due) {
            if (t.action) timersDue_.push_back(std::move(t));
            timers_[i] = std::move(timers_.back());
            timers_.pop_back();
        } else {
            ++i;
        }
    }
    std::sort(timersDue_.begin(), timersDue_.end(), [](const Timer& a, const Timer& b) { return a.id < b.id; });
    for (auto& t : timersDue_) t.action();
    timersDue_.clear();
}

uint64_t DelayedCall(float seconds, std::function<void()> action, bool realtime) {
    return Engine::Current().DelayedCall(seconds, std::move(action), realtime);
}
void CancelDelayedCall(uint64_t id) { Engine::Current().CancelDelayedCall(id); }

} // namespace engine
