#include "scenes/ResultsBuilder.h"

#include <functional>
#include <string>

#include "common/CustomText.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/AudioGlobal.h"
#include "scenes/NativeLayoutBuilder.h"
#include "scenes/UiKit.h"
#include "screens/BarFillAnimation.h"
#include "screens/GameFinish.h"
#include "screens/RaceResultElement.h"
#include "screens/RewardReadyUpdate.h"
#include "screens/UIContinuePopup.h"
#include "uianim/TweenAnimation.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::TextAlignment;
using Tern::TweenAnimation::EAnimation;

constexpr Color kBackdrop{0.03f, 0.04f, 0.07f, 0.95f};
constexpr Color kBox{0.08f, 0.1f, 0.14f, 1.f};
constexpr Color kRow{1.f, 1.f, 1.f, 0.05f};
constexpr Color kGreen{0.16f, 0.62f, 0.3f, 1.f};
constexpr Color kBlue{0.2f, 0.42f, 0.78f, 1.f};
constexpr Color kSlate{0.22f, 0.3f, 0.42f, 1.f};
constexpr Color kRed{0.62f, 0.2f, 0.18f, 1.f};
constexpr Color kPurple{0.5f, 0.26f, 0.72f, 1.f};
constexpr Color kWarning{1.f, 0.38f, 0.26f, 1.f};
constexpr Color kLime{0.74f, 1.f, 0.f, 1.f};             // the score's colour
constexpr Color kNotReadyFace{0.13f, 0.14f, 0.19f, 1.f}; // a rewarded-advert button with no advert to show
constexpr Vector2 kNativeSize{520.f, 170.f};

constexpr Color kAccent = UiKit::Ride::kAccent;
constexpr Color kLabel = UiKit::Ride::kLabel;
constexpr Color kValue = UiKit::Ride::kValue;

engine::ui::Text& Label(const std::string& name, Transform& parent, std::string text, float size, const Color& color,
                        TextAlignment alignment, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 box) {
    return UiKit::Label(name, parent, std::move(text), size, color, alignment, anchor, pivot, position, box);
}

// A button click: the sound, then the screen's handler.
void OnClick(engine::ui::Button& button, std::function<void()> action, bool back = false) {
    button.onClick.AddListener([action = std::move(action), back] {
        if (back) AudioGlobal::CallBack_ButtonBack();
        else AudioGlobal::CallBack_ButtonClick();
        action();
    });
}

GameObject& Icon(const std::string& name, Transform& parent, const char* sprite, Vector2 anchor, Vector2 position, float side,
                 const Color& color = Color::White()) {
    GameObject& go = UiKit::Node(name, parent, anchor, {0.5f, 0.5f}, position, {side, side});
    UiKit::Fill(go, color, sprite).raycastTarget = false;
    return go;
}

// A full-screen popup: a dim layer that keeps touches from the screen below and
// a box in the middle; it fades in on Show.
GameObject& PopupBox(const std::string& name, Transform& root, Vector2 size, Tern::TweenAnimation::TweenAnimation*& fade) {
    GameObject& popup = UiKit::Stretched(name, root);
    fade = &UiKit::Fade(popup, 0.25f);
    GameObject& dim = UiKit::Stretched("Dim", popup.transform());
    UiKit::Fill(dim, {0.f, 0.f, 0.f, 0.6f}, nullptr);
    GameObject& box = UiKit::Node("Box", popup.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, size);
    UiKit::Pad(box, kBox);
    auto& pop = UiKit::Animate(box, EAnimation::Scale, 0.3f);
    pop._vector3Options.From = {0.85f, 0.85f, 1.f};
    pop._vector3Options.EndTo = {1.f, 1.f, 1.f};
    pop._baseOptions.ShowEase = engine::tween::Ease::OutBack;
    pop._showOn = Tern::TweenAnimation::EShow::Enable;
    popup.SetActive(false);
    return box;
}

} // namespace

void ResultsBuilder::Build() {
    BuildResults();
    BuildContinueOffer();
}

// --- the results screen ---

