// Cost of one engine frame in a ride-sized scene: 200 active objects whose
// components do trivial per-frame and per-step work, timed sequences, and a few
// trigger volumes sweeping through solid boxes so enter/exit reports keep
// happening. Heap allocations are counted by replacing the global operator new;
// a steady frame should make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include "support/CountingAllocator.h"

namespace {

// Per-frame work of a typical small component.
class Drifter : public engine::Component {
public:
    float phase = 0.f;
    float accumulated = 0.f;

protected:
    void Update() override {
        phase += 0.01f;
        transform().SetLocalPosition(transform().localPosition() + engine::Vector3(0.f, 0.f, 0.001f));
    }
    void FixedUpdate() override { accumulated += phase * 0.5f; }
};

// A blinking light's kind of timed sequence: waits forever in a loop.
class Blinker : public engine::Component {
public:
    int blinks = 0;

protected:
    void Start() override { StartCoroutine(Blink()); }

private:
    engine::Co Blink() {
        for (;;) {
            co_await engine::WaitForSeconds{0.1f};
            ++blinks;
            co_await engine::NextFrame{};
            co_await engine::WaitUntil{[this] { return blinks >= 0; }};
        }
    }
};

// A trigger volume sweeping back and forth along the road.
class Sweeper : public engine::Component {
public:
    float speed = 20.f;
    int contacts = 0;
    int reports = 0;

protected:
    void FixedUpdate() override {
        engine::Vector3 p = transform().position();
        if (p.z > 100.f || p.z < 0.f) speed = -speed;
        transform().SetPosition(p + engine::Vector3(0.f, 0.f, speed * engine::Time::fixedDeltaTime()));
    }
    void OnTriggerEnter(engine::Collider&) override {
        ++contacts;
        ++reports;
    }
    void OnTriggerExit(engine::Collider&) override {
        --contacts;
        ++reports;
    }
};

void BuildScene() {
    for (int i = 0; i < 200; ++i) {
        auto& go = engine::CreateGameObject("Object " + std::to_string(i));
        go.transform().SetPosition({static_cast<float>(i % 4) * 3.f, 0.f, static_cast<float>(i) * 0.5f});
        go.AddComponent<Drifter>();
        if (i % 10 == 0) go.AddComponent<Blinker>();
        if (i % 5 == 0) go.AddComponent<engine::BoxCollider>().size = {2.f, 1.5f, 4.f}; // 40 solid boxes
    }
    for (int i = 0; i < 4; ++i) {
        auto& go = engine::CreateGameObject("Sweeper " + std::to_string(i));
        go.transform().SetPosition({static_cast<float>(i) * 3.f, 0.f, static_cast<float>(i) * 20.f});
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {1.f, 1.f, 2.f};
        go.AddComponent<engine::Rigidbody>().isKinematic = true;
        go.AddComponent<Sweeper>();
    }
    auto& falling = engine::CreateGameObject("Head");
    falling.AddComponent<engine::Rigidbody>().useGravity = false;
}

void BM_EngineFrame(benchmark::State& state) {
    engine::Engine engine;
    BuildScene();
    // Reach steady state: every buffer at its working size.
    for (int i = 0; i < 600; ++i) engine.Step(1.f / 60.f);

    auto sweepers = engine::FindObjectsOfType<Sweeper>();
    auto reports = [&] {
        int total = 0;
        for (Sweeper* s : sweepers) total += s->reports;
        return total;
    };
    int reportsBefore = reports();
    uint64_t before = benchsupport::Allocations();
    for (auto _ : state) {
        engine.Step(1.f / 60.f);
        benchmark::ClobberMemory();
    }
    uint64_t allocations = benchsupport::Allocations() - before;
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["trigger_reports_per_frame"] =
        benchmark::Counter(static_cast<double>(reports() - reportsBefore), benchmark::Counter::kAvgIterations);
    state.counters["colliders"] = static_cast<double>(engine.physics().colliderCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The same scene while traffic is recycled: every frame one pooled vehicle with
// a collider leaves the road (deactivated) and one comes back (activated).
void BM_EngineFrameWithPoolRecycling(benchmark::State& state) {
    engine::Engine engine;
    BuildScene();
    std::vector<engine::GameObject*> pool;
    for (int i = 0; i < 20; ++i) {
        auto& vehicle = engine::CreateGameObject("Vehicle " + std::to_string(i));
        vehicle.AddComponent<engine::BoxCollider>().size = {2.f, 1.5f, 4.f};
        vehicle.AddComponent<Drifter>();
        vehicle.transform().SetPosition({3.f, 0.f, static_cast<float>(i) * 5.f});
        vehicle.SetActive(i % 2 == 0);
        pool.push_back(&vehicle);
    }
    size_t next = 0;
    auto recycle = [&] {
        pool[next % pool.size()]->SetActive(false);
        pool[(next + 1) % pool.size()]->SetActive(true);
        ++next;
    };
    for (int i = 0; i < 600; ++i) {
        recycle();
        engine.Step(1.f / 60.f);
    }
    uint64_t before = benchsupport::Allocations();
    for (auto _ : state) {
        recycle();
        engine.Step(1.f / 60.f);
        benchmark::ClobberMemory();
    }
    uint64_t allocations = benchsupport::Allocations() - before;
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EngineFrameWithPoolRecycling)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
