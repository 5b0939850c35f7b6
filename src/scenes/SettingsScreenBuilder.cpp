/*
 * Builds the settings screen in two frames, one for the garage and one over a ride, around the
 * same content: a set of tabs and a card with a page for each. A build function first stores the
 * GameSettingManager in screen_, then BuildContent creates the tabs and pages and hands their
 * buttons, sliders and icons to that manager through its fields. No setting is read or changed
 * here, so the widgets start in their unselected look. The garage version also gets a second
 * layout for tall screens, which tallToo_ passes on to the graphics page. Both screens are
 * returned inactive.
 */
#include "scenes/SettingsScreenBuilder.h"

#include <iterator>
#include <string>
#include <vector>

#include "common/ImageToggle.h"
#include "common/RoundedImage.h"
#include "common/TouchArea.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/ButtonAnimtion.h"
#include "menus/GameSettingManager.h"
#include "presentation/AudioGlobal.h"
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
using Control = UserSetting::EControlType;
using Graphic = UserSetting::EGrapgicType;

// Also used for the glass of the phone icon, which looks cut out only while it matches the face of
// the choice behind it.
constexpr Color kFace{0.13f, 0.155f, 0.21f, 1.f};
constexpr Color kTabOff{0.1f, 0.12f, 0.17f, 0.95f};
constexpr Color kTrack{0.04f, 0.05f, 0.07f, 1.f};
constexpr Color kMutedRed{0.92f, 0.3f, 0.25f, 1.f};

// The area the tabs and their card share, wide and (in the garage) tall.
constexpr Vector2 kWideArea{1780.f, 720.f};
// Sized for the 1820 by 1000 box of the ride screen: it leaves 60 at each side and, starting 210
// down, 90 at the bottom.
constexpr Vector2 kRideArea{1700.f, 700.f};
constexpr Vector2 kTallArea{960.f, 1600.f};
constexpr float kTabColumn = 400.f;
constexpr float kTabGap = 40.f;
constexpr float kTallTabRow = 120.f;

// The offsets are insets from the parent's corners: a positive min and a negative max shrink the
// object, the reverse lets it stick out. They are set after the anchors because they are measured
// from them. The object must already have a RectTransform, as the pointer is used unchecked.
void Stretch(GameObject& go, Vector2 offsetMin, Vector2 offsetMax) {
    auto* rt = go.GetComponent<engine::ui::RectTransform>();
    rt->Stretch();
    rt->SetOffsetMin(offsetMin);
    rt->SetOffsetMax(offsetMax);
}

