#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/GameEnums.h"

namespace engine {
class GameObject;
}

namespace game {

// The seams between the ride core (run controller, motorbike, controls) and the
// subsystems around it: traffic, road, camera, weather, sounds and run screens
// (adverts and analytics are the game's service fronts, common/ServiceFronts.h).
// The ride calls these for real; a subsystem plugs in by implementing its
// interface and being set in the ride's RideLinks. A link left null means the
// subsystem is not in this build or this scene, and the ride simply goes on
// without it.

// Lanes of a road layout, as the rider and the traffic read them.
struct LaneLayout {
    std::vector<float> lanes; // rider's direction, from the centre outward (increasing x)
    float laneWidth = 1.f;
    bool hasOppositeLanes = false;
    std::vector<float> oppositeLanes; // opposing direction, from the centre outward (decreasing x)
};

// The traffic manager as the run controller and the rider see it.
class ITrafficSystem {
public:
    virtual ~ITrafficSystem() = default;
    // "City_TwoWay", "City_OneWay", "Generic_TwoWay" or "Generic_OneWay"; no match keeps the active one.
    virtual void SetTrafficSegment(const std::string& segmentName) = 0;
    // The active segment's lanes; null before one is chosen.
    virtual const LaneLayout* GetTrafficSegment() const = 0;
    // The object holding every pooled vehicle (hidden at the finish); may be null.
    virtual engine::GameObject* VehicleRoot() = 0;
};

// The road loop's edges (x of the left and right road borders).
class IRoadEdges {
public:
    virtual ~IRoadEdges() = default;
    virtual float TerrainLeftBorder() const = 0;
    virtual float TerrainRightBorder() const = 0;
};

// A traffic vehicle as the motorbike touches it. Implemented by the traffic
// vehicle's behaviour component, found on (or above) the object whose trigger
// volume is tagged "TrafficVehicle".
class ITrafficVehicle {
public:
    virtual ~ITrafficVehicle() = default;
    virtual bool IsOnOppositeLane() const = 0;
    virtual float CurSpeed() const = 0; // internal unit
    virtual float FrontLength() const = 0;
    virtual float HalfWidth() const = 0;
    virtual HornType GetHornType() const = 0;
    virtual float GetPosX() const = 0;
    virtual float GetPosZ() const = 0;
    // The rider touched it: it brakes with its hazard lights on.
    virtual void MarkHit() = 0;
    // Takes it off the road (it ran into the rider from behind).
    virtual void Deactivate(bool decreaseVehicleCount) = 0;
};

// Chase camera and its shake, as the motorbike drives them.
class IRideCamera {
public:
    virtual ~IRideCamera() = default;
    virtual void ShakeForCrash(float speedKmh) = 0; // a touch or an edge impact
    virtual void ShakeForLanding(float wheelieValue) = 0;
    virtual void ShakeContinuous(float amount) = 0; // every frame: brake shake + km/h
    virtual void PushForCrash() = 0;
    virtual void ResetCamera() = 0;
};

// The rider's hands on the bars (clutch, throttle and brake animations).
class IRiderHands {
public:
    virtual ~IRiderHands() = default;
    virtual void PlayClutch() = 0;
    virtual void SetThrottle(float amount) = 0;
    virtual void PlayBrake() = 0;
};

// The run controller as the bike, its controls and the traffic report to it.
class IRunController {
public:
    virtual ~IRunController() = default;
    // The opening countdown is still running: the controls move nothing yet.
    virtual bool IsOnFirstCountdown() const = 0;
    // A vehicle was passed close by, on the rider's left or right.
    virtual void CloseCall(bool isLeft) = 0;
    // The bike crashed.
    virtual void HandleMotorCrashCheckGameMode() = 0;
};

// Sounds the ride starts and stops.
class IRideAudio {
public:
    virtual ~IRideAudio() = default;
    // The engine sound of `bike` (the object of the bike that asks), which it follows.
    virtual void CreateEngineSound(const std::string& eventName, engine::GameObject& bike) = 0;
    virtual void PlayImpact() = 0;
    virtual void SetScrapeLoop(bool playing) = 0;
    virtual void PlayCrash() = 0;
    virtual void SetRiderHorn(bool sounding) = 0;
    virtual void PlayTrafficHorn(HornType horn) = 0;
};

// The weather setup of a ride.
class IWeather {
public:
    virtual ~IWeather() = default;
    virtual void SetRandomWeather() = 0;
};

// The in-ride mission panel.
class IMissionDisplay {
public:
    virtual ~IMissionDisplay() = default;
    virtual void Initialized() = 0;
    virtual void StartShowMission() = 0;
    virtual void ShowPopup() = 0;
    virtual void TrackMission() = 0;
    virtual void TriggerCheckPoint(int index) = 0;
};

// The continue offer and the results screen.
class IContinueOffer {
public:
    virtual ~IContinueOffer() = default;
    virtual void Show() = 0;
};

class IResultsScreen {
public:
    virtual ~IResultsScreen() = default;
    virtual void Show(bool isFinish) = 0;
};

// The scene transition: loads `sceneName` after `delayLoad` seconds of game time.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    virtual void LoadScene(const std::string& sceneName, float delayLoad) = 0;
};

// Where the ride finds its neighbours. Set by the ride scene builder before the
// scene wakes; every pointer is non-owning and lives no longer than the scene.
struct RideLinks {
    IRunController* run = nullptr;
    ITrafficSystem* traffic = nullptr;
    IRoadEdges* road = nullptr;
    IRideCamera* camera = nullptr;
    IRideAudio* audio = nullptr;
    IRiderHands* riderHands = nullptr;
    IWeather* weather = nullptr;
    IMissionDisplay* missionDisplay = nullptr;
    IContinueOffer* continuePopup = nullptr;
    IResultsScreen* gameFinish = nullptr;
    ISceneLoader* sceneLoader = nullptr;
};

} // namespace game
