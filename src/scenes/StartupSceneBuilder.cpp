/*
 * Builds the start-up screen in code and registers the builder with the scene manager, which runs
 * it through a callback. One canvas holds a full-screen node, and the backdrop, logo and loading
 * bar are added to it in that order, because later siblings are drawn over earlier ones. The
 * backdrop leans on the same rule inside itself: road, ground, edges, lane marks, sky, then
 * horizon line. The manager objects come last and stand outside the canvas. The builder keeps no
 * state between steps.
 */
#include "scenes/StartupSceneBuilder.h"

#include <cmath>
#include <string>

#include "common/RoundedImage.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "menus/LoadingProgressBar.h"
#include "menus/MainManager.h"
#include "persistence/AutoSpawnUserDataSave.h"
#include "persistence/FirstTimeManager.h"
#include "scenes/UiKit.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::TextAlignment;

constexpr Color kNight{0.04f, 0.05f, 0.09f, 1.f};
constexpr Color kGround{0.08f, 0.07f, 0.12f, 1.f};
constexpr Color kRoad{0.13f, 0.135f, 0.16f, 1.f};
constexpr Color kLine{1.f, 1.f, 1.f, 0.6f};
// The road's edges run from the point at this height in the middle of the screen down to
// kRoadHalfWidth on either side. Angles, edge bars, lane marks and sky are all derived from these
// two numbers, so the picture stays joined up when either changes.
constexpr float kHorizon = 440.f;        // canvas units above the bottom
constexpr float kRoadHalfWidth = 1100.f; // at the bottom of the screen

// A bar turned about its centre (road edges and lane marks seen in perspective).
engine::ui::Image& TurnedBar(const std::string& name, Transform& parent, const Color& color, Vector2 anchor, Vector2 position,
                             Vector2 size, float degrees) {
    // The pivot is the centre, so the turn leaves `position` as the bar's midpoint.
    engine::ui::Image& bar = UiKit::Decor(name, parent, color, nullptr, anchor, {0.5f, 0.5f}, position, size);
    bar.transform().SetLocalEulerAngles({0.f, 0.f, degrees});
    return bar;
}

} // namespace

// The callback makes a temporary builder for each run, which is enough because the class has no
// fields and the objects it creates belong to the scene.
void StartupSceneBuilder::RegisterScene() {
    engine::SceneManager::RegisterScene(kSceneName, [] { StartupSceneBuilder().Build(); });
}

// The order of the calls is the drawing order: the backdrop has to come first or it would cover
// the title and the bar.
void StartupSceneBuilder::Build() {
    engine::ui::Canvas& canvas = UiKit::MakeCanvas("StartupCanvas", 0);
    GameObject& screen = UiKit::Stretched("StartupScreen", canvas.transform());
    BuildBackdrop(screen.transform());
    BuildLogo(screen.transform());
    BuildLoadingBar(screen.transform());
    BuildManagers();
}

// A night road running to a glowing horizon, drawn with the UI's own rectangles:
// the road fills the ground, two turned ground planes cut its edges, the sky
// covers everything above the horizon.
void StartupSceneBuilder::BuildBackdrop(Transform& canvas) {
    // The angle between the vertical and a road edge: atan(1100 / 440) is about 68.2 degrees.
    const float edgeAngle = std::atan(kRoadHalfWidth / kHorizon) * engine::Mathf::Rad2Deg;
    const Vector2 vanishing{0.f, kHorizon};
    UiKit::Fill(UiKit::Stretched("Road", canvas), kRoad).raycastTarget = false;
    // The plane's pivot is its top right corner, pinned to the vanishing point. Turned by -68.2
    // degrees, its right side runs from there down to (-1100, 0), the road's left corner. The part
    // of the plane that swings above the horizon is hidden later by the sky.
    GameObject& left = UiKit::Node("GroundLeft", canvas, {0.5f, 0.f}, {1.f, 1.f}, vanishing, {5000.f, 5000.f});
    UiKit::Fill(left, kGround).raycastTarget = false;
    left.transform().SetLocalEulerAngles({0.f, 0.f, -edgeAngle});
    // The mirror image: the top left corner is pinned and the turn is the other way.
    GameObject& right = UiKit::Node("GroundRight", canvas, {0.5f, 0.f}, {0.f, 1.f}, vanishing, {5000.f, 5000.f});
    UiKit::Fill(right, kGround).raycastTarget = false;
    right.transform().SetLocalEulerAngles({0.f, 0.f, edgeAngle});

    // Each edge bar is as long as the slope from the vanishing point to the road's corner, about
    // 1185 units, and is centred on the middle of that slope, (550, 220) on the right.
    const float edgeLength = std::hypot(kRoadHalfWidth, kHorizon);
    TurnedBar("EdgeLeft", canvas, UiKit::kAccent, {0.5f, 0.f}, {-kRoadHalfWidth * 0.5f, kHorizon * 0.5f}, {10.f, edgeLength},
              -edgeAngle);
    TurnedBar("EdgeRight", canvas, UiKit::kAccent, {0.5f, 0.f}, {kRoadHalfWidth * 0.5f, kHorizon * 0.5f}, {10.f, edgeLength},
              edgeAngle);
    // Lane marks: each one nearer is longer and further from the last.
    float gap = 7.f, length = 9.f, y = kHorizon - 14.f;
    // `y` is the top of a mark, since the pivot is at the top. The tops fall at 426, 410, about
    // 387, 353, 304, 234 and 131; the next would be below the screen, so seven marks are drawn.
    for (int i = 0; y > 0.f; ++i) {
        const float width = 3.f + length * 0.16f;
        UiKit::Decor("Dash" + std::to_string(i), canvas, kLine, nullptr, {0.5f, 0.f}, {0.5f, 1.f}, {0.f, y}, {width, length});
        y -= length + gap;
        length *= 1.45f;
        gap *= 1.45f;
    }

    // Made after the road and the grounds so that it covers what they show above the horizon.
    // Raising the lower offset puts its bottom side on the horizon line.
    GameObject& sky = UiKit::Stretched("Sky", canvas);
    sky.GetComponent<engine::ui::RectTransform>()->SetOffsetMin({0.f, kHorizon});
    UiKit::Fill(sky, kNight).raycastTarget = false;
    // The glow rings are centred on the sky's bottom side, and the mask cuts off their lower
    // halves so that no light spills onto the road.
    sky.AddComponent<engine::ui::RectMask2D>();
    // A glow over the horizon, ring over ring, and the line of the horizon itself.
    for (int i = 0; i < 5; ++i) {
        // From 5 down to 1: the widest ring, 4500 by 550, is drawn first and the smallest, 900 by
        // 110, last. Each adds only 0.06 alpha, so the glow builds up towards the middle.
        const float k = static_cast<float>(5 - i);
        UiKit::Decor("Glow" + std::to_string(i), sky.transform(), {1.f, 0.5f, 0.15f, 0.06f}, "circle", {0.5f, 0.f}, {0.5f, 0.5f},
                     {0.f, 0.f}, {900.f * k, 110.f * k});
    }
    // A child of the canvas and not of the sky, whose mask would cut away the line's lower half.
    UiKit::Decor("Horizon", canvas, {1.f, 0.66f, 0.3f, 0.9f}, nullptr, {0.5f, 0.f}, {0.5f, 0.5f}, vanishing, {6000.f, 3.f});
}

