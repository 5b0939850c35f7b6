#include "scenes/HudBuilder.h"

#include <algorithm>
#include <functional>
#include <string>

#include "common/Varnel_Master.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "motor/MotoControlButton.h"
#include "presentation/AudioGlobal.h"
#include "screens/GamePause.h"
#include "screens/GamePlayManager.h"
#include "screens/TextMove.h"
#include "scenes/UiKit.h"
#include "screens/TimeCountDown.h"
#include "uianim/TweenAnimation.h"
#include "uianim/TweenAnimationGroup.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::TextAlignment;
using Tern::TweenAnimation::EAnimation;
using Tern::TweenAnimation::EShow;
using Tern::TweenAnimation::TweenAnimation;

const Color kPanel{0.05f, 0.06f, 0.09f, 0.62f};
const Color kLabel{0.72f, 0.78f, 0.86f, 1.f};
const Color kValue{1.f, 1.f, 1.f, 1.f};
const Color kAccent{1.f, 0.78f, 0.12f, 1.f};      // score and speed: the game's amber
const Color kTimeAccent{0.45f, 0.9f, 1.f, 1.f};
const Color kControl{1.f, 1.f, 1.f, 0.16f};
const Color kControlPressed{1.f, 1.f, 1.f, 0.38f};

// The score and distance cells are 13.5 units wide (a digit at size 21), the clock's 22 (size 34).
constexpr float kMonoScale = 2.8f;
constexpr float kTimeScale = 1.75f;

// The menus' building blocks serve the HUD as well.
constexpr auto Place = &UiKit::Place;
constexpr auto Node = &UiKit::Node;
constexpr auto Stretched = &UiKit::Stretched;
constexpr auto Label = &UiKit::Label;

engine::ui::Image& Fill(GameObject& go, const Color& color, const char* sprite = "rounded") {
    auto& image = go.AddComponent<engine::ui::Image>();
    image.color = color;
    if (sprite) image.SetSprite(sprite);
    return image;
}

// The HUD's motion runs on real time: it must also move while the game is paused.
TweenAnimation& Animate(GameObject& go, EAnimation kind, float duration) {
    auto& a = go.AddComponent<TweenAnimation>();
    a._animation = kind;
    a._showOn = EShow::None;
    a._registerScreenToggle = false;
    a._baseOptions.Duration = duration;
    a._baseOptions.IgnoreTimeScale = true;
    return a;
}

TweenAnimation& Fade(GameObject& go, float duration) {
    auto& group = go.AddComponent<engine::ui::CanvasGroup>();
    auto& a = Animate(go, EAnimation::Fade, duration);
    a._canvasGroup = &group;
    a._canvasGroupOptions.From = 0.f;
    a._canvasGroupOptions.EndTo = 1.f;
    a._baseOptions.ShowEase = engine::tween::Ease::OutQuad;
    a._baseOptions.HideEase = engine::tween::Ease::InQuad;
    return a;
}

// A titled box: a translucent panel with a small caption on top and a value text under it.
// Monospaced readouts keep their digit cells in the font's own units, so their
// text is set at the size the cells fit and enlarged as a whole by `scale`.
engine::ui::Text& ValueBox(GameObject& box, const char* caption, float valueSize, const Color& valueColor,
                           float scale = 1.f) {
    Fill(box, kPanel);
    const Vector2 size = box.GetComponent<engine::ui::RectTransform>()->sizeDelta;
    Label("Caption", box.transform(), caption, 26.f, kLabel, TextAlignment::Top, {0.5f, 1.f}, {0.5f, 1.f},
          {0.f, -8.f}, {size.x - 20.f, 34.f});
    engine::ui::Text& value = Label("Value", box.transform(), "", valueSize, valueColor, TextAlignment::Center,
                                    {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 6.f},
                                    {(size.x - 20.f) / scale, (size.y - 44.f) / scale});
    value.transform().SetLocalScale({scale, scale, 1.f});
    return value;
}

