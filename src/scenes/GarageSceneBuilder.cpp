#include "scenes/GarageSceneBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "ads/native/NativeCamera.h"
#include "career/ChallegeManager.h"
#include "career/ChooseGameModeManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "garage/CameraManager.h"
#include "garage/CameraRotateAround.h"
#include "garage/CameraScreenFit.h"
#include "garage/GarageManager.h"
#include "garage/HomeGarageManager.h"
#include "garage/MainGarageManager.h"
#include "garage/MotorCustomizePopup.h"
#include "garage/TurntableSpin.h"
#include "garage/UIManagerHandle.h"
#include "menus/GameSettingManager.h"
#include "menus/GraphicUpdate.h"
#include "persistence/AutoSpawnUserDataSave.h"
#include "persistence/FirstTimeManager.h"
#include "presentation/FrontLens.h"
#include "presentation/RearLensFlare.h"
#include "rewards/DailyLoginManager.h"
#include "rewards/ShopManager.h"
#include "scenes/GarageMotorTemplates.h"
#include "scenes/GarageScreensBuilder.h"
#include "scenes/GloveTextures.h"
#include "scenes/MeshKit.h"
#include "scenes/SkinTextures.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
namespace mb = engine::MeshBuilder;

constexpr float kRoomRadius = 10.f;
constexpr float kRoomHeight = 6.6f;
constexpr int kWallPanels = 18;
constexpr float kTurntableTop = 0.16f;
constexpr Vector3 kPivot{0.f, 0.78f, 0.f}; // where the camera orbits: the middle of a bike

constexpr Color kFloorA{0.15f, 0.155f, 0.18f, 1.f};
constexpr Color kFloorB{0.12f, 0.125f, 0.15f, 1.f};
constexpr Color kWallA{0.17f, 0.18f, 0.23f, 1.f};
constexpr Color kWallB{0.14f, 0.15f, 0.19f, 1.f};
constexpr Color kStrip{0.72f, 0.84f, 1.f, 1.f};
constexpr Color kAmberGlow{1.f, 0.62f, 0.16f, 1.f};
constexpr Color kClear{0.05f, 0.055f, 0.07f, 1.f};

// One authored camera view: pivot angles (pitch, yaw) and the camera's place on
// the pivot; on tall screens the camera sits higher or lower on the pivot where
// the screen's panels would cover the bike (a camera lower on the pivot shows the bike higher).
struct View {
    CameraManager::Mode mode;
    const char* name;
    Vector3 angles;
    Vector3 position;
    Vector3 tallPosition;
};
const View kViews[] = {
    {CameraManager::Mode::Home, "Home", {14.f, -38.f, 0.f}, {0.f, -0.05f, -6.2f}, {0.f, -0.05f, -6.2f}},
    // The bike screen's card covers the top of a tall screen.
    {CameraManager::Mode::Garage, "Garage", {12.f, -62.f, 0.f}, {0.f, -0.18f, -5.3f}, {0.f, 0.45f, -5.6f}},
    // Close to the bike's side, beside the customisation panel (above it on a tall screen).
    {CameraManager::Mode::CustomizeMode, "Customize", {16.f, -48.f, 0.f}, {1.1f, -0.12f, -4.6f}, {0.f, -1.f, -5.2f}},
    {CameraManager::Mode::GarageRotation, "GarageRotation", {12.f, -62.f, 0.f}, {0.f, -0.2f, -6.2f}, {0.f, -0.2f, -6.2f}},
};

GameObject& Lamp(Transform& parent, const char* name, const Vector3& position, const Vector3& target, engine::LightType type,
                 const Color& color, float intensity, float range, float angle) {
    GameObject& go = engine::CreateGameObject(name, &parent);
    go.transform().SetPosition(position);
    if (type != engine::LightType::Point) go.transform().LookAt(target);
    auto& light = go.AddComponent<engine::Light>(type);
    light.color = color;
    light.intensity = intensity;
    light.range = range;
    light.spotAngle = angle;
    return go;
}

// Opaque surfaces near the camera draw first, so the ones they hide are mostly
// skipped instead of shaded and painted over: the turntable, then the floor,
// then the walls (the bikes draw before all of them, see GarageMotorTemplates).
constexpr int kQueueTurntable = 1990;
constexpr int kQueueFloor = 2000;
constexpr int kQueueWalls = 2010;

