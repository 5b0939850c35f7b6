/*
 * Builds the daily rewards screen in code and hands its parts to the logic components through
 * their public fields. Build registers the card template, creates the screen root with a
 * DailyLoginManager on it, then has the strip, the buttons and the footer fill in that manager's
 * pointers. BuildCard does the same for a single card and its DailyLoginElement, and runs as the
 * template's builder, not as part of Build. Most pieces carry two placements, one for a wide
 * screen and one for a tall one. Parts that depend on the player's progress start hidden or with
 * empty text.
 */
#include "scenes/DailyScreenBuilder.h"

#include <string>

#include "common/RoundedImage.h"
#include "common/TouchArea.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "rewards/DailyLoginElement.h"
#include "rewards/DailyLoginManager.h"
#include "rewards/NextDayUpdate.h"
#include "scenes/GarageUi.h"
#include "scenes/UiKit.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::TextAlignment;

// Card size and gap also set the strip's step and the connecting line's length, so change them
// here and not in the places that use them.
constexpr Vector2 kCardSize{250.f, 400.f};
constexpr float kCardGap = 34.f;
constexpr Color kFace{0.12f, 0.15f, 0.21f, 1.f};
constexpr Color kLine{0.24f, 0.27f, 0.34f, 1.f};
constexpr Color kClaimed{0.26f, 0.74f, 0.38f, 1.f};
constexpr Color kDouble{0.13f, 0.4f, 0.78f, 1.f};

// --- a day's card (the template) ---

void BuildReward(DailyLoginElement& card, Transform& root) {
    // The reward sits in one Content node with two alternative groups, Gold and Bike, which share
    // the same area. Gold starts visible and Bike hidden; showing both would draw one over the
    // other.
    GameObject& content = UiKit::Node("Content", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -16.f}, {230.f, 270.f});
    card.content = &content;
    GameObject& gold = UiKit::Stretched("Gold", content.transform());
    card.goldIcon =
        &UiKit::Decor("Icon", gold.transform(), Color::White(), "cash", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 36.f}, {150.f, 150.f});
    card.goldTxt = &UiKit::Label("Amount", gold.transform(), "", 52.f, UiKit::kText, TextAlignment::Center, {0.5f, 0.5f},
                                 {0.5f, 0.5f}, {0.f, -82.f}, {230.f, 64.f});
    card.goldGroup = &gold;
    GameObject& bike = UiKit::Stretched("Bike", content.transform());
    card.motorIcon = &UiKit::Decor("Icon", bike.transform(), Color::White(), "motorbike", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 40.f},
                                   {200.f, 150.f});
    UiKit::Label("Caption", bike.transform(), "NEW BIKE", 24.f, UiKit::kAccent, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f},
                 {0.f, -58.f}, {230.f, 32.f});
    card.motorTitleTxt = &UiKit::Label("BikeName", bike.transform(), "", 30.f, UiKit::kText, TextAlignment::Center, {0.5f, 0.5f},
                                       {0.5f, 0.5f}, {0.f, -96.f}, {230.f, 40.f});
    // Takes the same rectangle as BikeName, so text in both at once would overlap.
    card.skinTitleTxt = &UiKit::Label("SkinName", bike.transform(), "", 30.f, UiKit::kText, TextAlignment::Center, {0.5f, 0.5f},
                                      {0.5f, 0.5f}, {0.f, -96.f}, {230.f, 40.f});
    bike.SetActive(false);
    card.motorGroup = &bike;
    // Collects the icons and texts made above, so it has to come after them; filled earlier, it
    // would hold unset pointers. The fixed "NEW BIKE" caption is not in the list.
    card.changeToBlackColors = {card.goldIcon, card.goldTxt, card.motorIcon, card.motorTitleTxt, card.skinTitleTxt};
}

void BuildMarkers(DailyLoginElement& card, Transform& root) {
    // The lock shade covers the whole card with the face's corner radius of 24, so it does not
    // show past the rounded corners.
    GameObject& lock = UiKit::Stretched("Lock", root);
    UiKit::Rounded(lock, {0.f, 0.f, 0.f, 0.5f}, 24.f).raycastTarget = false;
    UiKit::Decor("Icon", lock.transform(), UiKit::kMuted, "lock", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -6.f}, {72.f, 72.f});
    card.lock = &lock;

    // Centred on the card's bottom edge, so 24 of its 48 units hang below the card. The strip is
    // 470 high and a card 400, which leaves 35 below a centred card before the mask cuts.
    GameObject& claimMarker = UiKit::Node("ClaimMarker", root, {0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 0.f}, {170.f, 48.f});
    UiKit::Rounded(claimMarker, UiKit::kAccent, -1.f).raycastTarget = false;
    UiKit::Label("Text", claimMarker.transform(), "CLAIM", 28.f, UiKit::kInk, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f},
                 {0.f, 0.f}, {170.f, 48.f});
    card.claimMarker = &claimMarker;

    GameObject& claimed = UiKit::Node("Claimed", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 20.f}, {112.f, 112.f});
    UiKit::Fill(claimed, kClaimed, "circle").raycastTarget = false;
    UiKit::Decor("Tick", claimed.transform(), Color::White(), "check", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {70.f, 70.f});
    card.claimedMarker = &claimed;
}

