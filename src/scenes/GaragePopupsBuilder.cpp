/*
 * Builds two popups as trees of UI nodes in code and hands their managers pointers to the parts
 * they drive. The tables of stats and tabs decide which icons, tab buttons and lists are made, and
 * their order fixes the order of the entries the managers receive. What a manager shows by turns
 * is built in full here and left inactive, so no parts are added when a popup opens. Button
 * presses go back through callbacks that hold references to the managers, which must live as long
 * as the buttons. The customisation lists know their entry only by template path, so
 * RegisterTemplates has to run before a list creates entries.
 */
#include "scenes/GaragePopupsBuilder.h"

#include <string>

#include "common/ImageToggle.h"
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
#include "garage/MotorCustomizePopup.h"
#include "garage/MotorUpgradeInfoDisplay.h"
#include "garage/UpgradePopupManager.h"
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

// Light enough that a black swatch or a dark glove still stands out.
constexpr Color kTileFace{0.2f, 0.23f, 0.3f, 0.95f};
constexpr Color kDim{0.02f, 0.03f, 0.05f, 0.38f};
constexpr float kItemIcon = 108.f;

// Both popups share this button. The caption is left empty because the cross is a separate picture
// laid over the button's centre.
engine::ui::Button& CloseButton(Transform& panel) {
    engine::ui::Button& close = UiKit::TextButton("CloseButton", panel, "", 40.f, UiKit::kPanelLight, {1.f, 1.f}, {1.f, 1.f},
                                                  {-18.f, -18.f}, {76.f, 76.f});
    UiKit::Decor("Icon", close.transform(), UiKit::kText, "cross", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {36.f, 36.f});
    // Closing a popup is the garage's back: it closes only the popup.
    GarageUi::BindRoot(
        close, [](MainGarageManager& garage) { garage.CallBack_BackBtn(); }, true);
    return close;
}

// Ties a stat to its icon's node name and sprite. A stat left out of the table below gets no icon
// in the upgrade popup.
struct StatLook {
    Stat stat;
    const char* name;
    const char* icon;
};
const StatLook kStatLooks[] = {
    {Stat::TOP_SPEED, "IconTopSpeed", "gauge"},
    {Stat::ACCELERATION, "IconAcceleration", "bolt"},
    {Stat::HANDLING, "IconHandling", "steering"},
    {Stat::BRAKING, "IconBraking", "brake"},
};

// The stat's picture with the shine that sweeps over it after an upgrade.
GameObject& StatIcon(Transform& panel, const StatLook& look) {
    // All the stat icons sit on the same spot, centred 112 below the panel's top, so they are told
    // apart only by which one is active. At 150 high they end at 187, just above the stat name,
    // which starts at 200.
    GameObject& icon = UiKit::Node(look.name, panel, {0.5f, 1.f}, {0.5f, 0.5f}, {0.f, -112.f}, {150.f, 150.f});
    UiKit::Fill(icon, UiKit::kPanelLight, "circle").raycastTarget = false;
    UiKit::Decor("Picture", icon.transform(), UiKit::kAccent, look.icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {92.f, 92.f});
    engine::ui::Image& shine = UiKit::Decor("Shine", icon.transform(), {1.f, 1.f, 1.f, 0.45f}, "circle", {0.5f, 0.5f},
                                            {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 150.f});
    // A filled image can be drawn in part. Changing its fill amount is what lets the shine travel
    // sideways across the circle.
    shine.type = engine::ui::Image::Type::Filled;
    shine.fillMethod = engine::ui::Image::FillMethod::Horizontal;
    shine.gameObject().SetActive(false);
    // Hidden until its stat is chosen; two active icons would draw over each other.
    icon.SetActive(false);
    return icon;
}

// One row describes both a tab button and the list it opens, so the two can't drift apart. The
// columns and cell size are handed to the list, which does the laying out.
struct TabEntry {
    ItemStats::EType kind;
    const char* tab;
    const char* caption;
    const char* list;
    int columns;
    Vector2 cell;
};
// Paint first: it is what a player changes most.
const TabEntry kTabs[] = {
    {ItemStats::EType::Color, "PaintTab", "PAINT", "PaintList", 5, {124.f, 124.f}},
    {ItemStats::EType::Skin, "SkinTab", "SKINS", "SkinList", 3, {200.f, 170.f}},
    {ItemStats::EType::Glove, "GloveTab", "GLOVES", "GloveList", 3, {200.f, 170.f}},
};

