#pragma once
#include <cstdint>
#include <string>

#include "engine/Engine.h"

namespace engine::testing {

// A fresh engine for a test: fixed frame time (1/60 s by default), physics step
// 0.02 s, seeded random source. Stepping is explicit.
class World {
public:
    explicit World(uint32_t seed = 1, float frameSeconds = 1.f / 60.f);
    ~World();

    GameObject& Spawn(std::string name, Transform* parent = nullptr);
    void Step() { engine.Step(frameSeconds); }
    void StepFrames(int frames);
    // Steps whole frames until at least `seconds` of real time have passed.
    void StepSeconds(float seconds);

    Engine engine;
    float frameSeconds;
};

} // namespace engine::testing