// Position and pivot are both at the centre, so the icons can be written as fractions of their
// side around the middle of the parent, and a turn keeps the shape in place.
engine::ui::Image& Shape(const char* name, Transform& parent, const Color& color, const char* sprite, Vector2 at, Vector2 size,
                         float degrees = 0.f) {
    engine::ui::Image& image = UiKit::Decor(name, parent, color, sprite, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    if (degrees != 0.f) image.transform().SetLocalEulerAngles({0.f, 0.f, degrees});
    return image;
}

// The pictures of the choices, drawn from the atlas's plain shapes in a square of side s.
void ArrowsIcon(Transform& icon, float s, const Color& color) {
    // The two halves mirror each other: each pad is 0.46 of the side wide around 0.27, so it runs
    // from 0.04 to 0.5 and leaves a narrow gap in the middle. The pad comes before its arrow so
    // that the arrow lies on top.
    for (float side : {-1.f, 1.f}) {
        Shape("Pad", icon, {color.r, color.g, color.b, 0.22f}, "rounded", {side * 0.27f * s, 0.f}, {0.46f * s, 0.46f * s});
        Shape("Arrow", icon, color, side < 0.f ? "arrow_left" : "arrow_right", {side * 0.27f * s, 0.f}, {0.3f * s, 0.3f * s});
    }
}

void HandlebarIcon(Transform& icon, float s, const Color& color) {
    Shape("Stem", icon, color, "white", {0.f, -0.2f * s}, {0.1f * s, 0.4f * s});
    Shape("Bar", icon, color, "white", {0.f, 0.f}, {0.78f * s, 0.08f * s});
    for (float side : {-1.f, 1.f}) {
        Shape("Grip", icon, color, "rounded", {side * 0.42f * s, 0.f}, {0.22f * s, 0.17f * s});
        // The factor side turns the levers opposite ways, 12 degrees each, to keep the handlebar
        // symmetrical.
        Shape("Lever", icon, {color.r, color.g, color.b, 0.6f}, "white", {side * 0.3f * s, 0.09f * s}, {0.22f * s, 0.04f * s},
              side * -12.f);
    }
    // Added last so that it covers the joint of stem and bar.
    Shape("Hub", icon, color, "circle", {0.f, 0.f}, {0.2f * s, 0.2f * s});
}

void TiltIcon(Transform& icon, float s, const Color& color) {
    engine::ui::Image& phone = Shape("Phone", icon, color, "rounded", {0.f, 0.04f * s}, {0.4f * s, 0.72f * s}, -22.f);
    // A child of the phone, so it takes on the tilt of -22 degrees without a turn of its own.
    Shape("Glass", phone.transform(), kFace, "white", {0.f, 0.f}, {0.3f * s, 0.52f * s});
    Shape("Left", icon, color, "arrow_left", {-0.4f * s, -0.3f * s}, {0.2f * s, 0.2f * s});
    Shape("Right", icon, color, "arrow_right", {0.4f * s, -0.3f * s}, {0.2f * s, 0.2f * s});
}

// One to four bars, as a signal meter: how much the level draws.
void BarsIcon(Transform& icon, float s, const Color& color, int level) {
    // The pivot is at the foot of each bar, so all stand on one line at -0.4 of the side and
    // differ only in height. For s = 120 the heights are 33.6, 57.6, 81.6 and 105.6; level 2
    // leaves the last two faint.
    for (int i = 0; i < 4; ++i) {
        const float h = (0.28f + 0.2f * static_cast<float>(i)) * s;
        const Color c = i < level ? color : Color{color.r, color.g, color.b, 0.2f};
        UiKit::Decor("Bar" + std::to_string(i), icon, c, "white", {0.5f, 0.5f}, {0.5f, 0.f},
                     {(-0.33f + 0.22f * static_cast<float>(i)) * s, -0.4f * s}, {0.15f * s, h});
    }
}

// A speaker; its sound waves and the cross of a muted one are an ImageToggle's two looks.
void SpeakerIcon(Transform& icon, float s, const Color& color, ImageToggle* toggle) {
    // The quarter turn swaps the sides, so 0.66 of the icon becomes the height of the cone and 0.4
    // its width.
    Shape("Cone", icon, color, "triangle", {-0.12f * s, 0.f}, {0.66f * s, 0.4f * s}, 90.f);
    Shape("Body", icon, color, "white", {-0.3f * s, 0.f}, {0.2f * s, 0.3f * s});
    // Without a toggle nothing could switch between waves and cross, so neither is made.
    if (!toggle) return;
    // Two arcs: rings cut to their right halves by a mask that starts at their centre.
    GameObject& waves = UiKit::Node("Waves", icon, {0.5f, 0.5f}, {0.f, 0.5f}, {0.1f * s, 0.f}, {0.5f * s, s});
    // The ring centres lie 0.02 of the side left of the mask's edge, which hides their left
    // halves. The larger ring reaches 0.34 to the right, inside the mask's width of 0.5, so its
    // arc is not clipped there.
    waves.AddComponent<engine::ui::RectMask2D>();
    for (float ring : {0.36f, 0.72f})
        UiKit::Decor("Wave", waves.transform(), color, "ring", {0.f, 0.5f}, {0.5f, 0.5f}, {-0.02f * s, 0.f},
                     {ring * s, ring * s});
    engine::ui::Image& cross = Shape("Muted", icon, kMutedRed, "cross", {0.26f * s, 0.f}, {0.3f * s, 0.3f * s});
    toggle->enable = &waves;
    toggle->disable = &cross.gameObject();
}

// A quaver: a head, a stem and a flag; muted, the cross of the speaker.
void NoteIcon(Transform& icon, float s, const Color& color, ImageToggle* toggle) {
    Shape("Head", icon, color, "circle", {-0.14f * s, -0.24f * s}, {0.3f * s, 0.24f * s}, 20.f);
    Shape("Stem", icon, color, "white", {0.f, 0.06f * s}, {0.07f * s, 0.62f * s});
    engine::ui::Image& flag = Shape("Flag", icon, color, "white", {0.1f * s, 0.26f * s}, {0.26f * s, 0.08f * s}, -35.f);
    engine::ui::Image& cross = Shape("Muted", icon, kMutedRed, "cross", {0.3f * s, -0.2f * s}, {0.26f * s, 0.26f * s});
    if (!toggle) return;
    // Only the flag gives way to the cross; head and stem belong to both looks.
    toggle->enable = &flag.gameObject();
    toggle->disable = &cross.gameObject();
}

// One row of the steering page. The icon is a plain function pointer, so a new drawing function
// must keep the signature of the three above.
struct ControlEntry {
    Control type;
    const char* name;
    const char* caption;
    const char* text;
    void (*icon)(Transform&, float, const Color&);
};
// The order here is the order on screen from left to right. BuildControls spreads the entries
// evenly, but their width is fixed at 290: on the tall card three get about 307 each, while a
// fourth would leave only 230 and make them overlap.
const ControlEntry kControls[] = {
    {Control::Buttons, "ControlButtons", "BUTTONS", "Tap the arrows on the screen to lean", ArrowsIcon},
    {Control::HandleBar, "ControlHandleBar", "HANDLEBAR", "Drag the handlebar to steer", HandlebarIcon},
    {Control::Tilt, "ControlTilt", "TILT", "Tilt the phone to steer", TiltIcon},
};

struct GraphicEntry {
    Graphic type;
    const char* name;
    const char* caption;
    const char* text;
};
// Must run from lowest to highest, because the position in the table also sets the number of lit
// bars in the icon. The tall layout counts on four entries, placed two by two.
const GraphicEntry kGraphics[] = {
    {Graphic::Low, "GraphicLow", "LOW", "Smoothest ride, a shorter view, fewer effects"},
    {Graphic::Medium, "GraphicMedium", "MEDIUM", "Sharp picture, every effect"},
    {Graphic::High, "GraphicHigh", "HIGH", "Sun shadows and a longer view"},
    {Graphic::Ultra, "GraphicUltra", "ULTRA", "Soft shadows, smooth edges, the farthest view"},
};

} // namespace

