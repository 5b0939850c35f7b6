/*
 * Assembles the mode screen's UI tree once and wires it to its manager component. Build walks the
 * kModes table: each entry becomes a card through BuildCard, gets a record from the catalogue and
 * has its button bound to the manager by index. BuildCard adds a card's layers in order, from the
 * panel and the colour band to the stat strip and the lock. The sub-builders leave pointers to the
 * live widgets in the card's ChooseElement but put no player data in them, so the level and score
 * texts start empty.
 */
#include "scenes/GameModeScreenBuilder.h"

#include <string>

#include "career/ChooseElement.h"
#include "career/ChooseGameModeManager.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/RoundedImage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GarageUi.h"
#include "scenes/UiKit.h"

namespace game {

// What a mode's card says and how it looks; its record comes from the catalogue.
struct ModeCard {
    // RecordFor finds the card's catalogue record by comparing this with the record's own
    // GameMode.
    GameMode mode;
    const char* objectName;
    const char* title;
    const char* description;
    const char* icon;
    engine::Color color;
};

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::TextAlignment;

// Row order is card order, and the row index is what PlayWithMode receives. Build loops over four
// rows and works out positions for four, so a new row needs changes there as well.
constexpr ModeCard kModes[] = {
    {GameMode::Career,
     "ModeCareer",
     "CAREER",
     "Missions on two maps:\ndistance, overtakes,\ncombos and time.",
     "star",
     {0.13f, 0.4f, 0.78f, 1.f}},
    {GameMode::Endless,
     "ModeEndless",
     "ENDLESS",
     "One crash ends it.\nHow far can you\nthread the traffic?",
     "play",
     {0.78f, 0.3f, 0.12f, 1.f}},
    {GameMode::TimeTrial,
     "ModeTimeTrial",
     "TIME TRIAL",
     "Score all you can\nbefore the clock\nruns out.",
     "arrow_up",
     {0.55f, 0.22f, 0.7f, 1.f}},
    {GameMode::FreeRider,
     "ModeFreeRide",
     "FREE RIDE",
     "No clock, no goal.\nJust you, the bike\nand the road.",
     "arrow_right",
     {0.16f, 0.58f, 0.35f, 1.f}},
};

// Build sets the centres 410 apart, so a width of 380 leaves gaps of 30 and the row spans -805 to
// 805.
constexpr Vector2 kWideCard{380.f, 600.f};
// Two by two, the column centres at -228 and 228 leave 26 between cards, and the row centres at
// 300 and -310 leave 30.
constexpr Vector2 kTallCard{430.f, 580.f};
constexpr float kRadius = 26.f;
constexpr float kBand = 200.f; // the colour band at the top
constexpr float kFoot = 130.f; // the stat or the lock at the bottom
constexpr float kInset = 20.f;
constexpr Color kCard{0.16f, 0.19f, 0.26f, 1.f}; // the menus' light panel, opaque over the road lines
constexpr Color kFootColor{0.05f, 0.06f, 0.09f, 0.7f};
// Opaque, unlike kFootColor, because the lock's strip lies exactly over the stat strip, which
// would otherwise show through.
constexpr Color kLockFoot{0.12f, 0.14f, 0.2f, 1.f};
constexpr Color kDim{0.f, 0.f, 0.f, 0.5f};

// A mode without a record in the catalogue opens from the first level, as a record would by default.
GameModeStats RecordFor(GameMode mode) {
    // Null entries are skipped, and the first record with this mode wins. The caller gets a copy.
    for (const GameModeStats* stats : ResourcesWrapper::GetAllGameModeStats())
        if (stats && stats->GameMode == mode) return *stats;
    engine::Debug::LogWarning(
        engine::Debug::Format("GameModes: no record for mode ", static_cast<int>(mode), "; it opens from level 1"));
    GameModeStats fallback;
    fallback.GameMode = mode;
    return fallback;
}

// A strip across the card's foot, `height` tall, `bottom` above its lower edge, inset at the sides.
GameObject& FootStrip(const std::string& name, Transform& card, float bottom, float height, float inset) {
    GameObject& go = engine::CreateGameObject(name, &card);
    auto& rt = go.AddComponent<engine::ui::RectTransform>();
    rt.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    rt.pivot = {0.5f, 0.f};
    rt.anchoredPosition = {0.f, bottom};
    // The anchors span the parent's width, so x is a difference from that width: an inset of 20 on
    // a 380 card gives a strip of 340, and on a 430 card 390. Both y anchors are 0, so the height
    // is absolute.
    rt.sizeDelta = {-2.f * inset, height};
    return go;
}

} // namespace

