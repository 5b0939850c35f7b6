#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/LiveList.h"

namespace engine {

class PhysicsWorld;
class SceneRuntime;

struct EngineConfig {
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333f;
    uint32_t seed = 1;
};

// The running engine: owns every object, the clocks, the timed sequences, the
// physics world and the scene state, and steps one frame at a time:
// pending Starts, fixed steps (FixedUpdate, then bodies and triggers; as many as
// the accumulated scaled time holds), Update, timed sequences, delayed calls,
// tweens, LateUpdate, deferred destroys, pending scene loads.
// Exactly one engine is current at a time; the static facades (Time, Random,
// SceneManager, Find...) talk to it.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent() { return current_; }

    // One frame of `realDeltaSeconds` wall-clock time.
    void Step(float realDeltaSeconds);

    // Object lifetime
    GameObject& CreateObject(std::string name, Transform* parent);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // While building a template or a scene, Awake/OnEnable wait until the whole
    // hierarchy exists, as if it had been loaded in one piece.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Application notifications to every live component.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Timed sequences
    CoroutineId StartCoroutine(Component& owner, Co sequence);
    void StopCoroutine(CoroutineId id);
    void StopCoroutines(const Component& owner);
    void StopCoroutines(const GameObject& owner);
    size_t runningCoroutineCount() const;

    // Delayed calls (the shared helper): run `action` after `seconds` of game or real time,
    // after the frame's timed sequences. Calls due in the same frame run in the order made.
    uint64_t DelayedCall(float seconds, std::function<void()> action, bool realtime);
    void CancelDelayedCall(uint64_t id);
    size_t pendingDelayedCallCount() const;

    // Clocks (read through engine::Time)
    // deltaTime is the frame time capped at maximumDeltaTime and scaled; the
    // unscaled values and realtime follow the wall clock uncapped.
    struct Clock {
        float deltaTime = 0.f, unscaledDeltaTime = 0.f;
        float fixedDeltaTime = 0.02f, maximumDeltaTime = 0.3333f;
        float timeScale = 1.f;
        double time = 0.0, unscaledTime = 0.0, realtime = 0.0, fixedTime = 0.0;
        double fixedAccumulator = 0.0;
        int64_t frameCount = 0;
        bool inFixedStep = false;
    };
    Clock& clock() { return clock_; }
    std::mt19937& randomSource() { return random_; }
    PhysicsWorld& physics() { return *physics_; }
    SceneRuntime& scenes() { return *scenes_; }

    // Every component that is a T (of class T, a subclass of it, or one that
    // implements the interface T) in the order they were added, whatever their
    // state. Kept up to date from the first request on: a frame finds its few
    // canvases here instead of looking through every object.
    template <class T>
    const std::vector<Component*>& ComponentsOfKind() {
        return KindMembers(CastKind<T>(), [](Component& c) { return ComponentCast<T>(c) != nullptr; });
    }

    // Called by the object model on state changes.
    void RefreshLiveness(GameObject& object);
    void RefreshLiveness(Component& component);
    void Register(Component& component);

    // Destroys everything at once (shutdown and tests).
    void DestroyAllImmediate();
    // Destroys every object not kept across scene loads (a scene load).
    void DestroySceneObjectsImmediate();

    int activeSceneHandle = 1;

private:
    struct CoEntry {
        CoroutineId id;
        Component* owner;
        Co::Handle root;
        bool stopped = false;
        bool running = false;
    };
    struct Timer {
        uint64_t id;
        double due;
        bool realtime;
        std::function<void()> action;
    };

    struct KindList {
        uint32_t kind;
        bool (*is)(Component&);
        std::vector<Component*> members;
    };

    const std::vector<Component*>& KindMembers(uint32_t kind, bool (*is)(Component&));
    void AdvanceClocks(float realDeltaSeconds);
    void RunPendingStarts();
    void RunFixedSteps();
    void FixedStep();
    void ForEachLive(LiveList& list, void (*call)(Component&));
    void TickCoroutines();
    void TickTimers();
    void ResumeEntry(size_t index);
    CoEntry* FindEntry(CoroutineId id);
    void StopEntry(CoEntry& entry);
    void DestroyCoroutineEntry(CoEntry& entry);
    void ProcessDestroyQueue();
    void DestroyComponentNow(Component& component);
    void DestroyObjectNow(GameObject& object);
    void ForgetComponent(Component& component);
    bool SetLive(Component& component, bool live);
    void MarkNotLive(Component& component);

    static Engine* current_;
    Engine* previous_ = nullptr;
    Clock clock_;
    std::mt19937 random_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<SceneRuntime> scenes_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // The live components of each repeating hook whose class overrides it.
    LiveList fixedUpdates_, updates_, lateUpdates_;
    std::deque<KindList> kinds_; // a deque: the lists handed out stay where they are
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;
    // Weak references: an entry may die before the end of the frame (a scene load).
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<CoEntry> coroutines_;
    std::vector<Timer> timers_;
    std::vector<Timer> timersDue_;
    uint64_t nextId_ = 1;
    uint64_t nextCoroutineId_ = 1;
    uint64_t nextTimerId_ = 1;
    int buildDepth_ = 0;
};

// The shared delayed call.
uint64_t DelayedCall(float seconds, std::function<void()> action, bool realtime = false);
void CancelDelayedCall(uint64_t id);

} // namespace engine
