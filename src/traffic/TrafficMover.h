/*
 * Holds the driving state of a pooled vehicle, much of it public because TrafficManager reads it
 * straight from the pool to find free lanes and vehicles ahead. The rider's side goes through the
 * ITrafficVehicle overrides instead. SetMotor has to supply a rider before the physics step does
 * anything, and Activate must run before the lane and speed values mean anything.
 */
#pragma once
#include <vector>

#include "common/GameEnums.h"
#include "common/GameStateManager.h"
#include "common/RideLinks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace game {

class MotorMover;

// One traffic vehicle's driving: along its lane, following and braking for the
// vehicle ahead, lane changes with turn signals, reactions to the horn and to
// touches, headlight flashes, and close calls reported to the run controller.
class TrafficMover : public engine::Component, public ITrafficVehicle {
public:
    // Zero or less leaves the wheels still, which avoids a division by zero.
    float wheelRadiusForHighGfx = 1.f;
    std::vector<engine::Transform*> wheelsForHighGfx;
    bool hasGivenOvertakeScore = false;
    bool hasDoneSelector = false;
    // Both limits are distances from the rider. The forward one must exceed the manager's
    // trafficRespawnDistance, 250 by default, or new vehicles would be recycled at once.
    float deactivationBackDistance = 50.f;
    float deactivationForwardDistance = 450.f;
    HornType hornType = HornType::Car;
    float halfWidth = 1.5f;
    float frontLength = 5.f;
    // Used until SetMotor receives a rider and takes the width from it.
    float motorHalfWidth = 2.f;
    float laneChangeSpeed = 0.8f;
    // Lane changes start only while the vehicle is this far ahead of the rider, up to
    // laneChangeMaxDistance; Activate and ReactToHorn both overwrite the pair.
    float laneChangeMinDistance = 20.f;
    float laneChangeMaxDistance = 120.f;
    float brakeVal = 0.f;
    float brakePower = kOneOverMsToKmhFactor * 150.f;
    float throttleVal = 0.f;
    float throttleDamping = 10.f;
    float throttlePower = 16.f;
    float targetSpeed = 50.f * kOneOverMsToKmhFactor;
    float curSpeed = 50.f * kOneOverMsToKmhFactor;
    // Position in the manager's pool; it lets the search for a vehicle ahead leave out the asker.
    int trafficIndex = 0;
    bool isActive = false;
    bool isOnOppositeLane = false;
    bool hasBeenHit = false;
    bool canChangeLane = false;
    int laneId = 0;
    // Lane being moved into, or -1 when no change is under way.
    int occupyingLaneId = -1;
    float occupyingLaneX = 0.f;
    bool isSignalingLeft = false;
    bool isSignalingRight = false;
    bool signalBlink = false;
    float signalBlinkTimer = 0.f;
    float signalBlinkTime = 0.3f;
    TrafficState trafficState = TrafficState::GoingForward;

    void Activate(int idLane, bool isOppositeLane, const engine::Vector3& pos, bool canChangeLane);
    void Deactivate(bool decreaseVehicleCount) override;
    void SetMotor(MotorMover* mm);
    void StartChangingLane(int targetLaneId, float targetX);
    float GetPosX() const override;
    float GetPosZ() const override;

    // As the rider touches it.
    bool IsOnOppositeLane() const override { return isOnOppositeLane; }
    float CurSpeed() const override { return curSpeed; }
    float FrontLength() const override { return frontLength; }
    float HalfWidth() const override { return halfWidth; }
    HornType GetHornType() const override { return hornType; }
    // Takes effect at the next FollowAndBrake, and lasts until Activate clears it.
    void MarkHit() override { hasBeenHit = true; }

    // Light children found by name at creation (any may be absent).
    struct Lights {
        engine::GameObject* stopLeft = nullptr;
        engine::GameObject* stopRight = nullptr;
        engine::GameObject* stopMiddle = nullptr;
        engine::GameObject* frontLeft = nullptr;
        engine::GameObject* frontRight = nullptr;
        engine::GameObject* backLeft = nullptr;
        engine::GameObject* backRight = nullptr;
        engine::GameObject* signalLeft = nullptr;
        engine::GameObject* signalRight = nullptr;
    };
    const Lights& lights() const { return lights_; }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void UpdateLaneChangeMotion(float dt);
    void UpdateNightLights();
    void UpdateTurnSignals(float step);
    void CheckCloseCall(float b);
    void CheckHeadlightFlash(float b);
    void FollowAndBrake(float step);
    void UpdateBrakeLights();
    void ReactToHorn(float b);
    void DecideLaneChange();
    void SetFrontLights(bool on);
    void SetRearLights(bool on);
    void PlaceShadow();
    engine::Co IEFlashLights();

    MotorMover* motor_ = nullptr;
    Lights lights_;
    // Stays null if the model has no shadow child, and PlaceShadow then does nothing.
    engine::Transform* shadow_ = nullptr;
    engine::Vector3 shadowOffset_{0.f};
    float shadowScaleX_ = 1.f;
    // 0 means there is no sequence to stop.
    engine::CoroutineId flashSequence_ = 0;
};

} // namespace game
