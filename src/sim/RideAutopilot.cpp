#include "sim/RideAutopilot.h"

#include <algorithm>
#include <cmath>

#include "common/ControllerStates.h"
#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "motor/InputController.h"
#include "motor/MotorMover.h"
#include "ride/GameManager.h"

namespace game {

namespace {
using engine::KeyCode;

// Sets a key, making a fresh press when the reader has let go of a held one
// (a crash or the finish releases every on-screen control).
void Hold(KeyCode key, bool wanted, bool released) {
    const bool held = engine::Input::GetKey(key);
    if (wanted && held && released) engine::Input::SetKey(key, false);
    else if (wanted != held) engine::Input::SetKey(key, wanted);
}
} // namespace

void RideAutopilot::Drive(GameManager& gm, int64_t frame) {
    MotorMover* motor = gm.motorMover;
    InputController* in = gm.inputController;
    if (!motor || !in) return;
    if (ride_.get() != &gm) {
        ride_ = engine::Ref<GameManager>(&gm);
        vehicles_.clear();
        nextLookup_ = frame;
    }
    // The pool is made once per ride; look until it is there.
    if (vehicles_.empty() && frame >= nextLookup_) {
        vehicles_ = engine::FindObjectsOfType<ITrafficVehicle>(true);
        nextLookup_ = frame + 60;
    }
    const bool released = GameStateManager::gameState == GameState::Running && !in->leftThrottlePressed && !gm.isOnFirstCountdown;
    const float x = motor->GetPosX(), z = motor->GetPosZ();
    const Plan plan = Choose(gm, *motor, x, z);
    Hold(KeyCode::UpArrow, !plan.brake, released && engine::Input::GetKey(KeyCode::UpArrow));
    // Steer on where the bike will be shortly, so it settles instead of weaving.
    const float predicted = x + motor->curStrafe * 12.f + motor->curMotorRotation * 0.05f;
    Steer(gm, *motor, plan.targetX - predicted);
    Hold(KeyCode::DownArrow, plan.brake, plan.brake && !in->leftBrakePressed && engine::Input::GetKey(KeyCode::DownArrow));
}

void RideAutopilot::Steer(const GameManager& gm, const MotorMover&, float error) const {
    const InputController& in = *gm.inputController;
    if (ControllerStates::steeringType == SteeringType::Tilt) {
        const float gain = ControllerStates::sensitivity * 4.f + 3.f;
        const float want = std::clamp(error * 0.8f, -1.f, 1.f);
        engine::Input::SetAcceleration({want / gain + ControllerStates::calibrationOffset, 0.f, 0.f});
        return;
    }
    const bool left = error<-0.15f, right = error> 0.15f;
    Hold(KeyCode::LeftArrow, left, left && !in.leftButtonPressed && engine::Input::GetKey(KeyCode::LeftArrow));
    Hold(KeyCode::RightArrow, right, right && !in.rightButtonPressed && engine::Input::GetKey(KeyCode::RightArrow));
}

RideAutopilot::Room RideAutopilot::RoomAhead(const MotorMover& motor, float pathX, float z, float halfPath) const {
    Room room;
    for (ITrafficVehicle* v : vehicles_) {
        const float dz = v->GetPosZ() - z;
        if (dz < -v->FrontLength() - motor.frontLength || dz > 400.f) continue;
        if (std::fabs(v->GetPosX() - pathX) > halfPath + v->HalfWidth()) continue;
        const float gap = dz - v->FrontLength() - motor.frontLength;
        if (gap < room.gap) room = {gap, v->IsOnOppositeLane() ? -v->CurSpeed() : v->CurSpeed()};
    }
    return room;
}

// Seconds until the bike reaches the vehicle ahead on that path at the present speeds.
float RideAutopilot::TimeToReach(const MotorMover& motor, const Room& room) {
    const float closing = motor.GetSpeedMs() - room.speed;
    if (room.gap <= 0.f) return 0.f;
    return closing > 0.1f ? room.gap / closing : 1.0e9f;
}

RideAutopilot::Plan RideAutopilot::Choose(GameManager& gm, const MotorMover& motor, float x, float z) const {
    Plan plan{x, false};
    const LaneLayout* seg = gm.links.traffic ? gm.links.traffic->GetTrafficSegment() : nullptr;
    float left = -1.0e6f, right = 1.0e6f;
    if (gm.links.road) {
        left = gm.links.road->TerrainLeftBorder() + 1.2f;
        right = gm.links.road->TerrainRightBorder() - 1.2f;
    }
    if (!seg || seg->lanes.empty()) {
        plan.targetX = std::clamp(x, left, right);
        return plan;
    }
    const float halfPath = motor.halfWidth + 0.35f;
    float bestScore = -1.0e9f;
    float bestLane = x;
    Room bestRoom;
    for (float laneX : seg->lanes) {
        // One lane at a time: a move across two lanes meets what the middle one hides.
        if (std::fabs(laneX - x) > seg->laneWidth * 1.25f) continue;
        const Room room = RoomAhead(motor, laneX, z, halfPath);
        const float ttc = TimeToReach(motor, room);
        // Time of free riding counts most; moving across costs a little.
        float score = std::min(ttc, 8.f) * 10.f - std::fabs(laneX - x) * 1.5f;
        if (ttc < 1.6f) score -= 100.f;
        if (score > bestScore) {
            bestScore = score;
            bestLane = laneX;
            bestRoom = room;
        }
    }
    plan.targetX = std::clamp(SeekCloseCall(motor, bestLane, z, halfPath), left, right);
    // Brake when the present path closes in and the way out is not clear yet.
    const float ttcHere = TimeToReach(motor, RoomAhead(motor, x, z, halfPath));
    const bool escaping = std::fabs(plan.targetX - x) >= 0.5f && TimeToReach(motor, bestRoom) > 2.5f;
    plan.brake = ttcHere < 2.2f && !escaping && motor.GetSpeedKmh() > 40.f;
    return plan;
}

// When a vehicle is about to be passed in the next lane, ride close to its side:
// inside the close-call distance, outside its body.
float RideAutopilot::SeekCloseCall(const MotorMover& motor, float laneX, float z, float halfPath) const {
    if (motor.GetSpeedKmh() <= GameStateManager::minOvertakeSpeed + 5.f) return laneX;
    for (ITrafficVehicle* v : vehicles_) {
        const float dz = v->GetPosZ() - z;
        if (dz < -2.f || dz > 30.f) continue;
        const float dx = v->GetPosX() - laneX;
        if (std::fabs(dx) < halfPath + v->HalfWidth() || std::fabs(dx) > 4.f) continue;
        const float side = dx > 0.f ? 1.f : -1.f;
        const float brush = v->GetPosX() - side * (v->HalfWidth() + motor.halfWidth + 0.75f);
        // Never into a vehicle on the other side.
        if (RoomAhead(motor, brush, z, motor.halfWidth + 0.2f).gap < 25.f) return laneX;
        return brush;
    }
    return laneX;
}

} // namespace game