GameSettingManager& SettingsScreenBuilder::BuildGarage(Transform& canvas) {
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    GameObject& screen = GarageUi::ScreenRoot(kScreenName, canvas, "SETTINGS", true, animation);
    // Has to be set before BuildContent, which writes its results through this pointer.
    screen_ = &screen.AddComponent<GameSettingManager>();
    screen_->SettingParent = animation;
    GameObject& area = UiKit::Node("Settings", screen.transform(), {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -295.f}, kWideArea);
    // Repeats the wide placement given to Node and adds the one for tall screens, so a change to
    // the wide values must be made in both lines.
    UiKit::Layout(area, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -295.f}, kWideArea, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -290.f}, kTallArea);
    BuildContent(area.transform(), true);
    // Switched off only after the whole tree is in place; the caller gets a finished but hidden
    // screen.
    screen.SetActive(false);
    return *screen_;
}

// Takes what the back button should do as a callback, so this screen needs no knowledge of the
// pause panel that opened it. Unlike the garage version it has a single, wide layout.
GameSettingManager& SettingsScreenBuilder::BuildRide(std::function<void()> back) {
    // Over the pause panel (10), under the transition's cover.
    engine::ui::Canvas& canvas = UiKit::MakeCanvas("GameSettingCanvas", 11);
    GameObject& screen = UiKit::Stretched(kScreenName, canvas.transform());
    screen_ = &screen.AddComponent<GameSettingManager>();
    screen_->SettingParent = &UiKit::Fade(screen, GarageUi::kScreenFade);
    // Starts transparent to match a closed screen, so that the first opening can fade in from
    // nothing. The group is fetched right after Fade and used unchecked, so Fade has to come
    // first.
    screen.GetComponent<engine::ui::CanvasGroup>()->alpha = 0.f;
    // The dim takes the touches the riding controls under it would otherwise get.
    UiKit::Fill(UiKit::Stretched("Dim", screen.transform()), {0.f, 0.f, 0.f, 0.6f}, nullptr);
    GameObject& box = UiKit::Node("Box", screen.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {1820.f, 1000.f});
    UiKit::Rounded(box, {0.05f, 0.06f, 0.09f, 0.96f}, 34.f);

    engine::ui::Button& backButton = UiKit::TextButton("Back", box.transform(), "", 40.f, UiKit::kAccent, {0.f, 1.f}, {0.f, 1.f},
                                                       {40.f, -40.f}, {110.f, 110.f});
    UiKit::Decor("Icon", backButton.transform(), UiKit::kInk, "arrow_left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {66.f, 66.f});
    // The callback is moved into the listener, which keeps it alive after this function returns.
    // An empty callback is allowed: the button then only plays its sound.
    backButton.onClick.AddListener([back = std::move(back)] {
        AudioGlobal::CallBack_ButtonBack();
        if (back) back();
    });
    engine::ui::Text& title = UiKit::Label("Title", box.transform(), "SETTINGS", 76.f, UiKit::kText, TextAlignment::Left,
                                           {0.f, 1.f}, {0.f, 1.f}, {190.f, -44.f}, {900.f, 100.f});
    // Hangs from the lower left corner of the title, 4 below it, and so moves with the title.
    UiKit::Decor("TitleBar", title.transform(), UiKit::kAccent, nullptr, {0.f, 0.f}, {0.f, 1.f}, {2.f, -4.f}, {120.f, 8.f});

    GameObject& area = UiKit::Node("Settings", box.transform(), {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -210.f}, kRideArea);
    BuildContent(area.transform(), false);
    screen.SetActive(false);
    return *screen_;
}

// The tab column (a row on tall screens) and the card of the open tab.
void SettingsScreenBuilder::BuildContent(Transform& area, bool tallToo) {
    // Kept in a member because BuildGraphics, called at the end, needs it and receives only the
    // card.
    tallToo_ = tallToo;
    const Vector2 size = tallToo ? kWideArea : kRideArea;
    GameObject& tabs = UiKit::Node("Tabs", area, {0.f, 1.f}, {0.f, 1.f}, {0.f, 0.f}, {kTabColumn, size.y});
    // The card takes what the tab column and the gap leave: 1780 - 400 - 40 = 1340 wide in the
    // garage and 1260 in the ride. On a tall screen it uses the full width and is 1600 - 120 - 30
    // = 1450 high.
    const Vector2 wideCard{size.x - kTabColumn - kTabGap, size.y};
    const Vector2 tallCard{kTallArea.x, kTallArea.y - kTallTabRow - 30.f};
    GameObject& card = UiKit::Node("Card", area, {1.f, 1.f}, {1.f, 1.f}, {0.f, 0.f}, wideCard);
    if (tallToo) {
        UiKit::Layout(tabs, {0.f, 1.f}, {0.f, 1.f}, {0.f, 0.f}, {kTabColumn, size.y}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f},
                      {kTallArea.x, kTallTabRow});
        // On a tall screen the card hangs from the bottom edge and the tab row from the top, so
        // the 30 taken off its height becomes the space between them.
        UiKit::Layout(card, {1.f, 1.f}, {1.f, 1.f}, {0.f, 0.f}, wideCard, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, tallCard);
    }
    UiKit::Rounded(card, UiKit::kPanel, 30.f).raycastTarget = false;

    const char* names[] = {"ControlsTab", "GraphicsTab", "SoundTab"};
    const char* captions[] = {"CONTROLS", "GRAPHICS", "SOUND"};
    // The three arrays run in parallel: the same index must mean the same tab in each. The entries
    // point into the manager, so the loop fills its fields directly.
    GameSettingManager::SettingOption* options[] = {&screen_->ControlSettings, &screen_->GraphicSettings,
                                                    &screen_->SoundSettings};
    for (int i = 0; i < 3; ++i) {
        GameObject& tab = BuildTab(tabs.transform(), i, names[i], captions[i], tallToo);
        options[i]->ActivateButton = tab.GetComponent<ButtonAnimtion>();
    }
    // Each of these calls sets the Parent of its option, the page that belongs to the tab button
    // stored in the loop above.
    BuildControls(card.transform());
    BuildGraphics(card.transform());
    BuildSound(card.transform());
}

