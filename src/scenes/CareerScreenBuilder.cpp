/*
 * Builds the career screen in code: a scrolling road map with mission points, a button for each
 * map, and a panel with the chosen mission's details and its play button. Build registers the
 * point template, makes the screen root, then lets the map, button and panel builders hang their
 * objects under it. Each builder stores pointers to what it made in ChallegeManager or in the
 * display component of its part, so these fields are the only link between layout and logic. Texts
 * that depend on a mission are created empty here. The lists filled once per map run in the order
 * of the catalogue's maps, so one index means the same map in all of them.
 */
#include "scenes/CareerScreenBuilder.h"

#include <string>
#include <vector>

#include "career/ChallegeElement.h"
#include "career/ChallegeInfo.h"
#include "career/ChallegeInfoDisplay.h"
#include "career/ChallegeManager.h"
#include "career/MapElement.h"
#include "career/PathManager.h"
#include "career/RoadMapScroll.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/RoundedImage.h"
#include "common/ScreenShapeLayout.h"
#include "common/TouchArea.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolylineImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "garage/MainGarageManager.h"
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

constexpr Color kBubble{0.06f, 0.07f, 0.1f, 0.94f};
// Used twice: as the panel's own width and in the width taken off the map on a wide screen, so a
// change here moves both and keeps them from overlapping.
constexpr float kInfoPanelWidth = 520.f;
constexpr float kMapPanelGap = 24.f; // between the map and the info panel
constexpr float kTallMapTop = 390.f; // the map's top below the screen's on a tall screen
constexpr Color kFrame{0.08f, 0.1f, 0.14f, 1.f};
constexpr Color kVerge{0.86f, 0.83f, 0.74f, 1.f};
constexpr Color kAsphalt{0.22f, 0.23f, 0.27f, 1.f};
constexpr Color kMarking{0.98f, 0.86f, 0.38f, 1.f};
constexpr Color kLocked{0.3f, 0.33f, 0.4f, 1.f};
constexpr Color kUpgrade{0.13f, 0.4f, 0.78f, 1.f};
// The press area is larger than the picture: a 78-unit dot in a 130-unit square leaves 26 units on
// each side that still take a finger.
constexpr float kPointSize = 130.f;
constexpr float kDotSize = 78.f;

// The sprite is borrowed from the shared default atlas; the info panel keeps such pointers in its
// icon lists and does not own them.
const engine::ui::Sprite* Sprite(const char* name) { return engine::ui::SpriteAtlas::Default().Find(name); }

// --- a mission's point (the template) ---

// A rounded bubble with a pointer towards the dot, above it or (placed by the point) below.
GameObject& Bubble(const std::string& name, Transform& point, Vector2 size) {
    // Anchored at the point's centre with its pivot on the bottom edge, so the bubble grows
    // upwards from kBubbleRise whatever its height.
    GameObject& bubble = UiKit::Node(name, point, {0.5f, 0.5f}, {0.5f, 0.f}, {0.f, ChallegeElement::kBubbleRise}, size);
    UiKit::Rounded(bubble, kBubble, 18.f).raycastTarget = false;
    // The pointer is centred on the bubble's bottom edge: of its 18 units of height, 9 stick out
    // below and 9 are hidden in the bubble, whose colour it shares.
    UiKit::Decor("Pointer", bubble.transform(), kBubble, "triangle", {0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 0.f}, {30.f, 18.f});
    ChallegeElement::PlaceBubble(bubble, false);
    bubble.SetActive(false);
    return bubble;
}

// Here y is the height of the line's centre above the parent's bottom edge. The box is 1.3 times
// the text size, so a line of size 30 at y 70 covers 50.5 to 89.5 and fits a bubble 100 tall.
engine::ui::Text& BubbleLine(const std::string& name, Transform& parent, const std::string& text, float size, const Color& color,
                             float y) {
    return UiKit::Label(name, parent, text, size, color, TextAlignment::Center, {0.5f, 0.f}, {0.5f, 0.5f}, {0.f, y},
                        {300.f, size * 1.3f});
}

