#pragma once
#include <string>
#include <vector>

#include "common/GameEnums.h"
#include "common/GameStateManager.h"
#include "common/RideLinks.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"

namespace engine {
class Light;
class MeshRenderer;
class Transform;
class GameObject;
} // namespace engine

namespace game {

class InputController;
class MotorStats;

// Where the speed, RPM and gear readouts of a bike are shown (needles turn,
// digital values are written for the bike's display to draw).
struct MotorIndicators {
    bool hasAnalogSpeedIndicator = false;
    engine::Transform* analogSpeedIndicator = nullptr;
    float analogSpeedIndicatorAngleAtZero = 0.f;
    float analogSpeedIndicatorAngleAtMax = -270.f;
    float maxAnalogSpeedIndicatorValue = 300.f;
    bool isAnalogSpeedIndicatorMph = false;

    bool hasAnalogRpmIndicator = false;
    engine::Transform* analogRpmIndicator = nullptr;
    float analogRpmIndicatorAngleAtZero = 0.f;
    float analogRpmIndicatorAngleAtMax = -270.f;
    float maxAnalogRpmIndicatorValue = 14000.f;

    bool hasDigitalSpeedIndicator = false;
    bool hasDigitalRpmIndicator = false;
    bool hasDigitalGearIndicator = false;
    int digitalSpeedValue = 0; // whole km/h or mph, by the display unit
    int digitalRpmValue = 0;
    int digitalGearValue = 0;
    engine::Color digitalIndicatorColorDay = engine::Color::Black();
    engine::Color digitalIndicatorColorNight = engine::Color::Black();
    engine::Color digitalIndicatorColor = engine::Color::Black();
};

// The player's motorbike in a ride: engine, gears and speed; lean, travel,
// road edges and lanes; the wheelie cycle; touches and crashes with traffic;
// reset and blinking; lights. One per ride, on the bike template the run
// controller creates. Speeds are in the internal unit (km/h = × 2.5).
class MotorMover : public engine::Component {
public:
    static constexpr float kLaneStartX = 1.48092f;

    // --- drivetrain (template values first) ---
    std::vector<float> GearRatio; // [0] unused, [1] neutral, [2..] driving gears
    float MaxEngineRPM = 12000.f;
    float MinEngineRPM = 1000.f;
    float MinSoundRPM = 1000.f;
    float MaxEngineTorque = 120.f;
    float EngineTorqueConstant = 30.f;
    float EngineInertia = 0.5f;
    float EngineFriction = 0.2f;
    float FinalGearRatio = 5.5f;
    float GearRpmRatio = 0.5f;
    float mSpeedTorqueCoeff = 0.00017f;

    int curGear = 2;
    float curRpm = 1000.f, prevRpm = 1000.f;
    float mEngineInertialTorque = 0.f, mEngineDampingTorque = 0.f;
    float mEngineEngineRadDiff = 0.f, mEngineProducedTorque = 0.f;
    float mRpmForInternalUsage = 0.f;
    bool mClutchEffect = false, mClutchRpmSmooth = false;
    bool changingGear = false, handlingChangingGear = false;

    float curSpeed = 8.f;
    float baseSpeed = 8.f;
    float maxSpeed = 40.f, maxAcceleration = 40.f, handling = 100.f, braking = 40.f;
    float curTiltEffectOnSpeed = 1.f;
    std::string eventName = "V1000A";

    bool wheelRotate = false;
    std::vector<engine::Transform*> objWheel;
    float rotateRatio = 50.f;
    float wheelAngel = 0.5f;
    MotorIndicators indicators;

    // Inputs of this frame, copied from the input reader.
    bool gasPressed = false, brakePressed = false;
    float tilt = 0.f;

    // --- handling ---
    float halfWidth = 2.f;
    float quarterWidth = 1.f;
    float frontLength = 17.f;
    float curMotorRotation = 0.f;
    float motorRotationDamping = 10.f;
    float curStrafe = 0.f;
    int laneId = 0;
    bool isOnOppositeLane = false;
    engine::Vector3 lastLocalPos{0.f};
    bool canPlayHit = true;
    bool hasHitVehicle = false;
    HitLocation vehicleHitLocation = HitLocation::Back;
    float vehicleHitTimer = 0.f;
    bool isScrapingLeft = false, isScrapingRight = false;
    bool isCrashed = false;
    bool isHorning = false;
    int vehicleTouches = 0; // touches that slowed the bike without a crash, this ride