void ResultsBuilder::BuildResults() {
    engine::ui::Canvas& canvas = UiKit::MakeCanvas("GameFinishCanvas", 20);
    GameObject& root = canvas.gameObject();
    gameFinish = &root.AddComponent<GameFinish>();
    gameFinish->missionManager = missionManager_;
    gameFinish->sceneLoader = links_.sceneLoader;

    GameObject& screen = UiKit::Stretched("Results", root.transform());
    gameFinish->animation = &UiKit::Fade(screen, 0.35f);
    GameObject& backdrop = UiKit::Stretched("Backdrop", screen.transform());
    UiKit::Fill(backdrop, kBackdrop, nullptr);

    BuildHeader(screen.transform());
    BuildLevel(screen.transform());
    BuildBreakdown(screen.transform());
    BuildLeavingButtons(screen.transform());

    // Where a native advert is laid out, under the breakdown, clear of the banner at the
    // bottom centre; hidden while none is shown.
    GameObject& native = UiKit::Node("NativeAd", screen.transform(), {0.5f, 0.5f}, {0.f, 1.f}, {-860.f, -350.f}, kNativeSize);
    UiKit::Pad(native, kBox);
    NativeLayoutBuilder::BuildCard(native, kNativeSize);
    native.SetActive(false);
    gameFinish->nativeUIManager = &native;

    BuildLevelUpPopup(root.transform());
    BuildBonusPopup(root.transform());
    screen.SetActive(false);
}

void ResultsBuilder::BuildHeader(Transform& screen) {
    gameFinish->titleText = &Label("Title", screen, "", 110.f, kValue, TextAlignment::Center, {0.5f, 1.f}, {0.5f, 1.f},
                                   {0.f, -50.f}, {1600.f, 130.f});
    GameObject& rule = UiKit::Node("Rule", screen, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -186.f}, {260.f, 8.f});
    UiKit::Pad(rule, kAccent);
    gameFinish->scoreTxt =
        &Label("Score", screen, "", 58.f, kValue, TextAlignment::Center, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -214.f}, {1600.f, 76.f});
}

