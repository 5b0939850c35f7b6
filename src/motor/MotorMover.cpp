/*
 * Simulates the player's motorbike. Each frame FrameUpdate takes the input, checks the road edges,
 * and then works out speed, gear, engine torque, lean, position, wheelie and pose in that order.
 * Speed and engine form a loop: UpdateSpeed uses the torque UpdateEngine left behind on an earlier
 * frame, and the new speed sets the next revs. The physics step finds the lane and drives the
 * instruments and hands while the game is running. Traffic contacts arrive through the trigger and
 * end in a crash, a slow hit or the removal of the vehicle. `lastLocalPos` is the position of
 * record, so code that moves the bike for good must update it.
 */
#include "motor/MotorMover.h"

#include <algorithm>
#include <cmath>

#include "catalogue/MotorStats.h"
#include "common/GameStateManager.h"
#include "common/PlayerStats.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "motor/BikeLook.h"
#include "motor/InputController.h"
#include "motor/MotorPerformance.h"
#include "persistence/Globals.h"
#include "persistence/UserMotorData.h"

namespace game {

using engine::Mathf::Clamp;
using engine::Mathf::Lerp;

namespace {
constexpr float kToInternal = kOneOverMsToKmhFactor; // km/h -> internal unit
constexpr float kToKmh = kMsToKmhFactor;             // internal unit -> km/h
constexpr float kRpmToRad = 0.1047197f;              // rev/min -> rad/s
constexpr float kGearChangePause = 0.05f;
constexpr float kVehicleHitTime = 0.5f;
constexpr float kWheeliePreparation = 0.6f;
constexpr float kBlinkInterval = 0.12f;
constexpr int kBlinkToggles = 14;
constexpr float kEdgeImpactLossKmh = 13.f;
// Stands in for a border when no road is linked, far enough out that the edge checks do not
// matter.
constexpr float kFarBorder = 1.0e6f;

bool Running() { return GameStateManager::gameState == GameState::Running; }
bool Finished() { return GameStateManager::gameState == GameState::Finished; }
} // namespace

// --- lifecycle ---

void MotorMover::Awake() {
    // FrameUpdate puts the bike back here every frame, so it has to hold the placed position
    // before the first update.
    lastLocalPos = transform().localPosition();
    wheelieState = WheelieState::Charging;
    // Gathered once; crash, reset and blinking switch this set, so a renderer added later is not
    // hidden with the bike.
    allRenderers = gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
    // A quarter of the bike's full width, so `halfWidth` must be set before Awake.
    quarterWidth = halfWidth * 0.5f;
    isScrapingLeft = isScrapingRight = false;
    isHorning = false;
}

void MotorMover::Start() {
    // Comes before the engine sound is created, because the catalogue can replace `eventName`.
    SetupFromCatalogue();
    // After creation, once the run controller has said which catalogue bike this is.
    PutGloveOnHands();
    // Evening uses the night colour too.
    indicators.digitalIndicatorColor = GameStateManager::timeOfDay == TimeOfDay::Noon ? indicators.digitalIndicatorColorDay
                                                                                      : indicators.digitalIndicatorColorNight;
    if (links.audio) links.audio->CreateEngineSound(eventName, gameObject());
    SetupLights();
}

void MotorMover::Update() { FrameUpdate(engine::Time::deltaTime()); }

void MotorMover::FixedUpdate() { PhysicsStep(engine::Time::fixedDeltaTime()); }

void MotorMover::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("TrafficVehicle")) return;
    // The collider may sit on a child of the vehicle, so the vehicle is looked for up the
    // hierarchy.
    if (auto* vehicle = other.gameObject().GetComponentInParent<ITrafficVehicle>()) OnTrafficContact(*vehicle);
}

void MotorMover::SetupFromCatalogue() {
    if (!motorStats) return; // a bare template keeps its authored defaults
    using Type = MotorEngine::MotorEngineType;
    const std::string& id = motorStats->GetId();
    ApplyPerformance(motorStats->GetBaseValue(Type::TOP_SPEED), MotorPerformance::UpgradeLevel(Type::TOP_SPEED, id),
                     motorStats->GetBaseValue(Type::HANDLING), MotorPerformance::UpgradeLevel(Type::HANDLING, id),
                     motorStats->GetBaseValue(Type::BRAKING), MotorPerformance::UpgradeLevel(Type::BRAKING, id));
    if (!motorStats->soundEventName.empty()) eventName = motorStats->soundEventName;
}

