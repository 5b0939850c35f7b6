#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
// Makes an engine current for the length of a call and restores the previous one.
class CurrentScope {
public:
    CurrentScope(Engine*& slot, Engine* engine) : slot_(slot), saved_(slot) { slot_ = engine; }
    ~CurrentScope() { slot_ = saved_; }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    Engine*& slot_;
    Engine* saved_;
};
} // namespace

// The hooks are protected: the engine calls them through this friend.
struct ComponentHooks {
    static void FixedUpdate(Component& c) { c.FixedUpdate(); }
    static void Update(Component& c) { c.Update(); }
    static void LateUpdate(Component& c) { c.LateUpdate(); }
};

Engine::Engine(EngineConfig config)
    : random_(config.seed), physics_(std::make_unique<PhysicsWorld>()), scenes_(std::make_unique<SceneRuntime>()) {
    clock_.fixedDeltaTime = config.fixedDeltaTime;
    clock_.maximumDeltaTime = config.maximumDeltaTime;
    previous_ = current_;
    current_ = this;
    // Room for a ride scene up front, so steady frames never grow these.
    components_.reserve(1024);
    fixedUpdates_.Reserve(1024);
    updates_.Reserve(1024);
    lateUpdates_.Reserve(1024);
    pendingStart_.reserve(256);
    startBatch_.reserve(256);
    destroyQueue_.reserve(64);
    componentDestroyQueue_.reserve(64);
    coroutines_.reserve(256);
    timers_.reserve(64);
    timersDue_.reserve(64);
}

Engine::~Engine() {
    {
        // Teardown hooks (OnDisable, OnDestroy) must see this engine, not a newer one.
        CurrentScope scope(current_, this);
        DestroyAllImmediate();
        tween::KillAllTweens();
        physics_.reset();
    }
    if (current_ == this) current_ = previous_;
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
    for (KindList& list : kinds_)
        if (list.is(component)) list.members.push_back(&component);
    RefreshLiveness(component);
}

const std::vector<Component*>& Engine::KindMembers(uint32_t kind, bool (*is)(Component&)) {
    for (KindList& list : kinds_)
        if (list.kind == kind) return list.members;
    KindList& list = kinds_.emplace_back(KindList{kind, is, {}});
    for (Component* c : components_)
        if (is(*c)) list.members.push_back(c);
    return list.members;
}

bool Engine::SetLive(Component& c, bool live) {
    if (c.live_ == live) return false;
    if (!live) {
        MarkNotLive(c);
        c.OnDisable();
        return true;
    }
    c.live_ = true;
    if (c.hooks_ & kFixedUpdateHook) fixedUpdates_.Add(c);
    if (c.hooks_ & kUpdateHook) updates_.Add(c);
    if (c.hooks_ & kLateUpdateHook) lateUpdates_.Add(c);
    c.OnEnable();
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
    return true;
}

// Off the hook lists at once, before its OnDisable runs: the frame walk must not reach it.
void Engine::MarkNotLive(Component& c) {
    c.live_ = false;
    if (c.hooks_ & kFixedUpdateHook) fixedUpdates_.Remove(c);
    if (c.hooks_ & kUpdateHook) updates_.Remove(c);
    if (c.hooks_ & kLateUpdateHook) lateUpdates_.Remove(c);
}

void Engine::RefreshLiveness(Component& c) {
    if (building() || c.destroyPending_ || c.gameObject_->tearingDown_) return;
    bool activeObject = c.gameObject_->activeInHierarchy();
    if (activeObject && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.destroyPending_) return; // Awake may have destroyed it at once (scene teardown)
    SetLive(c, activeObject && c.enabled_);
}

void Engine::RefreshLiveness(GameObject& object) {
    if (object.tearingDown_) return;
    // Sequences stop with their object even while a template is being built.
    if (!object.activeInHierarchy()) StopCoroutines(object);
    // Index loops: a hook may add components or children while we walk.
    if (!building())
        for (size_t i = 0; i < object.components_.size(); ++i) RefreshLiveness(*object.components_[i]);
    auto& children = object.transform().children_;
    for (size_t i = 0; i < children.size(); ++i) RefreshLiveness(children[i]->gameObject());
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Awake every component that appeared while building, in creation order,
    // then enable them: a template's parts can find each other in OnEnable.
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
    destroyQueue_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.destroyQueued_ || component.destroyPending_) return;
    component.destroyQueued_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    root.gameObject().scene_ = 0;
}

