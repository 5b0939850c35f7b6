/*
 * Provides a small traffic scene whose rider and cars a test places by hand. The constructor
 * resets the game state, registers a car template, then spawns the rider and the two traffic
 * managers. Nothing is stepped here: a test can still change the prefab list or disable spawning,
 * and must step once before it asks for a vehicle.
 */
#pragma once
#include <string>
#include <vector>

#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "motor/MotorMover.h"
#include "persistence/Globals.h"
#include "support/GameState.h"
#include "traffic/MainTrafficManager.h"
#include "traffic/TrafficManager.h"
#include "traffic/TrafficMover.h"

namespace traffictest {

// Lanes are given as x positions of their centres. The opposite flag is read before the vector is
// moved from, as it would be unreliable afterwards.
inline game::TrafficSegment Segment(std::vector<float> lanes, std::vector<float> opposite = {}) {
    game::TrafficSegment s;
    s.segmentName = "Test";
    s.lanes = std::move(lanes);
    s.laneWidth = 3.f;
    s.hasOppositeLanes = !opposite.empty();
    s.oppositeLanes = std::move(opposite);
    return s;
}

// A ride with a rider that stands still (its own behaviour switched off, so a
// test sets its speed and place), a pool of `poolSize` plain cars and a segment.
struct TrafficWorld {
    explicit TrafficWorld(const game::TrafficSegment& segment, int poolSize = 6, float riderTopSpeedKmh = 180.f,
                          bool warmedUp = true) {
        using namespace game;
        // Comes first, because it would undo the mode and the warmed-up flag set below.
        testsupport::ResetGameState(); // a running run at noon, driving on the right
        GameStateManager::gameMode = GameMode::Endless;
        GameStateManager::trafficWarmedUp = warmedUp;
        engine::Templates::Register("Prefabs/Test/Car", [](engine::GameObject& root) {
            root.SetTag("TrafficVehicle");
            auto& mover = root.AddComponent<TrafficMover>();
            mover.halfWidth = 1.5f;
            mover.frontLength = 5.f;
            auto& box = root.AddComponent<engine::BoxCollider>();
            box.isTrigger = true;
            // The full size matches the mover's figures: 3 wide for a half width of 1.5, 10 long
            // for a front length of 5.
            box.size = {3.f, 2.f, 10.f};
        });
        auto& riderObject = world.Spawn("Rider");
        riderObject.SetTag("Motor");
        riderObject.transform().SetPosition({1.48092f, 0.f, 0.f});
        rider = &riderObject.AddComponent<MotorMover>();
        rider->SetEnabled(false);
        // Internal speed is km/h times 0.4: the default 180 becomes 72, and 120 becomes 48.
        rider->maxSpeed = riderTopSpeedKmh * 0.4f;
        rider->curSpeed = 120.f * 0.4f;

        auto& scene = world.Spawn("Traffic");
        main = &scene.AddComponent<MainTrafficManager>();
        // One entry per car, all naming the same template.
        main->trafficPrefabsHighGfx.assign(static_cast<size_t>(poolSize), "Prefabs/Test/Car");
        main->trafficSegmentTypes.push_back(segment);
        manager = &scene.AddComponent<TrafficManager>();
        manager->SetTrafficSegment(segment.segmentName);
    }
    ~TrafficWorld() { game::GameStateManager::trafficWarmedUp = false; }

    game::TrafficMover& Vehicle(size_t i) { return *manager->trafficVehicles.at(i).trafficMover; }
    void SetRiderZ(float z) {
        auto p = rider->transform().position();
        p.z = z;
        rider->transform().SetPosition(p);
    }

    // Owns the objects that the pointers below refer to, so they are valid only as long as it is.
    // Its frame time equals the physics step of 0.02 s.
    engine::testing::World world{7, 0.02f};
    game::MotorMover* rider = nullptr;
    game::MainTrafficManager* main = nullptr;
    game::TrafficManager* manager = nullptr;
};

} // namespace traffictest
