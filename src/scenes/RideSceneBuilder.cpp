#include "scenes/RideSceneBuilder.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "menus/GraphicUpdate.h"
#include "motor/InputController.h"
#include "persistence/AutoSpawnUserDataSave.h"
#include "presentation/AudioManager.h"
#include "presentation/WeatherManager.h"
#include "ride/GameManager.h"
#include "scenes/AudioManagerTemplate.h"
#include "scenes/BikeTemplates.h"
#include "scenes/GateTemplates.h"
#include "scenes/GloveTextures.h"
#include "scenes/HudBuilder.h"
#include "scenes/ResultsBuilder.h"
#include "scenes/RideSceneLoader.h"
#include "scenes/RideWorld.h"
#include "scenes/SettingsScreenBuilder.h"
#include "scenes/SkinTextures.h"
#include "screens/GameFinish.h"
#include "screens/GamePause.h"
#include "screens/GamePlayManager.h"
#include "screens/MissionManager.h"
#include "screens/TimeCountDown.h"
#include "screens/UIContinuePopup.h"

namespace game {

void RideSceneBuilder::RegisterScenes() {
    BikeTemplates::RegisterAll();
    AudioManagerTemplate::RegisterAll();
    GloveTextures::RegisterAll();
    SkinTextures::RegisterAll();
    GateTemplates::RegisterAll();
    for (const char* name : {"map1Day", "map2Day"})
        engine::SceneManager::RegisterScene(name, [scene = std::string(name)] { RideSceneBuilder(scene).Build(); });
}

void RideSceneBuilder::Build() {
    BuildLighting();
    BuildWorld();
    BuildGraphics();
    BuildControls();
    BuildServices();
    BuildHud();
    BuildEndScreens();
    BuildPlayerDataSave();
    BuildRunController();
}

void RideSceneBuilder::BuildLighting() {
    environment = &engine::CreateGameObject("Environment");
    engine::GameObject& sun = engine::CreateGameObject("Directional light", &environment->transform());
    sun.transform().SetLocalEulerAngles({50.f, sceneName_ == "map2Day" ? 150.f : -30.f, 0.f});
    sun_ = &sun.AddComponent<engine::Light>(engine::LightType::Directional);
    // Shadows over the road, the bike and the traffic where the graphics level draws them.
    sun_->shadows = engine::LightShadows::Soft;
}

// Road loop and scenery for the ride's location, traffic, weather, the camera
// rig and the rider's effects.
void RideSceneBuilder::BuildWorld() {
    WeatherManager& weather = RideWorld::BuildWeather(&environment->transform(), links);
    RideWorld::BuildRoadAndTraffic(&environment->transform(), RideWorld::CurrentSetting(), links, &weather);
    RideWorld::BuildCameraRig(links);
    RideWorld::BuildEffects();
}

// The player's graphics level: the sun's shadows and how far the eye sees (the
// sky camera only clears, so its reach does not matter; the lens camera's is its own).
void RideSceneBuilder::BuildGraphics() {
    auto& graphics = engine::CreateGameObject("GraphicUpdate").AddComponent<GraphicUpdate>();
    graphics.directionalLights = {sun_};
    if (engine::GameObject* eye = engine::GameObject::Find("Main Camera"))
        graphics.cameras.emplace_back(eye->GetComponent<engine::Camera>());
}

// The way out of the ride: the game's covering scene transition.
void RideSceneBuilder::BuildServices() {
    links.sceneLoader = &engine::CreateGameObject("RideServices").AddComponent<RideSceneLoader>();
}

void RideSceneBuilder::BuildControls() {
    inputController = &engine::CreateGameObject("InputController").AddComponent<InputController>();
}

// The sounds (the audio manager outlives the scene) and the HUD, controls, pause
// panel and the settings screen it opens.
void RideSceneBuilder::BuildHud() {
    links.audio = &AudioManager::Instance();
    HudBuilder hud(inputController, links);
    hud.Build();
    gamePlayManager = hud.gamePlayManager;
    GamePause* pause = hud.gamePause;
    gameSettingManager = &SettingsScreenBuilder().BuildRide([pause] { pause->BackToPause(); });
    gamePlayManager->gameSettingManager = gameSettingManager;
    pause->gameSettingManager = gameSettingManager;
    timeCountDown = hud.timeCountDown;
    missionManager = hud.missionManager;
    links.missionDisplay = missionManager;
}

// The results screen and the continue offer.
void RideSceneBuilder::BuildEndScreens() {
    ResultsBuilder screens(links, missionManager);
    screens.Build();
    gameFinish = screens.gameFinish;
    continuePopup = screens.continuePopup;
    links.gameFinish = gameFinish;
    links.continuePopup = continuePopup;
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
    links.run = gameManager;
    gameManager->links = links;
    inputController->run = gameManager;
    gamePlayManager->gameManager = gameManager;
    if (missionManager) missionManager->gameManager = gameManager;
    if (gameFinish) gameFinish->gameManager = gameManager;
    if (continuePopup) continuePopup->gameManager = gameManager;
}

} // namespace game
