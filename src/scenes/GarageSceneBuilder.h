#pragma once
#include "scenes/GarageScreensBuilder.h"

namespace engine {
class GameObject;
class Light;
class Transform;
} // namespace engine

namespace game {

class CameraManager;
class MainGarageManager;

// Builds the garage scene ("MainGarage"): a lit showroom (tiled floor, a ring of
// walls with light strips, studio lamps, a turntable), the orbiting camera
// with its authored views, the graphics level, the interface, and the garage root last, so that
// everything it reaches for exists when the scene wakes.
class GarageSceneBuilder {
public:
    static constexpr const char* kSceneName = "MainGarage";

    // Registers the scene and the templates it spawns (the garage bikes, the list card).
    static void RegisterScene();
    void Build();

    MainGarageManager* root = nullptr;
    CameraManager* cameraManager = nullptr;
    engine::GameObject* garageCamera = nullptr;
    engine::Transform* motorParent = nullptr;

private:
    void BuildLighting();
    void BuildShowroom();
    void BuildTurntable(engine::Transform& room);
    void BuildStudioLamps(engine::Transform& room);
    void BuildCameraRig();
    void BuildGraphics();
    void BuildInterface();
    void BuildPlayerData();
    void BuildRoot();

    GarageScreensBuilder screens_;
    engine::Transform* frontLamp_ = nullptr;
    engine::Transform* rearLamp_ = nullptr;
    engine::Light* sun_ = nullptr;
};

} // namespace game