// Also puts the bike back to its base speed of 20 km/h and idle revs, so calling it during a ride
// slows the bike.
void MotorMover::ApplyPerformance(float topSpeedBase, int topSpeedLevel, float handlingBase, int handlingLevel, float brakingBase,
                                  int brakingLevel) {
    const MotorPerformance perf = MotorPerformance::From(topSpeedBase, topSpeedLevel, handlingBase, handlingLevel, brakingBase,
                                                         brakingLevel, FinalGearRatio, EngineTorqueConstant, mSpeedTorqueCoeff);
    maxSpeed = perf.maxSpeed;
    maxAcceleration = perf.maxAcceleration;
    handling = perf.handling;
    braking = perf.braking;
    baseSpeed = curSpeed = 20.f * kToInternal;
    curRpm = MinEngineRPM;
}

void MotorMover::SetupLights() {
    const TimeOfDay tod = GameStateManager::timeOfDay;
    if (hasSpotlight && spotLight) {
        // These values replace whatever the template set on the lamp, which is lit only at night.
        spotLight->intensity = 4.2f;
        spotLight->spotAngle = 65.f;
        spotLight->range = 60.f;
        spotLight->SetEnabled(tod == TimeOfDay::Night);
    }
    // Found by its exact name; a scene that names its sun differently keeps its own intensity.
    if (engine::GameObject* sun = engine::GameObject::Find("Directional light")) {
        if (auto* light = sun->GetComponent<engine::Light>())
            light->intensity = tod == TimeOfDay::Noon ? 1.2f : tod == TimeOfDay::Evening ? 0.4f : 0.2f;
    }
}

// The glove the player uses on this bike: its picture goes on both hands.
void MotorMover::PutGloveOnHands() {
    if (!leftHandMesh && !rightHandMesh) return;
    // A template without catalogue stats takes the gloves of the bike the player is using.
    const std::string motorId = motorStats ? motorStats->GetId() : UserMotorData::GetUseMotorId();
    const std::shared_ptr<engine::Texture2D> picture = BikeLook::InUse(motorId).gloves;
    if (!picture) return;
    for (engine::GameObject* hand : {leftHandMesh, rightHandMesh}) {
        if (!hand) continue;
        for (engine::MeshRenderer* r : hand->GetComponentsInChildren<engine::MeshRenderer>(true))
            r->material().SetMainTexture(picture);
    }
}

InputController* MotorMover::Input() const { return input ? input : InputController::Instance(); }

float MotorMover::LeftBorder() const { return links.road ? links.road->TerrainLeftBorder() : -kFarBorder; }
float MotorMover::RightBorder() const { return links.road ? links.road->TerrainRightBorder() : kFarBorder; }

float MotorMover::GetPosX() const { return transform().position().x; }
float MotorMover::GetPosZ() const { return transform().position().z; }
engine::Vector3 MotorMover::GetPosition() const { return transform().position(); }

// --- frame update ---

void MotorMover::FrameUpdate(float dt) {
    // Without a reader, gas, brake and tilt keep their last values.
    if (InputController* in = Input()) {
        gasPressed = in->gasPressed;
        brakePressed = in->brakePressed;
        tilt = in->tilt;
    }
    if (Finished()) {
        // After the finish a crashed bike stands still while its revs fall by 10,000 per second
        // down to idle.
        if (isCrashed) {
            curRpm = std::max(MinEngineRPM, curRpm - 10000.f * dt);
            return;
        }
        EndWheelie(); // a bike that has finished keeps riding
    }
    // Ends the shift pause before speed and engine are computed, so the bike pulls again in this
    // same frame.
    if (handlingChangingGear && engine::Time::time() >= gearPauseEnd_) changingGear = handlingChangingGear = false;

    // Drops the height correction UpdatePose made last frame, which is not kept in `lastLocalPos`.
    transform().SetLocalPosition(lastLocalPos);
    // Cleared every frame; HitRoadEdge sets one again while the bike is pressed against a border.
    isScrapingLeft = isScrapingRight = false;

    if (!CheckRoadEdges()) return;
    if (links.audio) links.audio->SetScrapeLoop(Running() && (isScrapingLeft || isScrapingRight));

    const float kmh = GetSpeedKmh();
    // Leaning costs acceleration, more so at speed: full tilt halves it at 100 km/h and removes it
    // from 200 km/h up.
    curTiltEffectOnSpeed = 1.f - std::min(1.f, kmh * 0.005f) * std::fabs(tilt);
    UpdateSpeed(dt);
    UpdateGearbox();
    UpdateEngine(dt);

    // For half a second after a touch, UpdateSpeed gives no drive and UpdateLean keeps the bike
    // from leaning back into the vehicle.
    if (hasHitVehicle) {
        vehicleHitTimer += dt;
        if (vehicleHitTimer > kVehicleHitTime) {
            hasHitVehicle = false;
            vehicleHitTimer = 0.f;
        }
    }
    UpdateLean(dt);
    Travel(dt);
    ReadKeyboard();
    UpdateWheelie(dt);
    UpdatePose(dt);
    UpdateBrakeShake(dt);

    // A slow hit can take the bike below its base speed, even to zero. Marking it crashed makes
    // ResetMotor move it to its starting lane; since Crash is not called, the run controller is
    // not told and no crash is counted.
    if (GetSpeedKmh() < 3.f) {
        isCrashed = true;
        ResetMotor(false);
    }
}

