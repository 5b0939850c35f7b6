/*
 * Builds a small endless-road scene that exercises rendering, input, audio and UI together. The
 * rider does not travel: the camera stays at one z and steers only sideways, while lane dashes and
 * cars slide towards it and jump back ahead once they have passed. BuildDemo puts the scene
 * together from the helpers above it, cameras before the speed lines that hang on the main one. A
 * second camera draws the sky on its own layer behind the rest. RegisterDemoScene just registers
 * clips and the builder; nothing is created until the scene is loaded.
 */
#include "scenes/DemoScene.h"

#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/GameClips.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRideSpeed = 25.f; // how fast the road goes by, units per second
constexpr float kLaneWidth = 4.f;
constexpr float kRoadLength = 700.f;
constexpr float kDashSpacing = 12.f;
// 28 dashes 12 apart make a loop of 336 units, which is the scroller's default wrap length. Both
// uses read these constants, so spacing stays even when one is changed.
constexpr int kDashCount = 28;
constexpr float kTrafficAhead = 320.f; // where cars come back after passing
constexpr Color kSkyTop{0.27f, 0.47f, 0.85f, 1.f};
constexpr Color kHorizon{0.70f, 0.78f, 0.86f, 1.f};
constexpr Color kAsphalt{0.34f, 0.34f, 0.36f, 1.f};

// Slides along -z at the ride speed (plus its own) and comes back ahead.
class DemoScroller : public Component {
public:
    // Must stay below kRideSpeed: a faster car would pull away ahead and not come round again.
    float ownSpeed = 0.f; // forward speed of its own (cars)
    float wrapBehind = -12.f;
    float wrapLength = kDashSpacing * kDashCount;
    bool newLaneOnWrap = false;

protected:
    void Update() override {
        Vector3 p = transform().position();
        // Moves by the difference of the two speeds: a car doing 18 nears the camera at 7 units
        // per second, a dash at the full 25.
        p.z -= (kRideSpeed - ownSpeed) * Time::deltaTime();
        if (p.z < wrapBehind) {
            // Adds the length instead of setting a fixed z, so the overshoot of the frame is kept.
            // A dash passing -12 lands at 324 when the farthest one is at 312, again 12 apart.
            p.z += wrapLength;
            if (newLaneOnWrap) {
                // Draws of 0, 1 and 2 give lane centres -4, 0 and 4. The change happens at the far
                // end, where fog hides the jump.
                p.x = (Random::Range(0, 3) - 1) * kLaneWidth;
                ownSpeed = Random::Range(8.f, 18.f);
            }
        }
        transform().SetPosition(p);
    }
};

// Turns the sky camera with the main one, so the backdrop stays behind the view.
class DemoSkyFollow : public Component {
public:
    Camera* mainCamera = nullptr;
    Camera* skyCamera = nullptr;

protected:
    // Runs after the Update calls, so the sky takes this frame's view. Only rotation and field of
    // view are copied; the sky camera's position stays put, so the backdrop does not shift when
    // the rider steers.
    void LateUpdate() override {
        if (!mainCamera || !skyCamera) return;
        skyCamera->transform().SetRotation(mainCamera->transform().rotation());
        skyCamera->fieldOfView = mainCamera->fieldOfView;
    }
};

// The player's side of the demo: arrows steer the camera across the lanes;
// key presses, clicks and pause notifications are logged so that end-to-end
// runs can tell their input arrived.
class DemoRider : public Component {
public:
    float steerSpeed = 5.f;
    float halfRoad = 4.5f;

protected:
    void Update() override {
        // Holding both arrows gives 0, so they cancel out.
        float steer = (Input::GetKey(KeyCode::RightArrow) ? 1.f : 0.f) - (Input::GetKey(KeyCode::LeftArrow) ? 1.f : 0.f);
        if (Input::GetKeyDown(KeyCode::RightArrow)) Debug::Log("demo: steer right");
        if (Input::GetKeyDown(KeyCode::LeftArrow)) Debug::Log("demo: steer left");
        Vector3 p = transform().position();
        // At 5 units per second it takes 0.9 seconds from the middle to the limit of 4.5, which
        // lies inside the road's half width of 6.5.
        p.x = Mathf::Clamp(p.x + steer * steerSpeed * Time::deltaTime(), -halfRoad, halfRoad);
        transform().SetPosition(p);
        if (Input::GetMouseButtonDown(0)) {
            Vector2 at = Input::mousePosition();
            Debug::Log(Debug::Format("demo: click at ", Mathf::RoundToInt(at.x), ",", Mathf::RoundToInt(at.y)));
        }
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began)
                Debug::Log(Debug::Format("demo: touch ", t.fingerId, " at ", Mathf::RoundToInt(t.position.x), ",",
                                         Mathf::RoundToInt(t.position.y)));
    }
    void OnApplicationPause(bool paused) override { Debug::Log(paused ? "demo: paused" : "demo: resumed"); }
    void OnApplicationQuit() override { Debug::Log("demo: quit"); }
};

