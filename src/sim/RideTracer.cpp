/*
 * Each physics step samples the live ride: the peak speed is updated first, then, when a file is
 * set, one JSON line is built from the bike, the run controller and the shared game state. The
 * traffic fields come from a scan of the vehicle list for the closest one in front. A step with no
 * run controller or no bike leaves both the peak and the file untouched.
 */
#include "sim/RideTracer.h"

#include <algorithm>
#include <cmath>

#include "common/GameStateManager.h"
#include "engine/Time.h"
#include "motor/MotorMover.h"
#include "ride/GameManager.h"
#include "traffic/TrafficManager.h"
#include "traffic/TrafficMover.h"

namespace game {

namespace {
const char* WheelieName(WheelieState s) {
    switch (s) {
    case WheelieState::Preparing: return "Preparing";
    case WheelieState::Charging: return "Charging";
    case WheelieState::Charged: return "Charged";
    case WheelieState::Wheeling: return "Wheeling";
    }
    // Reached only by a value outside the named states, so the trace still gets a valid string.
    return "Charging";
}
// The nearest vehicle ahead whose body overlaps the rider's lane: gap from the
// bike's front to its rear, and its speed in km/h; none: gap -1.
struct Ahead {
    float gap = -1.f, speedKmh = 0.f;
};
Ahead NearestAhead(const MotorMover& m, const TrafficManager& traffic) {
    Ahead best;
    const float halfLane = traffic.activeTrafficSegment.laneWidth * 0.5f;
    for (const TrafficVehicle& v : traffic.trafficVehicles) {
        const TrafficMover& t = *v.trafficMover;
        // Sideways distance is taken between positions: with a lane width of 4, a vehicle 1.9 away
        // counts and one 2.1 away does not.
        if (!t.isActive || std::fabs(t.GetPosX() - m.GetPosX()) > halfLane) continue;
        // Vehicle at z 50 with frontLength 2, bike at z 40 with frontLength 1: 48 - 41 gives a gap
        // of 7.
        const float gap = (t.GetPosZ() - t.frontLength) - (m.GetPosZ() + m.frontLength);
        // A negative best.gap means nothing found yet, so the first candidate is taken; on a tie
        // the earlier one stays.
        if (gap < 0.f || (best.gap >= 0.f && gap >= best.gap)) continue;
        best = {gap, t.curSpeed * GameStateManager::msToKmhFactor};
    }
    return best;
}
} // namespace

void RideTracer::FixedUpdate() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->motorMover) return;
    const MotorMover& m = *gm->motorMover;
    const float kmh = m.GetSpeedKmh();
    // Must precede the file check, so the peak is kept even without a trace.
    topSpeedKmh = std::max(topSpeedKmh, kmh);
    if (!file) return;
    const engine::Vector3 p = m.GetPosition();
    // With no traffic manager the line still carries every field, with a count of 0 and a gap of
    // -1.
    int activeTraffic = 0;
    Ahead ahead;
    if (const TrafficManager* traffic = TrafficManager::Current()) {
        activeTraffic = traffic->activeTrafficVehicleCount;
        ahead = NearestAhead(m, *traffic);
    }
    std::fprintf(file,
                 "{\"t\":%.3f,\"speedKmh\":%.3f,\"gear\":%d,\"rpm\":%.1f,\"x\":%.4f,\"z\":%.3f,\"laneId\":%d,"
                 "\"isOnOppositeLane\":%s,\"wheelieState\":\"%s\",\"motorState\":\"%s\",\"gameState\":\"%s\","
                 "\"score\":%.3f,\"combo\":%d,\"timeLeft\":%.3f,\"activeTraffic\":%d,\"aheadGap\":%.3f,"
                 "\"aheadSpeedKmh\":%.3f}\n",
                 engine::Time::fixedTime() - timeOrigin, static_cast<double>(kmh), m.GetGear(), static_cast<double>(m.curRpm),
                 static_cast<double>(p.x), static_cast<double>(p.z), m.laneId, m.isOnOppositeLane ? "true" : "false",
                 WheelieName(m.wheelieState), GameStateManager::motorState == MotorState::Going ? "Going" : "Blinking",
                 GameStateManager::gameState == GameState::Running ? "Running" : "Finished", static_cast<double>(gm->score),
                 gm->combo, static_cast<double>(gm->timeLeft), activeTraffic, static_cast<double>(ahead.gap),
                 static_cast<double>(ahead.speedKmh));
}

} // namespace game