engine::ui::Button& TextButton(const std::string& name, Transform& parent, const char* caption, const Color& color,
                               Vector2 position, Vector2 size) {
    GameObject& go = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    Fill(go, color);
    auto& button = go.AddComponent<engine::ui::Button>();
    Label("Label", go.transform(), caption, 44.f, kValue, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f},
          {0.f, 0.f}, size);
    return button;
}

// A touch area of the riding controls: a translucent pad, its pressed look as
// the first child, an icon or caption, and an event trigger for press and release.
GameObject& ControlPad(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                       Vector2 size, const char* icon, const char* caption) {
    GameObject& pad = Node(name, parent, anchor, pivot, position, size);
    Fill(pad, kControl);
    GameObject& pressed = Stretched("Pressed", pad.transform());
    Fill(pressed, kControlPressed).raycastTarget = false;
    pressed.SetActive(false);
    if (icon) {
        const float side = std::min(size.x, size.y) * 0.5f;
        GameObject& glyph = Node("Icon", pad.transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {0.f, caption ? 14.f : 0.f}, {side, side});
        Fill(glyph, {1.f, 1.f, 1.f, 0.85f}, icon).raycastTarget = false;
    }
    if (caption)
        Label("Caption", pad.transform(), caption, 26.f, {1.f, 1.f, 1.f, 0.9f}, TextAlignment::Bottom, {0.5f, 0.f},
              {0.5f, 0.f}, {0.f, 12.f}, {size.x, 40.f});
    pad.AddComponent<engine::ui::EventTrigger>();
    return pad;
}

void BindPad(GameObject& pad, std::function<void()> press, std::function<void()> release) {
    auto& trigger = *pad.GetComponent<engine::ui::EventTrigger>();
    Varnel_Master::AddEventTriggerListener(trigger, engine::ui::EventTriggerType::PointerDown,
                                           [press = std::move(press)](engine::ui::PointerEventData&) { press(); });
    Varnel_Master::AddEventTriggerListener(trigger, engine::ui::EventTriggerType::PointerUp,
                                           [release = std::move(release)](engine::ui::PointerEventData&) { release(); });
}

// A floating text: it rises from its spot and fades out before it is removed.
void BuildFloatingText(GameObject& root, const Color& color) {
    Place(root, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {360.f, 64.f});
    auto& move = root.AddComponent<TextMove>();
    auto& group = root.AddComponent<Tern::TweenAnimation::TweenAnimationGroup>();
    group._parent = &root.transform();
    engine::ui::Text& text = Label("Text", root.transform(), "", 60.f, color, TextAlignment::Center, {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0.f, 0.f}, {360.f, 64.f});
    GameObject& go = text.gameObject();
    auto& rise = Animate(go, EAnimation::MoveArchors, 1.1f);
    rise._vector3Options.From = {0.f, -10.f, 0.f};
    rise._vector3Options.EndTo = {0.f, -90.f, 0.f};
    rise._baseOptions.ShowEase = engine::tween::Ease::OutCubic;
    auto& fade = Fade(go, 0.45f);
    fade._canvasGroupOptions.From = 1.f;
    fade._canvasGroupOptions.EndTo = 0.f;
    fade._baseOptions.StartDelay = 0.9f;
    move.animation = &group;
    move.text = &text;
}

} // namespace

void HudBuilder::RegisterTemplates() {
    if (!engine::Templates::Has(kScoreAddTemplate))
        engine::Templates::Register(kScoreAddTemplate, [](GameObject& root) { BuildFloatingText(root, kAccent); });
    if (!engine::Templates::Has(kTimeAddTemplate))
        engine::Templates::Register(kTimeAddTemplate, [](GameObject& root) { BuildFloatingText(root, kTimeAccent); });
}

void HudBuilder::Build() {
    RegisterTemplates();
    BuildEventSystem();
    BuildCanvas();
    BuildPausePanel();
    pauseButton_->onClick.AddListener([pause = gamePause] {
        AudioGlobal::CallBack_ButtonClick();
        pause->Show();
    });
}