std::shared_ptr<engine::Material> Surface(const char* shader, int queue) {
    auto material = std::make_shared<engine::Material>(shader, Color::White());
    material->renderQueue = queue;
    return material;
}

} // namespace

void GarageSceneBuilder::RegisterScene() {
    GarageMotorTemplates::RegisterAll();
    // The gloves on the grips and the skins of the bikes' bodies.
    GloveTextures::RegisterAll();
    SkinTextures::RegisterAll();
    GarageScreensBuilder::RegisterTemplates();
    engine::SceneManager::RegisterScene(kSceneName, [] { GarageSceneBuilder().Build(); });
}

void GarageSceneBuilder::Build() {
    BuildLighting();
    BuildShowroom();
    BuildCameraRig();
    BuildGraphics();
    BuildInterface();
    BuildPlayerData();
    BuildRoot();
}

// A dim room lit by a warm key light from above and two studio lamps on the bike.
void GarageSceneBuilder::BuildLighting() {
    engine::RenderSettings::Reset();
    engine::RenderSettings::ambientLight = {0.34f, 0.35f, 0.4f, 1.f};
    // The room is small: its shadows need reach no farther than the far wall, and come out finer.
    engine::RenderSettings::shadowDistance = 2.f * kRoomRadius;
    GameObject& sun = engine::CreateGameObject("Directional light");
    sun.transform().SetLocalEulerAngles({58.f, -35.f, 0.f});
    auto& light = sun.AddComponent<engine::Light>(engine::LightType::Directional);
    light.color = {1.f, 0.96f, 0.9f, 1.f};
    light.intensity = 0.5f;
    // The bike's shadow on the turntable, where the graphics level draws shadows.
    light.shadows = engine::LightShadows::Soft;
    sun_ = &light;
}