// False when the bike crashed into the edge and this update stops.
bool MotorMover::CheckRoadEdges() {
    const float left = LeftBorder(), right = RightBorder();
    const float x = transform().localPosition().x;
    // A new edge hit is armed only once the bike is a full width inside both borders. With a half
    // width of 0.4 it is stopped 0.2 from the border and armed again beyond 0.8, so riding along
    // the edge counts as one hit.
    if (!canPlayHit && x > left + 2.f * halfWidth && x < right - 2.f * halfWidth) canPlayHit = true;

    if (x > right - quarterWidth) return HitRoadEdge(right - quarterWidth, true);
    if (x < left + quarterWidth) return HitRoadEdge(left + quarterWidth, false);
    return true;
}

bool MotorMover::HitRoadEdge(float holdX, bool rightSide) {
    // A blinking bike is not in the Going state, so it is held at the edge instead of crashing.
    if (GetSpeedKmh() > GameStateManager::minOvertakeSpeed && GameStateManager::motorState == MotorState::Going) {
        Crash();
        return false;
    }
    EndWheelie();
    engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition({holdX, 0.f, p.z});
    if (canPlayHit) {
        if (links.audio) links.audio->PlayImpact();
        canPlayHit = false;
        // Charged once per contact: 60 km/h becomes 47, while 30 stops at the base speed of 20.
        curSpeed = std::max(baseSpeed, curSpeed - kEdgeImpactLossKmh * kToInternal);
        if (links.camera) links.camera->ShakeForCrash(GetSpeedKmh());
    }
    // Scraping needs steering into the edge; a bike that is steering away is held but makes no
    // scrape.
    const bool towardEdge = rightSide ? tilt > 0.f : tilt < 0.f;
    if (towardEdge && !GameStateManager::isInCrossroad) (rightSide ? isScrapingRight : isScrapingLeft) = true;
    return true;
}

void MotorMover::UpdateSpeed(float dt) {
    const bool wheeling = wheelieState == WheelieState::Wheeling;
    // At base speed the brake has nothing left to take, so the branches below decide.
    if (brakePressed && curSpeed > baseSpeed) {
        // Braking during a wheelie has a tenth of its usual effect.
        curSpeed = std::max(baseSpeed, curSpeed - braking * dt * (wheeling ? 0.1f : 1.f));
    } else if (!gasPressed || changingGear || !canPlayHit || hasHitVehicle) {
        // coasting: only drag below
    } else if (curGear >= 0 && curGear < static_cast<int>(GearRatio.size()) && maxSpeed > 0.f) {
        const float before = curSpeed;
        // The pull fades as speed rises: full at standstill, 65% at half of `maxSpeed` and 30% at
        // `maxSpeed`. A wheelie multiplies it by 2.5.
        curSpeed += (1.f - 0.7f * curSpeed / maxSpeed) * mEngineProducedTorque * GearRatio[curGear] * maxAcceleration * dt *
                    curTiltEffectOnSpeed * (wheeling ? 2.5f : 1.f);
        curSpeed = std::min(curSpeed, maxSpeed);
        // While the revs climb the engine's inertia can make the torque negative;
        // it may hold the bike back but never take it below its base speed.
        curSpeed = std::max(curSpeed, std::min(before, baseSpeed));
    }
    // Drag takes 3 km/h per second, stops at base speed and rests during a gear change.
    if (curSpeed > baseSpeed && !changingGear) curSpeed = std::max(baseSpeed, curSpeed - kToInternal * 3.f * dt);
}

