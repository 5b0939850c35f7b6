/*
 * Assembles the garage's bike screen in code and hands back its GarageManager, hidden until
 * something shows it. Build makes the root, then the strip, the ride and buy buttons and the card,
 * then the upgrade popup, whose shade is moved in between strip and card. The helpers share one
 * GarageManager: they store pointers to their widgets in it, and the button handlers call back
 * into it by reference, so it has to outlive them. Cards in the strip come from a registered
 * template, which the list manager refers to by name. Sibling order is drawing order here, so the
 * order of the build calls matters.
 */
#include "scenes/BikeScreenBuilder.h"

#include <string>

#include "common/RoundedImage.h"
#include "common/TouchArea.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "garage/ButtonBuyMethod.h"
#include "garage/GarageManager.h"
#include "garage/ItemOption.h"
#include "garage/ListItemOptionManager.h"
#include "garage/MainGarageManager.h"
#include "garage/MotorUpgradeElement.h"
#include "garage/MotorUpgradeInfoDisplay.h"
#include "garage/SnapScroll.h"
#include "garage/UpgradePopupManager.h"
#include "scenes/GaragePopupsBuilder.h"
#include "scenes/GarageUi.h"
#include "scenes/UiKit.h"
#include "uianim/TweenAnimation.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::TextAlignment;
using Stat = MotorEngine::MotorEngineType;

constexpr float kScreenFade = GarageUi::kScreenFade;
// Card width and gap feed both the list's grid and the snapping, which must agree on the pitch
// from one bike to the next: 250 + 20 = 270.
constexpr float kCardWidth = 250.f, kCardHeight = 150.f, kCardGap = 20.f;
// Vertical layout of the stat rows inside the card. Row i starts at 196 + i * 92, so the four
// begin at 196, 288, 380 and 472 and the last ends at 556.
constexpr float kRowHeight = 84.f, kRowGap = 8.f, kRowsTop = 196.f;
constexpr Color kRow{0.14f, 0.17f, 0.23f, 0.9f};
constexpr Color kTrack{0.03f, 0.04f, 0.06f, 0.9f};
constexpr Color kCardFace{0.08f, 0.1f, 0.15f, 0.95f};

// Ties a stat to its row's object name, caption and icon. The strings are literals, so the
// pointers stay valid for the whole run.
struct StatEntry {
    Stat stat;
    const char* objectName;
    const char* title;
    const char* icon;
};
// The order here is the order of the rows from top to bottom. BuildCard loops over exactly four
// entries and places its bottom band with the same 4, so a change in the number of stats has to be
// made there too.
const StatEntry kStats[] = {
    {Stat::TOP_SPEED, "UpgradeTopSpeed", "TOP SPEED", "gauge"},
    {Stat::ACCELERATION, "UpgradeAcceleration", "ACCELERATION", "bolt"},
    {Stat::HANDLING, "UpgradeHandling", "HANDLING", "steering"},
    {Stat::BRAKING, "UpgradeBraking", "BRAKING", "brake"},
};

// A rectangle across its parent's width (less the margins), `top` below its top edge.
GameObject& Band(const std::string& name, Transform& parent, float margin, float top, float height) {
    // With the anchors stretched across the parent, sizeDelta.x is a difference from the parent's
    // width, not a width: a margin of 18 gives -36, so 624 in the 660 wide card and 904 in the 940
    // one. The pivot on the top edge makes the band grow downward, and y points up, hence the
    // minus on `top`.
    GameObject& go = engine::CreateGameObject(name, &parent);
    auto& rt = go.AddComponent<engine::ui::RectTransform>();
    rt.anchorMin = {0.f, 1.f};
    rt.anchorMax = {1.f, 1.f};
    rt.pivot = {0.5f, 1.f};
    rt.anchoredPosition = {0.f, -top};
    rt.sizeDelta = {-2.f * margin, height};
    return go;
}

// Swaps the ends of the usual fade, so that playing it forward hides the object. Build uses it on
// the strip and buttons, which give way at the moment the upgrade mode plays forward.
Tern::TweenAnimation::TweenAnimation& FadeOut(GameObject& go, float duration) {
    auto& a = UiKit::Fade(go, duration);
    // Played forward it fades the object out; back, in.
    a._canvasGroupOptions.From = 1.f;
    a._canvasGroupOptions.EndTo = 0.f;
    return a;
}