// A tab: dark with a white caption, amber with a dark one while its page is open.
GameObject& SettingsScreenBuilder::BuildTab(Transform& column, int index, const char* name, const char* caption, bool tallToo) {
    const Vector2 wideSize{kTabColumn, 124.f}, tallSize{300.f, kTallTabRow - 10.f};
    // A tab is 124 high and the step is 146, which leaves 22 between them: they start at 0, -146
    // and -292 and end at 416, well within the column.
    const Vector2 widePos{0.f, -146.f * static_cast<float>(index)};
    GameObject& tab = UiKit::Node(name, column, {0.f, 1.f}, {0.f, 1.f}, widePos, wideSize);
    // On tall screens the anchors sit in the middle of each third of the row: at 160, 480 and 800
    // of 960. Tabs 300 wide then leave 20 between neighbours. The 3 has to follow the number of
    // tabs made in BuildContent.
    if (tallToo)
        UiKit::Layout(tab, {0.f, 1.f}, {0.f, 1.f}, widePos, wideSize, {(static_cast<float>(index) + 0.5f) / 3.f, 1.f},
                      {0.5f, 1.f}, {0.f, 0.f}, tallSize);
    // This background keeps its raycast target, unlike the amber one over it, so touches land on
    // the tab itself in both looks.
    UiKit::Rounded(tab, kTabOff, 24.f);
    auto& button = tab.AddComponent<ButtonAnimtion>();
    button.audioGlobal = &AudioGlobal::CallBack_ButtonClick;

    // A tab's caption fills it, inset from its left; on a tall screen the tabs
    // sit side by side and their captions are centred.
    auto addCaption = [&](GameObject& look, const Color& color) {
        GameObject& text = UiKit::Stretched("Caption", look.transform());
        Stretch(text, {34.f, 0.f}, {-20.f, 0.f});
        auto& label = text.AddComponent<engine::ui::Text>();
        label.text = caption;
        label.fontSize = 46.f;
        label.color = color;
        label.alignment = tallToo ? TextAlignment::Center : TextAlignment::Left;
        label.enableWordWrapping = false;
        label.raycastTarget = false;
    };
    // Each look is an object with its own copy of the caption, so opening a tab swaps two objects
    // and needs no recolouring. The closed look has no background because the tab's dark one shows
    // through.
    GameObject& on = UiKit::Stretched("Open", tab.transform());
    UiKit::Rounded(on, UiKit::kAccent, 24.f).raycastTarget = false;
    addCaption(on, UiKit::kInk);
    GameObject& off = UiKit::Stretched("Closed", tab.transform());
    addCaption(off, UiKit::kMuted);
    // The first list is shown while the tab is open, the second while it is closed. Switching off
    // the amber look below makes the starting state closed.
    button.activateObjects = {&on};
    button.deActivateObjects = {&off};
    on.SetActive(false);
    return tab;
}