void MotorMover::UpdateGearbox() {
    // ShiftGear only raises `changingGear`. The timer starts at the next pass through here, and
    // FrameUpdate clears both flags when the pause is over.
    if (changingGear) {
        if (!handlingChangingGear) {
            handlingChangingGear = true;
            gearPauseEnd_ = engine::Time::time() + kGearChangePause;
        }
        return;
    }
    // Indices below 2 are not driving gears; index 2 is the first, shown as 1 on the dial.
    if (curGear < 2) return;
    const float wheelRpm = GetSpeedKmh() * 6.f;
    const float w = wheelRpm * FinalGearRatio * GearRpmRatio;
    if (w <= 10.f) return;
    // The largest gear ratio that keeps the revs 100 below the maximum at this speed.
    const float required = (MaxEngineRPM - 100.f) / w;
    int choice = 2;
    const int n = static_cast<int>(GearRatio.size());
    if (n >= 4) {
        // Finds the highest gear that would still over-rev and takes the next one up. If gears 2
        // to 5 had ratios 2.8, 1.9, 1.4 and 1.1 and 1.5 were required, gear 3 would be too short
        // and gear 4 chosen. This relies on ratios falling as gears rise; starting at n - 2 keeps
        // k + 1 inside the table.
        for (int k = n - 2; k >= 2; --k) {
            if (GearRatio[k] > required) {
                choice = k + 1;
                break;
            }
        }
    }
    ShiftGear(choice);
}

void MotorMover::ShiftGear(int gear) {
    if (gear < 2 || gear >= static_cast<int>(GearRatio.size())) return;
    // Raised even when the gear stays the same, which sends UpdateEngine through its blended revs.
    mClutchEffect = true;
    if (gear == curGear) return;
    curGear = gear;
    changingGear = true;
    if (links.riderHands) links.riderHands->PlayClutch();
}

void MotorMover::UpdateEngine(float dt) {
    // Revs and torque keep their values through the shift pause.
    if (changingGear) return;
    // In a driving gear the road speed dictates the revs; otherwise the torque spins the engine up
    // against its inertia, and 9.5493 turns rad/s into rev/min.
    const bool driving = curGear >= 2 && curGear < static_cast<int>(GearRatio.size());
    const float raw = driving ? GetSpeedKmh() * 6.f * GearRatio[curGear] * FinalGearRatio * 0.5f
                              : prevRpm + mEngineProducedTorque / EngineInertia * dt * 9.5493f;

    float engineRpm;
    // A jump of 1000 revs or a gear change starts a blend toward the raw value, which goes on
    // until the two are less than 50 apart.
    if (std::fabs(raw - mRpmForInternalUsage) >= 1000.f || mClutchRpmSmooth || mClutchEffect) {
        mRpmForInternalUsage = Lerp(mRpmForInternalUsage, raw, std::min(1.f, 10.f * dt));
        mClutchRpmSmooth = true;
        if (std::fabs(raw - mRpmForInternalUsage) < 50.f) mClutchRpmSmooth = mClutchEffect = false;
        engineRpm = mRpmForInternalUsage;
    } else {
        engineRpm = raw;
        mRpmForInternalUsage = raw;
    }
    curRpm = Clamp(engineRpm, MinEngineRPM, MaxEngineRPM);

    // Limited to 10 rad/s either way, so inertia adds or takes at most 300 of torque.
    mEngineEngineRadDiff = driving ? Clamp((curRpm - prevRpm) * kRpmToRad, -10.f, 10.f) : 0.f;
    mEngineDampingTorque =
        (curRpm > -MinEngineRPM && curRpm < MinEngineRPM + 20.f) ? 0.f : EngineFriction * (1.f + curRpm * kRpmToRad);
    mEngineInertialTorque = driving ? mEngineEngineRadDiff * 30.f : 0.f;
    // Within 105 revs of the maximum the throttle is cut, which works as a rev limiter.
    const float throttle = (curRpm > MaxEngineRPM - 105.f || changingGear) ? 0.f : (gasPressed ? 1.f : 0.f);
    // At full throttle the damping cancels out and leaves maximum torque less inertia; with the
    // throttle closed only damping and inertia remain, so the result can slow the bike.
    mEngineProducedTorque = throttle * (MaxEngineTorque + mEngineDampingTorque) - mEngineDampingTorque - mEngineInertialTorque;
    // Stored last, because the rev difference above needs the previous frame's value.
    prevRpm = curRpm;
}