ListItemOptionManager& ItemList(Transform& panel, const TabEntry& entry) {
    // The insets clear what lies above and below the list. The tabs end 104 + 78 = 182 below the
    // panel's top, so 196 leaves a gap of 14; the buy button ends 30 + 120 = 150 above the bottom,
    // so 170 leaves 20. Change them together.
    GameObject& area = GarageUi::InsetNode(entry.list, panel, 30.f, 170.f, 30.f, 196.f);
    GameObject& viewport = GarageUi::InsetNode("Viewport", area.transform(), 0.f, 0.f, 0.f, 0.f);
    // Clips the entries to the viewport, so rows scrolled out don't show over the tabs or the buy
    // button.
    viewport.AddComponent<engine::ui::RectMask2D>();
    viewport.AddComponent<TouchArea>();
    // The entries are laid from the content's top left; the content is centred under the tabs.
    GameObject& content =
        UiKit::Node("Content", viewport.transform(), {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -8.f}, {entry.cell.x, entry.cell.y});
    auto& scroll = viewport.AddComponent<engine::ui::ScrollRect>();
    scroll.content = content.GetComponent<engine::ui::RectTransform>();
    scroll.viewport = viewport.GetComponent<engine::ui::RectTransform>();
    scroll.horizontal = false;
    // Clamped stops the content at its ends, with no elastic overshoot.
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    auto& list = area.AddComponent<ListItemOptionManager>();
    list.type = entry.kind;
    list.optionParent = &content.transform();
    list.optionTemplate = GaragePopupsBuilder::kItemOptionTemplate;
    list.scrollRect = &scroll;
    list.columns = entry.columns;
    list.cellSize = entry.cell;
    list.spacing = {16.f, 16.f};
    // The lists fill the same area of the panel, so each starts hidden.
    area.SetActive(false);
    return list;
}

} // namespace

// One template serves all three kinds. It builds a hidden row for each and records it in
// itemParents under its kind, so an entry becomes a swatch, skin or glove by activating one row.
void GaragePopupsBuilder::BuildItemOption(GameObject& root) {
    UiKit::Place(root, {0.f, 1.f}, {0.f, 1.f}, {0.f, 0.f}, {124.f, 124.f});
    auto& option = root.AddComponent<ItemOption>();
    GameObject& face = GarageUi::InsetNode("Face", root.transform(), 0.f, 0.f, 0.f, 0.f);
    // The face is only a picture. Touches are left to the root, which carries the button.
    UiKit::Rounded(face, kTileFace, 18.f).raycastTarget = false;
    root.AddComponent<TouchArea>();
    option.button = &root.AddComponent<engine::ui::Button>();
    option.showAnimation = &GarageUi::Pop(root, 0.18f);
    struct Row {
        ItemStats::EType kind;
        const char* name;
        const char* sprite;
        float size;
    };
    const Row rows[] = {
        {ItemStats::EType::Glove, "GloveRow", "glove", kItemIcon},
        {ItemStats::EType::Skin, "SkinRow", "swatch", kItemIcon * 0.9f},
        {ItemStats::EType::Color, "ColorRow", "circle", 92.f},
    };
    for (const Row& r : rows) {
        GameObject& row = GarageUi::InsetNode(r.name, root.transform(), 0.f, 0.f, 0.f, 0.f);
        engine::ui::Image& icon = UiKit::Decor("Icon", row.transform(), Color::White(), r.sprite, {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.f, 4.f}, {r.size, r.size});
        // Stays null for the colour row, so code that reads itemParents must check the pattern
        // before using it.
        engine::ui::Image* pattern = nullptr;
        if (r.kind == ItemStats::EType::Color) {
            // A pale rim, so dark paints keep their edge.
            UiKit::Decor("Rim", row.transform(), {1.f, 1.f, 1.f, 0.3f}, "circle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 4.f},
                         {r.size + 8.f, r.size + 8.f})
                .transform()
                .SetAsFirstSibling();
        } else {
            // A child of the icon, so it draws over it, at the same size.
            pattern = &UiKit::Decor("Pattern", icon.transform(), Color::White(), "white", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                                    {r.size, r.size});
        }
        option.itemParents.push_back({r.kind, &row, &icon, pattern});
        row.SetActive(false);
    }
    // Comes after the rows because later siblings draw on top; marks made earlier would end up
    // under the icons.
    GarageUi::OptionMarks(option, root, 18.f, 34.f, 22.f, 0.2f);
}

void GaragePopupsBuilder::RegisterTemplates() {
    // The check makes repeated calls harmless.
    if (!engine::Templates::Has(kItemOptionTemplate)) engine::Templates::Register(kItemOptionTemplate, BuildItemOption);
}