// A page of the card, shown while its tab is open: a heading, the choices, a hint.
GameObject& SettingsScreenBuilder::BuildPage(Transform& card, const char* name, const char* heading, const char* hint) {
    GameObject& page = UiKit::Stretched(name, card);
    UiKit::Label("Heading", page.transform(), heading, 40.f, UiKit::kMuted, TextAlignment::Left, {0.f, 1.f}, {0.f, 1.f},
                 {50.f, -34.f}, {900.f, 56.f});
    if (hint) {
        engine::ui::Text& text = UiKit::Label("Hint", page.transform(), hint, 30.f, UiKit::kMuted, TextAlignment::Center,
                                              {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 28.f}, {900.f, 80.f});
        text.enableWordWrapping = true;
        auto* rt = text.GetComponent<engine::ui::RectTransform>();
        // The fixed width given above is replaced by anchors along the whole bottom edge, so the
        // hint follows the width of the card: 1160 in the ride, 860 on a tall screen. The anchors
        // go first, since the offsets count from them; 26 to 106 gives a height of 80.
        rt->SetAnchors({0.f, 0.f}, {1.f, 0.f});
        rt->pivot = {0.5f, 0.f};
        rt->SetOffsetMin({50.f, 26.f});
        rt->SetOffsetMax({-50.f, 106.f});
    }
    page.SetActive(false);
    return page;
}

