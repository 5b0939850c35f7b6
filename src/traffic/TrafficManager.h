#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SingleComponent.h"
#include "traffic/TrafficSegment.h"
#include "traffic/TrafficVehicle.h"

namespace game {

class MotorMover;

// Keeps the pool of traffic vehicles (one per template, made once per ride),
// spawns them on free lanes ahead of the rider at a slowly rising target count,
// and answers the lane queries the vehicles and the bike ask.
class TrafficManager : public engine::SingleComponent<TrafficManager>, public ITrafficSystem {
public:
    engine::Transform* parent = nullptr;
    bool forceRespawn = false;
    float trafficRespawnTime = 3.f;
    float trafficRespawnDistance = 250.f;
    float targetTrafficCountChangeTime = 20.f;
    TrafficSegment activeTrafficSegment;
    bool hasActiveSegment = false;
    std::vector<TrafficVehicle> trafficVehicles;
    int activeTrafficVehicleCount = 0;
    int targetTrafficVehicleCount = 0;
    int maxNumberOfTrafficVehicles = 15;
    int minNumberOfTrafficVehicles = 5;
    float elapsedRespawnTime = 0.f;
    float elapsedTargetTrafficCountChangeTime = 0.f;
    int randChangeLaneCount = 10;
    int curChangeLaneNo = 0;
    MotorMover* motorMover = nullptr;
    // Spawns nothing at all (the simulator's --no-traffic).
    bool spawningDisabled = false;

    static TrafficManager* Current();

    void SetTrafficSegment(const std::string& name) override;
    const LaneLayout* GetTrafficSegment() const override { return hasActiveSegment ? &activeTrafficSegment : nullptr; }
    engine::GameObject* VehicleRoot() override { return parent ? &parent->gameObject() : &gameObject(); }
    bool IsLaneAvailableOnPoint(int laneId, bool isOppositeLane, float pointZ) const;
    struct FrontVehicle {
        float distance = 999999.f;
        float speed = 999999.f;
        bool isInside = false;
    };
    FrontVehicle GetFrontVehicleDistanceAndSpeed(int tIndex, int laneId, int occupyingLaneId, float frontZ) const;

    // Traffic counts for a ride, from the segment, the bike's top speed and the mode.
    struct Counts {
        int max = 0, min = 0;
    };
    static Counts ComputeCounts(const TrafficSegment& segment, float topSpeedKmh, bool freeRide, int relaxDensity);

    // Lane list that vehicles of a direction are placed on (swapped for left-hand traffic).
    const std::vector<float>& LanesFor(bool isOppositeLane) const;

    void SpawnCheck();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void BuildPool();
    engine::Co IEWarmUp();
    bool ChooseOpposite() const;
};

} // namespace game