// One stat: its icon and name, the value with what the next level adds, the
// two-level bar with the stage, and the wrench that opens the upgrade popup.
MotorUpgradeElement& BuildStatRow(Transform& card, const StatEntry& entry, int index, GarageManager& screen) {
    GameObject& row =
        Band(entry.objectName, card, 18.f, kRowsTop + static_cast<float>(index) * (kRowHeight + kRowGap), kRowHeight);
    // The row's background takes the press for the whole row. The selection, bar and chip images
    // laid over it have their raycasts turned off so that they don't catch it first.
    UiKit::Rounded(row, kRow, 16.f);
    auto& element = row.AddComponent<MotorUpgradeElement>();
    element.motorEngine = entry.stat;
    element.upgradeButton = &row.AddComponent<engine::ui::Button>();
    // The stat is copied into the handler, while the screen is held by reference.
    GarageUi::Bind(*element.upgradeButton, [&screen, stat = entry.stat] { screen.CallBack_ClickUpgrade(stat); });

    GameObject& selected = GarageUi::InsetNode("Selected", row.transform(), 0.f, 0.f, 0.f, 0.f);
    UiKit::Rounded(selected, {1.f, 0.72f, 0.1f, 0.2f}, 16.f).raycastTarget = false;
    UiKit::Decor("Edge", selected.transform(), UiKit::kAccent, nullptr, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f},
                 {7.f, kRowHeight - 18.f});
    element.selectedAnimation = &UiKit::Fade(selected, 0.15f);
    // Fetched after UiKit::Fade has run on the node, since the fade works through this canvas
    // group. The row starts unselected: clear and inactive, so the animation has to bring it in.
    selected.GetComponent<engine::ui::CanvasGroup>()->alpha = 0.f;
    selected.SetActive(false);

    UiKit::Decor("Icon", row.transform(), UiKit::kMuted, entry.icon, {0.f, 0.5f}, {0.f, 0.5f}, {16.f, 0.f}, {50.f, 50.f});
    UiKit::Label("Name", row.transform(), entry.title, 24.f, UiKit::kMuted, TextAlignment::Left, {0.f, 1.f}, {0.f, 1.f},
                 {80.f, -8.f}, {260.f, 34.f});
    // The right inset of 92 keeps the value clear of the wrench chip, which takes 14 + 62 = 76
    // from the row's right edge and so leaves a gap of 16.
    GameObject& valueArea = GarageUi::InsetNode("ValueArea", row.transform(), 80.f, 30.f, 92.f, 4.f);
    element.valueTxt = &UiKit::Label("Value", valueArea.transform(), "", 32.f, UiKit::kText, TextAlignment::Right, {1.f, 0.5f},
                                     {1.f, 0.5f}, {0.f, 0.f}, {360.f, 44.f});
    // A stat is no price: its sign of a level on offer is the upgrade arrow, not the cash note.
    element.valueTxt->inlineSprites = {"upgrade"};

    // The bar's area runs from the name to the stage; the bar spans the share
    // of it the stat's base has against the best bike's.
    GameObject& area = GarageUi::InsetNode("BarArea", row.transform(), 80.f, 14.f, 168.f, kRowHeight - 28.f);
    GameObject& bar = GarageUi::InsetNode("Bar", area.transform(), 0.f, 0.f, 0.f, 0.f);
    UiKit::Rounded(bar, kTrack, 6.f).raycastTarget = false;
    // Makes one horizontally filled layer over the full bar. Both layers start from the left, so
    // their fill amounts can be compared directly along the same length.
    auto fill = [&](const char* name, const Color& color) -> engine::ui::Image& {
        GameObject& go = GarageUi::InsetNode(name, bar.transform(), 0.f, 0.f, 0.f, 0.f);
        engine::ui::Image& image = UiKit::Fill(go, color, "white");
        image.type = engine::ui::Image::Type::Filled;
        image.fillMethod = engine::ui::Image::FillMethod::Horizontal;
        image.fillOrigin = engine::ui::Image::Left;
        image.raycastTarget = false;
        return image;
    };
    // Built before the current level so that it lies underneath: its paler colour shows only where
    // it reaches past the current fill. Swapping these two lines would lay the translucent colour
    // over the current level.
    element.fillBar.next = &fill("Next", {0.765f, 0.973f, 0.18f, 0.55f});
    element.fillBar.current = &fill("Current", UiKit::kAccent);
    // The element gets the bar's own rectangle, not the area's, so that the bar can be resized
    // within the fixed area around it.
    element.fillBar.bar = bar.GetComponent<engine::ui::RectTransform>();

    UiKit::Label("StageCaption", row.transform(), "LV", 20.f, UiKit::kMuted, TextAlignment::Left, {1.f, 0.f}, {0.f, 0.f},
                 {-156.f, 6.f}, {40.f, 30.f});
    // The 50 wide stage box runs from 126 to 76 from the right edge, ending just where the chip
    // begins.
    element.stageTxt = &UiKit::Label("Stage", row.transform(), "00", 26.f, UiKit::kText, TextAlignment::Left, {1.f, 0.f},
                                     {0.f, 0.f}, {-126.f, 4.f}, {50.f, 34.f});
    GameObject& chip = UiKit::Node("UpgradeChip", row.transform(), {1.f, 0.5f}, {1.f, 0.5f}, {-14.f, 0.f}, {62.f, 62.f});
    UiKit::Fill(chip, UiKit::kAccent, "circle").raycastTarget = false;
    UiKit::Decor("Wrench", chip.transform(), UiKit::kInk, "wrench", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {36.f, 36.f});
    // A locked bike's stats read as plainly as an owned one's; only the wrench goes.
    element.upgradeMark = &chip;
    element.upgradeButton->colors.disabledColor = element.upgradeButton->colors.normalColor;
    return element;
}