// Template builder for one mission point: it dresses the object it is given and fills the fields
// of the ChallegeElement on it. The texts and the state are left for that component, since every
// point starts from this same build.
void BuildPoint(GameObject& root) {
    UiKit::Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {kPointSize, kPointSize});
    // The whole point takes the press.
    root.AddComponent<TouchArea>();
    auto& element = root.AddComponent<ChallegeElement>();
    element.btn = &root.AddComponent<engine::ui::Button>();

    // The halo is 112 units wide, 17 more than the dot on each side, and still lies within the
    // 130-unit point. It hangs on the root and not on the icon, so it can be switched apart from
    // it.
    element.iconGlow = &UiKit::Decor("Glow", root.transform(), Color::White(), "halo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                                     {kDotSize + 34.f, kDotSize + 34.f});
    element.iconGlow->gameObject().SetActive(false);
    GameObject& icon = UiKit::Node("Icon", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {kDotSize, kDotSize});
    element.iconObj = &icon;
    UiKit::Decor("Shadow", icon.transform(), {0.f, 0.f, 0.f, 0.35f}, "circle", {0.5f, 0.5f}, {0.5f, 0.5f}, {3.f, -5.f},
                 {kDotSize, kDotSize});
    UiKit::Decor("Rim", icon.transform(), Color::White(), "circle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {kDotSize, kDotSize});
    // The dot is 14 units smaller than the white rim beneath it, which leaves a ring 7 units wide.
    // It gets the easy colour as a start; the element keeps the pointer so that the colour can be
    // changed.
    element.imgCheckPoint = &UiKit::Decor("Dot", icon.transform(), ChallegeElement::kEasy, "circle", {0.5f, 0.5f}, {0.5f, 0.5f},
                                          {0.f, 0.f}, {kDotSize - 14.f, kDotSize - 14.f});
    // The lock and the tick below share the dot's centre, so they would cover each other if both
    // were shown.
    element.imgIconLock =
        &UiKit::Decor("Lock", icon.transform(), UiKit::kInk, "lock", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 1.f}, {34.f, 34.f});
    element.imgIconDone =
        &UiKit::Decor("Done", icon.transform(), Color::White(), "check", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {40.f, 40.f});
    element.iconGems =
        &UiKit::Decor("Gems", icon.transform(), Color::White(), "diamond", {0.5f, 0.5f}, {0.5f, 0.5f}, {30.f, 30.f}, {40.f, 40.f})
             .gameObject();

    // The caption under the dot.
    GameObject& caption = UiKit::Node("Mission", root.transform(), {0.5f, 0.5f}, {0.5f, 1.f}, {0.f, -44.f}, {130.f, 34.f});
    // The caption's top is 44 units below the centre and the dot ends at 39, so 5 units stay free
    // between them.
    UiKit::Rounded(caption, {0.f, 0.f, 0.f, 0.55f}, -1.f).raycastTarget = false;
    element.missionId1Txt = &UiKit::Label("MissionName", caption.transform(), "", 22.f, UiKit::kText, TextAlignment::Center,
                                          {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {130.f, 34.f});
    element.mission = &caption;

    // A playable mission's bubble: its name and best score.
    GameObject& open = Bubble("Complete", root.transform(), {250.f, 100.f});
    element.missionIdTxt = &BubbleLine("MissionName", open.transform(), "", 30.f, UiKit::kAccent, 70.f);
    BubbleLine("BestCaption", open.transform(), "BEST SCORE", 20.f, UiKit::kMuted, 42.f);
    element.highestScoreTxt = &BubbleLine("BestScore", open.transform(), "-", 28.f, UiKit::kText, 18.f);
    element.complete = &open;

    // A locked mission's bubble: the power it wants.
    GameObject& locked = Bubble("InComplete", root.transform(), {290.f, 90.f});
    BubbleLine("Caption", locked.transform(), "LOCKED", 24.f, UiKit::kMuted, 62.f);
    // This row and the recommended one take the same place in the bubble, so only one of them may
    // be active at a time; the needed power is the one left on. The text sits at 18 in a row 36
    // tall, which is its middle.
    GameObject& needed = UiKit::Node("PowerNeeded", locked.transform(), {0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 28.f}, {290.f, 36.f});
    element.powerNeededTxt = &BubbleLine("Text", needed.transform(), "", 26.f, ChallegeElement::kHard, 18.f);
    GameObject& recommended =
        UiKit::Node("PowerRecommended", locked.transform(), {0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 28.f}, {290.f, 36.f});
    element.recommendedPowerTxt = &BubbleLine("Text", recommended.transform(), "", 26.f, ChallegeElement::kNormal, 18.f);
    recommended.SetActive(false);
    element.inComplete = &locked;
}

// --- the map ---

void AddScenery(Transform& picture, const CareerMapStats& map, const CareerMapStats::Scenery& item) {
    // Scenery positions count from the centre of the picture, because every piece is anchored at
    // {0.5, 0.5}. The size is the width; the height follows from the kind.
    const Vector2 at{item.x, item.y};
    const float s = item.size;
    auto sprite = [&](const char* name, Color color, Vector2 size) {
        UiKit::Decor(item.kind, picture, color, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    };
    // The corner radius is half the height, so the ends are fully round: a lake of size 200
    // becomes 200 by 110 with a radius of 55.
    auto blob = [&](Color color, Vector2 size) {
        GameObject& go = UiKit::Node(item.kind, picture, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        UiKit::Rounded(go, color, size.y * 0.5f).raycastTarget = false;
    };
    const std::string& k = item.kind;
    // A ground patch ignores the item's proportions and spans 92% of the map's height: on a map
    // 720 tall that is 662.4 units. Pieces are made in the list's order, so a patch belongs before
    // the things that stand on it.
    auto ground = [&](Color color) {
        GameObject& go = UiKit::Node(item.kind, picture, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {s, map.height * 0.92f});
        UiKit::Rounded(go, color, 90.f).raycastTarget = false;
    };
    // The kind picks shape, colour and proportions. A kind that matches no branch draws nothing
    // and gives no warning. In the last branch the kind is also the sprite's name, so a kind added
    // there needs an atlas sprite of the same name.
    if (k == "sand") ground({0.87f, 0.76f, 0.52f, 1.f});
    else if (k == "town") ground({0.66f, 0.69f, 0.67f, 1.f});
    else if (k == "snow") ground({0.9f, 0.94f, 0.98f, 1.f});
    else if (k == "lake") blob({0.32f, 0.58f, 0.86f, 1.f}, {s, s * 0.55f});
    else if (k == "field") blob({0.6f, 0.72f, 0.34f, 1.f}, {s, s * 0.6f});
    else if (k == "dune") blob({0.8f, 0.66f, 0.42f, 1.f}, {s, s * 0.32f});
    else if (k == "rock") blob({0.5f, 0.5f, 0.52f, 1.f}, {s, s * 0.75f});
    else if (k == "city") sprite("city", {0.3f, 0.35f, 0.45f, 1.f}, {s, s});
    else if (k == "tree" || k == "pine" || k == "cactus" || k == "mountain" || k == "house")
        sprite(k.c_str(), Color::White(), {s, s});
}

// One map's picture: its ground, the scenery and the road through its waypoints.
GameObject& BuildMapPicture(Transform& content, const CareerMapStats& map, std::vector<PathManager*>& paths) {
    // Each picture is stretched over the same content, so the maps lie on top of one another and
    // are told apart by which one is active, not by position.
    GameObject& picture = UiKit::Stretched("Map" + std::to_string(map.GetIndex()), content);
    UiKit::Fill(picture, map.ground).raycastTarget = false;
    for (const CareerMapStats::Scenery& item : map.scenery) AddScenery(picture.transform(), map, item);

    GameObject& road = UiKit::Stretched("Road", picture.transform());
    auto line = [&](const char* name, const Color& color, float width) -> engine::ui::PolylineImage& {
        GameObject& go = UiKit::Stretched(name, road.transform());
        auto& polyline = go.AddComponent<engine::ui::PolylineImage>();
        polyline.color = color;
        polyline.startWidth = polyline.endWidth = width;
        polyline.smoothSteps = 8;
        return polyline;
    };
    // The lines are made from widest to narrowest so that each lies over the one before: 58 under
    // 44 leaves a verge of 7 units on both sides of the asphalt. Another order would bury the
    // narrower lines.
    engine::ui::PolylineImage& verge = line("Verge", kVerge, 58.f);
    engine::ui::PolylineImage& asphalt = line("Asphalt", kAsphalt, 44.f);
    engine::ui::PolylineImage& marking = line("Marking", kMarking, 4.f);
    // One dash and one gap take 30 units together, so 300 units of road carry ten dashes.
    marking.dashLength = 16.f;
    marking.gapLength = 14.f;
    auto& path = road.AddComponent<PathManager>();
    path.parent = &road.transform();
    path.lineRenderer = &asphalt;
    // Repeats the asphalt line's width given above; change the two together.
    path.lineWidth = 44.f;
    path.roadLines = {&verge, &marking};
    // The three lines get no points here. The waypoints go to PathManager, which holds the lines
    // as well and so has all it needs to draw the road.
    for (const CareerMapStats::Point& p : map.waypoints) path.waypoints.push_back({p.x, p.y});
    paths.push_back(&path);
    return picture;
}

// The colours of the dots, told once in a corner of the map.
void BuildLegend(Transform& view) {
    GameObject& legend = UiKit::Node("Legend", view, {0.f, 0.f}, {0.f, 0.f}, {16.f, 16.f}, {600.f, 48.f});
    UiKit::Rounded(legend, {0.f, 0.f, 0.f, 0.6f}, -1.f).raycastTarget = false;
    struct Key {
        const char* text;
        Color color;
    };
    const Key keys[] = {{"EASY", ChallegeElement::kEasy}, {"NORMAL", ChallegeElement::kNormal}, {"HARD", ChallegeElement::kHard}};
    // A running left edge. Each entry takes 32 units for dot and gap, the label's measured width,
    // and 22 units of space: with a label 60 wide the next dot starts at 18 + 32 + 60 + 22 = 132.
    // Measuring keeps the spacing even for words of different length.
    float x = 18.f;
    for (const Key& key : keys) {
        UiKit::Decor("Dot", legend.transform(), key.color, "circle", {0.f, 0.5f}, {0.f, 0.5f}, {x, 0.f}, {24.f, 24.f});
        engine::ui::Text& label = UiKit::Label(key.text, legend.transform(), key.text, 24.f, UiKit::kText, TextAlignment::Left,
                                               {0.f, 0.5f}, {0.f, 0.5f}, {x + 32.f, 0.f}, {120.f, 40.f});
        x += 32.f + label.preferredWidth() + 22.f;
    }
    UiKit::Label("ForYourBike", legend.transform(), "FOR YOUR BIKE", 20.f, UiKit::kMuted, TextAlignment::Left, {0.f, 0.5f},
                 {0.f, 0.5f}, {x, 0.f}, {200.f, 40.f});
}

// The map view is as tall as the first map.
float MapHeight(const std::vector<CareerMapStats*>& maps) { return maps.empty() ? 720.f : maps.front()->height; }

// Builds the framed window onto the map and the scrolling content inside it. An empty list still
// gives a frame with a content of 1300 by 720 but no pictures; the entries of a list that is not
// empty are dereferenced unchecked and must not be null.
void BuildMapView(ChallegeManager& career, Transform& screen, const std::vector<CareerMapStats*>& maps) {
    const float height = MapHeight(maps);
    const float width = maps.empty() ? 1300.f : maps.front()->width;
    GameObject& view = UiKit::Node("MapView", screen, {0.f, 0.f}, {0.f, 0.f}, {40.f, 60.f}, {1300.f, height});
    ScreenShapeLayout& layout = UiKit::Layout(view, {0.f, 0.f}, {0.f, 0.f}, {40.f, 60.f}, {1300.f, height}, {0.5f, 1.f},
                                              {0.5f, 1.f}, {0.f, -kTallMapTop}, {930.f, height});
    // On a wide screen the map takes the width the info panel leaves (a 4:3 screen
    // has less of it than a 16:9 one); the map inside scrolls.
    layout.wide.anchorMax = {1.f, 0.f};
    // With the anchors spread over the full width, this is what is taken off it: 40 + 24 + 520 +
    // 40 = 624. On a canvas 1920 wide the map is 1296 wide and ends at 1336, and the panel starts
    // at 1360, one gap further on.
    layout.wide.sizeDelta = {-(40.f + kMapPanelGap + kInfoPanelWidth + 40.f), height};
    // The wide anchors and size were changed after Layout received its values, so the layout is
    // applied again to bring them into force.
    layout.Apply();
    UiKit::Fill(view, kFrame).raycastTarget = false;
    GameObject& viewport = UiKit::Stretched("Viewport", view.transform());
    // The content can be wider than the window, so whatever lies outside the viewport has to be
    // clipped.
    viewport.AddComponent<engine::ui::RectMask2D>();
    // Drags between the points scroll the map.
    viewport.AddComponent<TouchArea>();
    // The content has the first map's width and height, and all pictures stretch to it. Maps
    // therefore need a common size: on a wider one, scenery placed near its sides would fall
    // outside the scrollable area.
    GameObject& content = UiKit::Node("Content", viewport.transform(), {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {width, height});
    auto& scroll = viewport.AddComponent<engine::ui::ScrollRect>();
    scroll.content = content.GetComponent<engine::ui::RectTransform>();
    scroll.viewport = viewport.GetComponent<engine::ui::RectTransform>();
    scroll.vertical = false;
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;

    // Adds one picture and, through BuildMapPicture, one path manager per map, in step.
    // CallBack_Map later gets an index into this same order.
    for (const CareerMapStats* map : maps)
        career.listSprMap.push_back(&BuildMapPicture(content.transform(), *map, career.pathManagers));
    // The scrolled content is the parent, so what is placed under it moves with the map. The
    // pictures are already there, and later children come after them.
    career.challegeParent = &content.transform();

    auto& roadScroll = view.AddComponent<RoadMapScroll>();
    roadScroll.listContent = scroll.content;
    roadScroll.listViewPort = scroll.viewport;
    roadScroll.scroll = &scroll;
    career.roadMapScroll = &roadScroll;
    // The legend hangs on the frame and not on the content, so it keeps its corner while the map
    // scrolls beneath it.
    BuildLegend(view.transform());
}

// One button per map: a pill with the map's number and name, ringed when shown.
void BuildMapButtons(ChallegeManager& career, Transform& screen, const std::vector<CareerMapStats*>& maps) {
    // The callbacks copy this pointer and the index, as the function's locals are gone when a
    // button is pressed. The pointer stays good because the manager sits on the screen that holds
    // the buttons.
    ChallegeManager* logic = &career;
    for (size_t i = 0; i < maps.size(); ++i) {
        const int index = static_cast<int>(i);
        // The steps leave 20 units between neighbours in both layouts: 430 for buttons 410 wide,
        // and 455 for buttons 435 wide. The second button thus starts at 900 on a wide screen and
        // at 499 on a tall one.
        const Vector2 widePos{470.f + 430.f * static_cast<float>(i), -186.f};
        const Vector2 tallPos{44.f + 455.f * static_cast<float>(i), -292.f};
        const std::string caption = "MAP " + std::to_string(index + 1) + "  " + maps[i]->title;
        GameObject& root =
            UiKit::Node("MapButton" + std::to_string(index + 1), screen, {0.f, 1.f}, {0.f, 1.f}, widePos, {410.f, 76.f});
        UiKit::Layout(root, {0.f, 1.f}, {0.f, 1.f}, widePos, {410.f, 76.f}, {0.f, 1.f}, {0.f, 1.f}, tallPos, {435.f, 76.f});
        auto& element = root.AddComponent<MapElement>();
        GameObject& border = UiKit::Stretched("Border", root.transform());
        auto* rt = border.GetComponent<engine::ui::RectTransform>();
        // The border reaches 5 units past the button on every side, and the face made after it
        // covers the rest, so only a ring can be seen.
        rt->SetOffsetMin({-5.f, -5.f});
        rt->SetOffsetMax({5.f, 5.f});
        element.imgBorder = &UiKit::Fill(border, MapElement::kActive, "rounded");
        element.imgBorder->raycastTarget = false;
        GameObject& face = UiKit::Stretched("Face", root.transform());
        // A radius of 38 is half the height of 76, which gives the pill its round ends. The face
        // keeps its raycast setting, unlike the border, because the button on it has to receive
        // the press.
        UiKit::Rounded(face, UiKit::kPanelLight, 38.f);
        auto& button = face.AddComponent<engine::ui::Button>();
        element.imgIcon = &UiKit::Decor("Icon", face.transform(), MapElement::kInactive, "highway", {0.f, 0.5f}, {0.f, 0.5f},
                                        {20.f, 0.f}, {46.f, 46.f});
        UiKit::Label("Label", face.transform(), caption, 26.f, UiKit::kText, TextAlignment::Left, {0.f, 0.5f}, {0.f, 0.5f},
                     {76.f, 0.f}, {330.f, 60.f});
        GarageUi::Bind(button, [logic, index] { logic->CallBack_Map(index); });
        // Comes after both images are assigned. Every map button gets the same start, and none is
        // marked as the current one here.
        element.DeActive();
        career.listMapElements.push_back(&element);
    }
}

// --- the info panel ---

ChallegeInfo& Tag(const std::string& name, Transform& row, float anchorX, float pivotX) {
    // Anchor and pivot are passed as a pair: 0 and 0 put the tag flush with the row's left end, 1
    // and 1 with its right end, with no offset needed.
    GameObject& tag = UiKit::Node(name, row, {anchorX, 0.5f}, {pivotX, 0.5f}, {0.f, 0.f}, {222.f, 52.f});
    UiKit::Rounded(tag, UiKit::kPanelLight, -1.f).raycastTarget = false;
    auto& info = tag.AddComponent<ChallegeInfo>();
    info.img =
        &UiKit::Decor("Icon", tag.transform(), UiKit::kAccent, "highway", {0.f, 0.5f}, {0.f, 0.5f}, {14.f, 0.f}, {38.f, 38.f});
    info.txtName = &UiKit::Label("Name", tag.transform(), "", 26.f, UiKit::kText, TextAlignment::Left, {0.f, 0.5f}, {0.f, 0.5f},
                                 {62.f, 0.f}, {150.f, 40.f});
    return info;
}

void BuildBikeRow(ChallegeInfoDisplay& info, Transform& panel) {
    GameObject& row = GarageUi::TopRow("Bike", panel, 20.f, 90.f);
    info.imgMotor = &UiKit::Decor("BikeIcon", row.transform(), Color::White(), "motorbike", {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f},
                                  {112.f, 84.f});
    // Caption and name share the row's middle line: the caption's pivot is its bottom edge, 6
    // units above that line, and the name's is its top edge, 4 above it, so the two never touch.
    UiKit::Label("Caption", row.transform(), "YOUR BIKE", 22.f, UiKit::kMuted, TextAlignment::Left, {0.f, 0.5f}, {0.f, 0.f},
                 {128.f, 6.f}, {260.f, 30.f});
    info.nameMotorTxt = &UiKit::Label("BikeName", row.transform(), "", 30.f, UiKit::kText, TextAlignment::Left, {0.f, 0.5f},
                                      {0.f, 1.f}, {128.f, 4.f}, {200.f, 44.f});
    info.btnGarage = &UiKit::TextButton("GarageButton", row.transform(), "GARAGE", 22.f, UiKit::kPanelLight, {1.f, 0.5f},
                                        {1.f, 0.5f}, {0.f, 0.f}, {118.f, 56.f});
    // The garage manager arrives as an argument of the callback, so this screen needs no pointer
    // to it while it is being built.
    GarageUi::BindRoot(*info.btnGarage, [](MainGarageManager& garage) { garage.CallBack_OpenGarage(); });
    UiKit::Fill(GarageUi::TopRow("Rule", panel, 118.f, 2.f), {1.f, 1.f, 1.f, 0.12f}).raycastTarget = false;
}

void BuildMissionRows(ChallegeInfoDisplay& info, Transform& panel) {
    // The zero anchors and size are only fillers: Stretch below makes the label fill its row. The
    // description and the bonus text are made the same way.
    info.missionNameTxt = &UiKit::Label("MissionName", GarageUi::TopRow("Name", panel, 128.f, 46.f).transform(), "", 38.f,
                                        UiKit::kAccent, TextAlignment::Left, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    info.missionNameTxt->GetComponent<engine::ui::RectTransform>()->Stretch();
    GameObject& goal = GarageUi::TopRow("Goal", panel, 176.f, 116.f);
    info.missionDesTxt = &UiKit::Label("Description", goal.transform(), "", 24.f, UiKit::kText, TextAlignment::TopLeft,
                                       {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    info.missionDesTxt->GetComponent<engine::ui::RectTransform>()->Stretch();
    info.missionDesTxt->enableWordWrapping = true;

    GameObject& tags = GarageUi::TopRow("Tags", panel, 298.f, 52.f);
    // The order is part of the contract: the location tag comes first and the traffic tag second,
    // and the display receives no names to tell them apart.
    info.challegeInfos = {&Tag("Location", tags.transform(), 0.f, 0.f), &Tag("Traffic", tags.transform(), 1.f, 1.f)};
    // These lists carry no keys, only positions: highway is 0, desert 1, city 2 and winter 3, and
    // below it one-way is 0 and two-way 1. Reordering them changes which icon an index gives.
    info.locationSpr = {Sprite("highway"), Sprite("desert"), Sprite("city"), Sprite("winter")};
    info.difficultyModeSpr = {Sprite("oneway"), Sprite("twoway")};

    GameObject& rewards = GarageUi::TopRow("Rewards", panel, 358.f, 52.f);
    UiKit::Decor("CashIcon", rewards.transform(), Color::White(), "cash", {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {58.f, 40.f});
    info.missionCashTxt = &UiKit::Label("Cash", rewards.transform(), "", 36.f, UiKit::kText, TextAlignment::Left, {0.f, 0.5f},
                                        {0.f, 0.5f}, {70.f, 0.f}, {160.f, 48.f});
    UiKit::Decor("StarIcon", rewards.transform(), UiKit::kAccent, "star", {0.5f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {40.f, 40.f});
    UiKit::Decor("GemsIcon", rewards.transform(), Color::White(), "diamond", {0.5f, 0.5f}, {0.f, 0.5f}, {46.f, 0.f},
                 {40.f, 40.f});
    info.bonusGemsTxt = &UiKit::Label("Gems", rewards.transform(), "", 36.f, UiKit::kText, TextAlignment::Left, {0.5f, 0.5f},
                                      {0.f, 0.5f}, {94.f, 0.f}, {80.f, 48.f});
    // The star bonus, once taken: a tick over the diamonds.
    GameObject& taken = UiKit::Node("BonusTaken", rewards.transform(), {1.f, 0.5f}, {1.f, 0.5f}, {0.f, 0.f}, {96.f, 40.f});
    UiKit::Rounded(taken, ChallegeElement::kEasy, -1.f).raycastTarget = false;
    UiKit::Decor("Tick", taken.transform(), UiKit::kInk, "check", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {30.f, 30.f});
    taken.SetActive(false);
    // The display takes a list of bars; this panel has one bonus and so gives it a single entry.
    info.barsCompleteBonus = {&taken};
    GameObject& bonus = GarageUi::TopRow("Bonus", panel, 412.f, 30.f);
    info.bonusDesTxt = &UiKit::Label("BonusText", bonus.transform(), "", 22.f, UiKit::kMuted, TextAlignment::Left, {0.f, 0.f},
                                     {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    info.bonusDesTxt->GetComponent<engine::ui::RectTransform>()->Stretch();
}

// Play, in an unlocked and a locked look, and the way to more power.
void BuildButtons(ChallegeManager& career, ChallegeInfoDisplay& info, Transform& panel) {
    GameObject& hint = GarageUi::BottomRow("Recommended", panel, 244.f, 34.f);
    UiKit::Label("Text", hint.transform(), "Your bike is short of power for this mission", 23.f, UiKit::kAccent,
                 TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 34.f});
    // The hint, like the upgrade row below, starts hidden but keeps its place, so showing either
    // one later moves nothing else in the panel.
    hint.SetActive(false);
    info.infoRecommended = &hint;

    GameObject& upgradeRow = GarageUi::BottomRow("UpgradeRow", panel, 164.f, 76.f);
    engine::ui::Button& upgrade = UiKit::TextButton("UpgradeButton", upgradeRow.transform(), "UPGRADE BIKE", 34.f, kUpgrade,
                                                    {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {460.f, 76.f}, "arrow_up");
    // Replaces the fixed width of 460 given above, so the button fills its row in both the narrow
    // and the wide panel.
    upgrade.GetComponent<engine::ui::RectTransform>()->Stretch();
    ChallegeManager* logic = &career;
    // The career screen handles the press first and the garage opens after that; keep this order
    // when adding steps.
    GarageUi::BindRoot(upgrade, [logic](MainGarageManager& garage) {
        logic->Callback_Upgrade();
        garage.CallBack_OpenGarageUpgrade();
    });
    // The whole row is stored, not the button inside it, so that switching it hides everything in
    // the row.
    career.btnUpgrade = &upgradeRow;
    upgradeRow.SetActive(false);

    GameObject& play = GarageUi::BottomRow("PlayMissionButton", panel, 30.f, 120.f);
    play.AddComponent<TouchArea>();
    career.btnPlay = &play.AddComponent<engine::ui::Button>();
    // The looks are two child objects that are swapped, so the button needs no tint or other
    // transition of its own.
    career.btnPlay->transition = engine::ui::Selectable::Transition::None;
    // Bound once for both looks. The pictures take no raycasts and the touch area lies on the
    // parent, so the locked picture alone does not stop a press from reaching this callback.
    GarageUi::Bind(*career.btnPlay, [logic] { logic->CallBack_Play(); });
    GameObject& open = UiKit::Stretched("Unlocked", play.transform());
    UiKit::Rounded(open, UiKit::kAccent, 28.f).raycastTarget = false;
    UiKit::Decor("Icon", open.transform(), UiKit::kInk, "play", {0.5f, 0.5f}, {0.5f, 0.5f}, {-90.f, 0.f}, {54.f, 54.f});
    UiKit::Label("Label", open.transform(), "PLAY", 62.f, UiKit::kInk, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f},
                 {30.f, 0.f}, {240.f, 90.f});
    // Lies exactly over the unlocked look, so one of the two has to be off at any time; the screen
    // starts with the unlocked one showing.
    GameObject& shut = UiKit::Stretched("Locked", play.transform());
    UiKit::Rounded(shut, kLocked, 28.f).raycastTarget = false;
    UiKit::Decor("Icon", shut.transform(), UiKit::kMuted, "lock", {0.5f, 0.5f}, {0.5f, 0.5f}, {-110.f, 0.f}, {50.f, 50.f});
    UiKit::Label("Label", shut.transform(), "LOCKED", 52.f, UiKit::kMuted, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f},
                 {30.f, 0.f}, {280.f, 90.f});
    shut.SetActive(false);
    career.btnPlayUnlock = &open;
    career.btnPlayLock = &shut;
}

void BuildInfoPanel(ChallegeManager& career, Transform& screen, float mapHeight) {
    // The height of 720 is fully used on a wide screen: the rows counted from the top end at 412 +
    // 30 = 442, and those counted from the bottom reach up to 244 + 34 = 278, which together make
    // 720. A taller or additional row would overlap another.
    GameObject& panel = UiKit::Node("MissionInfo", screen, {1.f, 0.f}, {1.f, 0.f}, {-40.f, 60.f}, {kInfoPanelWidth, 720.f});
    ScreenShapeLayout& layout = UiKit::Layout(panel, {1.f, 0.f}, {1.f, 0.f}, {-40.f, 60.f}, {kInfoPanelWidth, 720.f}, {0.5f, 0.f},
                                              {0.5f, 0.f}, {0.f, 40.f}, {930.f, 760.f});
    // On a tall screen the panel reaches from just below the map to the bottom
    // margin, so a long phone shows no empty band between them.
    layout.tall.anchorMax = {0.5f, 1.f};
    // The height is the screen's less all that lies around the panel: with a map 720 tall, 390 +
    // 720 + 24 + 40 = 1174. On a canvas 2340 tall the panel gets 1166, and its top is 24 units
    // below the map.
    layout.tall.sizeDelta = {930.f, -(kTallMapTop + mapHeight + kMapPanelGap + 40.f)};
    layout.Apply();
    UiKit::Rounded(panel, UiKit::kPanel, 26.f).raycastTarget = false;
    auto& info = panel.AddComponent<ChallegeInfoDisplay>();
    BuildBikeRow(info, panel.transform());
    BuildMissionRows(info, panel.transform());
    BuildButtons(career, info, panel.transform());
    career.challegeInfoDisplay = &info;
}

} // namespace

void CareerScreenBuilder::RegisterTemplates() {
    // The check makes repeated calls harmless: a template that is already registered is left as it
    // is.
    if (!engine::Templates::Has(kPointTemplate)) engine::Templates::Register(kPointTemplate, BuildPoint);
}

ChallegeManager& CareerScreenBuilder::Build(Transform& canvas) {
    // Done first, so that the name stored in challegeTemplate below refers to a registered
    // template by the time a point is made from it.
    RegisterTemplates();
    // Starts as null and is filled in by ScreenRoot; it is handed to the manager once that
    // component exists.
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    GameObject& screen = GarageUi::ScreenRoot("CareerScreen", canvas, "CAREER", true, animation);
    auto& career = screen.AddComponent<ChallegeManager>();
    career.animation = animation;
    career.challegeTemplate = kPointTemplate;
    const std::vector<CareerMapStats*> maps = ResourcesWrapper::GetAllCareerMaps();
    BuildMapView(career, screen.transform(), maps);
    BuildMapButtons(career, screen.transform(), maps);
    // Uses the same MapHeight as the map view, fallback included, so on a tall screen the panel's
    // top follows the map's real bottom edge.
    BuildInfoPanel(career, screen.transform(), MapHeight(maps));
    // Switched off last, when every part is wired, so the caller gets a complete but hidden
    // screen. The returned manager belongs to the screen object and lives as long as it does.
    screen.SetActive(false);
    return career;
}

} // namespace game