void MotorMover::UpdateLean(float dt) {
    // Faster bikes lean further. With handling 500 and `curSpeed` 25, full tilt aims at 1 + 1 + 10
    // = 12 degrees, or 21.6 in a wheelie.
    float target = (handling * 0.002f + (curSpeed - 15.f) * 0.1f + 10.f) * tilt;
    if (wheelieState == WheelieState::Wheeling) target *= 1.8f;
    curMotorRotation = Lerp(curMotorRotation, target, std::min(1.f, motorRotationDamping * dt));
    if (hasHitVehicle) {
        // A positive lean is to the right. A bike left of the vehicle may not lean right, and one
        // on its right may not lean left.
        if (vehicleHitLocation == HitLocation::Left) curMotorRotation = std::min(curMotorRotation, 0.f);
        else if (vehicleHitLocation == HitLocation::Right) curMotorRotation = std::max(curMotorRotation, 0.f);
    }
}

void MotorMover::Travel(float dt) {
    // Lean is what moves the bike sideways: 10 degrees drift 8 units per second.
    curStrafe = curMotorRotation * 0.8f * dt;
    engine::Vector3 p = transform().localPosition();
    p += engine::Vector3(curStrafe, 0.f, curSpeed * dt);
    // Lets the bike pass the border by up to one unit, so CheckRoadEdges sees the crossing on the
    // next frame, while a long frame cannot throw it far off the road.
    p.x = Clamp(p.x, LeftBorder() - 1.f, RightBorder() + 1.f);
    transform().SetLocalPosition(p);
    lastLocalPos = p;
}

void MotorMover::ReadKeyboard() {
    using engine::KeyCode;
    namespace In = engine::Input;
    // Wheelie and horn act on the bike directly and work without a reader. The arrow keys set the
    // same flags as the on-screen buttons, so they take effect at the reader's next pass, and only
    // when it reads touches rather than a game pad or the mouse.
    if (In::GetKeyDown(KeyCode::W)) StartWheelie();
    if (In::GetKeyUp(KeyCode::W)) EndWheelie();
    if (In::GetKeyDown(KeyCode::R)) HornPressed();
    if (In::GetKeyUp(KeyCode::R)) HornReleased();
    InputController* in = Input();
    if (!in) return;
    if (In::GetKeyDown(KeyCode::LeftArrow)) in->OnLeftButtonPressed();
    if (In::GetKeyUp(KeyCode::LeftArrow)) in->OnLeftButtonReleased();
    if (In::GetKeyDown(KeyCode::RightArrow)) in->OnRightButtonPressed();
    if (In::GetKeyUp(KeyCode::RightArrow)) in->OnRightButtonReleased();
    if (In::GetKeyDown(KeyCode::UpArrow)) in->OnLeftThrottlePressed();
    if (In::GetKeyUp(KeyCode::UpArrow)) in->OnLeftThrottleReleased();
    if (In::GetKeyDown(KeyCode::DownArrow)) in->OnLeftBrakePressed();
    if (In::GetKeyUp(KeyCode::DownArrow)) in->OnLeftBrakeReleased();
}

void MotorMover::UpdateWheelie(float dt) {
    if (wheelieState == WheelieState::Wheeling) {
        // Remembers the height reached, which sets the strength of the landing shake.
        maxWheelieValue = curWheelieValue;
        elapsedWheelieFallTime = 0.f;
        curWheelieValue = Lerp(curWheelieValue, 36.f, std::min(1.f, 5.f * dt));
        // A full charge lasts about 8.3 s (1 / 0.12); running out ends the wheelie.
        curWheelieCharge -= 0.12f * dt;
        if (curWheelieCharge <= 0.f) {
            curWheelieCharge = 0.f;
            wheelieState = WheelieState::Charging;
        }
        return;
    }
    elapsedWheelieFallTime += dt;
    const float t = elapsedWheelieFallTime;
    if (curWheelieValue > 0.1f) {
        curWheelieValue -= 5.f * t * t;
        // Snapping to zero closes the test above, so the landing shake is sent once per fall.
        if (curWheelieValue <= 0.101f) {
            curWheelieValue = 0.f;
            if (links.camera) links.camera->ShakeForLanding(maxWheelieValue);
        }
    }
    if (wheelieState == WheelieState::Charging) {
        // An empty charge takes 20 s to fill, and it also fills while the nose is still coming
        // down.
        curWheelieCharge += 0.05f * dt;
        if (curWheelieCharge >= 1.f) {
            curWheelieCharge = 1.f;
            wheelieState = WheelieState::Charged;
        }
    }
}

