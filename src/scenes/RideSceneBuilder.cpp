#include "scenes/RideSceneBuilder.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "motor/InputController.h"
#include "persistence/AutoSpawnUserDataSave.h"
#include "ride/GameManager.h"
#include "presentation/AudioManager.h"
#include "scenes/BikeTemplates.h"
#include "scenes/HudBuilder.h"
#include "scenes/PlaceholderRoad.h"
#include "scenes/RideWorld.h"
#include "presentation/WeatherManager.h"
#include "screens/GamePlayManager.h"
#include "screens/TimeCountDown.h"

namespace game {

namespace {
constexpr float kRoadLength = 1200.f;

void AddMesh(engine::GameObject& go, std::shared_ptr<engine::Mesh> mesh, const engine::Color& color) {
    go.AddComponent<engine::MeshFilter>(std::move(mesh));
    go.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Standard", color));
}
} // namespace

void RideSceneBuilder::RegisterScenes() {
    BikeTemplates::RegisterAll();
    for (const char* name : {"map1Day", "map2Day"})
        engine::SceneManager::RegisterScene(name, [scene = std::string(name)] { RideSceneBuilder(scene).Build(); });
}

void RideSceneBuilder::Build() {
    BuildLighting();
    BuildWorld();
    BuildControls();
    BuildHud();
    BuildPlayerDataSave();
    BuildRunController();
}

void RideSceneBuilder::BuildLighting() {
    environment = &engine::CreateGameObject("Environment");
    engine::GameObject& sun = engine::CreateGameObject("Directional light", &environment->transform());
    sun.transform().SetLocalEulerAngles({50.f, sceneName_ == "map2Day" ? 150.f : -30.f, 0.f});
    sun.AddComponent<engine::Light>(engine::LightType::Directional);
}

// Road loop and scenery for the ride's location, traffic, weather, the camera
// rig and the rider's effects.
void RideSceneBuilder::BuildWorld() {
    WeatherManager& weather = RideWorld::BuildWeather(&environment->transform(), links);
    RideWorld::BuildRoadAndTraffic(&environment->transform(), RideWorld::CurrentSetting(), links, &weather);
    RideWorld::BuildCameraRig(links);
    RideWorld::BuildEffects();
}

// A bare road with its edges, for rides built without the world (tools, tests).
void RideSceneBuilder::BuildRoad() {
    engine::GameObject& roadObject = engine::CreateGameObject("Road", &environment->transform());
    road = &roadObject.AddComponent<PlaceholderRoad>();
    road->LoadLayouts();
    const float width = road->terrainRightBorder - road->terrainLeftBorder;
    const float centre = (road->terrainRightBorder + road->terrainLeftBorder) * 0.5f;

    engine::GameObject& surface = engine::CreateGameObject("Surface", &roadObject.transform());
    AddMesh(surface, engine::MeshBuilder::Plane(width, kRoadLength, 1, 1, {0.22f, 0.22f, 0.24f, 1.f}),
            {0.22f, 0.22f, 0.24f, 1.f});
    surface.transform().SetLocalPosition({centre, 0.f, 0.f});
    for (float x : {road->terrainLeftBorder, road->terrainRightBorder}) {
        engine::GameObject& edge = engine::CreateGameObject("RoadEdge", &surface.transform());
        edge.transform().SetLocalPosition({x - centre, 0.3f, 0.f});
        AddMesh(edge, engine::MeshBuilder::Box({0.3f, 0.6f, kRoadLength}, {0.8f, 0.8f, 0.8f, 1.f}),
                {0.8f, 0.8f, 0.8f, 1.f});
    }
    engine::GameObject& ground = engine::CreateGameObject("Ground", &surface.transform());
    ground.transform().SetLocalPosition({0.f, -0.02f, 0.f});
    AddMesh(ground, engine::MeshBuilder::Plane(400.f, kRoadLength, 1, 1, {0.35f, 0.55f, 0.25f, 1.f}),
            {0.35f, 0.55f, 0.25f, 1.f});
    road->surface = &surface.transform();

    links.traffic = road;
    links.road = road;
}

void RideSceneBuilder::BuildControls() {
    inputController = &engine::CreateGameObject("InputController").AddComponent<InputController>();
}

// The sounds (the audio manager outlives the scene) and the HUD, controls and pause panel.
void RideSceneBuilder::BuildHud() {
    links.audio = &AudioManager::Instance();
    HudBuilder hud(inputController, links);
    hud.Build();
    gamePlayManager = hud.gamePlayManager;
    timeCountDown = hud.timeCountDown;
}

void RideSceneBuilder::BuildPlayerDataSave() {
    engine::CreateGameObject("AutoSpawnUserDataSave").AddComponent<AutoSpawnUserDataSave>();
}

void RideSceneBuilder::BuildRunController() {
    engine::GameObject& go = engine::CreateGameObject("GameManager");
    gameManager = &go.AddComponent<GameManager>();
    gameManager->gamePlayManager = gamePlayManager;
    gameManager->timeCountDown = timeCountDown;
    gameManager->inputController = inputController;
    gameManager->links = links;
    gamePlayManager->gameManager = gameManager;
}

} // namespace game
