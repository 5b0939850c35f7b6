#include "scenes/HudBuilder.h"

#include <algorithm>
#include <functional>
#include <string>

#include "common/CustomText.h"
#include "common/Varnel_Master.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "motor/MotoControlButton.h"
#include "motor/UIHandlebar.h"
#include "presentation/AudioGlobal.h"
#include "scenes/UiKit.h"
#include "screens/GamePause.h"
#include "screens/GamePlayManager.h"
#include "screens/MissionManager.h"
#include "screens/TextMove.h"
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

constexpr Color kPanel = UiKit::Ride::kPanel;
constexpr Color kLabel = UiKit::Ride::kLabel;
constexpr Color kValue = UiKit::Ride::kValue;
constexpr Color kAccent = UiKit::Ride::kAccent; // score and speed: the game's amber
const Color kTimeAccent{0.45f, 0.9f, 1.f, 1.f};
// The riding pads: a dark glass backdrop and a light rim, so they read on snow
// and sunlit grass as well as on night asphalt.
const Color kControl{0.02f, 0.03f, 0.05f, 0.34f};
const Color kControlRim{1.f, 1.f, 1.f, 0.7f};
const Color kControlPressed{1.f, 1.f, 1.f, 0.32f};
const Color kShadow{0.f, 0.f, 0.f, 0.55f};

// The score and distance cells are 13.5 units wide (a digit at size 21), the clock's 22 (size 34).
constexpr float kMonoScale = 2.8f;
constexpr float kTimeScale = 1.75f;

constexpr auto& Place = UiKit::Place;
constexpr auto& Node = UiKit::Node;
constexpr auto& Stretched = UiKit::Stretched;
constexpr auto& Label = UiKit::Label;
constexpr auto& Animate = UiKit::Animate;
constexpr auto& Fade = UiKit::Fade;

// The ride's boxes are the atlas's rounded pad unless they say otherwise.
engine::ui::Image& Fill(GameObject& go, const Color& color, const char* sprite = "rounded") {
    return UiKit::Fill(go, color, sprite);
}

// A titled box: a translucent panel with a small caption on top and a value text under it.
// Monospaced readouts keep their digit cells in the font's own units, so their
// text is set at the size the cells fit and enlarged as a whole by `scale`.
engine::ui::Text& ValueBox(GameObject& box, const char* caption, float valueSize, const Color& valueColor, float scale = 1.f) {
    Fill(box, kPanel);
    const Vector2 size = box.GetComponent<engine::ui::RectTransform>()->sizeDelta;
    Label("Caption", box.transform(), caption, 26.f, kLabel, TextAlignment::Top, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -8.f},
          {size.x - 20.f, 34.f});
    engine::ui::Text& value = Label("Value", box.transform(), "", valueSize, valueColor, TextAlignment::Center, {0.5f, 0.f},
                                    {0.5f, 0.f}, {0.f, 6.f}, {(size.x - 20.f) / scale, (size.y - 44.f) / scale});
    value.transform().SetLocalScale({scale, scale, 1.f});
    return value;
}

engine::ui::Button& TextButton(const std::string& name, Transform& parent, const char* caption, const Color& color,
                               Vector2 position, Vector2 size) {
    return UiKit::RideButton(name, parent, caption, color, position, size);
}