// The card: the bike's class, name, stars and picture, its upgrade progress,
// the four stats, and the upgrade and paint buttons of an owned bike.
MotorUpgradeInfoDisplay& BuildCard(Transform& parent, GarageManager& screen) {
    const Vector2 wideSize{660.f, 700.f}, tallSize{940.f, 700.f};
    GameObject& card = UiKit::Node("BikeCard", parent, {0.f, 1.f}, {0.f, 1.f}, {40.f, -152.f}, wideSize);
    // The same card gets two placements: top left at 660 wide, and top centre at 940 wide. The
    // height stays 700 in both, so the vertical offsets below hold for either, and the bands
    // stretch to the width by themselves.
    UiKit::Layout(card, {0.f, 1.f}, {0.f, 1.f}, {40.f, -152.f}, wideSize, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -152.f}, tallSize);
    UiKit::Rounded(card, UiKit::kPanel, 26.f).raycastTarget = false;
    auto& info = card.AddComponent<MotorUpgradeInfoDisplay>();

    GameObject& badge = UiKit::Node("RankBadge", card.transform(), {0.f, 1.f}, {0.f, 1.f}, {20.f, -20.f}, {110.f, 110.f});
    UiKit::Rounded(badge, UiKit::kAccent, 20.f).raycastTarget = false;
    info.rankTxt = &UiKit::Label("BikeRank", badge.transform(), "E", 64.f, UiKit::kInk, TextAlignment::Center, {0.5f, 0.5f},
                                 {0.5f, 0.5f}, {0.f, 2.f}, {110.f, 110.f});
    info.nameTxt = &UiKit::Label("BikeName", card.transform(), "", 50.f, UiKit::kText, TextAlignment::Left, {0.f, 1.f},
                                 {0.f, 1.f}, {150.f, -22.f}, {380.f, 64.f});
    info.starGroup = &GarageUi::StarRow(card.transform(), {0.f, 1.f}, {150.f, -92.f}, 34.f);
    info.icon = &UiKit::Decor("BikeIcon", card.transform(), Color::White(), "motorbike", {1.f, 1.f}, {1.f, 1.f}, {-14.f, -10.f},
                              {128.f, 128.f});

    UiKit::Label("ProgressCaption", card.transform(), "UPGRADES", 22.f, UiKit::kMuted, TextAlignment::Left, {0.f, 1.f},
                 {0.f, 1.f}, {20.f, -140.f}, {200.f, 30.f});
    GameObject& countArea = Band("CountArea", card.transform(), 20.f, 136.f, 34.f);
    info.countTxt = &UiKit::Label("UpgradeCount", countArea.transform(), "0/0", 24.f, UiKit::kText, TextAlignment::Right,
                                  {1.f, 0.5f}, {1.f, 0.5f}, {0.f, 0.f}, {160.f, 34.f});
    // The count band ends at 136 + 34 = 170, this track fills 174 to 182, and the first stat row
    // follows at 196.
    GameObject& track = Band("CountTrack", card.transform(), 20.f, 174.f, 8.f);
    UiKit::Rounded(track, kTrack, 4.f).raycastTarget = false;
    GameObject& countFill = GarageUi::InsetNode("Fill", track.transform(), 0.f, 0.f, 0.f, 0.f);
    info.countFill = &UiKit::Fill(countFill, UiKit::kAccent, "white");
    info.countFill->type = engine::ui::Image::Type::Filled;
    info.countFill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    info.countFill->raycastTarget = false;

    // Each row is entered in two lists, the card's and the screen's, as pointers to the same
    // element and in the same order as kStats.
    for (int i = 0; i < 4; ++i) {
        MotorUpgradeElement& element = BuildStatRow(card.transform(), kStats[i], i, screen);
        info.upgradeElements.push_back(&element);
        screen.upgradeElements.push_back(&element);
    }

    // The upgrade content: only an owned bike is upgraded and painted.
    GameObject& content = Band("UpgradeContent", card.transform(), 18.f, kRowsTop + 4.f * (kRowHeight + kRowGap) + 6.f, 82.f);
    info.contentUpgradeAnimation = &UiKit::Fade(content, 0.18f);
    GameObject& halfLeft = GarageUi::InsetNode("Left", content.transform(), 0.f, 0.f, 0.f, 0.f);
    auto* left = halfLeft.GetComponent<engine::ui::RectTransform>();
    // Moving the right anchor to the middle and pulling the edge back by 8 gives the left half;
    // the right half mirrors it. At 624 wide each half is 312 - 8 = 304, with 16 between them, and
    // both follow the card's width.
    left->anchorMax.x = 0.5f;
    left->SetOffsetMax({-8.f, 0.f});
    GameObject& halfRight = GarageUi::InsetNode("Right", content.transform(), 0.f, 0.f, 0.f, 0.f);
    auto* right = halfRight.GetComponent<engine::ui::RectTransform>();
    right->anchorMin.x = 0.5f;
    right->SetOffsetMin({8.f, 0.f});
    engine::ui::Button& upgrade =
        UiKit::TextButton("UpgradeStatsButton", halfLeft.transform(), "UPGRADE", 36.f, UiKit::kPanelLight, {0.5f, 0.5f},
                          {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 80.f}, "wrench");
    // Stretches the button over its half, so the 300 by 80 given above is only a starting size.
    GarageUi::Inset(upgrade.gameObject(), 0.f, 0.f, 0.f, 0.f);
    // The selected stat is read from the screen at the moment of the press, not when the button is
    // built, so it follows later selections.
    GarageUi::Bind(upgrade, [&screen] { screen.CallBack_ClickUpgrade(screen.selectEngine); });
    engine::ui::Button& paint = UiKit::TextButton("CustomizeButton", halfRight.transform(), "PAINT", 36.f, UiKit::kCool,
                                                  {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 80.f}, "brush");
    GarageUi::Inset(paint.gameObject(), 0.f, 0.f, 0.f, 0.f);
    GarageUi::Bind(paint, [&screen] { screen.CallBack_ShowCustomize(); });
    info.upgradeButton = &upgrade.gameObject();
    info.customizeButton = &paint.gameObject();
    // Takes the very same band as the upgrade content, so the two must not be shown together. It
    // starts inactive.
    GameObject& note = Band("LockedNote", card.transform(), 18.f, kRowsTop + 4.f * (kRowHeight + kRowGap) + 6.f, 82.f);
    UiKit::Decor("Lock", note.transform(), UiKit::kMuted, "lock", {0.f, 0.5f}, {0.f, 0.5f}, {10.f, 0.f}, {40.f, 40.f});
    UiKit::Label("Text", note.transform(), "BUY THIS BIKE TO UPGRADE AND PAINT IT", 24.f, UiKit::kMuted, TextAlignment::Left,
                 {0.f, 0.5f}, {0.f, 0.5f}, {64.f, 0.f}, {560.f, 40.f});
    note.SetActive(false);
    info.lockedNote = &note;
    return info;
}

