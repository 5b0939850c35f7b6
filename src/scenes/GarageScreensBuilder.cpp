/*
 * Lays out the garage's interface as one tree of objects under a single canvas. Build() drives it
 * all: it adds the parts as siblings from back to front, so the order of its calls is also the
 * drawing order. The home screen and the top bar are made here, the other screens by builders of
 * their own, and the main parts are kept in public fields for whoever holds the builder. Some
 * steps read fields set by earlier ones. Button presses reach the garage root through
 * GarageUi::BindRoot, which looks it up at press time.
 */
#include "scenes/GarageScreensBuilder.h"

#include <functional>
#include <string>
#include <vector>

#include "career/ChallegeManager.h"
#include "common/RoundedImage.h"
#include "common/ScreenShapeLayout.h"
#include "common/TouchArea.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "garage/DragScreen.h"
#include "garage/GarageManager.h"
#include "garage/HomeGarageManager.h"
#include "garage/MainGarageManager.h"
#include "garage/MotorInfoDisplay.h"
#include "garage/TopBar.h"
#include "rewards/CurrencyDisplay.h"
#include "rewards/DailyLoginManager.h"
#include "rewards/ShopManager.h"
#include "scenes/BikeScreenBuilder.h"
#include "scenes/CareerScreenBuilder.h"
#include "scenes/DailyScreenBuilder.h"
#include "scenes/GameModeScreenBuilder.h"
#include "scenes/GaragePopupsBuilder.h"
#include "scenes/GarageUi.h"
#include "scenes/ReceivedRewardBuilder.h"
#include "scenes/SettingsScreenBuilder.h"
#include "scenes/ShopScreenBuilder.h"
#include "scenes/UiKit.h"
#include "uianim/TweenAnimation.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::TextAlignment;

constexpr float kScreenFade = GarageUi::kScreenFade;
constexpr Color kPlay = UiKit::kAccent;
constexpr Color kCareer{0.13f, 0.4f, 0.78f, 1.f};
constexpr Color kTile{0.11f, 0.13f, 0.19f, 0.92f};