void Engine::ForgetComponent(Component& c) {
    // The registries must drop a component before its memory goes.
    components_.erase(std::remove(components_.begin(), components_.end(), &c), components_.end());
    for (KindList& list : kinds_) std::erase(list.members, &c);
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), &c), pendingStart_.end());
    std::replace(startBatch_.begin(), startBatch_.end(), &c, static_cast<Component*>(nullptr));
}

void Engine::DestroyComponentNow(Component& c) {
    c.destroyPending_ = true; // no hook can bring it back to life now
    if (c.live_) {
        MarkNotLive(c);
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    StopCoroutines(c);
    ForgetComponent(c);
    auto& list = c.gameObject_->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; }), list.end());
}

void Engine::DestroyObjectNow(GameObject& object) {
    // Children first, then the object itself.
    while (!object.transform().children_.empty()) DestroyObjectNow(object.transform().children_.back()->gameObject());
    object.destroyPending_ = true;
    object.tearingDown_ = true;
    StopCoroutines(object);
    // Index loops: OnDisable of one component may still talk to the others.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.live_) {
            MarkNotLive(c);
            c.OnDisable();
        }
    }
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_ && !c.destroyPending_) c.OnDestroy();
        c.destroyPending_ = true;
    }
    StopCoroutines(object); // OnDestroy may have started one
    // A hook may have given the object new children; they go with it.
    while (!object.transform().children_.empty()) DestroyObjectNow(object.transform().children_.back()->gameObject());
    object.transform().DetachFromParent();
    for (auto& c : object.components_) ForgetComponent(*c);
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &object; });
    if (it != objects_.end()) {
        std::unique_ptr<GameObject> owned = std::move(*it);
        objects_.erase(it);
        owned.reset();
    }
}

void Engine::ProcessDestroyQueue() {
    // Hooks run here may destroy more; those go in this same pass.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
            Ref<Component> ref = componentDestroyQueue_[i]; // a copy: the queue may grow
            if (Component* c = ref.get(); c && !c->destroyPending_) DestroyComponentNow(*c);
        }
        componentDestroyQueue_.clear();
        for (size_t i = 0; i < destroyQueue_.size(); ++i) {
            Ref<GameObject> ref = destroyQueue_[i];
            // Null when it already went with a destroyed parent.
            if (GameObject* go = ref.get()) DestroyObjectNow(*go);
        }
        destroyQueue_.clear();
    }
}

void Engine::DestroyAllImmediate() {
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    while (!objects_.empty()) {
        GameObject& go = objects_.back()->transform().root().gameObject();
        DestroyObjectNow(go);
    }
    for (auto& e : coroutines_) StopEntry(e);
    coroutines_.erase(std::remove_if(coroutines_.begin(), coroutines_.end(), [](const CoEntry& e) { return !e.root; }),
                      coroutines_.end());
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
    CurrentScope scope(current_, this);
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.live_ && (c.hooks_ & kApplicationHooks)) c.OnApplicationPause(paused);
    }
}

void Engine::SendApplicationQuit() {
    CurrentScope scope(current_, this);
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.live_ && (c.hooks_ & kApplicationHooks)) c.OnApplicationQuit();
    }
}

// --- the frame ---

void Engine::Step(float realDeltaSeconds) {
    CurrentScope scope(current_, this);
    AdvanceClocks(realDeltaSeconds);
    RunPendingStarts();
    RunFixedSteps();
    ForEachLive(updates_, &ComponentHooks::Update);
    TickCoroutines();
    TickTimers();
    tween::TickAll();
    ForEachLive(lateUpdates_, &ComponentHooks::LateUpdate);
    ProcessDestroyQueue();
    scenes_->ProcessPending(clock_.frameCount);
    Input::EndFrame();
}

void Engine::AdvanceClocks(float realDeltaSeconds) {
    ++clock_.frameCount;
    // A clock running backwards or a broken timer counts as no time at all.
    float real = realDeltaSeconds > 0.f && std::isfinite(realDeltaSeconds) ? realDeltaSeconds : 0.f;
    // A long hitch is not replayed in game time: at most maximumDeltaTime per frame.
    float capped = std::min(real, clock_.maximumDeltaTime);
    clock_.realtime += real;
    clock_.unscaledDeltaTime = real;
    clock_.unscaledTime += real;
    clock_.deltaTime = capped * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    clock_.fixedAccumulator += clock_.deltaTime;
}

void Engine::RunFixedSteps() {
    // A small tolerance keeps 0.02 s frames from dropping a step to rounding.
    while (clock_.fixedAccumulator + 1e-7 >= static_cast<double>(clock_.fixedDeltaTime)) {
        clock_.fixedAccumulator -= clock_.fixedDeltaTime;
        FixedStep();
    }
    if (clock_.fixedAccumulator < 0.0) clock_.fixedAccumulator = 0.0;
}