void GarageSceneBuilder::BuildShowroom() {
    GameObject& room = engine::CreateGameObject("Showroom");
    // Only the turntable and what stands on it take the lamps' light: the floor,
    // the walls and the ceiling carry their shading in their colours, which
    // keeps a frame cheap on a software renderer (every lit pixel pays for every lamp).
    MeshKit lit("ShowroomLit");
    MeshKit shaded("ShowroomShaded");
    MeshKit glow("ShowroomGlow");

    // A tiled floor, brighter under the key light in the middle of the room.
    constexpr int kTiles = 8;
    constexpr float kTile = 2.6f;
    for (int x = 0; x < kTiles; ++x)
        for (int z = 0; z < kTiles; ++z) {
            const Vector3 at{(static_cast<float>(x) - (kTiles - 1) * 0.5f) * kTile, -0.01f,
                             (static_cast<float>(z) - (kTiles - 1) * 0.5f) * kTile};
            const float pool = 1.25f - 0.45f * engine::Mathf::Clamp01(glm::length(at) / kRoomRadius);
            const Color tile = (x + z) % 2 ? kFloorA : kFloorB;
            shaded.Add(mb::Box({kTile - 0.04f, 0.02f, kTile - 0.04f}, {tile.r * pool, tile.g * pool, tile.b * pool, 1.f}), at);
        }
    shaded.Add(mb::Box({kTiles * kTile + 1.f, 0.02f, kTiles * kTile + 1.f}, {0.05f, 0.05f, 0.06f, 1.f}), {0.f, -0.03f, 0.f});

    // A ring of wall panels with a light strip between each two and a glowing skirting.
    const float step = 360.f / kWallPanels;
    const float panelWidth = 2.f * kRoomRadius * std::tan(engine::Mathf::PI / kWallPanels) + 0.05f;
    for (int i = 0; i < kWallPanels; ++i) {
        const float yaw = step * static_cast<float>(i);
        const float a = yaw * engine::Mathf::Deg2Rad;
        const Vector3 out{std::sin(a), 0.f, std::cos(a)};
        // Each panel darkens towards the ceiling, away from the lamps.
        const Color wall = i % 2 ? kWallA : kWallB;
        const Color upper{wall.r * 0.62f, wall.g * 0.62f, wall.b * 0.66f, 1.f};
        shaded.Add(mb::Box({panelWidth, kRoomHeight * 0.6f, 0.3f}, wall),
                   out * kRoomRadius + Vector3(0.f, kRoomHeight * 0.3f, 0.f), {0.f, yaw, 0.f});
        shaded.Add(mb::Box({panelWidth, kRoomHeight * 0.4f, 0.3f}, upper),
                   out * kRoomRadius + Vector3(0.f, kRoomHeight * 0.8f, 0.f), {0.f, yaw, 0.f});
        // Posters on every third panel: a coloured banner with a pale stripe.
        if (i % 3 == 1) {
            const Color banner = i % 2 ? Color{0.75f, 0.2f, 0.12f, 1.f} : Color{0.14f, 0.36f, 0.72f, 1.f};
            shaded.Add(mb::Box({1.5f, 3.1f, 0.06f}, banner), out * (kRoomRadius - 0.2f) + Vector3(0.f, 3.4f, 0.f),
                       {0.f, yaw, 0.f});
            shaded.Add(mb::Box({1.5f, 0.22f, 0.07f}, {0.85f, 0.83f, 0.78f, 1.f}),
                       out * (kRoomRadius - 0.22f) + Vector3(0.f, 2.6f, 0.f), {0.f, yaw, 0.f});
        }
        const float b = (yaw + step * 0.5f) * engine::Mathf::Deg2Rad;
        const Vector3 seam{std::sin(b), 0.f, std::cos(b)};
        glow.Add(mb::Box({0.14f, kRoomHeight - 1.2f, 0.1f}, kStrip), seam * (kRoomRadius - 0.17f) + Vector3(0.f, 3.1f, 0.f),
                 {0.f, yaw + step * 0.5f, 0.f});
        glow.Add(mb::Box({panelWidth, 0.07f, 0.06f}, kAmberGlow), out * (kRoomRadius - 0.17f) + Vector3(0.f, 0.32f, 0.f),
                 {0.f, yaw, 0.f});
    }
    shaded.Add(mb::Cylinder(kRoomRadius + 0.5f, 0.2f, 36, {0.06f, 0.065f, 0.08f, 1.f}), {0.f, kRoomHeight, 0.f});
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * engine::Mathf::PI / 3.f;
        glow.Add(mb::Box({2.4f, 0.04f, 0.5f}, {0.9f, 0.93f, 1.f, 1.f}),
                 {std::sin(a) * 5.2f, kRoomHeight - 0.12f, std::cos(a) * 5.2f}, {0.f, static_cast<float>(i) * 60.f + 90.f, 0.f});
    }

    // Props by the walls: tyre stacks and a tool chest.
    for (const Vector3& stack : {Vector3{2.5f, 0.f, 7.4f}, Vector3{6.9f, 0.f, 4.4f}, Vector3{-7.2f, 0.f, -4.1f}})
        for (int t = 0; t < 4; ++t)
            lit.Add(mb::Cylinder(0.36f, 0.24f, 16, {0.07f, 0.07f, 0.08f, 1.f}), stack + Vector3(0.f, 0.13f + 0.25f * t, 0.f));
    lit.Add(mb::Box({1.8f, 1.1f, 0.7f}, {0.7f, 0.12f, 0.1f, 1.f}), {6.2f, 0.55f, -6.6f}, {0.f, 40.f, 0.f});
    for (int d = 0; d < 4; ++d)
        lit.Add(mb::Box({1.6f, 0.03f, 0.02f}, {0.82f, 0.82f, 0.85f, 1.f}), {6.2f, 0.2f + 0.25f * d, -6.6f}, {0.f, 40.f, 0.f},
                {1.f, 1.f, 36.f});

    lit.Attach("Props", room.transform(), Surface("Standard", kQueueFloor));
    shaded.Attach("Room", room.transform(), Surface("Unlit", kQueueWalls));
    glow.Attach("LightStrips", room.transform(), Surface("Unlit", kQueueWalls));
    BuildTurntable(room.transform());
    BuildStudioLamps(room.transform());
}