// The root stays active while the shade and the panel start hidden, so each can be shown with its
// own animation.
UpgradePopupManager& GaragePopupsBuilder::BuildUpgradePopup(Transform& screen, GarageManager& bikeScreen) {
    GameObject& root = GarageUi::InsetNode("UpgradePopup", screen, 0.f, 0.f, 0.f, 0.f);
    auto& popup = root.AddComponent<UpgradePopupManager>();
    // Taken over once, here, so the bike screen's info display must be set before this call.
    popup.infoDisplay = bikeScreen.motorInfoDisplay;

    // A shade over the showroom (the bike screen lays it under its card, so the stats stay bright).
    GameObject& background = GarageUi::InsetNode("UpgradeShade", root.transform(), 0.f, 0.f, 0.f, 0.f);
    // With raycasts off, touches outside the panel pass through the shade to what lies behind.
    UiKit::Fill(background, kDim).raycastTarget = false;
    popup.backgroundAnimation = &UiKit::Fade(background, 0.2f);
    // The CanvasGroup is used without a check, so this must stay after the Fade call. Starting at
    // zero keeps the shade from flashing at full strength before its fade begins.
    background.GetComponent<engine::ui::CanvasGroup>()->alpha = 0.f;
    background.SetActive(false);

    const Vector2 wideSize{580.f, 640.f}, tallSize{940.f, 660.f};
    GameObject& panel = UiKit::Node("UpgradePanel", root.transform(), {1.f, 0.5f}, {1.f, 0.5f}, {-90.f, -40.f}, wideSize);
    // Wide screens hold the panel at the right edge, tall ones at the bottom centre, where it is
    // also wider.
    UiKit::Layout(panel, {1.f, 0.5f}, {1.f, 0.5f}, {-90.f, -40.f}, wideSize, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 40.f}, tallSize);
    UiKit::Rounded(panel, UiKit::kPanel, 28.f); // takes the touches that miss its buttons
    popup.popupAnimation = &GarageUi::Pop(panel, 0.24f);
    CloseButton(panel.transform());
    for (const StatLook& look : kStatLooks) popup.contentRows.push_back({look.stat, &StatIcon(panel.transform(), look)});
    popup.statNameTxt = &UiKit::Label("StatName", panel.transform(), "", 50.f, UiKit::kText, TextAlignment::Center, {0.5f, 1.f},
                                      {0.5f, 1.f}, {0.f, -200.f}, {560.f, 64.f});
    UiKit::Label("StageCaption", panel.transform(), "STAGE", 24.f, UiKit::kMuted, TextAlignment::Center, {0.5f, 1.f}, {0.5f, 1.f},
                 {0.f, -268.f}, {300.f, 32.f});
    // The two stage numbers grow away from the panel's middle: this one ends 14 right of it, the
    // maximum starts at 22, so the gap stays 8 however many digits they have.
    popup.currentStageTxt = &UiKit::Label("Stage", panel.transform(), "00", 84.f, UiKit::kAccent, TextAlignment::Right,
                                          {0.5f, 1.f}, {1.f, 1.f}, {14.f, -296.f}, {200.f, 100.f});
    popup.maxStageTxt = &UiKit::Label("MaxStage", panel.transform(), "/ 00", 40.f, UiKit::kMuted, TextAlignment::Left,
                                      {0.5f, 1.f}, {0.f, 1.f}, {22.f, -334.f}, {200.f, 54.f});

    // The next level's price and the button, or MAX once the stat is full.
    GameObject& offer = GarageUi::InsetNode("UpgradeOffer", panel.transform(), 0.f, 0.f, 0.f, 0.f);
    popup.costTxt = &UiKit::Label("Cost", offer.transform(), "", 56.f, UiKit::kText, TextAlignment::Center, {0.5f, 0.f},
                                  {0.5f, 0.f}, {0.f, 166.f}, {520.f, 72.f});
    engine::ui::Button& upgrade = UiKit::TextButton("UpgradeButton", offer.transform(), "UPGRADE", 56.f, UiKit::kAccent,
                                                    {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 34.f}, {460.f, 116.f}, "arrow_up");
    upgrade.GetComponentInChildren<engine::ui::Text>()->color = UiKit::kInk;
    // The lookup relies on a child called "Icon" in the button, which was given the "arrow_up"
    // sprite. It isn't checked, so keep the sprite when changing the button.
    upgrade.transform().Find("Icon")->gameObject().GetComponent<engine::ui::Image>()->color = UiKit::kInk;
    GarageUi::Bind(upgrade, [&bikeScreen] { bikeScreen.Upgrade(); });
    // The whole offer, not just the button, so the price disappears with it. The offer and the MAX
    // marker take the same place at the panel's bottom; only the offer starts active.
    popup.upgradeButtonObj = &offer;
    GameObject& max = GarageUi::InsetNode("MaxMarker", panel.transform(), 0.f, 0.f, 0.f, 0.f);
    UiKit::Label("Max", max.transform(), "MAX", 110.f, GarageUi::kFullColor, TextAlignment::Center, {0.5f, 0.f}, {0.5f, 0.f},
                 {0.f, 84.f}, {520.f, 130.f});
    UiKit::Label("MaxCaption", max.transform(), "FULLY UPGRADED", 28.f, UiKit::kMuted, TextAlignment::Center, {0.5f, 0.f},
                 {0.5f, 0.f}, {0.f, 44.f}, {520.f, 40.f});
    max.SetActive(false);
    popup.maxObj = &max;
    panel.SetActive(false);
    return popup;
}