void HudBuilder::BuildEventSystem() { UiKit::EnsureEventSystem(); }

void HudBuilder::BuildCanvas() {
    engine::ui::Canvas& canvas = UiKit::MakeCanvas("GamePlayCanvas", 0);
    GameObject& root = canvas.gameObject();
    gamePlayManager = &root.AddComponent<GamePlayManager>();
    gamePlayManager->inputController = inputController_;
    gamePlayManager->missionManager = links_.missionDisplay;
    gamePlayManager->scoreAddTemplate = kScoreAddTemplate;
    gamePlayManager->timeAddTemplate = kTimeAddTemplate;
    // The controls sit below the HUD texts, the countdown above everything.
    BuildControls(root.transform());
    BuildPlayGroup(root.transform());
    BuildCountDown(root.transform());
}

void HudBuilder::BuildPlayGroup(Transform& canvas) {
    GameObject& group = Stretched("GamePlay", canvas);
    gamePlayManager->gamePlayAnimation = &Fade(group, 0.3f);
    BuildScoreBox(group.transform());
    BuildTimerBox(group.transform());
    BuildDistanceBox(group.transform());
    BuildSpeedometer(group.transform());
    BuildIndicators(group.transform());
    BuildPauseButton(group.transform());
    // Shown when the opening countdown ends.
    group.SetActive(false);
}

void HudBuilder::BuildScoreBox(Transform& group) {
    GameObject& box = Node("Score", group, {0.f, 1.f}, {0.f, 1.f}, {36.f, -30.f}, {440.f, 120.f});
    gamePlayManager->scoreTxt = &ValueBox(box, "SCORE", 21.f, kAccent, kMonoScale);
    gamePlayManager->scoreParent = &box;
    gamePlayManager->scoreAddParent = &Node("ScoreAdd", box.transform(), {0.5f, 0.f}, {0.5f, 1.f}, {0.f, -6.f}, {360.f, 64.f});
}

void HudBuilder::BuildTimerBox(Transform& group) {
    GameObject& box = Node("Time", group, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -30.f}, {380.f, 120.f});
    gamePlayManager->cooldownTxt = &ValueBox(box, "TIME LEFT", 34.f, kValue, kTimeScale);
    gamePlayManager->timerCountDownParent = &box;
    gamePlayManager->timeAddParent = &Node("TimeAdd", box.transform(), {0.5f, 0.f}, {0.5f, 1.f}, {0.f, -6.f}, {360.f, 64.f});
}

void HudBuilder::BuildDistanceBox(Transform& group) {
    GameObject& box = Node("Distance", group, {1.f, 1.f}, {1.f, 1.f}, {-180.f, -30.f}, {340.f, 120.f});
    gamePlayManager->distanceTxt = &ValueBox(box, "DISTANCE", 21.f, kValue, kMonoScale);
}

// Three digit cells of fixed width, so the reading never shifts as it changes.
void HudBuilder::BuildSpeedometer(Transform& group) {
    // Above the steering pads, clear of the bike's own cockpit in the middle of the view.
    GameObject& box = Node("Speed", group, {0.f, 0.f}, {0.f, 0.f}, {40.f, 300.f}, {390.f, 190.f});
    Fill(box, kPanel);
    constexpr float kCell = 110.f;
    for (int i = 0; i < 3; ++i) {
        engine::ui::Text& digit = Label("Digit" + std::to_string(i), box.transform(), "0", 136.f, kAccent,
                                        TextAlignment::Center, {0.5f, 1.f}, {0.5f, 1.f},
                                        {(static_cast<float>(i) - 1.f) * kCell, -6.f}, {kCell, 140.f});
        gamePlayManager->speedTxts.push_back(&digit);
    }
    gamePlayManager->unitSpeedTxt = &Label("Unit", box.transform(), "KMH", 34.f, kLabel, TextAlignment::Bottom,
                                           {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 8.f}, {300.f, 44.f});
}