// The level badge, the bar that fills with this ride's experience, and the
// experience gained.
void ResultsBuilder::BuildLevel(Transform& screen) {
    GameObject& box = UiKit::Node("Level", screen, {0.5f, 0.5f}, {0.5f, 1.f}, {450.f, 210.f}, {800.f, 190.f});
    UiKit::Pad(box, kBox);
    Label("Caption", box.transform(), "LEVEL", 30.f, kLabel, TextAlignment::TopLeft, {0.f, 1.f}, {0.f, 1.f}, {40.f, -22.f},
          {300.f, 40.f});

    GameObject& badge = UiKit::Node("Badge", box.transform(), {0.f, 0.5f}, {0.5f, 0.5f}, {100.f, -15.f}, {120.f, 110.f});
    UiKit::Pad(badge, kAccent);
    engine::ui::Text& levelText = Label("Text", badge.transform(), "1", 66.f, {0.08f, 0.08f, 0.1f, 1.f}, TextAlignment::Center,
                                        {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 110.f});
    levelText.GetComponent<engine::ui::RectTransform>()->Stretch();
    auto& level = badge.AddComponent<CustomText>();
    level.text = &levelText;
    level.maginLeftRight = 60.f;
    gameFinish->currentLevelTxt = &level;

    GameObject& track = UiKit::Node("Bar", box.transform(), {0.f, 0.5f}, {0.f, 0.5f}, {200.f, -15.f}, {380.f, 34.f});
    UiKit::Pad(track, {1.f, 1.f, 1.f, 0.12f});
    GameObject& fill = UiKit::Node("Fill", track.transform(), {0.f, 0.f}, {0.f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    auto* fillRect = fill.GetComponent<engine::ui::RectTransform>();
    fillRect->SetAnchors({0.f, 0.f}, {0.f, 1.f});
    UiKit::Pad(fill, kLime).raycastTarget = false;
    auto& bar = fill.AddComponent<BarFillAnimation>();
    bar.fillRect = fillRect;
    gameFinish->fillExp = &bar;

    gameFinish->expAddTxt = &Label("ExpAdd", box.transform(), "", 46.f, kLime, TextAlignment::Left, {0.f, 0.5f}, {0.f, 0.5f},
                                   {605.f, -15.f}, {180.f, 60.f});
    Label("Unit", box.transform(), "XP", 28.f, kLabel, TextAlignment::Left, {0.f, 0.5f}, {0.f, 0.5f}, {605.f, 38.f},
          {100.f, 36.f});
}

// What the ride earned, row by row, and the total.
void ResultsBuilder::BuildBreakdown(Transform& screen) {
    GameObject& box = UiKit::Node("Breakdown", screen, {0.5f, 0.5f}, {0.5f, 1.f}, {-430.f, 210.f}, {860.f, 540.f});
    UiKit::Pad(box, kBox);
    Label("Caption", box.transform(), "CASH EARNED", 30.f, kLabel, TextAlignment::TopLeft, {0.f, 1.f}, {0.f, 1.f}, {40.f, -22.f},
          {400.f, 40.f});

    gameFinish->totalDistance = &BuildRow(box.transform(), "TotalDistance", "Distance (km)", -100.f);
    gameFinish->highSpeed = &BuildRow(box.transform(), "HighSpeed", "High speed (s)", -168.f);
    gameFinish->oppositeDirection = &BuildRow(box.transform(), "OppositeDirection", "Opposite lane (s)", -236.f);
    gameFinish->closeOverTakes = &BuildRow(box.transform(), "CloseOverTakes", "Close overtakes", -304.f);
    gameFinish->mission = &BuildRow(box.transform(), "Mission", "Mission", -372.f);

    GameObject& rule = UiKit::Node("Rule", box.transform(), {0.5f, 1.f}, {0.5f, 0.5f}, {0.f, -428.f}, {780.f, 3.f});
    UiKit::Fill(rule, {1.f, 1.f, 1.f, 0.2f}, nullptr);
    Label("TotalCaption", box.transform(), "TOTAL", 40.f, kValue, TextAlignment::Left, {0.f, 0.f}, {0.f, 0.5f}, {40.f, 58.f},
          {300.f, 60.f});
    GameObject& total = UiKit::Node("Total", box.transform(), {1.f, 0.f}, {1.f, 0.5f}, {-90.f, 58.f}, {200.f, 70.f});
    engine::ui::Text& totalText =
        Label("Text", total.transform(), "", 60.f, kAccent, TextAlignment::Right, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    totalText.GetComponent<engine::ui::RectTransform>()->Stretch();
    auto& totalBox = total.AddComponent<CustomText>();
    totalBox.text = &totalText;
    gameFinish->totalReward = &totalBox;
    Icon("Cash", box.transform(), "cash", {1.f, 0.f}, {-56.f, 58.f}, 48.f);
}

RaceResultElement& ResultsBuilder::BuildRow(Transform& box, const char* name, const char* caption, float y) {
    GameObject& row = UiKit::Node(name, box, {0.5f, 1.f}, {0.5f, 0.5f}, {0.f, y}, {780.f, 64.f});
    UiKit::Pad(row, kRow);
    Label("Caption", row.transform(), caption, 34.f, kLabel, TextAlignment::Left, {0.f, 0.5f}, {0.f, 0.5f}, {24.f, 0.f},
          {360.f, 50.f});
    auto& element = row.AddComponent<RaceResultElement>();
    element.currentValue = &Label("Value", row.transform(), "", 38.f, kValue, TextAlignment::Right, {0.f, 0.5f}, {1.f, 0.5f},
                                  {520.f, 0.f}, {180.f, 50.f});
    element.rewardValue = &Label("Reward", row.transform(), "", 38.f, kAccent, TextAlignment::Right, {1.f, 0.5f}, {1.f, 0.5f},
                                 {-70.f, 0.f}, {180.f, 50.f});
    Icon("Cash", row.transform(), "cash", {1.f, 0.5f}, {-36.f, 0.f}, 38.f);
    return element;
}

// Right column, under the level: after a win Next (with the tripled cash
// beside it), after a loss the tripled cash in Next's place; Retry and Home
// always.
void ResultsBuilder::BuildLeavingButtons(Transform& screen) {
    GameFinish* finish = gameFinish;
    GameObject& won = UiKit::Node("NextBtn", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {450.f, -95.f}, {800.f, 150.f});
    engine::ui::Button& next = UiKit::RideButton("Next", won.transform(), "NEXT", kGreen, {-200.f, 0.f}, {390.f, 150.f}, 60.f);
    OnClick(next, [finish] { finish->CallBack_Next(); });
    gameFinish->btnNext = &next;
    BuildTripleButton(won.transform(), "X3Reward", {205.f, 0.f}, {390.f, 150.f});
    gameFinish->nextBtn = &won;

    GameObject& lost = UiKit::Node("NextForGoldBtn", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {450.f, -95.f}, {800.f, 150.f});
    BuildTripleButton(lost.transform(), "X3Reward", {0.f, 0.f}, {800.f, 150.f});
    gameFinish->nextForGoldBtn = &lost;

    engine::ui::Button& retry = UiKit::RideButton("Retry", screen, "RETRY", kSlate, {245.f, -275.f}, {390.f, 130.f}, 50.f);
    OnClick(retry, [finish] { finish->CallBack_Retry(); });
    gameFinish->btnRetry = &retry;
    engine::ui::Button& home = UiKit::RideButton("Home", screen, "HOME", kRed, {655.f, -275.f}, {390.f, 130.f}, 50.f);
    OnClick(
        home, [finish] { finish->CallBack_BackToHome(); }, true);
    gameFinish->btnBackHome = &home;
    won.SetActive(false);
    lost.SetActive(false);
}

// The cash tripled for a rewarded advert: a caption over the tripled amount,
// and a cover while no advert is ready.
engine::ui::Button& ResultsBuilder::BuildTripleButton(Transform& parent, const char* name, engine::Vector2 position,
                                                      engine::Vector2 size) {
    const float width = size.x;
    GameObject& go = UiKit::Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    UiKit::Pad(go, kPurple);
    auto& button = go.AddComponent<engine::ui::Button>();
    Icon("Video", go.transform(), "play", {0.f, 0.5f}, {56.f, 0.f}, 56.f);
    Label("Caption", go.transform(), "TRIPLE YOUR CASH", 30.f, {1.f, 1.f, 1.f, 0.85f}, TextAlignment::Center, {0.5f, 1.f},
          {0.5f, 1.f}, {30.f, -18.f}, {width - 120.f, 40.f});
    engine::ui::Text& amount = Label("Amount", go.transform(), "", 54.f, kAccent, TextAlignment::Center, {0.5f, 0.f}, {0.5f, 0.f},
                                     {30.f, 16.f}, {width - 120.f, 70.f});
    gameFinish->x3Rewards.push_back(&amount);
    GameFinish* finish = gameFinish;
    OnClick(button, [finish] { finish->CallBack_X3Reward(); });
    NotReadyOverlay(go, "TRIPLE YOUR CASH");
    return button;
}

// Covers a rewarded-advert button while no advert can be shown, so it cannot be pressed.
// The cover is a face of its own, opaque, so the button's texts never show through
// under its words; it says what the button is for and why it waits.
GameObject& ResultsBuilder::NotReadyOverlay(GameObject& button, const char* caption) {
    GameObject& cover = UiKit::Stretched("NotReady", button.transform());
    UiKit::Pad(cover, kNotReadyFace);
    Label("Caption", cover.transform(), caption, 28.f, kLabel, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.f}, {0.f, 4.f},
          {380.f, 40.f});
    Label("Text", cover.transform(), "NO VIDEO YET", 34.f, {1.f, 1.f, 1.f, 0.85f}, TextAlignment::Center, {0.5f, 0.5f},
          {0.5f, 1.f}, {0.f, -4.f}, {380.f, 46.f});
    auto& ready = button.AddComponent<RewardReadyUpdate>();
    ready.rewardNotReadyContent = &cover;
    return cover;
}

void ResultsBuilder::BuildLevelUpPopup(Transform& root) {
    Tern::TweenAnimation::TweenAnimation* fade = nullptr;
    GameObject& box = PopupBox("LevelUpPopup", root, {760.f, 560.f}, fade);
    Label("Title", box.transform(), "LEVEL UP!", 96.f, kAccent, TextAlignment::Center, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -40.f},
          {700.f, 120.f});
    Label("Caption", box.transform(), "Your award", 36.f, kLabel, TextAlignment::Center, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -165.f},
          {700.f, 50.f});
    Icon("Cash", box.transform(), "cash", {0.5f, 0.5f}, {-250.f, -20.f}, 70.f);
    gameFinish->goldReward = &Label("Gold", box.transform(), "", 64.f, kValue, TextAlignment::Left, {0.5f, 0.5f}, {0.f, 0.5f},
                                    {-200.f, -20.f}, {220.f, 80.f});
    Icon("Diamond", box.transform(), "diamond", {0.5f, 0.5f}, {80.f, -20.f}, 70.f);
    gameFinish->gemsReward = &Label("Gems", box.transform(), "", 64.f, kValue, TextAlignment::Left, {0.5f, 0.5f}, {0.f, 0.5f},
                                    {130.f, -20.f}, {180.f, 80.f});
    engine::ui::Button& ok = UiKit::RideButton("Ok", box.transform(), "OK", kGreen, {0.f, -190.f}, {320.f, 110.f}, 50.f);
    GameFinish* finish = gameFinish;
    OnClick(ok, [finish] { finish->OkLevelUpBtn(); });
    gameFinish->popupLevelUpAnimation = fade;
}