void MotorMover::UpdatePose(float dt) {
    // Nose up is a negative turn about x; a lean to the right a negative roll about z.
    transform().SetLocalEulerAngles({-curWheelieValue, 0.f, -curMotorRotation * 0.8f});
    if (wheeliePos) {
        engine::Vector3 p = transform().localPosition();
        // Read after the rotation is set, so the height taken off is the one the new pose gives.
        // The change stays out of `lastLocalPos` and is worked out afresh each frame.
        p.y -= wheeliePos->position().y;
        transform().SetLocalPosition(p);
    }
    if (handleWheelTrans) {
        handleRotateAmount = Lerp(handleRotateAmount, tilt * 10.f, std::min(1.f, 10.f * dt));
        handleWheelTrans->SetLocalEulerAngles(rotateHandleAroundZ ? engine::Vector3(0.f, 0.f, handleRotateAmount)
                                                                  : engine::Vector3(0.f, handleRotateAmount, 0.f));
    }
}

void MotorMover::UpdateBrakeShake(float dt) {
    const float kmh = GetSpeedKmh();
    // While braking, the shake grows gradually toward its target, 400 at 100 km/h; letting go of
    // the brake drops it to zero at once.
    if (brakePressed) curShakeWithBrake = Lerp(curShakeWithBrake, (kmh - 20.f) * 5.f, std::min(1.f, dt));
    else curShakeWithBrake = 0.f;
    if (links.camera) links.camera->ShakeContinuous(curShakeWithBrake + kmh);
}

// --- physics step ---

void MotorMover::PhysicsStep(float step) {
    if (!Running()) return;
    DetectLane();
    UpdateIndicators(step);
}

void MotorMover::DetectLane() {
    const LaneLayout* seg = links.traffic ? links.traffic->GetTrafficSegment() : nullptr;
    if (!seg || seg->lanes.empty()) {
        laneId = 0;
        isOnOppositeLane = false;
        return;
    }
    const float x = transform().localPosition().x;
    const float halfLane = seg->laneWidth * 0.5f;
    // Left of the first lane's outer edge lies oncoming traffic.
    if (seg->hasOppositeLanes && !seg->oppositeLanes.empty() && x < seg->lanes[0] - halfLane) {
        isOnOppositeLane = true;
        const int n = static_cast<int>(seg->oppositeLanes.size());
        laneId = n - 1;
        // Opposite lanes are expected from the middle outward, with falling x. With centres -2 and
        // -6 and width 4, x = -5 is not above -4 but is above -8, so the lane is 1. Beyond the
        // last lane the outermost id is kept.
        for (int i = 0; i < n; ++i) {
            if (x > seg->oppositeLanes[i] - halfLane) {
                laneId = i;
                break;
            }
        }
    } else {
        isOnOppositeLane = false;
        const int n = static_cast<int>(seg->lanes.size());
        laneId = n - 1;
        // The same search with rising x: centres 2 and 6 put x = 5 in lane 1.
        for (int i = 0; i < n; ++i) {
            if (x < seg->lanes[i] + halfLane) {
                laneId = i;
                break;
            }
        }
    }
    // Driving on the left swaps which side counts as oncoming; `laneId` stays as found.
    if (seg->hasOppositeLanes && Globals::driveOnLeft) isOnOppositeLane = !isOnOppositeLane;
}

void MotorMover::UpdateIndicators(float step) {
    const float kmh = GetSpeedKmh();
    if (wheelRotate) {
        const float degrees = kmh * wheelAngel * rotateRatio * step;
        for (engine::Transform* wheel : objWheel)
            if (wheel) wheel->Rotate({0.f, 0.f, degrees});
    }
    MotorIndicators& ind = indicators;
    if (ind.hasAnalogSpeedIndicator && ind.analogSpeedIndicator) {
        const float v = ind.isAnalogSpeedIndicatorMph ? kmh * 0.621371f : kmh;
        // Maps the value linearly onto the dial: with 120 degrees at zero, -120 at a maximum of
        // 240, a speed of 60 points to 60 degrees. The maximum must not be zero, and higher values
        // carry the needle past its end mark.
        const float angle =
            ind.analogSpeedIndicatorAngleAtZero +
            v * (ind.analogSpeedIndicatorAngleAtMax - ind.analogSpeedIndicatorAngleAtZero) / ind.maxAnalogSpeedIndicatorValue;
        ind.analogSpeedIndicator->SetLocalEulerAngles({0.f, 0.f, angle});
    }
    if (ind.hasAnalogRpmIndicator && ind.analogRpmIndicator) {
        const float angle =
            ind.analogRpmIndicatorAngleAtZero +
            curRpm * (ind.analogRpmIndicatorAngleAtMax - ind.analogRpmIndicatorAngleAtZero) / ind.maxAnalogRpmIndicatorValue;
        ind.analogRpmIndicator->SetLocalEulerAngles({0.f, 0.f, angle});
    }
    // Follows the player's speed unit, while the analog dial above follows the bike's own flag.
    // The fraction is cut off.
    if (ind.hasDigitalSpeedIndicator)
        ind.digitalSpeedValue = static_cast<int>(Globals::speedUnit == SpeedUnit::Mph ? kmh * 0.621371f : kmh);
    if (ind.hasDigitalRpmIndicator) ind.digitalRpmValue = static_cast<int>(curRpm);
    if (ind.hasDigitalGearIndicator) ind.digitalGearValue = curGear - 1;
    UpdateHands();
}