void Engine::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        startBatch_.swap(pendingStart_);
        for (size_t i = 0; i < startBatch_.size(); ++i) {
            Component* c = startBatch_[i];
            if (!c) continue; // destroyed by an earlier Start
            c->startQueued_ = false;
            if (c->started_ || c->destroyPending_) continue;
            if (!c->live_) continue; // started when it becomes live again
            c->started_ = true;
            c->Start();
        }
        startBatch_.clear();
    }
}

void Engine::ForEachLive(LiveList& list, void (*call)(Component&)) {
    RunPendingStarts();
    // Components added during the walk are not started yet and wait for the next pass.
    list.ForEach([call](Component& c) {
        if (c.started_) call(c);
    });
}

void Engine::FixedStep() {
    clock_.inFixedStep = true;
    clock_.fixedTime += clock_.fixedDeltaTime;
    ForEachLive(fixedUpdates_, &ComponentHooks::FixedUpdate);
    physics_->Step(clock_.fixedDeltaTime);
    clock_.inFixedStep = false;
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

void Engine::StopEntry(CoEntry& e) {
    if (e.stopped) return;
    if (e.running) e.stopped = true; // its frame goes once it suspends
    else DestroyCoroutineEntry(e);
}

Engine::CoEntry* Engine::FindEntry(CoroutineId id) {
    for (auto& e : coroutines_)
        if (e.id == id) return &e;
    return nullptr;
}

void Engine::StopCoroutine(CoroutineId id) {
    if (CoEntry* e = FindEntry(id)) StopEntry(*e);
}

void Engine::StopCoroutines(const Component& owner) {
    for (auto& e : coroutines_)
        if (!e.stopped && e.owner == &owner) StopEntry(e);
}

void Engine::StopCoroutines(const GameObject& owner) {
    for (auto& e : coroutines_)
        if (!e.stopped && &e.owner->gameObject() == &owner) StopEntry(e);
}

size_t Engine::runningCoroutineCount() const {
    return static_cast<size_t>(std::count_if(coroutines_.begin(), coroutines_.end(), [](auto& e) { return !e.stopped; }));
}

namespace {
using Handle = Co::Handle;
bool Ready(detail::CoPromise& p, const Engine::Clock& clock) {
    if (p.suspendFrame >= clock.frameCount) return false; // never twice in one frame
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
    // The vector may grow while a sequence runs: entries are found again by id.
    auto stopped = [&] {
        CoEntry* e = FindEntry(id);
        return !e || e->stopped;
    };
    while (leaf.done() && leaf.promise().parent && !stopped()) {
        Handle parent = leaf.promise().parent;
        parent.promise().child = {};
        parent.promise().kind = detail::WaitKind::Frame;
        parent.resume(); // destroys the finished child with its awaiter
        leaf = parent;
    }
    if (CoEntry* e = FindEntry(id)) {
        e->running = false;
        if (e->stopped || e->root.done()) DestroyCoroutineEntry(*e);
    }
}

void Engine::TickCoroutines() {
    for (size_t i = 0; i < coroutines_.size(); ++i) {
        if (coroutines_[i].stopped) continue;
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
    // Also one that is due this frame but has not run yet.
    for (auto& t : timersDue_)
        if (t.id == id) t.action = nullptr;
}

size_t Engine::pendingDelayedCallCount() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](auto& t) { return t.action != nullptr; }));
}

void Engine::TickTimers() {
    if (timers_.empty()) return;
    timersDue_.clear();
    for (size_t i = 0; i < timers_.size();) {
        Timer& t = timers_[i];
        double now = t.realtime ? clock_.realtime : clock_.time;
        if (!t.action || now >= t.due) {
            if (t.action) timersDue_.push_back(std::move(t));
            if (i + 1 != timers_.size()) timers_[i] = std::move(timers_.back());
            timers_.pop_back();
        } else {
            ++i;
        }
    }
    std::sort(timersDue_.begin(), timersDue_.end(), [](const Timer& a, const Timer& b) { return a.id < b.id; });
    // Index loop: an action may cancel a later one (which nulls it in place).
    for (size_t i = 0; i < timersDue_.size(); ++i) {
        std::function<void()> action = std::move(timersDue_[i].action);
        if (action) action();
    }
    timersDue_.clear();
}

uint64_t DelayedCall(float seconds, std::function<void()> action, bool realtime) {
    return Engine::Current().DelayedCall(seconds, std::move(action), realtime);
}
void CancelDelayedCall(uint64_t id) { Engine::Current().CancelDelayedCall(id); }

} // namespace engine