std::shared_ptr<Material> MakeMaterial(const char* shader, const Color& c) {
    auto m = std::make_shared<Material>(shader, c);
    m->name = shader;
    return m;
}

// Mesh and material are shared pointers, so several objects can be given the same ones. The
// position is local to the parent, or the world position when there is none.
GameObject& MeshObject(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, const Vector3& position,
                       Transform* parent = nullptr) {
    GameObject& go = CreateGameObject(name, parent);
    go.transform().SetLocalPosition(position);
    go.AddComponent<MeshFilter>(std::move(mesh));
    go.AddComponent<MeshRenderer>(std::move(material));
    return go;
}

void BuildLook() {
    // Clears settings left by an earlier scene before this one sets its own.
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    // Fog in the horizon's colour lets the road melt into the backdrop. It is complete at 260
    // units, nearer than where cars (about 305) and dashes (about 324) reappear, so they do not
    // pop into view.
    RenderSettings::fogColor = kHorizon;
    RenderSettings::fogStartDistance = 40.f;
    RenderSettings::fogEndDistance = 260.f;
    RenderSettings::ambientLight = {0.42f, 0.44f, 0.50f, 1.f};
}

Camera& BuildCameras() {
    GameObject& sky = CreateGameObject("Sky Camera");
    sky.transform().SetPosition({0.f, 0.f, 0.f});
    Camera& skyCamera = sky.AddComponent<Camera>();
    // Below the main camera's depth, so the sky is drawn first and the road goes over it.
    skyCamera.depth = -1.f;
    skyCamera.clearFlags = CameraClearFlags::SolidColor;
    skyCamera.backgroundColor = kHorizon;
    skyCamera.cullingMask = 1u << kDemoSkyLayer;
    skyCamera.farClipPlane = 200.f;
    // The backdrop: a gradient from the horizon up to the zenith, and horizon colour below.
    auto upper = MeshBuilder::Quad(400.f, 120.f);
    std::vector<Color> shade;
    // The quad's top corners get the zenith colour and its bottom ones the horizon's; the blend
    // between them makes the gradient.
    for (const Vector3& v : upper->vertices()) shade.push_back(v.y > 0.f ? kSkyTop : kHorizon);
    upper->SetColors(std::move(shade));
    auto skyMaterial = MakeMaterial("Sky", Color::White());
    // Both quads are 120 high and centred at 60 and -60, so they meet at y 0. At z 150 they are
    // within the sky camera's far plane of 200.
    MeshObject("Sky Upper", upper, skyMaterial, {0.f, 60.f, 150.f}).SetLayer(kDemoSkyLayer);
    MeshObject("Sky Lower", MeshBuilder::Quad(400.f, 120.f, kHorizon), skyMaterial, {0.f, -60.f, 150.f}).SetLayer(kDemoSkyLayer);

    GameObject& eye = CreateGameObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0.f, 1.5f, -4.f});
    eye.transform().SetEulerAngles({7.f, 0.f, 0.f});
    Camera& main = eye.AddComponent<Camera>();
    // Clears depth but keeps the colours, otherwise the sky already drawn would be wiped.
    main.clearFlags = CameraClearFlags::Depth;
    // The exact complement of the sky camera's mask, so no layer is drawn by both.
    main.cullingMask = ~(1u << kDemoSkyLayer);
    main.nearClipPlane = 0.1f;
    main.farClipPlane = 400.f;
    eye.AddComponent<DemoRider>();
    // A headlight on the rider: the spot the game's bikes carry at night.
    GameObject& lamp = CreateGameObject("Headlight", &eye.transform());
    lamp.transform().SetLocalPosition({0.f, -0.5f, 0.5f});
    Light& headlight = lamp.AddComponent<Light>(LightType::Spot);
    headlight.intensity = 0.5f;
    headlight.spotAngle = 60.f;
    headlight.range = 45.f;

    auto& follow = CreateGameObject("Sky Follow").AddComponent<DemoSkyFollow>();
    follow.mainCamera = &main;
    follow.skyCamera = &skyCamera;
    return main;
}