// Builds one card on the empty root it is given. Children are added from back to front: the line,
// the glow, the rim, the face, then title, reward and markers. Moving the face later would cover
// what is meant to lie on it.
void BuildCard(GameObject& root) {
    UiKit::Place(root, {0.f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, kCardSize);
    auto& card = root.AddComponent<DailyLoginElement>();
    card.rect = root.GetComponent<engine::ui::RectTransform>();

    // The line to the next card runs through the gap, lit once this day is claimed.
    GameObject& line = UiKit::Node("Line", root.transform(), {1.f, 0.5f}, {0.f, 0.5f}, {-2.f, 0.f}, {kCardGap + 4.f, 10.f});
    UiKit::Fill(line, kLine).raycastTarget = false;
    GameObject& lit = UiKit::Stretched("Completed", line.transform());
    UiKit::Fill(lit, UiKit::kAccent).raycastTarget = false;
    card.line = &line;
    card.completed = &lit;

    GameObject& glow = UiKit::Stretched("Glow", root.transform());
    // The glow reaches 7 units past the card and the rim 3, so what remains visible of them around
    // the opaque face is a border.
    glow.GetComponent<engine::ui::RectTransform>()->SetOffsetMin({-7.f, -7.f});
    glow.GetComponent<engine::ui::RectTransform>()->SetOffsetMax({7.f, 7.f});
    UiKit::Rounded(glow, UiKit::kAccent, 30.f).raycastTarget = false;
    card.canClaims = {&glow};
    GameObject& rim = UiKit::Stretched("Rim", root.transform());
    rim.GetComponent<engine::ui::RectTransform>()->SetOffsetMin({-3.f, -3.f});
    rim.GetComponent<engine::ui::RectTransform>()->SetOffsetMax({3.f, 3.f});
    // Radius 27 is the face's 24 plus the 3 units of overhang, which keeps the rim equally thick
    // around the corners.
    UiKit::Rounded(rim, {1.f, 1.f, 1.f, 0.1f}, 27.f).raycastTarget = false;
    card.cantClaims = {&rim};
    UiKit::Rounded(UiKit::Stretched("Face", root.transform()), kFace, 24.f).raycastTarget = false;

    card.titleTxt = &UiKit::Label("Title", root.transform(), "", 38.f, UiKit::kText, TextAlignment::Center, {0.5f, 1.f},
                                  {0.5f, 1.f}, {0.f, -16.f}, {kCardSize.x, 50.f});
    BuildReward(card, root.transform());
    BuildMarkers(card, root.transform());
}

// --- the screen ---

void BuildStrip(DailyLoginManager& daily, Transform& screen) {
    // At a step of 284 per card, the wide strip shows about six and a half cards and the tall one
    // a little over three.
    const Vector2 wideSize{1840.f, 470.f}, tallSize{960.f, 470.f};
    GameObject& view = UiKit::Node("Calendar", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -8.f}, wideSize);
    UiKit::Layout(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -8.f}, wideSize, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 220.f}, tallSize);
    // Cuts off cards that are scrolled out of the strip, along with anything that hangs more than
    // 35 units below or above a centred card.
    view.AddComponent<engine::ui::RectMask2D>();
    view.AddComponent<TouchArea>();
    GameObject& content =
        UiKit::Node("Cards", view.transform(), {0.f, 0.5f}, {0.f, 0.5f}, {kCardGap, 0.f}, {kCardSize.x, wideSize.y});
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    scroll.content = content.GetComponent<engine::ui::RectTransform>();
    scroll.vertical = false;
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    daily.scrollRect = &scroll;
    daily.elementParent = &content.transform();
    // Distance from one card to the next: 250 + 34 = 284.
    daily.cardStep = kCardSize.x + kCardGap;
}

// Makes a claim button with its wide and tall placement, binds the action and returns it hidden,
// so a caller has to switch on the ones that apply.
engine::GameObject& ClaimButton(const std::string& name, Transform& screen, const std::string& caption, const Color& color,
                                const char* icon, Vector2 widePos, Vector2 tallPos, std::function<void()> action) {
    engine::ui::Button& button =
        UiKit::TextButton(name, screen, caption, 54.f, color, {0.5f, 0.f}, {0.5f, 0.f}, widePos, {420.f, 120.f}, icon);
    UiKit::Layout(button.gameObject(), {0.5f, 0.f}, {0.5f, 0.f}, widePos, {420.f, 120.f}, {0.5f, 0.f}, {0.5f, 0.f}, tallPos,
                  {620.f, 120.f});
    GarageUi::Bind(button, std::move(action));
    button.gameObject().SetActive(false);
    return button.gameObject();
}