// The snapping strip of every bike, with its arrows.
void BuildStrip(Transform& parent, GarageManager& screen) {
    GameObject& list = UiKit::Node("BikeList", parent, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 34.f}, {1560.f, 180.f});
    UiKit::Layout(list, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 34.f}, {1560.f, 180.f}, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 40.f},
                  {960.f, 180.f});
    // The side insets of 110 make room for the 96 wide arrows plus a gap of 14. Of the 1560 wide
    // list 1340 is left for the cards, and of the 960 wide one 740.
    GameObject& viewport = GarageUi::InsetNode("Viewport", list.transform(), 110.f, 0.f, 110.f, 0.f);
    auto* viewRect = viewport.GetComponent<engine::ui::RectTransform>();
    viewport.AddComponent<engine::ui::RectMask2D>();
    // The viewport takes drags between the entries.
    viewport.AddComponent<TouchArea>();
    GameObject& content =
        UiKit::Node("Content", viewport.transform(), {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {kCardWidth, kCardHeight});
    // The entries are laid from the content's top left: the content is as tall as one.
    content.GetComponent<engine::ui::RectTransform>()->pivot = {0.f, 0.5f};
    auto& scroll = viewport.AddComponent<engine::ui::ScrollRect>();
    scroll.content = content.GetComponent<engine::ui::RectTransform>();
    scroll.viewport = viewRect;
    scroll.vertical = false;
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;

    // Fills the content from the template by name. The cell size here has to match the size
    // BuildMotorOption gives a card, which is why both use the same constants.
    auto& options = list.AddComponent<ListItemOptionManager>();
    options.type = ItemStats::EType::Motor;
    options.optionParent = &content.transform();
    options.optionTemplate = BikeScreenBuilder::kMotorOptionTemplate;
    options.scrollRect = &scroll;
    options.cellSize = {kCardWidth, kCardHeight};
    options.spacing = {kCardGap, 0.f};
    screen.listItemOptionManager = &options;

    // Works on the same content, viewport and scroll rect as the list manager, so scrolling and
    // snapping move one strip.
    auto& snap = list.AddComponent<SnapScroll>();
    snap.content = scroll.content;
    snap.viewport = viewRect;
    snap.scrollRect = &scroll;
    snap.itemLength = kCardWidth;
    // The cast drops any fraction, so kCardGap should stay a whole number; otherwise the snap
    // pitch would drift from the grid's spacing a little more with each card.
    snap.itemSpace = static_cast<int>(kCardGap);
    snap.leftArrow = &UiKit::TextButton("PreviousBikeButton", list.transform(), "", 40.f, UiKit::kPanelLight, {0.f, 0.5f},
                                        {0.f, 0.5f}, {0.f, 0.f}, {96.f, 150.f});
    UiKit::Decor("Arrow", snap.leftArrow->transform(), UiKit::kText, "arrow_left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                 {56.f, 56.f});
    GarageUi::Bind(*snap.leftArrow, [&screen] { screen.CallBack_PreviousMotor(); });
    snap.rightArrow = &UiKit::TextButton("NextBikeButton", list.transform(), "", 40.f, UiKit::kPanelLight, {1.f, 0.5f},
                                         {1.f, 0.5f}, {0.f, 0.f}, {96.f, 150.f});
    UiKit::Decor("Arrow", snap.rightArrow->transform(), UiKit::kText, "arrow_right", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                 {56.f, 56.f});
    GarageUi::Bind(*snap.rightArrow, [&screen] { screen.CallBack_NextMotor(); });
    screen.snapScroll = &snap;
}

// On to the rides with an owned bike, or the price of a locked one.
void BuildGameInterface(Transform& parent, GarageManager& screen) {
    GameObject& group = GarageUi::InsetNode("GameInterface", parent, 0.f, 0.f, 0.f, 0.f);
    screen.gameInterfaceAnimation = &UiKit::Fade(group, 0.18f);
    const Vector2 wideSize{460.f, 124.f}, tallSize{880.f, 130.f};
    // Heights are chosen to sit just above the strip: it ends at 34 + 180 = 214 in the wide layout
    // and 40 + 180 = 220 in the tall one, against 236 and 244 here.
    const Vector2 widePos{-40.f, 236.f}, tallPos{0.f, 244.f};
    engine::ui::Button& next = UiKit::TextButton("NextButton", group.transform(), "NEXT", 64.f, UiKit::kAccent, {1.f, 0.f},
                                                 {1.f, 0.f}, widePos, wideSize, "play");
    UiKit::Layout(next.gameObject(), {1.f, 0.f}, {1.f, 0.f}, widePos, wideSize, {0.5f, 0.f}, {0.5f, 0.f}, tallPos, tallSize);
    next.GetComponentInChildren<engine::ui::Text>()->color = UiKit::kInk;
    // Depends on the button having been made with an icon ("play"), as the child is looked up by
    // name.
    next.transform().Find("Icon")->gameObject().GetComponent<engine::ui::Image>()->color = UiKit::kInk;
    // Leaving for the rides is a matter for the root garage manager, so this one handler is bound
    // to that instead of to the screen.
    GarageUi::BindRoot(next, [](MainGarageManager& garage) { garage.CallBack_CarrerMode(true); });
    screen.nextButton = &next.gameObject();

    // Shares its position and size with the next button in both layouts, so whatever shows one of
    // them has to hide the other.
    ButtonBuyMethod& buy = GarageUi::BuyButton("BuyButton", group.transform(), {1.f, 0.f}, {1.f, 0.f}, widePos, wideSize, 54.f);
    UiKit::Layout(buy.gameObject(), {1.f, 0.f}, {1.f, 0.f}, widePos, wideSize, {0.5f, 0.f}, {0.5f, 0.f}, tallPos, tallSize);
    GarageUi::Bind(*buy.button, [&screen] { screen.CallBack_BuyMotor(); });
    screen.buttonBuyMethod = &buy;
}

} // namespace