ChooseGameModeManager& GameModeScreenBuilder::Build(Transform& canvas) {
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    GameObject& screen = GarageUi::ScreenRoot("GameModeScreen", canvas, "CHOOSE A RIDE", true, animation);
    modes_ = &screen.AddComponent<ChooseGameModeManager>();
    modes_->animation = animation;
    for (int i = 0; i < 4; ++i) {
        const Vector2 widePosition{-615.f + 410.f * static_cast<float>(i), -70.f};
        const Vector2 tallPosition{i % 2 == 0 ? -228.f : 228.f, i < 2 ? 300.f : -310.f};
        ChooseElement& element = BuildCard(screen.transform(), kModes[i], widePosition, tallPosition);
        // Pushed in step with chooseElements, so index i means the same mode in both lists and in
        // the button's handler below.
        modes_->gameModeStats.push_back(RecordFor(kModes[i].mode));
        modes_->chooseElements.push_back(&element);
        // A local copy of the pointer lets the handler capture the manager itself. Naming modes_
        // in the lambda would capture this builder, which would then have to outlive the button.
        ChooseGameModeManager* modes = modes_;
        GarageUi::Bind(*element.button, [modes, i] { modes->PlayWithMode(i); });
    }
    screen.SetActive(false);
    return *modes_;
}

ChooseElement& GameModeScreenBuilder::BuildCard(Transform& screen, const ModeCard& mode, Vector2 widePosition,
                                                Vector2 tallPosition) {
    GameObject& card = UiKit::Node(mode.objectName, screen, {0.5f, 0.5f}, {0.5f, 0.5f}, widePosition, kWideCard);
    // Takes both placements, the wide one first and the tall one second. The wide one repeats what
    // Node was given just above, so the two calls must agree.
    UiKit::Layout(card, {0.5f, 0.5f}, {0.5f, 0.5f}, widePosition, kWideCard, {0.5f, 0.5f}, {0.5f, 0.5f}, tallPosition, kTallCard);
    UiKit::Rounded(card, kCard, kRadius);
    auto& element = card.AddComponent<ChooseElement>();
    element.button = &card.AddComponent<engine::ui::Button>();
    // The lock says the card is closed: the card itself stays solid under it.
    element.button->colors.disabledColor = Color::White();
    BuildBand(card.transform(), mode);
    // The texts are placed down from the card's top: the name starts at 222, the description at
    // 304 and ends at 424. On the 580 tall card the foot strip begins at 430, which leaves 6 to
    // spare, so a longer description needs a new layout.
    UiKit::Label("Name", card.transform(), mode.title, 52.f, UiKit::kText, TextAlignment::Center, {0.5f, 1.f}, {0.5f, 1.f},
                 {0.f, -kBand - 22.f}, {360.f, 70.f});
    UiKit::Label("Description", card.transform(), mode.description, 28.f, UiKit::kMuted, TextAlignment::Top, {0.5f, 1.f},
                 {0.5f, 1.f}, {0.f, -kBand - 104.f}, {350.f, 120.f});
    // The stat is added before the lock, since the lock's own strip has to cover it.
    BuildStat(card.transform(), element);
    BuildLock(card.transform(), element);
    return element;
}

// The mode's colour across the top, square where it meets the card's body, and its icon.
void GameModeScreenBuilder::BuildBand(Transform& card, const ModeCard& mode) {
    GameObject& band = engine::CreateGameObject("Band", &card);
    auto& rt = band.AddComponent<engine::ui::RectTransform>();
    rt.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rt.pivot = {0.5f, 1.f};
    rt.sizeDelta = {0.f, kBand};
    // Not a raycast target, so the band doesn't catch the pointer in front of the card's button.
    UiKit::Rounded(band, mode.color, kRadius).raycastTarget = false;
    // Rounding applies to the band's lower corners too. A plain strip exactly one radius tall, in
    // the same colour, fills them in.
    UiKit::Fill(FootStrip("Foot", band.transform(), 0.f, kRadius, 0.f), mode.color).raycastTarget = false;
    UiKit::Decor("Icon", band.transform(), UiKit::kText, mode.icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {110.f, 110.f});
}