void HudBuilder::BuildIndicators(Transform& group) {
    // Combo under the clock, with the chain's remaining window as a bar.
    GameObject& combo = Node("Combo", group, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -250.f}, {300.f, 130.f});
    gamePlayManager->comboValue = &ValueBox(combo, "COMBO", 60.f, kAccent);
    GameObject& barBack = Node("Window", combo.transform(), {0.5f, 0.f}, {0.5f, 1.f}, {0.f, -6.f}, {280.f, 14.f});
    Fill(barBack, kPanel, nullptr);
    GameObject& bar = Stretched("Fill", barBack.transform());
    auto& fill = Fill(bar, kAccent, nullptr);
    fill.type = engine::ui::Image::Type::Filled;
    fill.fillMethod = engine::ui::Image::FillMethod::Horizontal;
    fill.fillOrigin = engine::ui::Image::Left;
    gamePlayManager->comboCoolDownFill = &fill;
    gamePlayManager->comboAnimation = &Fade(combo, 0.2f);

    GameObject& high = Node("HighSpeed", group, {0.f, 0.62f}, {0.f, 0.5f}, {36.f, 0.f}, {330.f, 120.f});
    gamePlayManager->highSpeedValue = &ValueBox(high, "HIGH SPEED", 60.f, kValue);
    gamePlayManager->highSpeedAnimation = &Fade(high, 0.2f);

    GameObject& lane = Node("OppositeLane", group, {1.f, 0.62f}, {1.f, 0.5f}, {-36.f, 0.f}, {330.f, 120.f});
    gamePlayManager->laneValue = &ValueBox(lane, "OPPOSITE LANE", 60.f, kValue);
    gamePlayManager->laneAnimation = &Fade(lane, 0.2f);

    // Hidden until their first show.
    for (GameObject* indicator : {&combo, &high, &lane}) indicator->SetActive(false);
}

void HudBuilder::BuildPauseButton(Transform& group) {
    GameObject& go = Node("Pause", group, {1.f, 1.f}, {1.f, 1.f}, {-36.f, -30.f}, {120.f, 120.f});
    Fill(go, kPanel);
    GameObject& icon = Node("Icon", go.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {60.f, 60.f});
    Fill(icon, kValue, "pause").raycastTarget = false;
    pauseButton_ = &go.AddComponent<engine::ui::Button>();
}

// Thumbs rest at the bottom corners: steering on the left, brake, throttle and
// wheelie on the right. The mouse presses the same pads.
void HudBuilder::BuildControls(Transform& canvas) {
    GameObject& group = Stretched("MotoController", canvas);
    gamePlayManager->motoControllerAnimation = &Fade(group, 0.25f);

    GameObject& left = ControlPad("SteerLeft", group.transform(), {0.f, 0.f}, {0.f, 0.f}, {40.f, 40.f},
                                  {220.f, 220.f}, "arrow_left", nullptr);
    GameObject& right = ControlPad("SteerRight", group.transform(), {0.f, 0.f}, {0.f, 0.f}, {290.f, 40.f},
                                   {220.f, 220.f}, "arrow_right", nullptr);
    GameObject& throttle = ControlPad("Throttle", group.transform(), {1.f, 0.f}, {1.f, 0.f}, {-40.f, 40.f},
                                      {230.f, 280.f}, "arrow_up", "GAS");
    GameObject& brake = ControlPad("Brake", group.transform(), {1.f, 0.f}, {1.f, 0.f}, {-300.f, 40.f},
                                   {220.f, 220.f}, "arrow_down", "BRAKE");
    GameObject& wheelie = ControlPad("Wheelie", group.transform(), {1.f, 0.f}, {1.f, 0.f}, {-40.f, 350.f},
                                     {230.f, 120.f}, nullptr, "WHEELIE");

    auto& controls = group.AddComponent<MotoControlButton>();
    controls.inputController = inputController_;
    controls.leftButton = &left;
    controls.rightButton = &right;
    controls.throttleButton = &throttle;
    controls.brakeButton = &brake;
    MotoControlButton* c = &controls;
    BindPad(wheelie, [c] { c->OnWheeliePressed(); }, [c] { c->OnWheelieReleased(); });
    BindPad(brake, [c] { c->OnBrakePressed(); }, [c] { c->OnBrakeReleased(); });
    BindPad(throttle, [c] { c->OnThrottlePressed(); }, [c] { c->OnThrottleReleased(); });
    BindPad(left, [c] { c->OnLeftPressed(); }, [c] { c->OnLeftReleased(); });
    BindPad(right, [c] { c->OnRightPressed(); }, [c] { c->OnRightReleased(); });
    motoControlButton = &controls;
    gamePlayManager->motoControlButton = &controls;
}