MotorCustomizePopup& GaragePopupsBuilder::BuildCustomizePopup(Transform& canvas) {
    GameObject& root = UiKit::Stretched("CustomizePopup", canvas);
    root.SetActive(false); // the lists are set before it first wakes
    auto& popup = root.AddComponent<MotorCustomizePopup>();
    popup.animation = &UiKit::Fade(root, 0.22f);
    // Matches the start of the fade, so the first frame after waking isn't fully opaque.
    root.GetComponent<engine::ui::CanvasGroup>()->alpha = 0.f;

    const Vector2 wideSize{790.f, 760.f}, tallSize{960.f, 780.f};
    GameObject& panel = UiKit::Node("CustomizePanel", root.transform(), {1.f, 0.5f}, {1.f, 0.5f}, {-40.f, -60.f}, wideSize);
    UiKit::Layout(panel, {1.f, 0.5f}, {1.f, 0.5f}, {-40.f, -60.f}, wideSize, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 30.f}, tallSize);
    UiKit::Rounded(panel, UiKit::kPanel, 28.f);
    UiKit::Label("Title", panel.transform(), "CUSTOMIZE", 44.f, UiKit::kText, TextAlignment::Left, {0.f, 1.f}, {0.f, 1.f},
                 {32.f, -28.f}, {500.f, 60.f});
    CloseButton(panel.transform());

    // The 3 is the length of kTabs, here and in the anchors below. A new tab needs all of them
    // changed.
    for (int i = 0; i < 3; ++i) {
        const TabEntry& entry = kTabs[i];
        GameObject& slot = GarageUi::InsetNode(std::string(entry.tab) + "Slot", panel.transform(), 30.f, 0.f, 30.f, 0.f);
        auto* rt = slot.GetComponent<engine::ui::RectTransform>();
        // Each slot is anchored to its third of the panel's width, so the tabs follow the panel
        // when the layout changes. The size delta of -24 then narrows it: 790 / 3 - 24 is about
        // 239 on a wide screen, 960 / 3 - 24 = 296 on a tall one.
        rt->anchorMin = {static_cast<float>(i) / 3.f, 1.f};
        rt->anchorMax = {static_cast<float>(i + 1) / 3.f, 1.f};
        rt->pivot = {0.5f, 1.f};
        rt->anchoredPosition = {0.f, -104.f};
        rt->sizeDelta = {-24.f, 78.f};
        engine::ui::Button& tab = UiKit::TextButton(entry.tab, slot.transform(), entry.caption, 36.f, Color::White(),
                                                    {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {220.f, 78.f});
        // Replaces the fixed 220 by 78 given above, so the tab fills its slot.
        GarageUi::Inset(tab.gameObject(), 0.f, 0.f, 0.f, 0.f);
        auto& toggle = tab.gameObject().AddComponent<ImageToggle>();
        toggle.image = tab.GetComponent<RoundedImage>();
        toggle.enabledColor = UiKit::kAccent;
        toggle.disabledColor = UiKit::kPanelLight;
        toggle.label = tab.GetComponentInChildren<engine::ui::Text>();
        toggle.enabledLabelColor = UiKit::kInk;
        toggle.disabledLabelColor = UiKit::kText;
        toggle.Toggle(i == 0);
        // The index is captured by value because the loop variable is gone by the time of a tap.
        // It is also the position of this tab's toggle and list, which are appended in the same
        // pass; keep the two pushes together.
        GarageUi::Bind(tab, [&popup, i] { popup.ToggleListItem(i); });
        popup.allButtonToggle.push_back(&toggle);
        popup.allListItemOptions.push_back(&ItemList(panel.transform(), entry));
    }

    // Lies 70 to 110 above the panel's bottom, within the 30 to 150 the buy button covers, so the
    // button hides it when shown.
    UiKit::Label("Hint", panel.transform(), "TAP AN ITEM TO TRY IT ON", 28.f, UiKit::kMuted, TextAlignment::Center, {0.5f, 0.f},
                 {0.5f, 0.f}, {0.f, 70.f}, {700.f, 40.f});
    ButtonBuyMethod& buy =
        GarageUi::BuyButton("BuyItemButton", panel.transform(), {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 30.f}, {500.f, 120.f}, 52.f);
    GarageUi::Bind(*buy.button, [&popup] { popup.CallBack_BuyItem(0); });
    popup.buttonBuyMethods.push_back(&buy);
    return popup;
}

} // namespace game