// A card that stays lit once chosen: an amber frame that fades in, its caption
// in amber and a tick in the corner.
ButtonAnimtion& SettingsScreenBuilder::BuildChoice(Transform& row, const std::string& name, const char* caption, const char* text,
                                                   float anchorX, Vector2 size, GameObject*& iconArea) {
    // Fixed in size and centred on anchorX, a fraction of the row's width, so the choices spread
    // out with the row while their contents keep their places. Those contents reach down to 378
    // from the top, which must stay within the height of the card, 390 at the least.
    GameObject& root = UiKit::Node(name, row, {anchorX, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, size);
    // The area to press is the root; the frame, the face and the disc of the tick have their
    // raycast targets off so that they do not take the touch from it.
    root.AddComponent<TouchArea>();
    auto& button = root.AddComponent<ButtonAnimtion>();
    button.audioGlobal = &AudioGlobal::CallBack_ButtonClick;

    GameObject& frame = UiKit::Stretched("Selected", root.transform());
    // Larger than the card by 7 on each side and placed before the face, which covers its middle:
    // only a rim of 7 is seen.
    Stretch(frame, {-7.f, -7.f}, {7.f, 7.f});
    UiKit::Rounded(frame, UiKit::kAccent, 30.f).raycastTarget = false;
    button.tweenAnimation = &UiKit::Fade(frame, 0.16f);
    // The frame stays active and is hidden by its alpha alone, which the fade then raises when the
    // card is chosen.
    frame.GetComponent<engine::ui::CanvasGroup>()->alpha = 0.f;
    GameObject& face = UiKit::Stretched("Face", root.transform());
    UiKit::Rounded(face, kFace, 24.f).raycastTarget = false;

    // Hands the caller an empty square through iconArea, to be filled with the picture after this
    // function returns.
    iconArea = &UiKit::Node("Icon", root.transform(), {0.5f, 1.f}, {0.5f, 0.5f}, {0.f, -100.f}, {130.f, 130.f});
    // Makes the same caption twice in the same place, once for each colour; just one of them may
    // be active at a time or they would overlap.
    auto captionAt = [&](const char* labelName, const Color& color) -> GameObject& {
        engine::ui::Text& label = UiKit::Label(labelName, root.transform(), caption, 42.f, color, TextAlignment::Center,
                                               {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -190.f}, {size.x, 60.f});
        return label.gameObject();
    };
    GameObject& nameOn = captionAt("NameOn", UiKit::kAccent);
    GameObject& nameOff = captionAt("NameOff", UiKit::kText);
    engine::ui::Text& body = UiKit::Label("Text", root.transform(), text, 28.f, UiKit::kMuted, TextAlignment::Top, {0.5f, 1.f},
                                          {0.5f, 1.f}, {0.f, -258.f}, {size.x - 36.f, 120.f});
    body.enableWordWrapping = true;

    GameObject& tick = UiKit::Node("Check", root.transform(), {1.f, 1.f}, {0.5f, 0.5f}, {-30.f, -30.f}, {52.f, 52.f});
    UiKit::Fill(tick, UiKit::kAccent, "circle").raycastTarget = false;
    UiKit::Decor("Tick", tick.transform(), UiKit::kInk, "check", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {32.f, 32.f});

    button.activateObjects = {&nameOn, &tick};
    button.deActivateObjects = {&nameOff};
    // Sets the unchosen look by hand, in step with the frame's alpha of 0, so that the card is
    // consistent before any choice is applied.
    nameOn.SetActive(false);
    tick.SetActive(false);
    return button;
}

void SettingsScreenBuilder::BuildControls(Transform& card) {
    GameObject& page = BuildPage(card, "ControlsPage", "STEERING",
                                 "On a computer: the arrow keys press the buttons, A and D tilt, the mouse drags the handlebar.");
    GameObject& row = UiKit::Stretched("Choices", page.transform());
    // Leaves room for the other texts of the page: the hint ends 106 above the bottom and the
    // heading 90 below the top. In the ride 700 - 210 = 490 remain for cards 400 high.
    Stretch(row, {20.f, 110.f}, {-20.f, -100.f});
    const int count = static_cast<int>(std::size(kControls));
    for (int i = 0; i < count; ++i) {
        const ControlEntry& e = kControls[i];
        GameObject* icon = nullptr;
        // The anchor is the middle of the entry's equal share of the row: with three entries 1/6,
        // 1/2 and 5/6.
        ButtonAnimtion& button = BuildChoice(row.transform(), e.name, e.caption, e.text,
                                             (static_cast<float>(i) + 0.5f) / static_cast<float>(count), {290.f, 400.f}, icon);
        e.icon(icon->transform(), 130.f, UiKit::kText);
        // Stores the button with the value it stands for, so the manager can match the two without
        // relying on the order.
        screen_->ControlButtons.push_back({&button, e.type});
    }
    screen_->ControlSettings.Parent = &page;
}

void SettingsScreenBuilder::BuildGraphics(Transform& card) {
    GameObject& page = BuildPage(card, "GraphicsPage", "GRAPHICS QUALITY",
                                 "Low rides smoothest on older devices; High and Ultra add the sun's shadows.");
    GameObject& row = UiKit::Stretched("Choices", page.transform());
    Stretch(row, {20.f, 110.f}, {-20.f, -100.f});
    const int count = static_cast<int>(std::size(kGraphics));
    for (int i = 0; i < count; ++i) {
        const GraphicEntry& e = kGraphics[i];
        GameObject* icon = nullptr;
        // In the ride a row of 1220 gives each of the four cards 305, enough for 280 and the rim
        // of 7 on both sides. On a tall screen the row is 920 wide, which four in line would not
        // fit, hence the second size.
        const Vector2 wideSize{280.f, 400.f}, tallSize{420.f, 390.f};
        const float wideX = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        ButtonAnimtion& button = BuildChoice(row.transform(), e.name, e.caption, e.text, wideX, wideSize, icon);
        // Two by two on a tall screen.
        if (tallToo_)
            UiKit::Layout(button.gameObject(), {wideX, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, wideSize,
                          {i % 2 ? 0.75f : 0.25f, i < 2 ? 0.75f : 0.25f}, {0.5f, 0.5f}, {0.f, 0.f}, tallSize);
        // Index 0 lights one bar and index 3 all four.
        BarsIcon(icon->transform(), 120.f, UiKit::kText, i + 1);
        screen_->GraphicButtons.push_back({&button, e.type});
    }
    screen_->GraphicSettings.Parent = &page;
}

void SettingsScreenBuilder::BuildSound(Transform& card) {
    GameObject& page = BuildPage(card, "SoundPage", "VOLUME", nullptr);
    // The two rows are 150 high and centred 200 apart, so 50 stays free between them; the pair
    // sits 10 below the middle to make room for the heading.
    BuildVolumeRow(page.transform(), 90.f, "MusicSlider", "MUSIC", true);
    BuildVolumeRow(page.transform(), -110.f, "SoundSlider", "SOUND", false);
    screen_->SoundSettings.Parent = &page;
}

// An icon, a caption, the slider (a track, its amber fill and a round handle) and its percentage.
void SettingsScreenBuilder::BuildVolumeRow(Transform& page, float y, const char* name, const char* caption, bool music) {
    GameObject& row = UiKit::Node(std::string(caption) + "Row", page, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, y}, {0.f, 150.f});
    auto* rowRect = row.GetComponent<engine::ui::RectTransform>();
    // The width of 0 given above is only a placeholder: the anchors span the page and the offsets
    // take 50 off each side. With y = 90 the row reaches from 15 to 165 above the middle.
    rowRect->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
    rowRect->SetOffsetMin({50.f, y - 75.f});
    rowRect->SetOffsetMax({-50.f, y + 75.f});
    UiKit::Rounded(row, kFace, 24.f).raycastTarget = false;

    GameObject& icon = UiKit::Node("Icon", row.transform(), {0.f, 0.5f}, {0.5f, 0.5f}, {80.f, 0.f}, {100.f, 100.f});
    // Made before the picture, because the icon function stores its two looks in this toggle.
    auto& toggle = icon.AddComponent<ImageToggle>();
    if (music) NoteIcon(icon.transform(), 100.f, UiKit::kText, &toggle);
    else SpeakerIcon(icon.transform(), 100.f, UiKit::kText, &toggle);
    UiKit::Label("Caption", row.transform(), caption, 44.f, UiKit::kText, TextAlignment::Left, {0.f, 0.5f}, {0.f, 0.5f},
                 {150.f, 0.f}, {220.f, 60.f});
    // Left empty here; the text object is handed to the manager below, along with the slider it
    // belongs to.
    engine::ui::Text& value = UiKit::Label("Value", row.transform(), "", 44.f, UiKit::kAccent, TextAlignment::Right, {1.f, 0.5f},
                                           {1.f, 0.5f}, {-40.f, 0.f}, {140.f, 60.f});

    GameObject& sliderGo = UiKit::Stretched(name, row.transform());
    // Clears the texts on both sides: the caption ends at 370 from the left and the percentage
    // starts 180 from the right. On the tall card, whose row is 860 wide, 240 remain for the
    // slider.
    Stretch(sliderGo, {400.f, 40.f}, {-220.f, -40.f});
    sliderGo.AddComponent<TouchArea>();
    auto& slider = sliderGo.AddComponent<engine::ui::Slider>();
    GameObject& track = UiKit::Stretched("Track", sliderGo.transform());
    // Only the visible bar is thin, 70 - 50 = 20; the touch area on the slider keeps the full 70,
    // which makes it easier to catch with a finger.
    Stretch(track, {0.f, 25.f}, {0.f, -25.f});
    UiKit::Rounded(track, kTrack, 10.f).raycastTarget = false;
    GameObject& fillArea = UiKit::Stretched("FillArea", track.transform());
    GameObject& fill = UiKit::Stretched("Fill", fillArea.transform());
    UiKit::Rounded(fill, UiKit::kAccent, 10.f).raycastTarget = false;
    GameObject& handleArea = UiKit::Stretched("HandleArea", sliderGo.transform());
    GameObject& handle = UiKit::Node("Handle", handleArea.transform(), {0.f, 0.f}, {0.5f, 0.5f}, {0.f, 0.f}, {70.f, 0.f});
    UiKit::Fill(handle, UiKit::kText, "circle").raycastTarget = false;
    UiKit::Decor("Dot", handle.transform(), UiKit::kAccent, "circle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {30.f, 30.f});
    // The slider is given both parts only once they exist. Its range is 0 to 1, so a value of 0.5
    // stands for half volume; the starting value is not set here.
    slider.fillRect = fill.GetComponent<engine::ui::RectTransform>();
    slider.handleRect = handle.GetComponent<engine::ui::RectTransform>();
    slider.minValue = 0.f;
    slider.maxValue = 1.f;

    // The flag picks which three fields receive this row. They hold plain pointers to components
    // owned by their objects, so they are valid only as long as the screen exists.
    if (music) {
        screen_->MusicSlider = &slider;
        screen_->musicValueTxt = &value;
        screen_->musicIcon = &toggle;
    } else {
        screen_->SoundSlider = &slider;
        screen_->soundValueTxt = &value;
        screen_->soundIcon = &toggle;
    }
}

} // namespace game