// The hands follow the input through clutch pauses too; each twist of the
// throttle and each squeeze of the brake reaches them once, as it happens.
void MotorMover::UpdateHands() {
    if (!links.riderHands) return;
    const float throttle = gasPressed ? 1.f : 0.f;
    if (throttle != handsThrottle_) {
        handsThrottle_ = throttle;
        links.riderHands->SetThrottle(throttle);
    }
    if (brakePressed && !handsBraking_) links.riderHands->PlayBrake();
    handsBraking_ = brakePressed;
}

// --- wheelie ---

void MotorMover::StartWheelie() {
    // Refused from an edge hit until the bike is clear of the border.
    if (!canPlayHit) return;
    // Set before the coroutine starts, because its loop runs only while the state is Preparing.
    wheelieState = WheelieState::Preparing;
    if (wheelieRoutine_) StopCoroutine(wheelieRoutine_);
    wheelieRoutine_ = StartCoroutine(IEPrepareWheelie());
}

// Waits 0.6 s of game time before the wheelie begins. Any change of state meanwhile, such as
// EndWheelie, ends the wait at its next frame without a wheelie.
engine::Co MotorMover::IEPrepareWheelie() {
    float elapsed = 0.f;
    while (wheelieState == WheelieState::Preparing) {
        if (elapsed >= kWheeliePreparation) {
            wheelieState = WheelieState::Wheeling;
            isWheelingRight = curStrafe > 0.f;
            break;
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    wheelieRoutine_ = 0;
}

void MotorMover::EndWheelie() {
    if (wheelieState == WheelieState::Preparing) {
        wheelieState = WheelieState::Charged;
    } else if (wheelieState == WheelieState::Wheeling) {
        wheelieState = WheelieState::Charging;
        // Ending a wheelie forfeits what is left of the charge, however short it was.
        curWheelieCharge = 0.f;
    }
}

void MotorMover::HornPressed() {
    isHorning = true;
    if (links.audio) links.audio->SetRiderHorn(true);
}

void MotorMover::HornReleased() {
    isHorning = false;
    if (links.audio) links.audio->SetRiderHorn(false);
}

// --- contacts ---

void MotorMover::OnTrafficContact(ITrafficVehicle& vehicle) {
    // The blink after a reset is a grace period in which traffic cannot touch the bike.
    if (Finished() || GameStateManager::motorState == MotorState::Blinking) return;
    // Meeting oncoming traffic is a crash at any speed.
    if (vehicle.IsOnOppositeLane()) {
        Crash();
        return;
    }
    const float z = GetPosZ();
    const float vz = vehicle.GetPosZ();
    if (z > vz + vehicle.FrontLength()) {
        vehicle.Deactivate(true); // it ran into us from behind
        return;
    }
    // Judged by closing speed: 100 km/h into a vehicle doing 40 is a crash, into one doing 80 a
    // slow hit.
    if (GetSpeedKmh() - vehicle.CurSpeed() * kToKmh > 50.f) {
        Crash();
        return;
    }
    // A bike whose nose is already past the vehicle's front loses 4 km/h against the vehicle's
    // speed, otherwise 13.
    HitTrafficSlowly(vehicle, vz + vehicle.FrontLength() < z + frontLength ? 4.f : 13.f);
}

void MotorMover::HitTrafficSlowly(ITrafficVehicle& vehicle, float speedDecreaseKmh) {
    // Sent before the speed is cut, so the shake matches the speed of impact.
    if (links.camera) links.camera->ShakeForCrash(GetSpeedKmh());
    if (links.audio) {
        links.audio->PlayImpact();
        links.audio->PlayTrafficHorn(vehicle.GetHornType());
    }
    hasHitVehicle = true;
    ++vehicleTouches;
    vehicleHitTimer = 0.f;
    // The bike ends up slower than the vehicle, so the two separate: 13 below a vehicle at 40 km/h
    // is 27. This may be under the base speed.
    curSpeed = std::max(0.f, vehicle.CurSpeed() - speedDecreaseKmh * kToInternal);
    vehicle.MarkHit();

    engine::Vector3 p = transform().localPosition();
    const float vx = vehicle.GetPosX(), vz = vehicle.GetPosZ(), vFront = vehicle.FrontLength();
    // The vehicle's rear is taken to be as far from its centre as its front. A bike mostly behind
    // that line is set back behind it, any other is set to the side it is on, with a gap of 0.1.
    if (p.z + frontLength * 0.5f < vz - vFront) {
        vehicleHitLocation = HitLocation::Back;
        p.z = vz - vFront - frontLength - 0.1f;
    } else if (p.x > vx) {
        vehicleHitLocation = HitLocation::Right;
        p.x = vx + vehicle.HalfWidth() + halfWidth + 0.1f;
    } else {
        vehicleHitLocation = HitLocation::Left;
        p.x = vx - vehicle.HalfWidth() - halfWidth - 0.1f;
    }
    p.y = 0.f;
    transform().SetLocalPosition(p);
    // Without this the next frame would put the bike back into the vehicle.
    lastLocalPos = p;
    EndWheelie();
}

// --- crash, reset, blinking ---

void MotorMover::Crash() {
    if (Finished()) return;
    // Stays set until ResetMotor, which uses it to decide whether the bike must be moved back to
    // its lane.
    isCrashed = true;
    if (links.run) links.run->HandleMotorCrashCheckGameMode();
    if (links.camera) links.camera->PushForCrash();
    if (links.audio) links.audio->PlayCrash();
    // Lets go of held controls, so a brake or throttle pressed at the crash does not carry over
    // into the next start.
    if (InputController* in = Input()) in->ReleasedAllButton();
    ++PlayerStats::lifetimeCrashes;
    SetRenderersVisible(false);
}

void MotorMover::ResetMotor(bool isResuming) {
    EndWheelie();
    curWheelieValue = 0.f;
    SetRenderersVisible(true);
    if (isCrashed) {
        const float z = transform().localPosition().z;
        // Keeps the distance travelled and moves only sideways, to the starting lane of the side
        // being driven on.
        lastLocalPos = {Globals::driveOnLeft ? -kLaneStartX : kLaneStartX, 0.f, z};
        transform().SetLocalPosition(lastLocalPos);
        if (links.camera) links.camera->ResetCamera();
        isCrashed = false;
    }
    // Resuming keeps speed and gear and skips the blink.
    if (isResuming) return;
    ResetDrivetrain();
    BlinkMotor();
}

void MotorMover::ResetDrivetrain() {
    curGear = 2;
    curSpeed = baseSpeed;
    curRpm = prevRpm = MinEngineRPM;
    mEngineInertialTorque = mEngineDampingTorque = mEngineEngineRadDiff = mEngineProducedTorque = 0.f;
    mRpmForInternalUsage = 0.f;
    // Cancels a shift in progress, which would otherwise hold back the drive after the reset.
    changingGear = handlingChangingGear = false;
}

void MotorMover::BlinkMotor() {
    // Set before the coroutine starts, so protection from traffic and edge crashes begins at once.
    GameStateManager::motorState = MotorState::Blinking;
    // Stops an earlier blink, which would otherwise end the new one's protection early.
    if (blinkRoutine_) StopCoroutine(blinkRoutine_);
    blinkRoutine_ = StartCoroutine(IEBlink());
}

engine::Co MotorMover::IEBlink() {
    // Each toggle is timed from the start, so frame rounding never adds up.
    const float start = engine::Time::time();
    auto until = [start](int k) { return engine::WaitForSeconds{start + kBlinkInterval * k - engine::Time::time()}; };
    // The 14 toggles end after 1.68 s; being even in number, they leave the bike visible. The
    // state returns to Going at 1.8 s.
    bool visible = true;
    for (int i = 1; i <= kBlinkToggles; ++i) {
        co_await until(i);
        visible = !visible;
        // If the run finishes during the blink, the bike stays visible.
        SetRenderersVisible(Finished() || visible);
    }
    co_await until(kBlinkToggles + 1);
    SetRenderersVisible(true);
    GameStateManager::motorState = MotorState::Going;
    blinkRoutine_ = 0;
}

void MotorMover::SetRenderersVisible(bool visible) {
    for (engine::MeshRenderer* r : allRenderers)
        if (r) r->SetEnabled(visible);
}

} // namespace game