void HudBuilder::BuildCountDown(Transform& canvas) {
    GameObject& go = Node("TimeCountDown", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 80.f}, {600.f, 300.f});
    timeCountDown = &go.AddComponent<TimeCountDown>();
    engine::ui::Text& text = Label("Text", go.transform(), "", 240.f, kValue, TextAlignment::Center, {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 300.f});
    // Each number drops in and brightens; a scale pop would rasterise the big digits at every size.
    auto& drop = Animate(text.gameObject(), EAnimation::MoveArchors, 0.3f);
    drop._vector3Options.From = {0.f, 70.f, 0.f};
    drop._vector3Options.EndTo = {0.f, 0.f, 0.f};
    Fade(text.gameObject(), 0.25f);
    auto& pop = go.AddComponent<Tern::TweenAnimation::TweenAnimationGroup>();
    pop._parent = &go.transform();
    timeCountDown->countDownTextUi = &text;
    timeCountDown->animation = &pop;
    text.gameObject().SetActive(false);
    gamePlayManager->timeCountDown = timeCountDown;
}

void HudBuilder::BuildPausePanel() {
    engine::ui::Canvas& canvas = UiKit::MakeCanvas("GamePauseCanvas", 10);
    GameObject& root = canvas.gameObject();
    gamePause = &root.AddComponent<GamePause>();
    gamePause->gamePlayManager = gamePlayManager;
    gamePause->timeCountDown = timeCountDown;

    GameObject& panel = Stretched("PausePanel", root.transform());
    gamePause->animation = &Fade(panel, 0.25f);
    GameObject& dim = Stretched("Dim", panel.transform());
    Fill(dim, {0.f, 0.f, 0.f, 0.55f}, nullptr);
    GameObject& box = Node("Box", panel.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {720.f, 760.f});
    Fill(box, {0.08f, 0.1f, 0.14f, 0.94f});
    Label("Title", box.transform(), "PAUSED", 84.f, kAccent, TextAlignment::Center, {0.5f, 1.f}, {0.5f, 1.f},
          {0.f, -40.f}, {600.f, 110.f});

    GamePause* pause = gamePause;
    struct Entry { const char* name; const char* caption; Color color; void (GamePause::*action)(); bool back; };
    const Entry entries[] = {
        {"Continue", "CONTINUE", {0.16f, 0.62f, 0.3f, 1.f}, &GamePause::CallBack_Continue, false},
        {"Reset", "RESTART", {0.22f, 0.3f, 0.42f, 1.f}, &GamePause::CallBack_Reset, false},
        {"Setting", "SETTINGS", {0.22f, 0.3f, 0.42f, 1.f}, &GamePause::CallBack_Setting, false},
        {"Home", "HOME", {0.62f, 0.2f, 0.18f, 1.f}, &GamePause::CallBack_Home, true},
    };
    float y = 110.f;
    for (const Entry& e : entries) {
        engine::ui::Button& button = TextButton(e.name, box.transform(), e.caption, e.color, {0.f, y}, {520.f, 110.f});
        button.onClick.AddListener([pause, action = e.action, back = e.back] {
            if (back) AudioGlobal::CallBack_ButtonBack();
            else AudioGlobal::CallBack_ButtonClick();
            (pause->*action)();
        });
        y -= 140.f;
    }
    panel.SetActive(false);
}

} // namespace game