void GarageSceneBuilder::BuildTurntable(Transform& room) {
    // Top first: a software renderer then skips the hidden parts of the discs below.
    MeshKit lit("TurntableLit");
    for (float radius : {0.8f, 1.35f, 1.9f})
        lit.Add(mb::Cylinder(radius, 0.03f, 40, radius > 1.5f ? Color{0.16f, 0.17f, 0.2f, 1.f} : Color{0.23f, 0.24f, 0.28f, 1.f}),
                {0.f, kTurntableTop - 0.012f + 0.002f * (2.f - radius), 0.f});
    lit.Add(mb::Cylinder(2.2f, 0.03f, 40, {0.2f, 0.21f, 0.25f, 1.f}), {0.f, kTurntableTop - 0.015f, 0.f});
    lit.Add(mb::Cylinder(2.35f, 0.12f, 40, {0.22f, 0.23f, 0.27f, 1.f}), {0.f, 0.08f, 0.f});
    lit.Add(mb::Cylinder(2.9f, 0.05f, 40, {0.09f, 0.095f, 0.11f, 1.f}), {0.f, 0.025f, 0.f});
    MeshKit glow("TurntableGlow");
    glow.Add(mb::Cylinder(2.38f, 0.025f, 40, kAmberGlow), {0.f, 0.06f, 0.f});
    lit.Attach("Turntable", room, Surface("Standard", kQueueTurntable));
    glow.Attach("TurntableRing", room, Surface("Unlit", kQueueTurntable));

    GameObject& spin = engine::CreateGameObject("Bikes", &room);
    spin.transform().SetLocalPosition({0.f, kTurntableTop, 0.f});
    spin.AddComponent<TurntableSpin>();
    motorParent = &spin.transform();
}

// A key light above the turntable and two studio lamps on stands, warm in front
// and cool behind; the stand lamps flare when the camera comes near.
void GarageSceneBuilder::BuildStudioLamps(Transform& room) {
    Lamp(room, "KeyLight", {0.f, 6.f, 0.6f}, kPivot, engine::LightType::Spot, {1.f, 0.95f, 0.86f, 1.f}, 1.5f, 13.f, 75.f);
    struct Stand {
        const char* name;
        Vector3 foot;
        Color color;
        float intensity;
    };
    const Stand stands[] = {
        // Just outside the home view on either side of the bike.
        {"FrontLamp", {3.5f, 0.f, 1.5f}, {1.f, 0.9f, 0.75f, 1.f}, 1.5f},
        {"RearLamp", {-2.3f, 0.f, -3.05f}, {0.6f, 0.74f, 1.f, 1.f}, 1.3f},
    };
    MeshKit stands_("LampStands");
    for (const Stand& s : stands) {
        const Vector3 head = s.foot + Vector3(0.f, 2.1f, 0.f);
        for (int leg = 0; leg < 3; ++leg) {
            const float a = static_cast<float>(leg) * 2.f * engine::Mathf::PI / 3.f;
            stands_.Bar(s.foot + Vector3(std::sin(a) * 0.45f, 0.f, std::cos(a) * 0.45f), s.foot + Vector3(0.f, 0.6f, 0.f), 0.04f,
                        {0.12f, 0.12f, 0.13f, 1.f});
        }
        stands_.Bar(s.foot + Vector3(0.f, 0.6f, 0.f), head, 0.05f, {0.5f, 0.5f, 0.52f, 1.f});
        GameObject& lamp = Lamp(room, s.name, head, kPivot, engine::LightType::Spot, s.color, s.intensity, 9.f, 48.f);
        // The rear lamp is a backdrop: its glow shows, its light would only cost.
        if (s.name != stands[0].name) lamp.GetComponent<engine::Light>()->SetEnabled(false);
        MeshKit housing(std::string(s.name) + "Housing");
        housing.Add(mb::Box({0.5f, 0.4f, 0.3f}, {0.1f, 0.1f, 0.11f, 1.f}), {0.f, 0.f, -0.1f});
        housing.Attach("Housing", lamp.transform(), Surface("Standard", kQueueTurntable));
        MeshKit lens(std::string(s.name) + "Lens");
        lens.Add(mb::Box({0.42f, 0.32f, 0.02f}, s.color), {0.f, 0.f, 0.06f});
        lens.Attach("Lens", lamp.transform(), Surface("Unlit", kQueueTurntable));
        auto& flare = lamp.AddComponent<engine::LensFlare>();
        flare.color = {s.color.r, s.color.g, s.color.b, 0.8f};
        flare.size = 0.22f;
        flare.brightness = 0.75f;
        if (s.name == stands[0].name) {
            lamp.AddComponent<FrontLens>();
            frontLamp_ = &lamp.transform();
        } else {
            lamp.AddComponent<RearLensFlare>();
            rearLamp_ = &lamp.transform();
        }
    }
    stands_.Attach("Stands", room, Surface("Standard", kQueueTurntable));
}

