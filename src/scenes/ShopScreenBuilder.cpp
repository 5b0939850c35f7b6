/*
 * Builds the shop screen as a tree of UI objects: a sideways scrolling window with three panels, a
 * tab above it for each, and the pack cards inside. Build makes the screen root and its
 * ShopManager first, because the helpers below it both hang objects under that root and write
 * pointers to them into the manager. After that, control runs the other way: tabs and buttons hold
 * a pointer to the manager and call it when pressed. Most placed objects are given two layouts,
 * wide and tall, and their numbers depend on the window sizes and on the manager's scroll
 * positions.
 */
#include "scenes/ShopScreenBuilder.h"

#include <string>
#include <vector>

#include "catalogue/ResourcesWrapper.h"
#include "common/RoundedImage.h"
#include "common/TouchArea.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "rewards/ShopFreePack.h"
#include "rewards/ShopManager.h"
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

// The size of the scroll window on a wide and on a tall screen. Panels take 92 percent of its
// width and are placed in multiples of it, so the viewport and the panels have to keep using the
// same two constants.
constexpr Vector2 kWideView{1500.f, 560.f};
constexpr Vector2 kTallView{900.f, 860.f};
constexpr Color kCard{0.13f, 0.16f, 0.22f, 1.f};
constexpr Color kWatch{0.13f, 0.4f, 0.78f, 1.f};
constexpr Color kNoStore{0.3f, 0.33f, 0.4f, 1.f};
constexpr Color kClaimed{0.26f, 0.74f, 0.38f, 1.f};

struct PanelText {
    const char* name;
    const char* tab;
    const char* title;
    const char* text;
};
// The order is the panel number used everywhere: the argument of Panel, the index a tab passes to
// ShopManager, and, for the first two, the `panel` value of a pack's stats. Reordering the entries
// alone would put packs under the wrong heading.
constexpr PanelText kPanels[] = {
    {"DiamondsPanel", "DiamondsTab", "DIAMONDS", "Diamonds buy the top bikes and a second chance in a ride."},
    {"CoinsPanel", "CoinsTab", "COINS", "Cash buys bikes, upgrades and paint in the garage."},
    {"FreeGoldPanel", "FreeGoldTab", "FREE GOLD",
     "Watch an advert for each pack, one after another. They come back at midnight."},
};

// A pack's card: four in a row on a wide screen, two by two on a tall one.
GameObject& PackCard(const std::string& name, Transform& panel, int slot) {
    // On a wide screen the slots sit at x -495, -165, 165 and 495, so cards 300 wide leave gaps of
    // 30. On a tall one, slots 0 and 1 form the upper row and 2 and 3 the lower; slot 3 lands at
    // (195, -258). Only slots 0 to 3 fit the panel.
    const Vector2 wideSize{300.f, 390.f}, tallSize{370.f, 320.f};
    const Vector2 widePos{-495.f + 330.f * static_cast<float>(slot), -55.f};
    const Vector2 tallPos{slot % 2 == 0 ? -195.f : 195.f, slot < 2 ? 76.f : -258.f};
    GameObject& card = UiKit::Node(name, panel, {0.5f, 0.5f}, {0.5f, 0.5f}, widePos, wideSize);
    // Takes the wide placement first and the tall one second, each as two anchors, pivot, position
    // and size in the order Node uses.
    UiKit::Layout(card, {0.5f, 0.5f}, {0.5f, 0.5f}, widePos, wideSize, {0.5f, 0.5f}, {0.5f, 0.5f}, tallPos, tallSize);
    UiKit::Rounded(card, kCard, 24.f).raycastTarget = false;
    return card;
}

void Ribbon(Transform& card, const std::string& text) {
    // A pack without a tag gets no ribbon object at all. Otherwise the ribbon is centred on the
    // card's top edge, so half of its 40 units stand above the card.
    if (text.empty()) return;
    GameObject& ribbon = UiKit::Node("Tag", card, {0.5f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 40.f});
    UiKit::Rounded(ribbon, UiKit::kAccent, -1.f).raycastTarget = false;
    UiKit::Label("Text", ribbon.transform(), text, 22.f, UiKit::kInk, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f},
                 {0.f, 0.f}, {200.f, 40.f});
}