    WheelieState wheelieState = WheelieState::Charging;
    float curWheelieCharge = 0.f;
    float curWheelieValue = 0.f;
    float maxWheelieValue = 0.f;
    float elapsedWheelieFallTime = 0.f;
    bool isWheelingRight = false;
    engine::Transform* wheeliePos = nullptr;
    // How far the chase camera rises and slides per degree of wheelie lift.
    float wheelieCamHeightCoeff = 0.004f;
    float wheelieCamStrafeCoeff = 0.002f;

    engine::Transform* handleWheelTrans = nullptr;
    bool rotateHandleAroundZ = false;
    float handleRotateAmount = 0.f;
    float curShakeWithBrake = 0.f;

    std::vector<engine::MeshRenderer*> allRenderers;
    engine::GameObject* leftHandMesh = nullptr;
    engine::GameObject* rightHandMesh = nullptr;
    bool hasSpotlight = true;
    engine::Light* spotLight = nullptr;

    // Set by whoever creates the bike, before it starts.
    RideLinks links;
    const MotorStats* motorStats = nullptr; // catalogue record; null keeps the defaults
    InputController* input = nullptr;       // null: the scene's input reader, if any

    // --- read by the other subsystems ---
    float GetSpeedKmh() const { return curSpeed * kMsToKmhFactor; }
    float GetSpeedMs() const { return curSpeed; }
    float GetMaxSpeedKmh() const { return maxSpeed * kMsToKmhFactor; }
    float GetRpm() const { return curRpm; }
    int GetGear() const { return curGear - 1; }
    float GetPosX() const;
    float GetPosZ() const;
    engine::Vector3 GetPosition() const;
    float GetHalfWidth() const { return halfWidth; }
    float GetFrontLength() const { return frontLength; }
    float GetHorizontal() const { return tilt; }

    // --- drivetrain ---
    // The performance values from catalogue bases (T, H, B) and upgrade levels (t, h, b).
    void ApplyPerformance(float topSpeedBase, int topSpeedLevel, float handlingBase, int handlingLevel, float brakingBase,
                          int brakingLevel);
    void ShiftGear(int gear);
    void GearUp() { ShiftGear(curGear + 1); }
    void GearDown() { ShiftGear(curGear - 1); }

    // --- handling ---
    void StartWheelie();
    void EndWheelie();
    void HornPressed();
    void HornReleased();
    void Crash();
    void ResetMotor(bool isResuming);
    void BlinkMotor();
    // A contact with a traffic vehicle's volume (the trigger hook calls it).
    void OnTrafficContact(ITrafficVehicle& vehicle);
    void HitTrafficSlowly(ITrafficVehicle& vehicle, float speedDecreaseKmh);

    // One frame of the motorbike (Update calls it with the frame time).
    void FrameUpdate(float dt);
    // One physics step: lanes and readouts (FixedUpdate calls it).
    void PhysicsStep(float step);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // frame update, in order
    bool CheckRoadEdges();
    bool HitRoadEdge(float edgeX, bool rightSide);
    void UpdateSpeed(float dt);
    void UpdateGearbox();
    void UpdateEngine(float dt);
    void UpdateLean(float dt);
    void Travel(float dt);
    void ReadKeyboard();
    void UpdateWheelie(float dt);
    void UpdatePose(float dt);
    void UpdateBrakeShake(float dt);

    // physics step
    void DetectLane();
    void UpdateIndicators(float step);
    void UpdateHands();

    void SetupFromCatalogue();
    void SetupLights();
    void PutGloveOnHands();
    void ResetDrivetrain();
    void SetRenderersVisible(bool visible);
    InputController* Input() const;
    float LeftBorder() const;
    float RightBorder() const;

    engine::Co IEGearChangePause();
    engine::Co IEPrepareWheelie();
    engine::Co IEBlink();

    float handsThrottle_ = 0.f; // what the throttle hand was last told
    bool handsBraking_ = false;
    float gearPauseEnd_ = 0.f; // game time at which the clutch pause of a shift ends
    engine::CoroutineId wheelieRoutine_ = 0;
    engine::CoroutineId blinkRoutine_ = 0;
};

} // namespace game
