#pragma once
// Trigger volumes and rigid bodies, stepped once per fixed step by the engine.
namespace engine {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    // Integrates bodies and reports trigger enter/exit for the step.
    void Step(float dt);
};

} // namespace engine