// A pill of the top bar: an icon, an amount and a "+" that opens the shop; the whole pill is the button.
engine::ui::Text& CurrencyPill(const std::string& name, Transform& bar, const char* icon, float widePosX, float wideW,
                               float tallPosX, float tallW, std::function<void(MainGarageManager&)> open) {
    // Anchor and pivot both sit on the bar's right edge, so positions are negative and count
    // inwards: the wide cash pill at -400 with a width of 350 covers 400 to 750 from the right,
    // leaving 40 free beside the diamond pill, which covers 30 to 360.
    engine::ui::Button& pill = UiKit::TextButton(name, bar, "", 40.f, {0.1f, 0.12f, 0.17f, 0.92f}, {1.f, 0.5f}, {1.f, 0.5f},
                                                 {widePosX, 0.f}, {wideW, 86.f});
    UiKit::Layout(pill.gameObject(), {1.f, 0.5f}, {1.f, 0.5f}, {widePosX, 0.f}, {wideW, 86.f}, {1.f, 0.5f}, {1.f, 0.5f},
                  {tallPosX, 0.f}, {tallW, 80.f});
    GarageUi::BindRoot(pill, std::move(open));
    // Half the wide height of 86, which makes the ends full half circles. This relies on
    // TextButton having put a RoundedImage on the pill.
    pill.GetComponent<RoundedImage>()->radius = 43.f;
    // The pill's own label is not used: the amount sits between the icon and the plus.
    pill.transform().Find("Label")->gameObject().SetActive(false);
    UiKit::Decor("Icon", pill.transform(), Color::White(), icon, {0.f, 0.5f}, {0.f, 0.5f}, {12.f, 0.f}, {58.f, 58.f});
    UiKit::Decor("Plus", pill.transform(), UiKit::kAccent, "circle", {1.f, 0.5f}, {1.f, 0.5f}, {-11.f, 0.f}, {58.f, 58.f});
    // Centred on the plus circle, which starts 11 in from the right edge and is 58 wide, so its
    // middle lies at 11 + 29 = 40.
    UiKit::Label("PlusSign", pill.transform(), "+", 50.f, UiKit::kInk, TextAlignment::Center, {1.f, 0.5f}, {0.5f, 0.5f},
                 {-40.f, 2.f}, {58.f, 58.f});
    engine::ui::Text& amount = UiKit::Label("Amount", pill.transform(), "0", 40.f, UiKit::kText, TextAlignment::Center,
                                            {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    auto* rt = amount.GetComponent<engine::ui::RectTransform>();
    rt->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // 76 clears the icon, which ends at 12 + 58 = 70, and the plus circle, which reaches 69
    // inwards. Equal margins keep the amount centred in the pill; at a width of 350 it has 350 -
    // 152 = 198 left.
    rt->SetOffsetMin({76.f, 0.f});
    rt->SetOffsetMax({-76.f, 0.f});
    return amount;
}

} // namespace

void GarageScreensBuilder::RegisterTemplates() {
    BikeScreenBuilder::RegisterTemplates();
    GaragePopupsBuilder::RegisterTemplates();
    CareerScreenBuilder::RegisterTemplates();
    DailyScreenBuilder::RegisterTemplates();
}

// Fills the public fields, which are null until this has run. Two orders matter beyond drawing:
// the drag area has to exist before BuildBikes copies its pointer, and bikes has to be set before
// the customise popup is linked to it.
void GarageScreensBuilder::Build() {
    RegisterTemplates();
    UiKit::EnsureEventSystem();
    engine::ui::Canvas& canvas = UiKit::MakeCanvas("GarageCanvas", 0);
    Transform& root = canvas.transform();
    BuildDragArea(root);
    BuildHome(root);
    BuildBikes(root);
    // The builder is a temporary that dies with this statement, so the address kept has to be that
    // of an object in the scene, not of anything inside the builder. The settings screen below is
    // built the same way.
    gameModes = &GameModeScreenBuilder().Build(root);
    BuildCareer(root);
    BuildDaily(root);
    BuildShop(root);
    settings = &SettingsScreenBuilder().BuildGarage(root);
    // Over every screen, under the top bar (its back button closes it).
    customizePopup = &GaragePopupsBuilder::BuildCustomizePopup(root);
    bikes->motorCustomizePopup = customizePopup;
    BuildTopBar(root);
    // Over everything, the top bar too.
    ReceivedRewardBuilder::Build(root);
}

void GarageScreensBuilder::BuildDragArea(Transform& canvas) {
    GameObject& area = UiKit::Stretched("DragArea", canvas);
    auto& image = area.AddComponent<TouchArea>();
    dragScreen = &area.AddComponent<DragScreen>();
    dragScreen->image = &image;
}

// Builds the card with the bike's rank, name and stars, and gives the display component pointers
// to the parts it has to fill. The caller chooses anchor and pivot for the wide layout alone; the
// tall one is pinned to the top centre and takes just a position.
MotorInfoDisplay& GarageScreensBuilder::BuildBikeInfo(Transform& screen, Vector2 wideAnchor, Vector2 widePivot,
                                                      Vector2 widePosition, Vector2 tallPosition) {
    GameObject& card = UiKit::Node("BikeInfo", screen, wideAnchor, widePivot, widePosition, {640.f, 200.f});
    UiKit::Layout(card, wideAnchor, widePivot, widePosition, {640.f, 200.f}, {0.5f, 1.f}, {0.5f, 1.f}, tallPosition,
                  {900.f, 210.f});
    UiKit::Rounded(card, UiKit::kPanel, 26.f).raycastTarget = false;
    auto& info = card.AddComponent<MotorInfoDisplay>();
    GameObject& badge = UiKit::Node("RankBadge", card.transform(), {0.f, 0.5f}, {0.f, 0.5f}, {26.f, 0.f}, {130.f, 130.f});
    UiKit::Rounded(badge, UiKit::kAccent, 20.f).raycastTarget = false;
    info.rankTxt = &UiKit::Label("BikeRank", badge.transform(), "E", 76.f, UiKit::kInk, TextAlignment::Center, {0.5f, 0.5f},
                                 {0.5f, 0.5f}, {0.f, 2.f}, {130.f, 130.f});
    UiKit::Label("Caption", card.transform(), "ON THE TURNTABLE", 26.f, UiKit::kMuted, TextAlignment::Left, {0.f, 1.f},
                 {0.f, 1.f}, {180.f, -22.f}, {440.f, 36.f});
    info.nameTxt = &UiKit::Label("BikeName", card.transform(), "", 60.f, UiKit::kText, TextAlignment::Left, {0.f, 1.f},
                                 {0.f, 1.f}, {180.f, -58.f}, {700.f, 76.f});
    info.starGroup = &GarageUi::StarRow(card.transform(), {0.f, 0.f}, {180.f, 26.f}, 44.f);
    return info;
}

// The hub: the bike on show, a big PLAY and the ways into the rest of the garage.
void GarageScreensBuilder::BuildHome(Transform& canvas) {
    GameObject& screen = UiKit::Stretched("HomeScreen", canvas);
    home = &screen.AddComponent<HomeGarageManager>();
    // Fade comes first because the next line needs the CanvasGroup to be on the screen already.
    // The alpha of 0 leaves the screen transparent until it is faded in.
    home->animation = &UiKit::Fade(screen, kScreenFade);
    screen.GetComponent<engine::ui::CanvasGroup>()->alpha = 0.f;
    // In the wide layout the card starts 290 up from the bottom, above the row of tiles, which
    // ends at 60 + 185 = 245. In the tall one it hangs 175 below the top edge, clear of the top
    // bar's 140.
    home->motorInfoDisplay = &BuildBikeInfo(screen.transform(), {0.f, 0.f}, {0.f, 0.f}, {60.f, 290.f}, {0.f, -175.f});

    engine::ui::Button& play = UiKit::TextButton("PlayButton", screen.transform(), "PLAY", 88.f, kPlay, {1.f, 0.f}, {1.f, 0.f},
                                                 {-60.f, 200.f}, {540.f, 170.f}, "play");
    // The buttons stack from the bottom without overlapping: wide, Career covers 60 to 180 and
    // Play 200 to 370; tall, the tiles cover 50 to 210, Career 240 to 370 and Play 390 to 560.
    // Changing one height means moving its neighbours.
    UiKit::Layout(play.gameObject(), {1.f, 0.f}, {1.f, 0.f}, {-60.f, 200.f}, {540.f, 170.f}, {0.5f, 0.f}, {0.5f, 0.f},
                  {0.f, 390.f}, {880.f, 170.f});
    GarageUi::BindRoot(play, [](MainGarageManager& garage) { garage.CallBack_ChooseGameMode(false); });

    engine::ui::Button& careerButton = UiKit::TextButton("CareerButton", screen.transform(), "CAREER", 56.f, kCareer, {1.f, 0.f},
                                                         {1.f, 0.f}, {-60.f, 60.f}, {540.f, 120.f}, "star");
    UiKit::Layout(careerButton.gameObject(), {1.f, 0.f}, {1.f, 0.f}, {-60.f, 60.f}, {540.f, 120.f}, {0.5f, 0.f}, {0.5f, 0.f},
                  {0.f, 240.f}, {880.f, 130.f});
    GarageUi::BindRoot(careerButton, [](MainGarageManager& garage) { garage.CallBack_CarrerMode(false); });

    // The actions are plain function pointers, which works because the lambdas capture nothing.
    // BindRoot stores them in a std::function, so the buttons do not depend on this local table.
    struct Tile {
        const char* name;
        const char* caption;
        const char* icon;
        void (*action)(MainGarageManager&);
    };
    const Tile tiles[] = {
        {"GarageButton", "GARAGE", "motorbike", [](MainGarageManager& garage) { garage.CallBack_OpenGarage(); }},
        {"DailyButton", "DAILY", "check", [](MainGarageManager& garage) { garage.CallBack_DailyLogin(); }},
        {"ShopButton", "SHOP", "cash", [](MainGarageManager& garage) { garage.CallBack_OpenShop(1); }},
    };
    // The bound of 3 has to match the table. Wide, the tiles start at 60, 265 and 470, each 185
    // wide with 20 between; tall, they are centred at -300, 0 and 300, each 270 wide with 30
    // between.
    for (int i = 0; i < 3; ++i) {
        const Vector2 widePos{60.f + 205.f * static_cast<float>(i), 60.f};
        const Vector2 tallPos{-300.f + 300.f * static_cast<float>(i), 50.f};
        engine::ui::Button& tile = UiKit::TileButton(tiles[i].name, screen.transform(), tiles[i].caption, tiles[i].icon, kTile,
                                                     {0.f, 0.f}, {0.f, 0.f}, widePos, {185.f, 185.f});
        UiKit::Layout(tile.gameObject(), {0.f, 0.f}, {0.f, 0.f}, widePos, {185.f, 185.f}, {0.5f, 0.f}, {0.5f, 0.f}, tallPos,
                      {270.f, 160.f});
        GarageUi::BindRoot(tile, tiles[i].action);
    }
    screen.SetActive(false);
}

// The bike screen and its upgrade popup have a builder of their own.
void GarageScreensBuilder::BuildBikes(Transform& canvas) {
    bikes = &BikeScreenBuilder::Build(canvas);
    bikes->dragScreen = dragScreen;
}

void GarageScreensBuilder::BuildCareer(Transform& canvas) { career = &CareerScreenBuilder::Build(canvas); }

void GarageScreensBuilder::BuildDaily(Transform& canvas) {
    // The daily builder also takes the Canvas component, so the transform passed in has to be the
    // canvas object's own and not that of a child.
    daily = &DailyScreenBuilder::Build(canvas, *canvas.gameObject().GetComponent<engine::ui::Canvas>());
}

void GarageScreensBuilder::BuildShop(Transform& canvas) { shop = &ShopScreenBuilder::Build(canvas); }

// Level, the two currencies with their shop buttons, and settings or back.
void GarageScreensBuilder::BuildTopBar(Transform& canvas) {
    GameObject& bar = engine::CreateGameObject("TopBar", &canvas);
    auto& rt = bar.AddComponent<engine::ui::RectTransform>();
    // Anchored to both top corners, so the x of sizeDelta is added to the parent's width: 0 spans
    // it exactly. With the pivot on the top edge, the 140 of height extends downwards.
    rt.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rt.pivot = {0.5f, 1.f};
    rt.anchoredPosition = {0.f, 0.f};
    rt.sizeDelta = {0.f, 140.f};
    // Not a touch target, so this strip does not take presses that land between the buttons.
    UiKit::Fill(bar, {0.03f, 0.04f, 0.06f, 0.55f}, nullptr).raycastTarget = false;
    topBar = &bar.AddComponent<TopBar>();
    topBar->animation = &UiKit::Fade(bar, 0.1f);
    bar.GetComponent<engine::ui::CanvasGroup>()->alpha = 0.f;

    engine::ui::Button& settingsButton = UiKit::TextButton("SettingsButton", bar.transform(), "", 40.f, UiKit::kPanelLight,
                                                           {0.f, 0.5f}, {0.f, 0.5f}, {28.f, 0.f}, {104.f, 104.f});
    UiKit::Decor("Icon", settingsButton.transform(), UiKit::kText, "gear", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {64.f, 64.f});
    GarageUi::BindRoot(settingsButton, [](MainGarageManager& garage) { garage.CallBack_OpenSetting(); });
    // Same place and size as the settings button, so the two are not meant to show together: this
    // one starts switched off, and the top bar gets pointers to both objects.
    engine::ui::Button& back = UiKit::TextButton("BackButton", bar.transform(), "", 40.f, UiKit::kAccent, {0.f, 0.5f},
                                                 {0.f, 0.5f}, {28.f, 0.f}, {104.f, 104.f});
    UiKit::Decor("Icon", back.transform(), UiKit::kInk, "arrow_left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {64.f, 64.f});
    GarageUi::BindRoot(
        back, [](MainGarageManager& garage) { garage.CallBack_BackBtn(); }, true);
    back.gameObject().SetActive(false);
    topBar->settingBtnObj = &settingsButton.gameObject();
    topBar->backBtnObj = &back.gameObject();
    topBar->backBtn = &back;

    GameObject& badge = UiKit::Node("Level", bar.transform(), {0.f, 0.5f}, {0.f, 0.5f}, {156.f, 0.f}, {200.f, 96.f});
    UiKit::Layout(badge, {0.f, 0.5f}, {0.f, 0.5f}, {156.f, 0.f}, {200.f, 96.f}, {0.f, 0.5f}, {0.f, 0.5f}, {148.f, 0.f},
                  {170.f, 90.f});
    UiKit::Rounded(badge, {0.1f, 0.12f, 0.17f, 0.92f}, -1.f).raycastTarget = false;
    UiKit::Label("Caption", badge.transform(), "LV", 30.f, UiKit::kAccent, TextAlignment::Left, {0.f, 0.5f}, {0.f, 0.5f},
                 {18.f, 0.f}, {60.f, 60.f});
    // The field keeps the text's object, not the Text component, so a user of it has to fetch the
    // component to change the number.
    levelText = &UiKit::Label("LevelText", badge.transform(), "1", 52.f, UiKit::kText, TextAlignment::Center, {0.f, 0.5f},
                              {0.f, 0.5f}, {66.f, 0.f}, {96.f, 70.f})
                     .gameObject();

    auto counter = [](engine::ui::Text& amount, CurrencyType currency) {
        auto& display = amount.gameObject().AddComponent<CurrencyDisplay>();
        display.displayCurrency = currency;
        display.valueTxt = &amount;
    };
    // The number passed to CallBack_OpenShop differs per pill, 1 for cash and 0 for diamonds; the
    // shop tile on the home screen passes 1 as well.
    counter(CurrencyPill("AddCashButton", bar.transform(), "cash", -400.f, 350.f, -262.f, 290.f,
                         [](MainGarageManager& garage) { garage.CallBack_OpenShop(1); }),
            CurrencyType::Gold);
    counter(CurrencyPill("AddDiamondButton", bar.transform(), "diamond", -30.f, 330.f, -20.f, 228.f,
                         [](MainGarageManager& garage) { garage.CallBack_OpenShop(0); }),
            CurrencyType::Diamond);
}

} // namespace game