// Builds one card of the strip onto an empty root, as the function behind the template. The name
// and price start as placeholders; the pointers stored in ItemOption are what lets them be filled
// per bike.
void BikeScreenBuilder::BuildMotorOption(GameObject& root) {
    UiKit::Place(root, {0.f, 1.f}, {0.f, 1.f}, {0.f, 0.f}, {kCardWidth, kCardHeight});
    auto& option = root.AddComponent<ItemOption>();
    GameObject& face = GarageUi::InsetNode("Face", root.transform(), 0.f, 0.f, 0.f, 0.f);
    UiKit::Rounded(face, kCardFace, 18.f).raycastTarget = false;
    // The entry itself takes the press (its own picture is clear).
    root.AddComponent<TouchArea>();
    option.button = &root.AddComponent<engine::ui::Button>();
    option.showAnimation = &GarageUi::Pop(root, 0.2f);

    GameObject& row = GarageUi::InsetNode("MotorRow", root.transform(), 0.f, 0.f, 0.f, 0.f);
    engine::ui::Image& icon = UiKit::Decor("Icon", row.transform(), Color::White(), "motorbike", {1.f, 0.5f}, {1.f, 0.5f},
                                           {-12.f, 8.f}, {118.f, 118.f});
    // Lists the row to use for an item of the Motor type, with the picture that belongs to it.
    option.itemParents.push_back({ItemStats::EType::Motor, &row, &icon, nullptr});
    option.rankTxt = &UiKit::Label("Rank", root.transform(), "E", 42.f, UiKit::kAccent, TextAlignment::Left, {0.f, 1.f},
                                   {0.f, 1.f}, {16.f, -8.f}, {120.f, 56.f});
    option.nameTxt = &UiKit::Label("Name", root.transform(), "", 27.f, UiKit::kText, TextAlignment::Left, {0.f, 0.f}, {0.f, 0.f},
                                   {16.f, 12.f}, {226.f, 40.f});
    // Must come before the lookups below: it supplies the lock's children and the price text that
    // they move.
    GarageUi::OptionMarks(option, root, 18.f, 40.f, 26.f, 0.5f);
    // On a bike card the lock and the price share a pill at the top right, clear of the class and the name.
    auto* pill = root.transform().Find("Lock/PricePill")->gameObject().GetComponent<engine::ui::RectTransform>();
    // Anchors and pivot all go to the top right corner, so the offset is measured from corner to
    // corner. The pill then covers 10 to 180 from the right edge and 12 to 52 from the top.
    pill->anchorMin = pill->anchorMax = pill->pivot = {1.f, 1.f};
    pill->anchoredPosition = {-10.f, -12.f};
    pill->sizeDelta = {170.f, 40.f};
    auto* price = option.priceTxt->GetComponent<engine::ui::RectTransform>();
    // Narrower than the 170 wide pill, and shifted to the right, to leave room for the lock at its
    // left end.
    price->sizeDelta = {130.f, 40.f};
    price->anchoredPosition = {16.f, 1.f};
    auto* lockIcon = root.transform().Find("Lock/LockIcon")->gameObject().GetComponent<engine::ui::RectTransform>();
    lockIcon->anchorMin = lockIcon->anchorMax = lockIcon->pivot = {1.f, 1.f};
    // Places the lock 146 to 174 from the right, 6 inside the pill's left end, and 18 to 46 from
    // the top, which centres it on the pill's middle at 32.
    lockIcon->anchoredPosition = {-146.f, -18.f};
    lockIcon->sizeDelta = {28.f, 28.f};
    // Moved to the end of its siblings so that the pill is drawn beneath the lock and doesn't
    // cover it.
    lockIcon->transform().SetAsLastSibling();
}