// A touch area of the riding controls: a backdrop with a rim, its pressed look
// as the first child, an icon or caption with a drop shadow, and an event
// trigger for press and release.
GameObject& ControlPad(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size,
                       const char* icon, const char* caption) {
    GameObject& pad = Node(name, parent, anchor, pivot, position, size);
    Fill(pad, kControl);
    GameObject& pressed = Stretched("Pressed", pad.transform());
    Fill(pressed, kControlPressed).raycastTarget = false;
    pressed.SetActive(false);
    Fill(Stretched("Rim", pad.transform()), kControlRim, "rounded_outline").raycastTarget = false;
    if (icon) {
        const float side = std::min(size.x, size.y) * 0.5f;
        const Vector2 at{0.f, caption ? 14.f : 0.f};
        GameObject& shade =
            Node("IconShadow", pad.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, at + Vector2(4.f, -4.f), {side, side});
        Fill(shade, kShadow, icon).raycastTarget = false;
        GameObject& glyph = Node("Icon", pad.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, at, {side, side});
        Fill(glyph, {1.f, 1.f, 1.f, 0.95f}, icon).raycastTarget = false;
    }
    if (caption) {
        Label("CaptionShadow", pad.transform(), caption, 26.f, kShadow, TextAlignment::Bottom, {0.5f, 0.f}, {0.5f, 0.f},
              {3.f, 9.f}, {size.x, 40.f});
        Label("Caption", pad.transform(), caption, 26.f, {1.f, 1.f, 1.f, 0.95f}, TextAlignment::Bottom, {0.5f, 0.f}, {0.5f, 0.f},
              {0.f, 12.f}, {size.x, 40.f});
    }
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
    engine::ui::Text& text = Label("Text", root.transform(), "", 60.f, color, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {0.f, 0.f}, {360.f, 64.f});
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

// A checkpoint's place on the progress bar: a dim dot that lights up amber when passed.
void BuildCheckPointMarker(GameObject& root) {
    Place(root, {0.f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {34.f, 34.f});
    Fill(root, {1.f, 1.f, 1.f, 0.55f}, "circle").raycastTarget = false;
    GameObject& lit = Stretched("Lit", root.transform());
    Fill(lit, kAccent, "circle").raycastTarget = false;
    auto& pop = Animate(lit, EAnimation::Scale, 0.35f);
    pop._vector3Options.From = {2.4f, 2.4f, 1.f};
    pop._vector3Options.EndTo = {1.f, 1.f, 1.f};
    pop._baseOptions.ShowEase = engine::tween::Ease::OutBack;
    lit.SetActive(false);
}

} // namespace

void HudBuilder::RegisterTemplates() {
    if (!engine::Templates::Has(kScoreAddTemplate))
        engine::Templates::Register(kScoreAddTemplate, [](GameObject& root) { BuildFloatingText(root, kAccent); });
    if (!engine::Templates::Has(kTimeAddTemplate))
        engine::Templates::Register(kTimeAddTemplate, [](GameObject& root) { BuildFloatingText(root, kTimeAccent); });
    if (!engine::Templates::Has(kCheckPointMarkerTemplate))
        engine::Templates::Register(kCheckPointMarkerTemplate, BuildCheckPointMarker);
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
    gamePlayManager->scoreAddTemplate = kScoreAddTemplate;
    gamePlayManager->timeAddTemplate = kTimeAddTemplate;
    // The controls sit below the HUD texts, the countdown above everything.
    BuildControls(root.transform());
    BuildPlayGroup(root.transform());
    BuildCountDown(root.transform());
    gamePlayManager->missionManager = missionManager;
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
    BuildMissionPanel(canvas, group.transform());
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
    GameObject& box = Node("Distance", group, {1.f, 1.f}, {1.f, 1.f}, {-180.f, -30.f}, {380.f, 120.f});
    engine::ui::Text& value = ValueBox(box, "DISTANCE", 21.f, kValue, kMonoScale);
    // The reading leaves room on its right for its unit.
    value.GetComponent<engine::ui::RectTransform>()->anchoredPosition.x = -30.f;
    gamePlayManager->distanceTxt = &value;
    gamePlayManager->unitDistanceTxt = &Label("Unit", box.transform(), "KM", 30.f, kLabel, TextAlignment::Left, {1.f, 0.f},
                                              {1.f, 0.f}, {-14.f, 14.f}, {64.f, 44.f});
}

// Three digit cells of fixed width, so the reading never shifts as it changes.
void HudBuilder::BuildSpeedometer(Transform& group) {
    // Above the steering pads, clear of the bike's own cockpit in the middle of the view.
    GameObject& box = Node("Speed", group, {0.f, 0.f}, {0.f, 0.f}, {40.f, 276.f}, {390.f, 180.f});
    Fill(box, kPanel);
    constexpr float kCell = 110.f;
    for (int i = 0; i < 3; ++i) {
        engine::ui::Text& digit = Label("Digit" + std::to_string(i), box.transform(), "0", 136.f, kAccent, TextAlignment::Center,
                                        {0.5f, 1.f}, {0.5f, 1.f}, {(static_cast<float>(i) - 1.f) * kCell, -6.f}, {kCell, 140.f});
        gamePlayManager->speedTxts.push_back(&digit);
    }
    gamePlayManager->unitSpeedTxt = &Label("Unit", box.transform(), "KMH", 34.f, kLabel, TextAlignment::Bottom, {0.5f, 0.f},
                                           {0.5f, 0.f}, {0.f, 8.f}, {300.f, 44.f});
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

// The mission's panels live in the play group, so they go and come back with
// the HUD; the manager itself stays on the canvas, where its timed banner
// sequence survives the HUD being hidden by a crash.
void HudBuilder::BuildMissionPanel(Transform& canvas, Transform& group) {
    missionManager = &engine::CreateGameObject("MissionManager", &canvas).AddComponent<MissionManager>();
    missionManager->checkPointPrefab = kCheckPointMarkerTemplate;
    BuildMissionBanner(group);
    BuildMissionProgress(group);
    // Laid out for the longer caption; the panel writes the unit of the ride.
    CustomText& distance = BuildMissionCounter(group, "MissionDistance", "MILES TO GO", missionManager->missionRiderDistance);
    missionManager->missionRiderTxt = &distance;
    missionManager->distanceUnitTxt =
        distance.gameObject().transform().Find("Caption")->gameObject().GetComponent<engine::ui::Text>();
    missionManager->missionOverTakeTxt =
        &BuildMissionCounter(group, "MissionOvertakes", "OVERTAKES LEFT", missionManager->missionOverTake);
    missionManager->missionMaxComboTxt =
        &BuildMissionCounter(group, "MissionCombo", "COMBO TO GO", missionManager->missionMaxCombo);
}

// The goal in words, in the middle of the view for a few seconds: it fades
// in, holds and fades out on its own (a back-and-forth loop of two).
void HudBuilder::BuildMissionBanner(Transform& group) {
    GameObject& banner = Node("MissionBanner", group, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -410.f}, {600.f, 128.f});
    Fill(banner, {0.05f, 0.06f, 0.09f, 0.8f});
    engine::ui::Text& description = Label("Description", banner.transform(), "", 40.f, kValue, TextAlignment::Center, {0.5f, 0.f},
                                          {0.5f, 0.f}, {0.f, 14.f}, {560.f, 64.f});
    auto& box = banner.AddComponent<CustomText>();
    box.text = &description;
    box.maginLeftRight = 90.f;
    // The text box follows its panel so the description stays centred in it.
    description.GetComponent<engine::ui::RectTransform>()->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    description.GetComponent<engine::ui::RectTransform>()->sizeDelta = {0.f, 64.f};

    GameObject& chip = Node("Title", banner.transform(), {0.5f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 46.f});
    Fill(chip, kAccent);
    engine::ui::Text& title = Label("Text", chip.transform(), "", 30.f, {0.08f, 0.08f, 0.1f, 1.f}, TextAlignment::Center,
                                    {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 46.f});
    title.GetComponent<engine::ui::RectTransform>()->Stretch();
    auto& chipBox = chip.AddComponent<CustomText>();
    chipBox.text = &title;
    chipBox.maginLeftRight = 48.f;

    auto& show = Fade(banner, 0.45f);
    show._baseOptions.LoopTime = 2;
    show._baseOptions.LoopType = engine::tween::LoopType::Yoyo;
    show._baseOptions.DelayPerOneTimeLoop = 2.f;
    // Game time: the banner stays put while the game is paused.
    show._baseOptions.IgnoreTimeScale = false;
    missionManager->missionInfoAnimation = &show;
    missionManager->missionInfoTxt = &box;
    missionManager->titleInfo = &chipBox;
    banner.SetActive(false);
}

// A timed finish: how far along the road, with a dot for every checkpoint
// where it lies on the road and the flag at the end.
void HudBuilder::BuildMissionProgress(Transform& group) {
    constexpr Vector2 kTrack{860.f, 26.f};
    GameObject& panel = Node("MissionProgress", group, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -166.f}, {kTrack.x + 150.f, 60.f});
    Fill(panel, kPanel);
    GameObject& track = Node("Track", panel.transform(), {0.f, 0.5f}, {0.f, 0.5f}, {30.f, 0.f}, kTrack);
    Fill(track, {1.f, 1.f, 1.f, 0.14f});
    GameObject& fill = Node("Fill", track.transform(), {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, kTrack);
    Fill(fill, kAccent).raycastTarget = false;
    GameObject& strip = Stretched("CheckPoints", track.transform());
    GameObject& flag = Node("Finish", panel.transform(), {1.f, 0.5f}, {1.f, 0.5f}, {-22.f, 0.f}, {76.f, 44.f});
    Fill(flag, kValue, "check").raycastTarget = false;

    missionManager->fillRect = fill.GetComponent<engine::ui::RectTransform>();
    missionManager->checkPointParent = strip.GetComponent<engine::ui::RectTransform>();
    missionManager->missionProgressionAnimation = &Fade(panel, 0.3f);
    panel.SetActive(false);
}

// A counter of what the goal still asks for, under the score: a caption, then
// a monospaced value, in a box that widens with the value.
CustomText& HudBuilder::BuildMissionCounter(Transform& group, const char* name, const char* caption,
                                            Tern::TweenAnimation::TweenAnimationBase*& animation) {
    constexpr float kPad = 24.f, kGap = 18.f;
    GameObject& box = Node(name, group, {0.f, 1.f}, {0.f, 1.f}, {36.f, -168.f}, {300.f, 96.f});
    Fill(box, kPanel);
    engine::ui::Text& label = Label("Caption", box.transform(), caption, 28.f, kLabel, TextAlignment::Left, {0.f, 0.5f},
                                    {0.f, 0.5f}, {kPad, 0.f}, {400.f, 40.f});
    const float captionWidth = label.preferredWidth();
    label.GetComponent<engine::ui::RectTransform>()->sizeDelta.x = captionWidth;
    engine::ui::Text& value = Label("Value", box.transform(), "", 60.f, kAccent, TextAlignment::Left, {0.f, 0.5f}, {0.f, 0.5f},
                                    {kPad + captionWidth + kGap, 2.f}, {400.f, 80.f});
    auto& counter = box.AddComponent<CustomText>();
    counter.text = &value;
    counter.maginLeftRight = kPad + captionWidth + kGap + kPad;
    animation = &Fade(box, 0.3f);
    box.SetActive(false);
    return counter;
}

// Thumbs rest at the bottom corners: steering on the left, brake, throttle and
// wheelie on the right. The mouse presses the same pads.
void HudBuilder::BuildControls(Transform& canvas) {
    GameObject& group = Stretched("MotoController", canvas);
    gamePlayManager->motoControllerAnimation = &Fade(group, 0.25f);

    GameObject& left =
        ControlPad("SteerLeft", group.transform(), {0.f, 0.f}, {0.f, 0.f}, {40.f, 40.f}, {220.f, 220.f}, "arrow_left", nullptr);
    GameObject& right = ControlPad("SteerRight", group.transform(), {0.f, 0.f}, {0.f, 0.f}, {290.f, 40.f}, {220.f, 220.f},
                                   "arrow_right", nullptr);
    GameObject& throttle =
        ControlPad("Throttle", group.transform(), {1.f, 0.f}, {1.f, 0.f}, {-40.f, 40.f}, {230.f, 280.f}, "arrow_up", "GAS");
    GameObject& brake =
        ControlPad("Brake", group.transform(), {1.f, 0.f}, {1.f, 0.f}, {-300.f, 40.f}, {220.f, 220.f}, "arrow_down", "BRAKE");
    GameObject& wheelie =
        ControlPad("Wheelie", group.transform(), {1.f, 0.f}, {1.f, 0.f}, {-40.f, 350.f}, {230.f, 120.f}, nullptr, "WHEELIE");

    GameObject& handlebar = BuildHandlebar(group.transform());

    auto& controls = group.AddComponent<MotoControlButton>();
    controls.inputController = inputController_;
    controls.leftButton = &left;
    controls.rightButton = &right;
    controls.handlebar = &handlebar;
    controls.throttleButton = &throttle;
    controls.brakeButton = &brake;
    MotoControlButton* c = &controls;
    BindPad(
        wheelie, [c] { c->OnWheeliePressed(); }, [c] { c->OnWheelieReleased(); });
    BindPad(
        brake, [c] { c->OnBrakePressed(); }, [c] { c->OnBrakeReleased(); });
    BindPad(
        throttle, [c] { c->OnThrottlePressed(); }, [c] { c->OnThrottleReleased(); });
    BindPad(
        left, [c] { c->OnLeftPressed(); }, [c] { c->OnLeftReleased(); });
    BindPad(
        right, [c] { c->OnRightPressed(); }, [c] { c->OnRightReleased(); });
    motoControlButton = &controls;
    gamePlayManager->motoControlButton = &controls;
}

// The handlebar steering: a bar the thumb drags sideways (full lock a quarter
// of its width from the middle), turning with the steering; the thumb's marker
// follows the touch. Shown only when the handlebar is the chosen control.
GameObject& HudBuilder::BuildHandlebar(Transform& controls) {
    constexpr Vector2 kSize{520.f, 200.f};
    GameObject& root = Node("HandlebarControl", controls, {0.f, 0.f}, {0.f, 0.f}, {40.f, 40.f}, kSize);
    GameObject& bar = Node("Handlebar", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, kSize);
    Fill(bar, kControl);
    Fill(Stretched("Rim", bar.transform()), kControlRim, "rounded_outline").raycastTarget = false;
    GameObject& tube = Node("Bar", bar.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {kSize.x - 150.f, 26.f});
    Fill(tube, {0.85f, 0.87f, 0.9f, 0.9f}).raycastTarget = false;
    for (float side : {-1.f, 1.f}) {
        GameObject& grip = Node(side < 0.f ? "LeftGrip" : "RightGrip", bar.transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                {side * (kSize.x * 0.5f - 60.f), 0.f}, {90.f, 46.f});
        Fill(grip, {0.08f, 0.08f, 0.1f, 0.95f}).raycastTarget = false;
    }
    GameObject& clamp = Node("Clamp", bar.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {40.f, 60.f});
    Fill(clamp, {0.3f, 0.32f, 0.36f, 0.95f}).raycastTarget = false;
    // The thumb's marker hangs from a node the widget moves onto its own middle.
    GameObject& thumbParent = Node("ThumbParent", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    GameObject& thumb = Node("Thumb", thumbParent.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {96.f, 96.f});
    Fill(thumb, {1.f, 0.78f, 0.12f, 0.85f}, "ring").raycastTarget = false;

    auto& widget = bar.AddComponent<UIHandlebar>();
    widget.inputController = inputController_;
    widget.width = kSize.x;
    widget.thumb = &thumb.transform();
    auto& trigger = bar.AddComponent<engine::ui::EventTrigger>();
    UIHandlebar* w = &widget;
    auto fraction = [](const engine::ui::PointerEventData& e) {
        return Vector2(e.position.x / std::max(1.f, static_cast<float>(engine::Screen::width())),
                       e.position.y / std::max(1.f, static_cast<float>(engine::Screen::height())));
    };
    using Type = engine::ui::EventTriggerType;
    Varnel_Master::AddEventTriggerListener(trigger, Type::PointerDown,
                                           [w, fraction](engine::ui::PointerEventData& e) { w->OnPointerDown(fraction(e)); });
    Varnel_Master::AddEventTriggerListener(trigger, Type::PointerUp,
                                           [w, fraction](engine::ui::PointerEventData& e) { w->OnPointerUp(fraction(e)); });
    Varnel_Master::AddEventTriggerListener(trigger, Type::Drag,
                                           [w, fraction](engine::ui::PointerEventData& e) { w->OnDrag(fraction(e)); });
    root.SetActive(false);
    return root;
}

void HudBuilder::BuildCountDown(Transform& canvas) {
    GameObject& go = Node("TimeCountDown", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 80.f}, {600.f, 300.f});
    timeCountDown = &go.AddComponent<TimeCountDown>();
    engine::ui::Text& text = Label("Text", go.transform(), "", 240.f, kValue, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {0.f, 0.f}, {600.f, 300.f});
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
    Label("Title", box.transform(), "PAUSED", 84.f, kAccent, TextAlignment::Center, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -40.f},
          {600.f, 110.f});

    GamePause* pause = gamePause;
    struct Entry {
        const char* name;
        const char* caption;
        Color color;
        void (GamePause::*action)();
        bool back;
    };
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