void BuildSun() {
    GameObject& sun = CreateGameObject("Directional light");
    sun.transform().SetEulerAngles({45.f, -35.f, 0.f});
    Light& light = sun.AddComponent<Light>(LightType::Directional);
    light.color = {1.f, 0.96f, 0.88f, 1.f};
    light.intensity = 0.9f;
    light.shadows = LightShadows::Soft;
    // The flare is placed by position and the light by its angles; turning one does not move the
    // other.
    GameObject& flare = CreateGameObject("Sun Flare");
    flare.transform().SetPosition({-160.f, 110.f, 330.f});
    LensFlare& glow = flare.AddComponent<LensFlare>();
    glow.color = {1.f, 0.9f, 0.7f, 0.8f};
    glow.brightness = 0.8f;
}

void BuildRoad() {
    auto asphalt = MakeMaterial("Scenery", kAsphalt);
    asphalt->SetVector("_echoRGBA", {1.f, 1.f, 1.f, 1.f});
    float roadWidth = kLaneWidth * 3.f + 1.f;
    // The centre at 330 makes the 700 long road run from -20, behind the camera, to 680, beyond
    // its far plane of 400, so neither end is seen. The road itself stands still; the dashes give
    // the motion.
    MeshObject("Road", MeshBuilder::Plane(roadWidth, kRoadLength, 1, 20), asphalt, {0.f, 0.f, kRoadLength * 0.5f - 20.f});
    auto grass = MakeMaterial("Scenery", {0.30f, 0.52f, 0.24f, 1.f});
    grass->SetVector("_echoRGBA", {1.f, 1.f, 1.f, 1.f});
    for (float side : {-1.f, 1.f})
        MeshObject("Verge", MeshBuilder::Plane(200.f, kRoadLength, 1, 20), grass,
                   {side * (roadWidth * 0.5f + 100.f), -0.02f, kRoadLength * 0.5f - 20.f});
    auto paint = MakeMaterial("Standard", {0.95f, 0.95f, 0.92f, 1.f});
    for (float side : {-1.f, 1.f})
        MeshObject("Edge Line", MeshBuilder::Box({0.18f, 0.02f, kRoadLength}), paint,
                   {side * (roadWidth * 0.5f - 0.4f), 0.01f, kRoadLength * 0.5f - 20.f});
    auto dash = MeshBuilder::Box({0.16f, 0.02f, 3.f});
    // Lines at -2 and 2 run midway between the lane centres at -4, 0 and 4.
    for (float x : {-kLaneWidth * 0.5f, kLaneWidth * 0.5f})
        for (int i = 0; i < kDashCount; ++i) {
            GameObject& d = MeshObject("Lane Dash", dash, paint, {x, 0.01f, -10.f + i * kDashSpacing});
            d.AddComponent<DemoScroller>();
        }
}

// Merges body, cabin and wheels into one mesh, so a car needs a single renderer. The body spans
// 0.3 to 1.0 in height and the cabin 1.0 to 1.6, resting on it.
std::shared_ptr<Mesh> CarMesh() {
    auto car = std::make_shared<Mesh>("Demo Car");
    MeshBuilder::Append(*car, *MeshBuilder::Box({1.8f, 0.7f, 4.2f}), glm::translate(Matrix4(1.f), Vector3(0, 0.65f, 0)));
    MeshBuilder::Append(*car, *MeshBuilder::Box({1.6f, 0.6f, 2.2f}, {0.75f, 0.85f, 0.95f, 1.f}),
                        glm::translate(Matrix4(1.f), Vector3(0, 1.3f, -0.3f)));
    auto wheel = MeshBuilder::Cylinder(0.35f, 0.3f, 10, {0.08f, 0.08f, 0.08f, 1.f});
    for (float x : {-0.9f, 0.9f})
        for (float z : {-1.3f, 1.3f})
            MeshBuilder::Append(
                *car, *wheel,
                glm::rotate(glm::translate(Matrix4(1.f), Vector3(x, 0.35f, z)), Mathf::PI * 0.5f, Vector3(0, 0, 1)));
    return car;
}

