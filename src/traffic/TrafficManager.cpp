/*
 * Feeds a fixed pool of traffic vehicles onto the road ahead of the rider and answers questions
 * about the gaps between them. Start finds the rider, derives the count limits from the active
 * segment and builds the pool, so the segment has to be set before it for the limits to fit.
 * FixedUpdate waits for the warm-up flag, then moves the target count and spawns at most one
 * vehicle per check. Vehicles take themselves off the road and lower activeTrafficVehicleCount,
 * which makes room for the next spawn.
 */
#include "traffic/TrafficManager.h"

#include "common/GameStateManager.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "motor/MotorMover.h"
#include "persistence/Globals.h"
#include "traffic/MainTrafficManager.h"
#include "traffic/TrafficMover.h"

namespace game {

TrafficManager* TrafficManager::Current() { return IsDestroyed() ? engine::FindObjectOfType<TrafficManager>(true) : &Instance(); }

// Copies the first segment with this name; an unknown name or a missing MainTrafficManager leaves
// the former segment in place.
void TrafficManager::SetTrafficSegment(const std::string& name) {
    MainTrafficManager* main = MainTrafficManager::Current();
    if (!main) return;
    for (const TrafficSegment& segment : main->trafficSegmentTypes) {
        if (segment.segmentName != name) continue;
        activeTrafficSegment = segment;
        hasActiveSegment = true;
        return;
    }
    engine::Debug::LogWarning("Traffic segment '" + name + "' not found; keeping '" + activeTrafficSegment.segmentName + "'.");
}

// The lane count sets the base and the bike's top speed shifts it, so slower bikes meet more
// vehicles. Three one-way lanes at 180 km/h give max 9 + 2 = 11 and min 6 + 2 = 8; 250 to 299 km/h
// leaves the base as it is.
TrafficManager::Counts TrafficManager::ComputeCounts(const TrafficSegment& segment, float topSpeedKmh, bool freeRide,
                                                     int relaxDensity) {
    const int lanes = static_cast<int>(segment.lanes.size());
    int max, m;
    if (segment.hasOppositeLanes) {
        int n = lanes + static_cast<int>(segment.oppositeLanes.size());
        max = 3 * n;
        m = n;
    } else {
        max = 3 * lanes;
        m = lanes + 3;
    }
    int min = m;
    if (topSpeedKmh < 150.f) {
        max += 3;
        min = m + 3;
    } else if (topSpeedKmh < 200.f) {
        max += 2;
        min = m + 2;
    } else if (topSpeedKmh < 250.f) {
        max += 1;
        min = m + 1;
    } else if (topSpeedKmh > 299.f) {
        max -= 1;
        min = m - 1;
    }
    // Overrides the lane and speed rules. The division is in integers: a density of 50 gives 8,
    // and one of 0 to 5 gives 0, so nothing spawns.
    if (freeRide) max = min = relaxDensity / 6;
    return {max, min};
}

void TrafficManager::Start() {
    if (!motorMover) {
        if (engine::GameObject* rider = engine::GameObject::FindWithTag("Motor")) motorMover = rider->GetComponent<MotorMover>();
        if (!motorMover) motorMover = engine::FindObjectOfType<MotorMover>();
    }
    randChangeLaneCount = engine::Random::Range(8, 15);
    Counts counts =
        ComputeCounts(activeTrafficSegment, motorMover ? motorMover->GetMaxSpeedKmh() : 0.f,
                      GameStateManager::gameMode == GameMode::FreeRider, GameStateManager::trafficDensityForRelaxMode);
    maxNumberOfTrafficVehicles = counts.max;
    minNumberOfTrafficVehicles = counts.min;
    targetTrafficVehicleCount = minNumberOfTrafficVehicles;
    BuildPool();
    elapsedRespawnTime = trafficRespawnTime; // the first check comes at the first step
    if (!GameStateManager::trafficWarmedUp) StartCoroutine(IEWarmUp());
}

void TrafficManager::BuildPool() {
    MainTrafficManager* main = MainTrafficManager::Current();
    if (!main) return;
    if (!parent) parent = &transform();
    trafficVehicles.clear();
    trafficVehicles.reserve(main->trafficPrefabsHighGfx.size());
    for (const std::string& path : main->trafficPrefabsHighGfx) {
        engine::GameObject* obj = engine::Templates::Instantiate(path, parent);
        if (!obj) continue;
        TrafficVehicle vehicle;
        vehicle.obj = obj;
        vehicle.trans = &obj->transform();
        vehicle.collider = obj->GetComponentInChildren<engine::Collider>(true);
        vehicle.trafficMover = obj->GetComponent<TrafficMover>();
        if (!vehicle.trafficMover) {
            engine::Debug::LogWarning("Traffic template '" + path + "' has no TrafficMover; skipped.");
            engine::Destroy(*obj);
            continue;
        }
        TrafficMover& mover = *vehicle.trafficMover;
        mover.isOnOppositeLane = false;
        mover.laneId = 0;
        mover.occupyingLaneId = -1;
        // Skipped templates use up no index, so trafficIndex equals the position in
        // trafficVehicles.
        mover.trafficIndex = static_cast<int>(trafficVehicles.size());
        mover.SetMotor(motorMover);
        trafficVehicles.push_back(vehicle);
        mover.Deactivate(false);
    }
    if (trafficVehicles.empty() && !main->trafficPrefabsHighGfx.empty())
        engine::Debug::LogWarning("No traffic template could be built: the road has no traffic.");
}

engine::Co TrafficManager::IEWarmUp() {
    for (TrafficVehicle& vehicle : trafficVehicles) {
        // Each vehicle is shown briefly away from the road. It goes through SetActive rather than
        // Activate, so isActive and the vehicle count stay untouched.
        vehicle.trans->SetLocalPosition({0.f, 100.f, 100.f});
        vehicle.obj->SetActive(true);
        co_await engine::WaitForSeconds{0.0005f};
        vehicle.trafficMover->Deactivate(false);
    }
    GameStateManager::trafficWarmedUp = true;
}

void TrafficManager::FixedUpdate() {
    if (GameStateManager::gameState == GameState::Finished || !GameStateManager::trafficWarmedUp) return;
    const float step = engine::Time::fixedDeltaTime();
    elapsedTargetTrafficCountChangeTime += step;
    if (elapsedTargetTrafficCountChangeTime > targetTrafficCountChangeTime) {
        elapsedTargetTrafficCountChangeTime = 0.f;
        // Climbs to the maximum, then drops back: with limits 8 and 11 the target runs 8, 9, 10,
        // 11, 8.
        if (++targetTrafficVehicleCount > maxNumberOfTrafficVehicles) targetTrafficVehicleCount = minNumberOfTrafficVehicles;
    }
    if (forceRespawn) {
        SpawnCheck();
        return;
    }
    elapsedRespawnTime += step;
    if (elapsedRespawnTime > trafficRespawnTime) {
        SpawnCheck();
        elapsedRespawnTime = 0.f;
        // Checks come closer together, after 3.0 s, 2.8 s, 2.6 s with the default, until the wait
        // is used up and a check runs at each step.
        trafficRespawnTime -= 0.2f;
        if (trafficRespawnTime <= 0.f) forceRespawn = true;
    }
}

const std::vector<float>& TrafficManager::LanesFor(bool isOppositeLane) const {
    // With left-hand traffic on a two-way road the two lists trade places; a one-way road keeps
    // its single list.
    bool swap = Globals::driveOnLeft && activeTrafficSegment.hasOppositeLanes;
    return isOppositeLane != swap ? activeTrafficSegment.oppositeLanes : activeTrafficSegment.lanes;
}

bool TrafficManager::ChooseOpposite() const {
    if (!activeTrafficSegment.hasOppositeLanes) return false;
    int opposing = 0, same = 0;
    for (const TrafficVehicle& v : trafficVehicles) {
        if (!v.trafficMover->isActive) continue;
        (v.trafficMover->isOnOppositeLane ? opposing : same) += 1;
    }
    // Keeps opposing traffic from dying out: 1 opposing against 4 others forces an opposing spawn,
    // while 1 against 3 leaves it to the draw.
    if (3 * opposing < same) return true;
    return engine::Random::Range(0, 2) == 0;
}

void TrafficManager::SpawnCheck() {
    if (spawningDisabled || !motorMover) return;
    if (activeTrafficVehicleCount >= targetTrafficVehicleCount) return;
    const int poolSize = static_cast<int>(trafficVehicles.size());
    if (poolSize == 0) return;
    TrafficMover* chosen = nullptr;
    // Scans from a random start and wraps, so a free vehicle is found if there is one: in a pool
    // of 5, starting at 3, the order is 3, 4, 0, 1, 2.
    int start = engine::Random::Range(0, poolSize);
    for (int i = 0; i < poolSize && !chosen; ++i) {
        TrafficMover* m = trafficVehicles[static_cast<size_t>((start + i) % poolSize)].trafficMover;
        if (!m->isActive) chosen = m;
    }
    if (!chosen) return;

    const bool opposite = ChooseOpposite();
    const float z = motorMover->transform().position().z + trafficRespawnDistance;
    const std::vector<float>& lanes = LanesFor(opposite);
    const int laneCount = static_cast<int>(lanes.size());
    if (laneCount == 0) return;
    int lane = -1;
    int first = engine::Random::Range(0, laneCount);
    for (int i = 0; i < laneCount; ++i) {
        int candidate = (first + i) % laneCount;
        if (IsLaneAvailableOnPoint(candidate, opposite, z)) {
            lane = candidate;
            break;
        }
    }
    if (lane < 0) return;

    bool mayChangeLane = false;
    // Spawns in the opposing direction do not advance the counter. The spawn that reaches the
    // limit may change lanes, and a new limit is drawn.
    if (!opposite && ++curChangeLaneNo >= randChangeLaneCount) {
        mayChangeLane = true;
        curChangeLaneNo = 0;
        randChangeLaneCount = engine::Random::Range(8, 15);
    }
    chosen->Activate(lane, opposite, {lanes[static_cast<size_t>(lane)], 0.f, z}, mayChangeLane);
}

// A vehicle changing lanes blocks both the lane it leaves and the one it enters. With a
// frontLength of 5, one 34 units away in either direction blocks the point and one 36 away does
// not.
bool TrafficManager::IsLaneAvailableOnPoint(int laneId, bool isOppositeLane, float pointZ) const {
    for (const TrafficVehicle& v : trafficVehicles) {
        const TrafficMover& m = *v.trafficMover;
        if (!m.isActive || m.isOnOppositeLane != isOppositeLane) continue;
        if (m.laneId != laneId && m.occupyingLaneId != laneId) continue;
        if (std::fabs(pointZ - m.GetPosZ()) < m.frontLength + 30.f) return false;
    }
    return true;
}

// Measures from the asker's front end to the nearest rear end ahead: with frontZ 105 and a vehicle
// centred at 130 with frontLength 5, the distance is 20. An overlap returns at once with isInside
// set. With nobody ahead, the huge defaults of FrontVehicle come back and read as a free road.
TrafficManager::FrontVehicle TrafficManager::GetFrontVehicleDistanceAndSpeed(int tIndex, int laneId, int occupyingLaneId,
                                                                             float frontZ) const {
    FrontVehicle best;
    for (const TrafficVehicle& v : trafficVehicles) {
        const TrafficMover& m = *v.trafficMover;
        if (!m.isActive || m.isOnOppositeLane || m.trafficIndex == tIndex) continue;
        // The check for occupyingLaneId >= 0 matters: -1 means no second lane, and comparing it
        // would match vehicles that are not changing lanes.
        bool sharesLane = m.laneId == laneId || m.occupyingLaneId == laneId ||
                          (occupyingLaneId >= 0 && (m.laneId == occupyingLaneId || m.occupyingLaneId == occupyingLaneId));
        if (!sharesLane) continue;
        float z = m.GetPosZ();
        float rear = z - m.frontLength, front = z + m.frontLength;
        if (rear < frontZ && frontZ < front) return {0.f, m.curSpeed, true};
        if (rear >= frontZ && rear - frontZ < best.distance) {
            best.distance = rear - frontZ;
            best.speed = m.curSpeed;
        }
    }
    return best;
}

} // namespace game
