/*
 * Drives one pooled vehicle from the moment it is placed on the road until it is recycled.
 * Activate clears the state of the last stay and sets position, speed and lights; Update then
 * moves the vehicle each frame by curSpeed, which FixedUpdate adjusts per physics step.
 * FixedUpdate also recycles vehicles too far from the rider, reports close calls and decides on
 * lane changes, which Update carries out sideways. Activate and Deactivate keep the manager's
 * count of vehicles on the road in step with isActive.
 */
#include "traffic/TrafficMover.h"

#include <cmath>

#include "common/GameStateManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "motor/MotorMover.h"
#include "persistence/Globals.h"
#include "persistence/UserSetting.h"
#include "presentation/AudioManager.h"
#include "presentation/WeatherManager.h"
#include "traffic/TrafficManager.h"

namespace game {

namespace {
constexpr float kKmh = kOneOverMsToKmhFactor; // km/h to the internal speed unit

// Searches depth first, the root included, and returns the first object with that name, or null.
engine::GameObject* FindChild(engine::Transform& root, const char* name) {
    if (root.gameObject().name() == name) return &root.gameObject();
    for (engine::Transform* child : root.children())
        if (engine::GameObject* found = FindChild(*child, name)) return found;
    return nullptr;
}

void Show(engine::GameObject* light, bool on) {
    if (light) light->SetActive(on);
}

bool Night() { return GameStateManager::timeOfDay == TimeOfDay::Evening || GameStateManager::timeOfDay == TimeOfDay::Night; }
} // namespace

void TrafficMover::Awake() {
    engine::Transform& t = transform();
    lights_.stopLeft = FindChild(t, "stop_left");
    lights_.stopRight = FindChild(t, "stop_right");
    lights_.stopMiddle = FindChild(t, "stop_middle");
    lights_.frontLeft = FindChild(t, "shortlight_left");
    lights_.frontRight = FindChild(t, "shortlight_right");
    lights_.backLeft = FindChild(t, "backlight_left");
    lights_.backRight = FindChild(t, "backlight_right");
    lights_.signalLeft = FindChild(t, "signal_left");
    lights_.signalRight = FindChild(t, "signal_right");
    for (engine::GameObject* l : {lights_.stopLeft, lights_.stopRight, lights_.stopMiddle, lights_.frontLeft, lights_.frontRight,
                                  lights_.backLeft, lights_.backRight, lights_.signalLeft, lights_.signalRight})
        Show(l, false);
    if (engine::GameObject* shadow = FindChild(t, "shadow")) {
        shadow_ = &shadow->transform();
        engine::Vector3 p = shadow_->localPosition();
        // x and z are stored without sign, because PlaceShadow supplies the sign from the sun and
        // the driving direction.
        shadowOffset_ = {std::fabs(p.x), p.y, std::fabs(p.z)};
        shadowScaleX_ = shadow_->localScale().x;
        shadow->SetActive(false);
    }
    if (engine::GameObject* high = FindChild(t, "shadowHigh")) high->SetActive(true);
}

void TrafficMover::SetMotor(MotorMover* mm) {
    motor_ = mm;
    if (mm) motorHalfWidth = mm->GetHalfWidth();
}

float TrafficMover::GetPosX() const { return transform().localPosition().x; }
float TrafficMover::GetPosZ() const { return transform().localPosition().z; }

void TrafficMover::SetFrontLights(bool on) {
    Show(lights_.frontLeft, on);
    Show(lights_.frontRight, on);
}

void TrafficMover::SetRearLights(bool on) {
    Show(lights_.backLeft, on);
    Show(lights_.backRight, on);
}

// The object is reused, so whatever a former stay left behind has to be reset here: a kept
// hasBeenHit, for example, would brake the vehicle to a halt right after it spawns.
void TrafficMover::Activate(int idLane, bool isOppositeLane_, const engine::Vector3& pos, bool canChangeLane_) {
    occupyingLaneId = -1;
    laneId = idLane;
    isOnOppositeLane = isOppositeLane_;
    canChangeLane = canChangeLane_;
    signalBlinkTime = engine::Random::Range(0.25f, 0.45f);
    if (canChangeLane) {
        laneChangeMinDistance = 20.f;
        laneChangeMaxDistance = engine::Random::Range(60.f, 150.f);
    }
    trafficState = TrafficState::GoingForward;
    throttleVal = brakeVal = 0.f;
    hasGivenOvertakeScore = hasDoneSelector = hasBeenHit = false;
    isSignalingLeft = isSignalingRight = signalBlink = false;
    signalBlinkTimer = 0.f;

    transform().SetLocalPosition(pos);
    if (isOnOppositeLane) {
        transform().SetLocalRotation(engine::Quat::Euler(0.f, 180.f, 0.f));
        // Opposing vehicles keep this speed for the whole stay, since FixedUpdate returns before
        // FollowAndBrake for them.
        curSpeed = targetSpeed = 50.f * kKmh;
    } else {
        transform().SetLocalRotation(engine::Quat::Identity());
        float riderMax = motor_ ? motor_->maxSpeed : 40.f;
        // Draws from a fifth to half of the rider's top speed, so the rider can catch up: a
        // maxSpeed of 40 gives the bounds 8 and 20.
        int lo = static_cast<int>(riderMax * 0.2f), hi = static_cast<int>(riderMax * 0.5f);
        curSpeed = targetSpeed = static_cast<float>(engine::Random::Range(lo, hi));
    }
    bool night = Night();
    SetFrontLights(night && isOnOppositeLane);
    SetRearLights(night && !isOnOppositeLane);
    Show(lights_.stopLeft, false);
    Show(lights_.stopRight, false);
    Show(lights_.stopMiddle, false);
    Show(lights_.signalLeft, false);
    Show(lights_.signalRight, false);
    PlaceShadow();

    gameObject().SetActive(true);
    // Counted once per stay on the road: a repeated Activate only re-places it.
    const bool wasOnRoad = isActive;
    isActive = true;
    if (!wasOnRoad)
        if (TrafficManager* manager = TrafficManager::Current()) ++manager->activeTrafficVehicleCount;
}

void TrafficMover::PlaceShadow() {
    if (!shadow_) return;
    // The authored offset suits a sun on the left or overhead; a sun on the right
    // mirrors it, and so does facing the rider.
    SunOrientation sun = SunOrientation::Middle;
    if (WeatherManager* weather = WeatherManager::Current()) sun = weather->GetActiveWeather().sunOrientation;
    const float side = sun == SunOrientation::Right ? -1.f : 1.f;
    float facing = isOnOppositeLane ? -1.f : 1.f;
    shadow_->SetLocalPosition({shadowOffset_.x * side * facing, shadowOffset_.y, shadowOffset_.z * facing});
    engine::Vector3 s = shadow_->localScale();
    // Built from the scale stored in Awake, not the current one; otherwise a repeated call with
    // the sun on the right would flip the shadow back.
    shadow_->SetLocalScale({shadowScaleX_ * side, s.y, s.z});
}

void TrafficMover::Deactivate(bool decreaseVehicleCount) {
    // A flash still running would otherwise go on switching the headlights after the vehicle has
    // been taken off the road.
    if (flashSequence_) {
        StopCoroutine(flashSequence_);
        flashSequence_ = 0;
    }
    transform().SetLocalPosition({0.f, 0.f, -5000.f});
    gameObject().SetActive(false);
    // A vehicle already off the road (taken off by the rider and by recycling in
    // one step) must not be uncounted twice, or the pool would overfill the road.
    const bool wasOnRoad = isActive;
    isActive = false;
    if (decreaseVehicleCount && wasOnRoad)
        if (TrafficManager* manager = TrafficManager::Current()) --manager->activeTrafficVehicleCount;
}

// Until the move ends the vehicle holds two lanes, laneId and occupyingLaneId, and the manager's
// queries count it in both. Clearing canChangeLane makes a permission good for one change.
// Sideways speed grows slowly with driving speed: a curSpeed of 20 gives 0.06 + 0.53 = 0.59.
void TrafficMover::StartChangingLane(int targetLaneId, float targetX) {
    occupyingLaneX = targetX;
    occupyingLaneId = targetLaneId;
    canChangeLane = false;
    trafficState = TrafficState::ChangingLane;
    laneChangeSpeed = engine::Mathf::Clamp(curSpeed * 0.003f + 0.53f, 0.5f, 1.2f);
}

// --- per frame ---

void TrafficMover::Update() {
    // After a crash the traffic freezes where it is; when a ride finishes without one, vehicles
    // roll on.
    if (GameStateManager::gameState == GameState::Finished && motor_ && motor_->isCrashed) return;
    const float dt = engine::Time::deltaTime();
    engine::Vector3 p = transform().localPosition();
    p.z += (isOnOppositeLane ? -curSpeed : curSpeed) * dt;
    transform().SetLocalPosition(p);
    if (trafficState == TrafficState::ChangingLane) UpdateLaneChangeMotion(dt);
    if (UserSetting::GetGraphic() == UserSetting::EGrapgicType::High) {
        // Distance over radius is the turn in radians, and 57.29578 converts it to degrees: at
        // speed 10, radius 0.5 and a 0.02 s frame, 0.4 radians or about 23 degrees.
        for (engine::Transform* wheel : wheelsForHighGfx)
            if (wheelRadiusForHighGfx > 0.f) wheel->Rotate({dt * curSpeed / wheelRadiusForHighGfx * 57.29578f, 0.f, 0.f});
    }
}

void TrafficMover::UpdateLaneChangeMotion(float dt) {
    auto finish = [this] {
        laneId = occupyingLaneId;
        occupyingLaneId = -1;
        trafficState = TrafficState::GoingForward;
        isSignalingLeft = isSignalingRight = false;
        Show(lights_.signalLeft, false);
        Show(lights_.signalRight, false);
    };
    if (occupyingLaneId == laneId) {
        finish();
        return;
    }
    // On such roads LanesFor(false) returns the opposing list, whose x falls as the index rises,
    // so a higher lane id lies to the left instead of the right.
    bool leftHandTwoWay =
        Globals::driveOnLeft && TrafficManager::Current() && TrafficManager::Current()->activeTrafficSegment.hasOppositeLanes;
    float dir = (occupyingLaneId > laneId) != leftHandTwoWay ? 1.f : -1.f;
    engine::Vector3 p = transform().localPosition();
    p.x += dir * laneChangeSpeed * dt;
    // Snaps to the lane centre once it is reached or passed, so overshoot does not add up: heading
    // right to 1.75, a step that lands on 1.76 ends at 1.75.
    if ((dir > 0.f && p.x >= occupyingLaneX) || (dir < 0.f && p.x <= occupyingLaneX)) {
        p.x = occupyingLaneX;
        p.y = 0.f;
        transform().SetLocalPosition(p);
        finish();
        return;
    }
    transform().SetLocalPosition(p);
}

// --- per physics step ---

void TrafficMover::FixedUpdate() {
    if (!isActive || !motor_ || GameStateManager::gameState != GameState::Running) return;
    const float step = engine::Time::fixedDeltaTime();
    // Signed distance along z to the rider, positive while the vehicle is ahead; the checks below
    // share it.
    const float b = GetPosZ() - motor_->GetPosZ();
    if (b < -deactivationBackDistance || b > deactivationForwardDistance) {
        Deactivate(true);
        return;
    }
    UpdateNightLights();
    if (!isOnOppositeLane) UpdateTurnSignals(step);
    CheckCloseCall(b);
    CheckHeadlightFlash(b);
    if (isOnOppositeLane) return;
    // The order matters: braking sets brakeVal before the brake lights read it, and the horn can
    // grant a lane change that is decided in the same step.
    FollowAndBrake(step);
    UpdateBrakeLights();
    ReactToHorn(b);
    DecideLaneChange();
}

void TrafficMover::UpdateNightLights() {
    if (!Night()) return;
    SetRearLights(!isOnOppositeLane);
    SetFrontLights(isOnOppositeLane);
}

// Flips one shared blink phase after each signalBlinkTime, so when both sides signal, as after a
// hit, they flash together.
void TrafficMover::UpdateTurnSignals(float step) {
    signalBlinkTimer += step;
    if (signalBlinkTimer <= signalBlinkTime) return;
    signalBlink = !signalBlink;
    Show(lights_.signalLeft, isSignalingLeft && signalBlink);
    Show(lights_.signalRight, isSignalingRight && signalBlink);
    signalBlinkTimer = 0.f;
}

void TrafficMover::CheckCloseCall(float b) {
    if (b >= -2.f || hasGivenOvertakeScore) return;
    if (GameStateManager::gameState != GameState::Running || GameStateManager::motorState != MotorState::Going) return;
    if (motor_->GetSpeedKmh() <= GameStateManager::minOvertakeSpeed) return;
    const float dx = GetPosX() - motor_->GetPosX();
    // With the default sizes the rider must pass within 1.5 + 2 + 1 = 4.5 units sideways. The
    // first check in this method and this one leave a window for b between -8.5 and -2, so the
    // vehicle has just fallen behind.
    if (std::fabs(dx) >= halfWidth + motorHalfWidth + 1.f || b + frontLength <= -3.5f) return;
    if (AudioManager* audio = AudioManager::Current()) audio->PlayTrafficPass();
    hasGivenOvertakeScore = true;
    // The pass counts for the run of the rider passed.
    if (IRunController* run = motor_->links.run) run->CloseCall(dx < 0.f);
}

void TrafficMover::CheckHeadlightFlash(float b) {
    if (GameStateManager::timeOfDay != TimeOfDay::Noon || hasDoneSelector) return;
    if (!isOnOppositeLane || !motor_->isOnOppositeLane) return;
    if (!(b > 40.f && b < 74.f) || laneId != motor_->laneId) return;
    // Set before the random draw, so a vehicle gets one chance to flash per stay, even if the draw
    // flashes nothing.
    hasDoneSelector = true;
    flashSequence_ = StartCoroutine(IEFlashLights());
}

engine::Co TrafficMover::IEFlashLights() {
    // Patterns of on/off durations; most draws flash nothing.
    static constexpr float kPatterns[4][6] = {{0.65f}, {0.3f, 0.1f, 0.6f}, {0.3f, 0.1f, 0.3f, 0.1f, 0.6f}, {0.5f, 0.15f, 0.6f}};
    static constexpr int kLengths[4] = {1, 3, 5, 3};
    int r = engine::Random::Range(0, 12);
    // Draws 0 to 3 pick a pattern and higher ones end here. Even entries are lit and odd ones
    // dark: pattern 1 is on for 0.3 s, off for 0.1 s, on for 0.6 s, then off.
    if (r > 3) co_return;
    for (int i = 0; i < kLengths[r]; ++i) {
        SetFrontLights(i % 2 == 0);
        co_await engine::WaitForSeconds{kPatterns[r][i]};
    }
    SetFrontLights(false);
}

void TrafficMover::FollowAndBrake(float step) {
    TrafficManager* manager = TrafficManager::Current();
    TrafficManager::FrontVehicle ahead;
    if (manager) ahead = manager->GetFrontVehicleDistanceAndSpeed(trafficIndex, laneId, occupyingLaneId, GetPosZ() + frontLength);
    brakeVal = throttleVal = 0.f;
    if (hasBeenHit) {
        isSignalingLeft = isSignalingRight = true;
        brakeVal = 1.f;
        // A hit vehicle sheds 30 km/h per second until it stands, whatever is ahead of it.
        curSpeed = std::max(0.f, curSpeed - 30.f * kKmh * step);
    } else if (ahead.isInside) {
        // Runs slightly slower than the vehicle it overlaps, so that the two draw apart.
        curSpeed = std::max(0.f, ahead.speed - 3.f * kKmh);
    } else if (ahead.distance < 40.f) {
        // Braking grows as the gap closes: 0 at 40 units, 0.65 at 20 and full below about 9.2. The
        // speed is not braked lower than 3 km/h under that of the vehicle ahead.
        brakeVal = engine::Mathf::Clamp(1.3f - 0.0325f * ahead.distance, 0.f, 1.f);
        curSpeed = std::max(0.f, std::max(ahead.speed - 3.f * kKmh, curSpeed - brakeVal * brakePower * step));
    } else {
        throttleVal = std::min(1.f, throttleDamping * step);
        curSpeed = std::min(targetSpeed, curSpeed + throttleVal * throttlePower * step);
    }
}

void TrafficMover::UpdateBrakeLights() {
    bool on = brakeVal >= 0.01f;
    Show(lights_.stopLeft, on);
    Show(lights_.stopRight, on);
    Show(lights_.stopMiddle, on);
}

// Lets a vehicle in the rider's lane make way even if it spawned without permission to change
// lanes. Trucks ignore the horn, and so does a vehicle already changing lanes, whose target must
// not be replaced midway.
void TrafficMover::ReactToHorn(float b) {
    if (!motor_->isHorning || hornType == HornType::Truck || trafficState != TrafficState::GoingForward) return;
    if (std::fabs(b) >= 50.f || laneId != motor_->laneId) return;
    canChangeLane = true;
    laneChangeMinDistance = 0.f;
    laneChangeMaxDistance = 150.f;
}

void TrafficMover::DecideLaneChange() {
    if (!canChangeLane) return;
    const float z = GetPosZ(), riderZ = motor_->GetPosZ();
    if (!(riderZ + laneChangeMinDistance < z && z < riderZ + laneChangeMaxDistance)) return;
    TrafficManager* manager = TrafficManager::Current();
    if (!manager) return;
    const std::vector<float>& lanes = manager->LanesFor(false);
    const int n = static_cast<int>(lanes.size());
    if (n < 2) return;
    int target;
    // The outer lanes have one neighbour, so the target is fixed there; a lane in between picks a
    // side at random.
    if (laneId == n - 1) target = laneId - 1;
    else if (laneId == 0) target = 1;
    else if (n > 2) target = engine::Random::Range(0, 2) == 0 ? laneId + 1 : laneId - 1;
    else return;
    // A blocked target leaves canChangeLane set, so the change is tried again at the next step
    // while the vehicle is within range.
    if (!manager->IsLaneAvailableOnPoint(target, false, z)) return;
    bool leftHandTwoWay = Globals::driveOnLeft && manager->activeTrafficSegment.hasOppositeLanes;
    bool towardLarger = target > laneId;
    // Has to use the same left-hand rule as UpdateLaneChangeMotion, or the signal would blink on
    // the side away from the move.
    if (towardLarger != leftHandTwoWay) isSignalingRight = true;
    else isSignalingLeft = true;
    StartChangingLane(target, lanes[static_cast<size_t>(target)]);
}

} // namespace game
