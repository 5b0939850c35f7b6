#include "scenes/RideWorld.h"

#include "ads/native/NativeCamera.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "persistence/UserProfileData.h"
#include "presentation/CameraShaker.h"
#include "presentation/EffectManager.h"
#include "presentation/RideCamera.h"
#include "presentation/SceneObjectHolder.h"
#include "presentation/WeatherManager.h"
#include "scenes/RoadBuilder.h"
#include "scenes/TexturePainter.h"
#include "scenes/TrafficTemplates.h"
#include "traffic/MainTrafficManager.h"
#include "traffic/MapLoop.h"
#include "traffic/TrafficManager.h"

namespace game {

RideWorld::Setting RideWorld::CurrentSetting() {
    Setting s{GameStateManager::location, GameStateManager::difficultyMode};
    if (GameStateManager::gameMode == GameMode::Career)
        if (const MissionStats* mission = ResourcesWrapper::GetPlayableMission(UserProfileData::GetCurrentMissionId())) {
            s.location = mission->location;
            s.layout = mission->difficultyMode;
        }
    return s;
}

MapLoop& RideWorld::BuildRoadAndTraffic(engine::Transform* environment, const Setting& setting, RideLinks& links,
                                        WeatherManager* weather) {
    MapLoop& loop = RoadBuilder::Build(environment, setting.location, setting.layout, weather);

    engine::GameObject& traffic = engine::CreateGameObject("Traffic");
    auto& main = traffic.AddComponent<MainTrafficManager>();
    main.trafficPrefabsHighGfx = RegisterTrafficTemplates();
    // The vehicles' body and wheel materials take the time-of-day tint.
    if (weather)
        for (const auto& material : TrafficMaterials()) weather->affectedMaterialsCars.push_back(material);
    main.trafficSegmentTypes = LoadRoadLayouts().segments;
    auto& manager = traffic.AddComponent<TrafficManager>();
    engine::GameObject& pool = engine::CreateGameObject("Vehicles", &traffic.transform());
    manager.parent = &pool.transform();

    links.traffic = &manager;
    links.road = &loop;
    return loop;
}

WeatherManager& RideWorld::BuildWeather(engine::Transform* environment, RideLinks& links) {
    engine::GameObject& holderObject = engine::CreateGameObject("SceneObjectHolder", environment);
    auto& holder = holderObject.AddComponent<SceneObjectHolder>();

    engine::GameObject& sun = engine::CreateGameObject("SunFlare", environment);
    auto& flare = sun.AddComponent<engine::LensFlare>();
    flare.color = {1.f, 0.95f, 0.8f, 1.f};
    flare.size = 0.3f;
    holder.lensFlare = &sun;
    if (engine::GameObject* light = engine::GameObject::Find("Directional light"))
        holder.directionalLight = light->GetComponent<engine::Light>();

    auto& weather = engine::CreateGameObject("WeatherManager", environment).AddComponent<WeatherManager>();
    weather.LoadWeatherLists("Weather/Weathers");
    weather.lensFlare = &sun;
    links.weather = &weather;
    return weather;
}

void RideWorld::BuildCameraRig(RideLinks& links) {
    engine::GameObject& sky = engine::CreateGameObject("Sky Camera");
    auto& skyCam = sky.AddComponent<engine::Camera>();
    skyCam.depth = -1.f;
    skyCam.clearFlags = engine::CameraClearFlags::SolidColor;
    skyCam.cullingMask = 0; // draws only its background colour
    if (SceneObjectHolder* holder = SceneObjectHolder::Current()) holder->skyCamera = &skyCam;

    engine::GameObject& main = engine::CreateGameObject("Main Camera");
    main.SetTag("MainCamera");
    main.transform().SetPosition({1.48092f, 1.6f, -0.6f});
    auto& cam = main.AddComponent<engine::Camera>();
    cam.depth = 0.f;
    cam.clearFlags = engine::CameraClearFlags::Depth;
    cam.cullingMask = ~(1u << kRainLensLayer); // the lens drops are drawn over the view by their own camera
    cam.nearClipPlane = 0.1f;
    cam.farClipPlane = 700.f;
    main.AddComponent<Ombra_Library::NET::Native_custom::NativeCamera>(); // a native banner draws over it
    auto& shaker = main.AddComponent<CameraShaker>();
    shaker.cam = &cam;
    shaker.skyCamera = &skyCam;

    // The head the camera rides after a crash; it waits out of sight.
    engine::GameObject& head = engine::CreateGameObject("Head");
    head.SetTag("Head");
    head.transform().SetPosition({0.f, 5.f, -1000.f});
    auto& body = head.AddComponent<engine::Rigidbody>();
    body.mass = 25.f;
    body.drag = 0.5f;
    body.angularDrag = 1.f;
    body.useGravity = true;
    body.isKinematic = false;

    auto& rideCamera = main.AddComponent<RideCamera>();
    rideCamera.shaker = &shaker;
    links.camera = &rideCamera;
}

namespace {
// A raindrop on glass: clear in the middle, a darker rim where it bends the
// light, and a bright glint near its top.
std::shared_ptr<engine::Texture2D> DropPicture() {
    static const std::shared_ptr<engine::Texture2D> picture = [] {
        auto t = std::make_shared<engine::Texture2D>(32, 32, engine::Color{1.f, 1.f, 1.f, 0.f});
        TexturePainter p(*t);
        p.Circle(16.f, 16.f, 14.f, {0.55f, 0.62f, 0.72f, 0.45f});
        p.Circle(16.f, 16.5f, 11.f, {0.85f, 0.9f, 1.f, 0.25f});
        p.Circle(12.f, 21.f, 3.5f, {1.f, 1.f, 1.f, 0.95f});
        t->Apply();
        return t;
    }();
    return picture;
}
} // namespace

void RideWorld::RegisterEffectTemplates() {
    if (engine::Templates::Has("Prefabs/Effects/RainVolume")) return;
    engine::Templates::Register("Prefabs/Effects/RainVolume", [](engine::GameObject& root) {
        auto& drops = root.AddComponent<engine::ParticleSystem>();
        drops.main.startLifetime = 1.2f;
        drops.main.startSpeed = -8.f;
        drops.main.startSize = 0.06f;
        drops.main.startColor = {0.75f, 0.8f, 0.9f, 0.6f};
        drops.main.maxParticles = 600;
        drops.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        drops.emission.rateOverTime = 400.f;
        drops.shape.shapeType = engine::ParticleSystemShapeType::Box;
        drops.shape.boxSize = {30.f, 1.f, 60.f};
        drops.velocityStretch = 0.08f;
        drops.material = std::make_shared<engine::Material>("Particles/Alpha", engine::Color{0.8f, 0.85f, 0.95f, 0.6f});
        engine::GameObject& splash = engine::CreateGameObject("Splash", &root.transform());
        splash.transform().SetLocalPosition({0.f, -6.f, -30.f});
        auto& splashes = splash.AddComponent<engine::ParticleSystem>();
        splashes.main.startLifetime = 0.3f;
        splashes.main.startSpeed = 1.f;
        splashes.main.startSize = 0.15f;
        splashes.main.maxParticles = 300;
        splashes.emission.rateOverTime = 600.f;
        splashes.shape.shapeType = engine::ParticleSystemShapeType::Box;
        splashes.shape.boxSize = {14.f, 0.1f, 40.f};
        splashes.material = std::make_shared<engine::Material>("Particles/Alpha", engine::Color{0.85f, 0.9f, 1.f, 0.5f});
    });
    // Drops on the lens, seen by a camera of their own that draws over the view:
    // the drops object sits 0.22 in front of it, where the effects put it.
    engine::Templates::Register("Prefabs/Effects/CameraRainLens", [](engine::GameObject& root) {
        engine::GameObject& lens = engine::CreateGameObject("Drops", &root.transform());
        lens.SetLayer(kRainLensLayer);
        auto& drops = lens.AddComponent<engine::ParticleSystem>();
        drops.main.startLifetime = 2.f;
        drops.main.startSpeed = 0.f;
        drops.main.startSize = 0.0075f;
        drops.main.maxParticles = 40;
        drops.main.gravityModifier = 0.004f; // they creep down the glass
        drops.emission.rateOverTime = 8.f;
        drops.shape.radius = 0.2f;
        drops.shape.angle = 0.f;
        drops.velocityStretch = 0.3f;
        drops.material = std::make_shared<engine::Material>("Particles/Alpha", engine::Color{0.85f, 0.9f, 1.f, 0.6f});
        drops.material->SetMainTexture(DropPicture());
        engine::GameObject& eye = engine::CreateGameObject("LensCamera", &root.transform());
        eye.transform().SetLocalPosition({0.f, 0.f, -0.22f});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.depth = 1.f;
        camera.clearFlags = engine::CameraClearFlags::Depth;
        camera.cullingMask = 1u << kRainLensLayer;
        camera.nearClipPlane = 0.02f;
        camera.farClipPlane = 1.f;
    });
    engine::Templates::Register("Prefabs/Effects/SnowVolume", [](engine::GameObject& root) {
        auto& flakes = root.AddComponent<engine::ParticleSystem>();
        flakes.main.startLifetime = 3.f;
        flakes.main.startSpeed = -2.f;
        flakes.main.startSize = 0.12f;
        flakes.main.maxParticles = 800;
        flakes.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        flakes.emission.rateOverTime = 250.f;
        flakes.shape.shapeType = engine::ParticleSystemShapeType::Box;
        flakes.shape.boxSize = {40.f, 1.f, 70.f};
        flakes.material = std::make_shared<engine::Material>("Particles/Alpha", engine::Color{1.f, 1.f, 1.f, 0.85f});
    });
}

void RideWorld::BuildEffects() {
    RegisterEffectTemplates();
    engine::GameObject& effects = engine::CreateGameObject("EffectManager");
    auto& manager = effects.AddComponent<EffectManager>();

    engine::GameObject& sparks = engine::CreateGameObject("ScrapeSparks", &effects.transform());
    auto& sparkSystem = sparks.AddComponent<engine::ParticleSystem>();
    sparkSystem.main.playOnAwake = false;
    sparkSystem.main.startLifetime = 0.5f;
    sparkSystem.main.startSpeed = 5.f;
    sparkSystem.main.startSize = 0.06f;
    sparkSystem.main.startColor = {1.f, 0.85f, 0.35f, 1.f};
    sparkSystem.main.gravityModifier = 0.8f;
    // They fly with the bike, streaming back past the rider from the side that scrapes.
    sparkSystem.main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    sparkSystem.emission.rateOverTime = 120.f;
    sparkSystem.shape.angle = 25.f;
    sparkSystem.shape.radius = 0.04f;
    sparkSystem.velocityStretch = 0.08f;
    sparkSystem.material = std::make_shared<engine::Material>("Particles/Additive", engine::Color{1.f, 0.7f, 0.25f, 1.f});
    manager.scrapeEffect = &sparks;

    engine::GameObject& lines = engine::CreateGameObject("SpeedLines", &effects.transform());
    auto& lineSystem = lines.AddComponent<engine::ParticleSystem>();
    lineSystem.main.startLifetime = 0.9f;
    lineSystem.main.startSpeed = -60.f;
    lineSystem.main.startSize = 0.03f;
    lineSystem.main.startColor = {1.f, 1.f, 1.f, 0.35f};
    lineSystem.main.maxParticles = 200;
    lineSystem.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    lineSystem.emission.rateOverTime = 0.f;
    lineSystem.shape.shapeType = engine::ParticleSystemShapeType::Box;
    lineSystem.shape.boxSize = {16.f, 6.f, 2.f};
    lineSystem.velocityStretch = 0.05f;
    lineSystem.material = std::make_shared<engine::Material>("Particles/Additive", engine::Color{1.f, 1.f, 1.f, 0.3f});
    manager.speedEffect = &lines;
}

} // namespace game