// Returns the text so that a caller can keep it: a free pack passes an empty string and stores the
// pointer, while the other cards set the figure once and drop the result.
engine::ui::Text& Amount(Transform& card, const std::string& text) {
    return UiKit::Label("Amount", card, text, 54.f, UiKit::kText, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -40.f},
                        {290.f, 64.f});
}

engine::ui::Button& CardButton(const std::string& name, Transform& card, const std::string& caption, const Color& color,
                               const char* icon) {
    engine::ui::Button& button =
        UiKit::TextButton(name, card, caption, 28.f, color, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 22.f}, {250.f, 68.f}, icon);
    // A greyed, partly transparent tint, so a button made non-interactable still shows on its card
    // but looks out of use.
    button.colors.disabledColor = {0.55f, 0.58f, 0.65f, 0.6f};
    return button;
}

// --- the panels ---

GameObject& Panel(ShopManager& shop, Transform& content, Transform& screen, int index) {
    const PanelText& text = kPanels[index];
    // The panel's left edge, counted in window widths. The content is 3.1 windows wide, so
    // scrolling covers 2.1 of them, and the 0.04 is half of what a 0.92 wide panel leaves free.
    // For position 0.45 the edge is 0.985, or 1477.5 units on a wide screen; the scroll has moved
    // 1417.5 by then, which leaves 60 on either side of the 1380 wide panel.
    const float at = ShopManager::PanelPosition(index) * 2.1f + 0.04f;
    GameObject& panel =
        UiKit::Node(text.name, content, {0.f, 0.5f}, {0.f, 0.5f}, {at * kWideView.x, 0.f}, {kWideView.x * 0.92f, kWideView.y});
    UiKit::Layout(panel, {0.f, 0.5f}, {0.f, 0.5f}, {at * kWideView.x, 0.f}, {kWideView.x * 0.92f, kWideView.y}, {0.f, 0.5f},
                  {0.f, 0.5f}, {at * kTallView.x, 0.f}, {kTallView.x * 0.92f, kTallView.y});
    UiKit::Rounded(panel, UiKit::kPanel, 30.f).raycastTarget = false;
    GameObject& header = GarageUi::TopRow("Header", panel.transform(), 22.f, 110.f, 40.f, 40.f);
    UiKit::Label("Name", header.transform(), text.title, 48.f, UiKit::kAccent, TextAlignment::Left, {0.f, 1.f}, {0.f, 1.f},
                 {0.f, 0.f}, {700.f, 60.f});
    engine::ui::Text& blurb = UiKit::Label("Text", header.transform(), text.text, 28.f, UiKit::kMuted, TextAlignment::TopLeft,
                                           {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    auto* rt = blurb.GetComponent<engine::ui::RectTransform>();
    // The blurb fills the header and then gives up its top 60 units, the height of the title
    // label, so the two don't overlap.
    rt->Stretch();
    rt->SetOffsetMax({0.f, -60.f});
    blurb.enableWordWrapping = true;

    // The tab over the panels: the selected one takes no touches and shows in the
    // accent colour (the tab is white and its state tints it).
    const Vector2 widePos{-420.f + 420.f * static_cast<float>(index), -270.f};
    // Tabs hang from the screen and not from the scrolling content, so they stay put while the
    // panels move. The steps leave gaps of 30 between tabs 390 wide, and of 10 between the 290
    // wide ones on a tall screen.
    const Vector2 tallPos{-300.f + 300.f * static_cast<float>(index), -290.f};
    engine::ui::Button& tab = UiKit::TextButton(text.tab, screen, text.title, 40.f, UiKit::kPanelLight, {0.5f, 1.f}, {0.5f, 1.f},
                                                widePos, {390.f, 90.f});
    UiKit::Layout(tab.gameObject(), {0.5f, 1.f}, {0.5f, 1.f}, widePos, {390.f, 90.f}, {0.5f, 1.f}, {0.5f, 1.f}, tallPos,
                  {290.f, 86.f});
    tab.GetComponent<RoundedImage>()->color = Color::White();
    tab.colors.normalColor = UiKit::kPanelLight;
    tab.colors.highlightedColor = {0.22f, 0.26f, 0.35f, 1.f};
    tab.colors.pressedColor = {0.3f, 0.34f, 0.44f, 1.f};
    tab.colors.disabledColor = UiKit::kAccentDark;
    // The handler keeps a bare pointer and owns nothing, so the ShopManager must outlive the tab.
    // It is a component of the screen that the tab hangs under.
    ShopManager* logic = &shop;
    GarageUi::Bind(tab, [logic, index] { logic->SetSelectPanelWithAnimation(index); });
    // Build calls Panel for 0, 1 and 2 in turn, so a tab's place in this list equals its panel
    // index. Calling it in another order would break that match.
    shop.allButtonSelected.push_back(&tab);
    return panel;
}

// Diamonds or coins: what the packs hold, with a button that says there is no store.
void BuildPaidPacks(ShopManager& shop, Transform& panel, const std::vector<const ShopPackStats*>& packs) {
    ShopManager* logic = &shop;
    // Packs keep the order they arrive in, and any after the fourth are left out, as there are
    // only four card places. An empty list leaves the panel with just its header.
    for (size_t i = 0; i < packs.size() && i < 4; ++i) {
        const ShopPackStats& pack = *packs[i];
        const bool diamonds = pack.currency == "Diamond";
        GameObject& card = PackCard("Pack" + std::to_string(i + 1), panel, static_cast<int>(i));
        Ribbon(card.transform(), pack.tag);
        // Icons grow with the slot: 96, 114, 132 and 150 units wide. The cash picture is three
        // quarters as high as it is wide, so the third cash pack gets 132 by 99.
        const float side = 96.f + 18.f * static_cast<float>(i);
        UiKit::Decor("Icon", card.transform(), Color::White(), diamonds ? "diamond" : "cash", {0.5f, 0.5f}, {0.5f, 0.5f},
                     {0.f, 70.f}, {side, diamonds ? side : side * 0.75f});
        Amount(card.transform(), engine::text::FormatNumber(pack.amount, "#,##0"));
        UiKit::Label("Label", card.transform(), pack.label, 24.f, UiKit::kMuted, TextAlignment::Center, {0.5f, 0.5f},
                     {0.5f, 0.5f}, {0.f, -88.f}, {290.f, 34.f});
        engine::ui::Button& buy = CardButton("BuyButton", card.transform(), "NO STORE", kNoStore, "lock");
        // Every paid card calls the same handler without saying which pack it was, so the handler
        // can't tell the cards apart.
        GarageUi::Bind(buy, [logic] { logic->CallBack_BuyPack(); });
    }
}

// Builds one limited free pack with all its looks at once: the claim button, the claimed pill with
// its time, and the waiting cover. The last two start inactive, and the pack component is given
// pointers to all of them so it can switch between them without searching the tree.
ShopFreePack& FreePack(ShopManager& shop, Transform& panel, int slot, const ShopFreePackStats& stats) {
    GameObject& card = PackCard("FreePack" + std::to_string(slot + 1), panel, slot);
    auto& pack = card.AddComponent<ShopFreePack>();
    // Currency 1 is diamonds and 0 is cash. Any other number, say 2, is logged and then falls
    // through to cash on the next statement, so bad data still gives a working card.
    if (stats.rewardCurrency != 0 && stats.rewardCurrency != 1)
        engine::Debug::LogWarning("shop: the free pack '" + stats.GetName() + "' pays the unknown currency " +
                                  std::to_string(stats.rewardCurrency) + "; it pays cash.");
    const CurrencyType currency = stats.rewardCurrency == 1 ? CurrencyType::Diamond : CurrencyType::Gold;
    pack.labelTxt = &UiKit::Label("Label", card.transform(), "", 28.f, UiKit::kMuted, TextAlignment::Center, {0.5f, 1.f},
                                  {0.5f, 1.f}, {0.f, -22.f}, {290.f, 40.f});
    UiKit::Decor("Icon", card.transform(), Color::White(), currency == CurrencyType::Diamond ? "diamond" : "cash", {0.5f, 0.5f},
                 {0.5f, 0.5f}, {0.f, 50.f}, {120.f, currency == CurrencyType::Diamond ? 120.f : 90.f});
    pack.rewardTxt = &Amount(card.transform(), "");
    engine::ui::Button& claim = CardButton("ClaimFreePackButton", card.transform(), "FREE", kWatch, "play");
    ShopManager* logic = &shop;
    // No slot is passed, so which pack gets claimed is settled inside ShopManager and not by the
    // card that was pressed.
    GarageUi::Bind(claim, [logic] { logic->ClaimFreePack(); });
    shop.freePackButtons.push_back(&claim);
    pack.btnClaim = &claim.gameObject();

    // Claimed today: back at midnight, and it says when.
    GameObject& claimed = UiKit::Node("Claimed", card.transform(), {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 22.f}, {250.f, 104.f});
    // The pill has the claim button's size and place on the card, 250 by 68 and 22 above the
    // bottom edge, so it can stand in for the button. The holder is 104 high, which leaves room
    // above the pill for the 30 high time line.
    GameObject& pill = UiKit::Node("Pill", claimed.transform(), {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {250.f, 68.f});
    UiKit::Rounded(pill, kClaimed, 20.f).raycastTarget = false;
    UiKit::Decor("Tick", pill.transform(), Color::White(), "check", {0.5f, 0.5f}, {0.5f, 0.5f}, {-88.f, 0.f}, {40.f, 40.f});
    UiKit::Label("Text", pill.transform(), "CLAIMED", 28.f, UiKit::kText, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f},
                 {20.f, 0.f}, {160.f, 60.f});
    pack.timeTxt = &UiKit::Label("Time", claimed.transform(), "", 22.f, UiKit::kMuted, TextAlignment::Center, {0.5f, 1.f},
                                 {0.5f, 1.f}, {0.f, 0.f}, {290.f, 30.f});
    claimed.SetActive(false);
    pack.claimed = &claimed;

    // Its turn has not come: covered until the pack before it is claimed.
    GameObject& overlay = UiKit::Stretched("Waiting", card.transform());
    UiKit::Rounded(overlay, {0.05f, 0.06f, 0.09f, 0.94f}, 24.f).raycastTarget = false;
    UiKit::Decor("Lock", overlay.transform(), UiKit::kMuted, "lock", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 30.f}, {64.f, 64.f});
    engine::ui::Text& caption =
        UiKit::Label("Caption", overlay.transform(), "OPENS WHEN THE PACK BEFORE IS CLAIMED", 22.f, UiKit::kMuted,
                     TextAlignment::Top, {0.5f, 0.5f}, {0.5f, 1.f}, {0.f, -20.f}, {250.f, 70.f});
    caption.enableWordWrapping = true;
    // The fade belongs to the cover and not to the whole card. The cover is created after the
    // card's other children, since it has to lie over them.
    pack.animation = &UiKit::Fade(overlay, 0.2f);
    overlay.SetActive(false);
    pack.overlay = &overlay;
    // Comes after the pointers above are set, so the component already has its widgets when it
    // receives the currency and the amount.
    pack.Initialized(currency, stats.rewardValue);
    return pack;
}

// Fills the first three places from the stats, in order of their index, and keeps the fourth for
// the unlimited pack. With fewer than three stats the places between stay empty, and the unlimited
// card still sits in slot 3.
void BuildFreePacks(ShopManager& shop, Transform& panel) {
    int slot = 0;
    for (const ShopFreePackStats* stats : ResourcesWrapper::SortedByIndex(ResourcesWrapper::GetAllShopFreePackStats())) {
        if (slot == 3) break; // the fourth place is the unlimited pack's
        shop.shopFreePacks.push_back(&FreePack(shop, panel, slot++, *stats));
    }
    engine::ui::Text& note =
        UiKit::Label("NoAdvert", panel, "No advert to watch right now: the free packs wait for one.", 24.f, UiKit::kMuted,
                     TextAlignment::Right, {1.f, 1.f}, {1.f, 1.f}, {-40.f, -30.f}, {640.f, 32.f});
    UiKit::Layout(note.gameObject(), {1.f, 1.f}, {1.f, 1.f}, {-40.f, -30.f}, {640.f, 32.f}, {0.5f, 1.f}, {0.5f, 1.f},
                  {0.f, -146.f}, {760.f, 32.f});
    // The manager gets the object and not the text, because the wording is fixed and only its
    // visibility is left to change.
    shop.noAdvertNote = &note.gameObject();
    GameObject& card = PackCard("FreeGoldEvery", panel, 3);
    Ribbon(card.transform(), "NO LIMIT");
    UiKit::Label("Label", card.transform(), "Free cash", 28.f, UiKit::kMuted, TextAlignment::Center, {0.5f, 1.f}, {0.5f, 1.f},
                 {0.f, -22.f}, {290.f, 40.f});
    UiKit::Decor("Icon", card.transform(), Color::White(), "cash", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 50.f}, {150.f, 112.f});
    Amount(card.transform(), engine::text::FormatNumber(ShopManager::kFreeGoldEvery, "#,##"));
    engine::ui::Button& watch = CardButton("ClaimFreeGoldButton", card.transform(), "WATCH", kWatch, "play");
    ShopManager* logic = &shop;
    GarageUi::Bind(watch, [logic] { logic->ClaimFreePackEvery(); });
    // The unlimited pack's button goes in last and has no entry in shopFreePacks. With three
    // limited packs there are four buttons and three packs, so the two lists match by index only
    // up to the end of the shorter one.
    shop.freePackButtons.push_back(&watch);
}

} // namespace