// The camera rides on a pivot in the middle of the bike: the pivot's angles
// orbit it, its place on the pivot is how close it is.
void GarageSceneBuilder::BuildCameraRig() {
    GameObject& pivot = engine::CreateGameObject("CameraPivot");
    pivot.transform().SetPosition(kPivot);
    pivot.transform().SetLocalEulerAngles(kViews[0].angles);
    auto& orbit = pivot.AddComponent<CameraRotateAround>();

    garageCamera = &engine::CreateGameObject("GarageCamera", &pivot.transform());
    garageCamera->SetTag("MainCamera");
    garageCamera->transform().SetLocalPosition(kViews[0].position);
    auto& camera = garageCamera->AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = kClear;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 60.f;
    garageCamera->AddComponent<Ombra_Library::NET::Native_custom::NativeCamera>(); // a native banner draws over it
    auto& fit = garageCamera->AddComponent<CameraScreenFit>();
    fit.camera = &camera;

    GameObject& manager = engine::CreateGameObject("CameraManager");
    cameraManager = &manager.AddComponent<CameraManager>();
    cameraManager->camera = &camera;
    cameraManager->cameraPosition = &garageCamera->transform();
    cameraManager->rotateAround = &orbit;
    cameraManager->frontLensPivot = frontLamp_;
    cameraManager->rearLensPivot = rearLamp_;
    GameObject& views = engine::CreateGameObject("CameraPositions", &manager.transform());
    for (const View& v : kViews) {
        GameObject& row = engine::CreateGameObject(v.name, &views.transform());
        row.transform().SetLocalPosition(v.position);
        row.transform().SetLocalEulerAngles(v.angles);
        GameObject& tall = engine::CreateGameObject(std::string(v.name) + "Tall", &views.transform());
        tall.transform().SetLocalPosition(v.tallPosition);
        tall.transform().SetLocalEulerAngles(v.angles);
        cameraManager->customizePositions.push_back({v.mode, &row.transform(), &tall.transform()});
    }
}

// The player's graphics level: the sun's shadows and the camera's reach.
void GarageSceneBuilder::BuildGraphics() {
    auto& graphics = engine::CreateGameObject("GraphicUpdate").AddComponent<GraphicUpdate>();
    graphics.directionalLights = {sun_};
    graphics.cameras = {garageCamera->GetComponent<engine::Camera>()};
}

void GarageSceneBuilder::BuildInterface() {
    screens_.Build();
    cameraManager->dragScreen = screens_.dragScreen;
    cameraManager->rotateAround->dragScreen = screens_.dragScreen;
    screens_.home->cameraManager = cameraManager;
    screens_.bikes->cameraManager = cameraManager;
}

void GarageSceneBuilder::BuildPlayerData() {
    engine::CreateGameObject("FirstTimeManager").AddComponent<FirstTimeManager>();
    engine::CreateGameObject("AutoSpawnUserDataSave").AddComponent<AutoSpawnUserDataSave>();
}

void GarageSceneBuilder::BuildRoot() {
    root = &engine::CreateGameObject("MainGarageManager").AddComponent<MainGarageManager>();
    const GarageScreensBuilder& screens = screens_;
    screens.home->mainGarageManager = root;
    screens.bikes->mainGarageManager = root;
    screens.customizePopup->mainGarageManager = root;
    // A bike won in the daily calendar is shown through the root.
    screens.daily->mainGarageManager = root;
    MainGarageManager& r = *root;
    r.cameraManager = cameraManager;
    r.homeGarageManager = screens.home;
    r.garageManager = screens.bikes;
    r.chooseGameModeManager = screens.gameModes;
    r.challegeManager = screens.career;
    r.dailyLoginManager = screens.daily;
    r.shopManager = screens.shop;
    r.gameSettingManager = screens.settings;
    r.topBar = screens.topBar;
    r.levelTxt = screens.levelText->GetComponent<engine::ui::Text>();
    r.garageCamera = garageCamera;
    r.motorParent = motorParent;
    // Where back leads, what the bar offers and whether the showroom shows behind each screen.
    ManagerUI* home = screens.home;
    r.uiManagerHandle = {
        {screens.home, home, false, true},     {screens.bikes, home, true, true},  {screens.gameModes, home, true, false},
        {screens.career, home, true, false},   {screens.daily, home, true, false}, {screens.shop, home, true, false},
        {screens.settings, home, true, false},
    };
}

} // namespace game