// The title wraps onto two lines where the screen is too narrow for one.
void StartupSceneBuilder::BuildLogo(Transform& canvas) {
    GameObject& logo = UiKit::Node("Logo", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 200.f}, {1500.f, 440.f});
    // The wide layout repeats the node's own numbers; the tall one is narrower and higher, leaving
    // room for a second title line.
    UiKit::Layout(logo, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 200.f}, {1500.f, 440.f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 320.f},
                  {920.f, 720.f});
    engine::ui::Text& title = UiKit::Label("Title", logo.transform(), "CLOSE <color=#FFB81A>CALL</color>", 210.f, UiKit::kText,
                                           TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    // Label turns wrapping off, so it is turned on again here.
    title.enableWordWrapping = true;
    auto* rt = title.GetComponent<engine::ui::RectTransform>();
    // Stretching the title over the logo, less 185 units at the bottom, lets it follow both
    // layouts: 255 units high in the wide one, 535 in the tall one. The underline and tagline hang
    // from the logo's bottom, inside the strip kept free.
    rt->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rt->SetOffsetMin({0.f, 185.f});
    rt->SetOffsetMax({0.f, 0.f});
    UiKit::Decor("Underline", logo.transform(), UiKit::kAccent, nullptr, {0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 150.f}, {760.f, 10.f});
    UiKit::Label("Tagline", logo.transform(), "RIDE THE GAP. BEAT THE TRAFFIC.", 46.f, UiKit::kMuted, TextAlignment::Center,
                 {0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 80.f}, {1500.f, 70.f});
}

// The panel is opaque: the road's lane marks run down behind it.
void StartupSceneBuilder::BuildLoadingBar(Transform& canvas) {
    UiKit::Rounded(UiKit::Node("LoadingPanel", canvas, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 40.f}, {880.f, 130.f}),
                   {0.04f, 0.05f, 0.08f, 1.f}, 24.f)
        .raycastTarget = false;
    GameObject& bar = UiKit::Node("LoadingBar", canvas, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 70.f}, {760.f, 18.f});
    UiKit::Fill(bar, {1.f, 1.f, 1.f, 0.12f}).raycastTarget = false;
    engine::ui::Image& fill = UiKit::Fill(UiKit::Stretched("Fill", bar.transform()), UiKit::kAccent);
    fill.raycastTarget = false;
    // A filled image is revealed from the left as fillAmount grows, so it starts at 0 and the
    // bar's rect never has to change size.
    fill.type = engine::ui::Image::Type::Filled;
    fill.fillMethod = engine::ui::Image::FillMethod::Horizontal;
    fill.fillOrigin = engine::ui::Image::Left;
    fill.fillAmount = 0.f;
    auto& progress = bar.AddComponent<LoadingProgressBar>();
    progress.fill = &fill;
    // The bar takes its length of time from the manager's own delay, so changing that constant
    // changes both.
    progress.duration = MainManager::kGarageDelay;
    UiKit::Label("Caption", bar.transform(), "WARMING UP THE ENGINE", 30.f, UiKit::kMuted, TextAlignment::Center, {0.5f, 1.f},
                 {0.5f, 0.f}, {0.f, 12.f}, {760.f, 44.f});
}

// Each component gets an object of its own without a parent, so none of them hangs under the
// canvas.
void StartupSceneBuilder::BuildManagers() {
    engine::CreateGameObject("FirstTimeManager").AddComponent<FirstTimeManager>();
    engine::CreateGameObject("AutoSpawnUserDataSave").AddComponent<AutoSpawnUserDataSave>();
    engine::CreateGameObject("MainManager").AddComponent<MainManager>();
}

} // namespace game