void BuildButtons(DailyLoginManager& daily, Transform& screen) {
    // The callbacks keep this plain pointer. It stays valid for them because the manager sits on
    // the screen object whose children the buttons are.
    DailyLoginManager* logic = &daily;
    // Left half of a pair: centred at -230 and 230 with a width of 420, the two leave 40 units
    // between them. On a tall screen they are stacked, with 30 units between.
    daily.claimAndReward = &ClaimButton("ClaimButton", screen, "CLAIM", UiKit::kAccent, "check", {-230.f, 150.f}, {0.f, 760.f},
                                        [logic] { logic->ClaimReward(); });
    daily.claimWithAd = &ClaimButton("ClaimX2Button", screen, "CLAIM x2", kDouble, "play", {230.f, 150.f}, {0.f, 610.f},
                                     [logic] { logic->ClaimX2Reward(); });
    // The lone button calls the same ClaimReward as the plain one of the pair. It sits in the
    // middle, over the inner ends of both on a wide screen and exactly on the plain one on a tall
    // screen, so it must not be shown together with them.
    daily.claim = &ClaimButton("ClaimRewardButton", screen, "CLAIM", UiKit::kAccent, "check", {0.f, 150.f}, {0.f, 760.f},
                               [logic] { logic->ClaimReward(); });
    // A doubled claim waits for an advert: dimmed, and it says so, until one can be watched.
    if (auto* button = daily.claimWithAd->GetComponent<engine::ui::Button>())
        button->colors.disabledColor = {0.6f, 0.62f, 0.68f, 0.4f};
    engine::ui::Text& note =
        UiKit::Label("NoAdvert", daily.claimWithAd->transform(), "no advert to watch right now", 24.f, UiKit::kMuted,
                     TextAlignment::Center, {0.5f, 0.f}, {0.5f, 1.f}, {0.f, -4.f}, {420.f, 32.f});
    daily.noAdvertNote = &note.gameObject();
}

void BuildFooter(DailyLoginManager& daily, Transform& screen) {
    engine::ui::Text& subtitle =
        UiKit::Label("Subtitle", screen, "One reward for every day you ride. Missed days wait for you.", 30.f, UiKit::kMuted,
                     TextAlignment::Left, {0.f, 1.f}, {0.f, 1.f}, {70.f, -290.f}, {1400.f, 40.f});
    UiKit::Layout(subtitle.gameObject(), {0.f, 1.f}, {0.f, 1.f}, {70.f, -290.f}, {1400.f, 40.f}, {0.f, 1.f}, {0.f, 1.f},
                  {44.f, -290.f}, {900.f, 40.f});
    subtitle.enableWordWrapping = true;

    GameObject& next = UiKit::Node("NextDay", screen, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 44.f}, {620.f, 50.f});
    UiKit::Layout(next, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 44.f}, {620.f, 50.f}, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 520.f},
                  {620.f, 50.f});
    auto& countdown = next.AddComponent<NextDayUpdate>();
    countdown.textConvert = "NEXT DAY IN {0}";
    countdown.text = &UiKit::Label("Text", next.transform(), "", 32.f, UiKit::kMuted, TextAlignment::Center, {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0.f, 0.f}, {620.f, 50.f});

    GameObject& done = UiKit::Node("CalendarDone", screen, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 130.f}, {1000.f, 100.f});
    // This note takes up the band of the claim buttons in both layouts (130 to 230 against 150 to
    // 270 when wide), so it is meant for when they are hidden.
    UiKit::Layout(done, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 130.f}, {1000.f, 100.f}, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 700.f},
                  {900.f, 140.f});
    UiKit::Decor("Star", done.transform(), UiKit::kAccent, "star", {0.5f, 0.5f}, {0.5f, 0.5f}, {-400.f, 0.f}, {70.f, 70.f});
    // Shifted 30 to the right to make room for the star: the text spans -350 to 410 and the star
    // ends at -365, which also fits the tall width of 900.
    engine::ui::Text& text = UiKit::Label("Text", done.transform(), "Every reward of the calendar is yours.", 40.f, UiKit::kText,
                                          TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f}, {30.f, 0.f}, {760.f, 100.f});
    text.enableWordWrapping = true;
    done.SetActive(false);
    daily.calendarDone = &done;
}

} // namespace

void DailyScreenBuilder::RegisterTemplates() {
    // The check makes repeated calls harmless, which Build relies on by calling this each time.
    if (!engine::Templates::Has(kCardTemplate)) engine::Templates::Register(kCardTemplate, BuildCard);
}

DailyLoginManager& DailyScreenBuilder::Build(Transform& canvas, engine::ui::Canvas& uiCanvas) {
    RegisterTemplates();
    // Passed by reference for ScreenRoot to fill in, then handed to the manager.
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    GameObject& screen = GarageUi::ScreenRoot("DailyScreen", canvas, "DAILY REWARDS", true, animation);
    auto& daily = screen.AddComponent<DailyLoginManager>();
    daily.animation = animation;
    daily.canvas = &uiCanvas;
    daily.elementTemplate = kCardTemplate;
    BuildStrip(daily, screen.transform());
    BuildButtons(daily, screen.transform());
    BuildFooter(daily, screen.transform());
    // The finished screen is returned switched off; whoever opens it has to activate it.
    screen.SetActive(false);
    return daily;
}

} // namespace game