// Can be called repeatedly: a name that is already registered is left as it is.
void BikeScreenBuilder::RegisterTemplates() {
    if (!engine::Templates::Has(kMotorOptionTemplate)) engine::Templates::Register(kMotorOptionTemplate, BuildMotorOption);
}

// Returns a reference to a component that lives on the new screen object, so it is valid as long
// as that object is.
GarageManager& BikeScreenBuilder::Build(Transform& canvas) {
    GameObject& screenObject = UiKit::Stretched("BikeScreen", canvas);
    auto& screen = screenObject.AddComponent<GarageManager>();
    screen.animation = &UiKit::Fade(screenObject, kScreenFade);
    screenObject.GetComponent<engine::ui::CanvasGroup>()->alpha = 0.f;

    GameObject& garageInterface = GarageUi::InsetNode("GarageInterface", screenObject.transform(), 0.f, 0.f, 0.f, 0.f);
    // A group of its own inside the screen, so that the card, strip and buttons can fade together
    // while the rest of the screen stays.
    screen.garageInterfaceAnimation = &UiKit::Fade(garageInterface, 0.18f);
    // Under the upgrade popup the strip and the buttons give way; the card stays.
    GameObject& lower = GarageUi::InsetNode("Lower", garageInterface.transform(), 0.f, 0.f, 0.f, 0.f);
    Tern::TweenAnimation::TweenAnimation& upgradeMode = FadeOut(lower, 0.18f);
    BuildStrip(lower.transform(), screen);
    BuildGameInterface(lower.transform(), screen);
    screen.motorInfoDisplay = &BuildCard(garageInterface.transform(), screen);
    // Set here because the card's display plays this fade, though the object it fades lies outside
    // the card.
    screen.motorInfoDisplay->upgradeModeAnimation = &upgradeMode;

    UpgradePopupManager& popup = GaragePopupsBuilder::BuildUpgradePopup(screenObject.transform(), screen);
    screen.upgradePopupManager = &popup;
    // Screen and popup hold the same animation, not one each, so playing it through either moves
    // the one shade.
    screen.upgradeBackdropAnimation = popup.backgroundAnimation;
    // The popup's shade goes over the strip and under the card.
    engine::Transform& shade = popup.backgroundAnimation->transform();
    shade.SetParent(&garageInterface.transform(), false);
    // Needs both the strip's group and the card in place already: they are children 0 and 1, and
    // putting the shade at 1 pushes the card to 2.
    shade.SetSiblingIndex(1);

    // While the camera orbits the bike, one button brings the screen back.
    engine::ui::Button& done = UiKit::TextButton("BackToGarageButton", screenObject.transform(), "DONE", 48.f, UiKit::kPanelLight,
                                                 {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 60.f}, {360.f, 110.f}, "check");
    GarageUi::Bind(done, [&screen] { screen.CallBack_BackToGarage(); });
    // The button hangs from the screen object, not from the garage interface, so it can stay
    // visible while that interface is faded out.
    screen.backToGarageButton = &done.gameObject();
    done.gameObject().SetActive(false);

    // Deactivated last, once the whole tree is wired. Together with the alpha of 0 set above, the
    // screen starts ready for its fade in.
    screenObject.SetActive(false);
    return screen;
}

} // namespace game