void BuildTraffic() {
    auto mesh = CarMesh();
    const Color paints[] = {{0.80f, 0.12f, 0.10f, 1.f},
                            {0.95f, 0.75f, 0.10f, 1.f},
                            {0.15f, 0.35f, 0.80f, 1.f},
                            {0.90f, 0.90f, 0.90f, 1.f},
                            {0.12f, 0.55f, 0.30f, 1.f}};
    int i = 0;
    for (const Color& c : paints) {
        // The mesh is shared but the material is new for each car, since the paint colour is
        // stored in it.
        auto body = MakeMaterial("Paint", Color::White());
        body->SetColor("_MainColor1", c);
        float lane = static_cast<float>(i % 3 - 1) * kLaneWidth;
        // Cars start at 30, 90, 150, 210 and 270, in lanes -4, 0, 4, -4 and 0.
        GameObject& car = MeshObject("Demo Car", mesh, body, {lane, 0.f, 30.f + i * 60.f});
        auto& mover = car.AddComponent<DemoScroller>();
        mover.ownSpeed = Random::Range(8.f, 18.f);
        mover.wrapBehind = -15.f;
        mover.wrapLength = kTrafficAhead;
        mover.newLaneOnWrap = true;
        ++i;
    }
}

void BuildSpeedLines(Camera& main) {
    GameObject& lines = CreateGameObject("Speed Lines", &main.transform());
    lines.transform().SetLocalPosition({0.f, 0.5f, 40.f});
    // Turned round so that the particles fly back towards the camera. At speed 45 for 0.8 seconds
    // they cover 36 of the 40 units and vanish shortly before reaching it.
    lines.transform().SetLocalEulerAngles({0.f, 180.f, 0.f});
    ParticleSystem& ps = lines.AddComponent<ParticleSystem>();
    ps.main.startSpeed = 45.f;
    ps.main.startLifetime = 0.8f;
    ps.main.startSize = 0.05f;
    ps.main.startColor = {1.f, 1.f, 1.f, 0.5f};
    ps.main.maxParticles = 200;
    // 40 a second living 0.8 seconds means about 32 at once, well under the limit of 200.
    ps.emission.rateOverTime = 40.f;
    ps.shape.shapeType = ParticleSystemShapeType::Box;
    ps.shape.boxSize = {14.f, 6.f, 1.f};
    ps.velocityStretch = 0.04f;
}

// The anchor doubles as the pivot, so the position is the offset of the element's own corner from
// the same corner of its parent: {-40, 40} at {1, 0} leaves 40 units to the right and bottom
// edges.
ui::RectTransform& UiObject(const char* name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& go = CreateGameObject(name, &parent);
    auto& rt = go.AddComponent<ui::RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.pivot = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

// A title and a button that sounds a click: the UI and audio paths of the shell.
void BuildUi() {
    CreateGameObject("EventSystem").AddComponent<ui::EventSystem>();
    GameObject& canvasObject = CreateGameObject("Canvas");
    canvasObject.AddComponent<ui::Canvas>();
    auto& speaker = canvasObject.AddComponent<AudioSource>();
    speaker.playOnAwake = false;

    auto& title = UiObject("Title", canvasObject.transform(), {0.f, 1.f}, {48.f, -36.f}, {900.f, 80.f})
                      .gameObject()
                      .AddComponent<ui::Text>();
    title.SetText("Close Call  <color=#FFD040>demo</color>");
    title.fontSize = 56.f;
    title.color = Color::White();
    title.raycastTarget = false;

    auto& buttonRect = UiObject("Horn Button", canvasObject.transform(), {1.f, 0.f}, {-40.f, 40.f}, {240.f, 90.f});
    auto& face = buttonRect.gameObject().AddComponent<ui::Image>();
    face.SetSprite("rounded");
    face.color = {0.10f, 0.12f, 0.16f, 0.85f};
    auto& button = buttonRect.gameObject().AddComponent<ui::Button>();
    auto& label =
        UiObject("Label", buttonRect.transform(), {0.5f, 0.5f}, {0.f, 0.f}, {240.f, 90.f}).gameObject().AddComponent<ui::Text>();
    label.SetText("HORN");
    label.fontSize = 40.f;
    label.alignment = ui::TextAlignment::Center;
    // Lets clicks pass through the label to the button's image.
    label.raycastTarget = false;
    // The reference stays good after this function returns, because the audio source belongs to
    // the canvas object above the button. The clip is looked up on each click, not here.
    button.onClick.AddListener([&speaker] {
        Debug::Log("demo: button clicked");
        speaker.PlayOneShot(ClipBank::Shared().Get("ButtonClick"));
    });
}

void BuildDemo() {
    BuildLook();
    Camera& main = BuildCameras();
    BuildSun();
    BuildRoad();
    BuildTraffic();
    BuildSpeedLines(main);
    BuildUi();
}

} // namespace

void RegisterDemoScene() {
    // The horn button plays the game's click.
    GameClips::RegisterAll(ClipBank::Shared());
    SceneManager::RegisterScene("Demo", BuildDemo);
}

} // namespace game