void ResultsBuilder::BuildBonusPopup(Transform& root) {
    Tern::TweenAnimation::TweenAnimation* fade = nullptr;
    GameObject& box = PopupBox("LevelBonusPopup", root, {760.f, 560.f}, fade);
    Icon("Star", box.transform(), "star", {0.5f, 1.f}, {0.f, -90.f}, 120.f, kAccent);
    Label("Title", box.transform(), "STAR BONUS!", 80.f, kAccent, TextAlignment::Center, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -160.f},
          {700.f, 100.f});
    Label("Caption", box.transform(), "First win of this mission with a star", 34.f, kLabel, TextAlignment::Center, {0.5f, 1.f},
          {0.5f, 1.f}, {0.f, -262.f}, {700.f, 46.f});
    gameFinish->gemsRewardBonus = &Label("Gems", box.transform(), "", 70.f, kValue, TextAlignment::Right, {0.5f, 0.5f},
                                         {1.f, 0.5f}, {10.f, -60.f}, {220.f, 90.f});
    Icon("Diamond", box.transform(), "diamond", {0.5f, 0.5f}, {60.f, -60.f}, 76.f);
    engine::ui::Button& ok = UiKit::RideButton("Ok", box.transform(), "OK", kGreen, {0.f, -200.f}, {320.f, 110.f}, 50.f);
    GameFinish* finish = gameFinish;
    OnClick(ok, [finish] { finish->OkLevelBonusBtn(); });
    gameFinish->popupLevelBonusAnimation = fade;
}