// What the mode has given so far: the career's missions, any other mode's best score.
void GameModeScreenBuilder::BuildStat(Transform& card, ChooseElement& element) {
    GameObject& foot = FootStrip("Stat", card, kInset, kFoot, kInset);
    UiKit::Rounded(foot, kFootColor, 18.f).raycastTarget = false;
    struct Stat {
        const char* name;
        const char* caption;
        const char* sprite;
        // A reference to the element's own pointer, so the assignment in the loop stores the new
        // label in the ChooseElement.
        engine::ui::Text*& text;
    };
    // Every card gets both texts in the same spot, so they can only be read one at a time. Which
    // one is shown is not decided here.
    for (const Stat& stat : {Stat{"CareerText", "PROGRESS", "flag", element.careerTxt},
                             Stat{"HighScoreText", "BEST SCORE", "trophy", element.highScoreTxt}}) {
        engine::ui::Text& value = UiKit::Label(stat.name, foot.transform(), "", 48.f, UiKit::kText, TextAlignment::Center,
                                               {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 14.f}, {330.f, 64.f});
        value.inlineSprites = {stat.sprite};
        // A child of the value rather than of the strip, so that it is shown and hidden together
        // with its number.
        UiKit::Label("Caption", value.transform(), stat.caption, 26.f, UiKit::kMuted, TextAlignment::Center, {0.5f, 1.f},
                     {0.5f, 0.f}, {0.f, 4.f}, {330.f, 36.f});
        stat.text = &value;
    }
}

// Over a locked card: a dim, the lock on the band and, in the stat's place,
// the level it opens at with the player's progress towards it.
void GameModeScreenBuilder::BuildLock(Transform& card, ChooseElement& element) {
    GameObject& lock = UiKit::Stretched("Lock", card);
    UiKit::Rounded(lock, kDim, kRadius).raycastTarget = false;
    // Half the band's height below the top edge is the band's centre, so the badge lands on the
    // mode's icon.
    UiKit::Decor("LockBadge", lock.transform(), {0.04f, 0.05f, 0.08f, 0.9f}, "circle", {0.5f, 1.f}, {0.5f, 0.5f},
                 {0.f, -kBand * 0.5f}, {136.f, 136.f});
    UiKit::Decor("LockIcon", lock.transform(), UiKit::kText, "lock", {0.5f, 1.f}, {0.5f, 0.5f}, {0.f, -kBand * 0.5f + 4.f},
                 {76.f, 76.f});

    // Same bottom, height and inset as the "Stat" strip; change them together or the stat will
    // show beside the panel.
    GameObject& foot = FootStrip("LevelPanel", lock.transform(), kInset, kFoot, kInset);
    UiKit::Rounded(foot, kLockFoot, 18.f).raycastTarget = false;
    UiKit::Label("Caption", foot.transform(), "OPENS AT LEVEL", 26.f, UiKit::kMuted, TextAlignment::Left, {0.f, 1.f}, {0.f, 1.f},
                 {22.f, -24.f}, {240.f, 40.f});
    element.levelTxt = &UiKit::Label("LevelText", foot.transform(), "", 44.f, UiKit::kText, TextAlignment::Right, {1.f, 1.f},
                                     {1.f, 1.f}, {-22.f, -16.f}, {120.f, 56.f});
    // On a 380 card the panel is 340 wide and the track 296. The fill, 4 in from each edge, is
    // then 288 by 14.
    GameObject& track = FootStrip("LevelBar", foot.transform(), 26.f, 22.f, 22.f);
    UiKit::Rounded(track, {0.f, 0.f, 0.f, 0.5f}, 11.f).raycastTarget = false;
    GameObject& fill = UiKit::Stretched("Fill", track.transform());
    auto* rt = fill.GetComponent<engine::ui::RectTransform>();
    rt->SetOffsetMin({4.f, 4.f});
    rt->SetOffsetMax({-4.f, -4.f});
    auto& bar = UiKit::Fill(fill, UiKit::kAccent);
    bar.raycastTarget = false;
    // The bar grows from the left by its fill amount, which keeps its rectangle fixed. The amount
    // is left for the user of fillLock to set.
    bar.type = engine::ui::Image::Type::Filled;
    bar.fillMethod = engine::ui::Image::FillMethod::Horizontal;
    bar.fillOrigin = engine::ui::Image::Left;
    element.fillLock = &bar;
    // The dim, the badge and the level panel all hang under this object, so switching it alone
    // locks or unlocks the card's look.
    element.lockParent = &lock;
}

} // namespace game
