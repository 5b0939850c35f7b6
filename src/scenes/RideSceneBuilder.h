#pragma once
#include <string>

#include "common/RideLinks.h"

namespace engine {
class GameObject;
class Light;
class Transform;
} // namespace engine

namespace game {

class GameFinish;
class GameManager;
class GamePlayManager;
class GameSettingManager;
class InputController;
class MissionManager;
class TimeCountDown;
class UIContinuePopup;

// Builds a ride scene ("map1Day", "map2Day") step by step. Each step adds one
// part of the scene and records what the run controller must know in `links`;
// the run controller comes last, so that everything it reaches for exists when
// the scene wakes. A new part of the ride (traffic, road loop, scenery, camera,
// weather, sounds, screens) is one more step before BuildRunController, which
// sets its link (e.g. links.traffic = &trafficManager) or replaces the
// placeholder's.
class RideSceneBuilder {
public:
    explicit RideSceneBuilder(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    void Build();

    // Registers "map1Day" and "map2Day" with the current engine, and the bike
    // and sound templates they spawn.
    static void RegisterScenes();

    // What the steps have made so far.
    RideLinks links;
    engine::GameObject* environment = nullptr; // lights, road, scenery
    InputController* inputController = nullptr;
    GamePlayManager* gamePlayManager = nullptr;
    GameSettingManager* gameSettingManager = nullptr;
    TimeCountDown* timeCountDown = nullptr;
    MissionManager* missionManager = nullptr;
    GameFinish* gameFinish = nullptr;
    UIContinuePopup* continuePopup = nullptr;
    GameManager* gameManager = nullptr;

private:
    void BuildLighting();
    void BuildWorld();
    void BuildGraphics();
    void BuildControls();
    void BuildServices();
    void BuildHud();
    void BuildEndScreens();
    void BuildPlayerDataSave();
    void BuildRunController();

    std::string sceneName_;
    engine::Light* sun_ = nullptr;
};

} // namespace game