// Returns the manager that lives on the new screen, so the reference is good only as long as that
// screen exists. The screen comes back inactive, and whoever uses it has to show it.
ShopManager& ShopScreenBuilder::Build(Transform& canvas) {
    // Passed to ScreenRoot to be filled in, then handed to the manager, which doesn't exist until
    // the root does.
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    GameObject& screen = GarageUi::ScreenRoot("ShopScreen", canvas, "SHOP", true, animation);
    auto& shop = screen.AddComponent<ShopManager>();
    shop.animation = animation;

    // Three panels side by side; the scroll positions 0, 0.45 and 0.95 centre them.
    GameObject& viewport = UiKit::Node("Panels", screen.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -110.f}, kWideView);
    UiKit::Layout(viewport, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -110.f}, kWideView, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 120.f},
                  kTallView);
    viewport.AddComponent<engine::ui::RectMask2D>();
    viewport.AddComponent<TouchArea>();
    // 3.1 windows wide, by its anchors: whatever the screen, and the scroll position is its alone.
    GameObject& content = engine::CreateGameObject("Content", &viewport.transform());
    auto& contentRect = content.AddComponent<engine::ui::RectTransform>();
    // The width 3.1 is one window plus the 2.1 that Panel multiplies scroll positions by, so the
    // two numbers must change together. With sizeDelta at zero the anchors alone set the size:
    // 4650 units on a wide screen and 2790 on a tall one.
    contentRect.SetAnchors({0.f, 0.f}, {3.1f, 1.f});
    contentRect.pivot = {0.f, 0.5f};
    contentRect.sizeDelta = {0.f, 0.f};
    auto& scroll = viewport.AddComponent<engine::ui::ScrollRect>();
    scroll.content = content.GetComponent<engine::ui::RectTransform>();
    scroll.vertical = false;
    // Clamped stops the content at its ends, with no drag past the first or last panel.
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    shop.scrollRect = &scroll;

    // Sorts the packs by panel. The check below also guards the array index: a pack with any panel
    // other than 0 or 1 is skipped and appears nowhere.
    std::vector<const ShopPackStats*> forSale[2];
    for (const ShopPackStats* pack : ResourcesWrapper::GetAllShopPacks())
        if (pack->panel == 0 || pack->panel == 1) forSale[pack->panel].push_back(pack);
    BuildPaidPacks(shop, Panel(shop, content.transform(), screen.transform(), 0).transform(), forSale[0]);
    BuildPaidPacks(shop, Panel(shop, content.transform(), screen.transform(), 1).transform(), forSale[1]);
    BuildFreePacks(shop, Panel(shop, content.transform(), screen.transform(), 2).transform());

    // One message line shared by the whole screen, hung from the root so that it stays in place
    // while the panels scroll. It starts empty and hidden.
    shop.noStoreTxt = &UiKit::Label("NoStore", screen.transform(), "", 30.f, UiKit::kAccent, TextAlignment::Center, {0.5f, 0.f},
                                    {0.5f, 0.f}, {0.f, 70.f}, {1500.f, 50.f});
    UiKit::Layout(shop.noStoreTxt->gameObject(), {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 70.f}, {1500.f, 50.f}, {0.5f, 0.f}, {0.5f, 0.f},
                  {0.f, 420.f}, {900.f, 90.f});
    shop.noStoreTxt->enableWordWrapping = true;
    shop.noStoreTxt->gameObject().SetActive(false);
    screen.SetActive(false);
    return shop;
}

} // namespace game