// --- the continue offer ---

void ResultsBuilder::BuildContinueOffer() {
    engine::ui::Canvas& canvas = UiKit::MakeCanvas("ContinueCanvas", 20);
    GameObject& root = canvas.gameObject();
    continuePopup = &root.AddComponent<UIContinuePopup>();

    Tern::TweenAnimation::TweenAnimation* fade = nullptr;
    GameObject& box = PopupBox("ContinuePopup", root.transform(), {900.f, 760.f}, fade);
    continuePopup->popupAnimation = fade;
    continuePopup->titleTxt = &Label("Title", box.transform(), "", 92.f, kWarning, TextAlignment::Center, {0.5f, 1.f},
                                     {0.5f, 1.f}, {0.f, -40.f}, {860.f, 120.f});

    // The time left: a ring that drains clockwise from the top.
    GameObject& ring = UiKit::Node("Ring", box.transform(), {0.5f, 1.f}, {0.5f, 0.5f}, {0.f, -300.f}, {250.f, 250.f});
    UiKit::Fill(ring, {1.f, 1.f, 1.f, 0.12f}, "ring").raycastTarget = false;
    GameObject& drain = UiKit::Stretched("Fill", ring.transform());
    auto& fill = UiKit::Fill(drain, kAccent, "ring");
    fill.raycastTarget = false;
    fill.type = engine::ui::Image::Type::Filled;
    fill.fillMethod = engine::ui::Image::FillMethod::Radial360;
    fill.fillOrigin = engine::ui::Image::Top360;
    continuePopup->coolDownFill = &fill;
    Icon("Play", ring.transform(), "play", {0.5f, 0.5f}, {8.f, 0.f}, 100.f);

    UIContinuePopup* popup = continuePopup;
    engine::ui::Button& diamonds =
        UiKit::RideButton("ContinueWithDiamond", box.transform(), "", kGreen, {-205.f, -150.f}, {390.f, 150.f}, 46.f);
    engine::ui::Text& price = *diamonds.GetComponentInChildren<engine::ui::Text>(true);
    price.inlineSprites = {"diamond"};
    continuePopup->continueDiamondTxts.push_back(&price);
    OnClick(diamonds, [popup] { popup->CallBack_ContinueWithDiamond(); });

    engine::ui::Button& advert = UiKit::RideButton("ContinueWithAd", box.transform(), "CONTINUE\n<size=28>WATCH A VIDEO", kBlue,
                                                   {205.f, -150.f}, {390.f, 150.f}, 46.f);
    OnClick(advert, [popup] { popup->CallBack_ContinueWithAd(); });
    NotReadyOverlay(advert.gameObject(), "CONTINUE");

    engine::ui::Button& no =
        UiKit::RideButton("No", box.transform(), "NO, THANKS", {1.f, 1.f, 1.f, 0.f}, {0.f, -300.f}, {420.f, 90.f}, 40.f);
    no.GetComponentInChildren<engine::ui::Text>(true)->color = kLabel;
    OnClick(
        no, [popup] { popup->CallBack_No(); }, true);
}

} // namespace game
