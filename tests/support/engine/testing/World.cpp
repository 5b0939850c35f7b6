/*
 * Sets up an engine with a clean store and input for one test, and moves its time only when the
 * test asks.
 */
#include "engine/testing/World.h"

#include "engine/Input.h"
#include "engine/PlayerPrefs.h"

namespace engine::testing {

World::World(uint32_t seed, float frameSeconds_) : engine(EngineConfig{0.02f, 0.3333f, seed}), frameSeconds(frameSeconds_) {
    // Each test starts with an empty store and nothing pressed.
    PlayerPrefs::UseMemoryStore();
    Input::Reset();
}

World::~World() = default;

GameObject& World::Spawn(std::string name, Transform* parent) { return engine.CreateObject(std::move(name), parent); }

void World::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(frameSeconds);
}

void World::StepSeconds(float seconds) {
    // Rounds to the nearest frame, with one as the least: 0.035 s at 0.02 s a frame is 1.75, so 2
    // frames.
    int frames = static_cast<int>(seconds / frameSeconds + 0.5f);
    StepFrames(frames < 1 ? 1 : frames);
}

} // namespace engine::testing
