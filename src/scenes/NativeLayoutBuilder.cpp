/*
 * Builds two advert layouts, a card and a strip, by placing widgets in an existing slot and
 * registering an element component for each part the advert can fill. Both builders first add the
 * layout manager to the slot, then pass it to the helpers, which create the widget, attach the
 * element, list it in the manager and link the two. Positions are worked out from the slot's size
 * passed by the caller, mixed with fixed offsets, so a change to one width usually shifts its
 * neighbours. Texts start empty and wait for the advert's data.
 */
#include "scenes/NativeLayoutBuilder.h"

#include <string>

#include "ads/native/NativeUIActionToCall.h"
#include "ads/native/NativeUIAdChoice.h"
#include "ads/native/NativeUIAdvertiser.h"
#include "ads/native/NativeUIBody.h"
#include "ads/native/NativeUIHeadLine.h"
#include "ads/native/NativeUIIcon.h"
#include "ads/native/NativeUIImages.h"
#include "ads/native/NativeUIManager.h"
#include "ads/native/NativeUIPrice.h"
#include "ads/native/NativeUIStar.h"
#include "ads/native/NativeUIStore.h"
#include "common/RoundedImage.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/UiKit.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::TextAlignment;
using namespace Ombra_Library::NET::Native_custom;

constexpr engine::Color kBadge = UiKit::kAccent;
constexpr engine::Color kInkText{0.08f, 0.08f, 0.1f, 1.f};
constexpr engine::Color kStarOff{1.f, 1.f, 1.f, 0.18f};

// Adds an element to an object and lists it in the manager. The list holds plain pointers in build
// order, so an element must stay alive for as long as the manager uses it.
template <class Element>
Element& Part(NativeUIManager& layout, GameObject& on) {
    auto& element = on.AddComponent<Element>();
    layout.elements.push_back(&element);
    return element;
}

// Wrapping is set either way, so a caption stays on one line unless the caller asks otherwise.
// Only the card's body does.
engine::ui::Text& Caption(const std::string& name, Transform& parent, float size, const engine::Color& color,
                          TextAlignment alignment, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 box,
                          bool wrap = false) {
    engine::ui::Text& text = UiKit::Label(name, parent, "", size, color, alignment, anchor, pivot, position, box);
    text.enableWordWrapping = wrap;
    return text;
}

// A text part of the layout, the element on the text's own object.
template <class Element>
void TextPart(NativeUIManager& layout, engine::ui::Text& text, engine::ui::Text* Element::*field) {
    // Element is deduced from the member pointer, so one helper serves every element with a text
    // field. The field has to be declared in the element's own class, since an inherited one would
    // deduce the base class instead.
    Part<Element>(layout, text.gameObject()).*field = &text;
}

// The small "AD" badge every native advert carries.
void Badge(Transform& parent, Vector2 position, float height) {
    // The width follows the height: 24 gives a badge 40.8 wide, which is why the card's advertiser
    // text starts 50 after the badge's left edge.
    GameObject& badge = UiKit::Node("AdBadge", parent, {0.f, 1.f}, {0.f, 1.f}, position, {height * 1.7f, height});
    UiKit::Rounded(badge, kBadge, height * 0.25f).raycastTarget = false;
    UiKit::Label("Label", badge.transform(), "AD", height * 0.62f, kInkText, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f},
                 {0.f, 0.f}, {height * 1.7f, height});
}

// Hands the element the five filling stars only; the dim ones behind them are fixed decoration.
NativeUIStar& Stars(NativeUIManager& layout, Transform& parent, Vector2 anchor, Vector2 position, float side) {
    std::array<engine::ui::Image*, 5> images{};
    GameObject& row = NativeLayoutBuilder::StarRow(parent, anchor, position, side, images);
    auto& stars = Part<NativeUIStar>(layout, row);
    stars.starImgs = images;
    return stars;
}

// The element sits on the button's object while its btnText points at the child label, so the part
// covers the full button rectangle.
engine::ui::Text& ButtonPart(NativeUIManager& layout, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                             Vector2 size, float fontSize) {
    GameObject& button = UiKit::Node("CallToAction", parent, anchor, pivot, position, size);
    UiKit::Rounded(button, UiKit::kAccent, size.y * 0.3f).raycastTarget = false;
    engine::ui::Text& label = UiKit::Label("Label", button.transform(), "", fontSize, kInkText, TextAlignment::Center,
                                           {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, size);
    // The whole button, not only its caption, takes the tap.
    label.GetComponent<engine::ui::RectTransform>()->Stretch();
    Part<NativeUIActionToCall>(layout, button).btnText = &label;
    return label;
}

} // namespace

// Returns the main image and hands the overlay back through the reference parameter. Callers pass
// the element's own overlay field, so both pointers are set by one call. The overlay is a child of
// the picture and therefore follows its size and place.
engine::ui::Image& NativeLayoutBuilder::Picture(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pivot,
                                                Vector2 position, Vector2 size, engine::ui::Image*& overlay) {
    engine::ui::Image& image = UiKit::Decor(name, parent, engine::Color::White(), nullptr, anchor, pivot, position, size);
    GameObject& over = UiKit::Stretched("Overlay", image.gameObject().transform());
    overlay = &UiKit::Fill(over, engine::Color::White());
    overlay->raycastTarget = false;
    return image;
}

GameObject& NativeLayoutBuilder::StarRow(Transform& parent, Vector2 anchor, Vector2 position, float side,
                                         std::array<engine::ui::Image*, 5>& stars) {
    // Stars are 1.15 sides apart, centre to centre. The last centre is at 0.5 + 4 x 1.15 = 5.1
    // sides and its edge at 5.6, which is the row's width. Anything placed after the row must
    // start beyond that.
    GameObject& row = UiKit::Node("Stars", parent, anchor, {0.f, 0.5f}, position, {side * 5.6f, side});
    for (int k = 0; k < 5; ++k) {
        const Vector2 at{side * 0.5f + float(k) * side * 1.15f, 0.f};
        // The dim star is created before the bright one at the same spot, so it is drawn
        // underneath and shows through where the bright one is not filled.
        UiKit::Decor("Off" + std::to_string(k), row.transform(), kStarOff, "star", {0.f, 0.5f}, {0.5f, 0.5f}, at, {side, side});
        engine::ui::Image& on = UiKit::Decor("Star" + std::to_string(k), row.transform(), UiKit::kAccent, "star", {0.f, 0.5f},
                                             {0.5f, 0.5f}, at, {side, side});
        // Filling from the left lets a star be shown in part: a fill amount of 0.5 leaves its
        // right half dim.
        on.type = engine::ui::Image::Type::Filled;
        on.fillMethod = engine::ui::Image::FillMethod::Horizontal;
        on.fillOrigin = engine::ui::Image::Left;
        stars[static_cast<size_t>(k)] = &on;
    }
    return row;
}

NativeUIManager& NativeLayoutBuilder::BuildCard(GameObject& slot, Vector2 size) {
    auto& layout = slot.AddComponent<NativeUIManager>();
    layout.defaultImage = "bike";
    Transform& root = slot.transform();
    // The picture is 20 wider than it is high, and the text column takes what is left. A 600 x 200
    // slot gives a picture 200 wide, x0 = 220 and a column of 370.
    const float pad = 10.f, pictureWidth = size.y - 2.f * pad + 20.f, x0 = pad * 2.f + pictureWidth;
    const float column = size.x - x0 - pad;

    GameObject& area = UiKit::Node("PictureArea", root, {0.f, 0.5f}, {0.f, 0.5f}, {pad, 0.f}, {pictureWidth, size.y - 2.f * pad});
    UiKit::Rounded(area, UiKit::kPanelLight, 14.f).raycastTarget = false;
    auto& images = Part<NativeUIImages>(layout, area);
    // The mask is the rounded area, not the picture, which is inset by 8 on each side.
    images.parentMask = area.GetComponent<engine::ui::RectTransform>();
    images.img = &Picture("Image", area.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                          {pictureWidth - 16.f, size.y - 2.f * pad - 16.f}, images.overlay);

    Badge(root, {x0, -pad}, 24.f);
    // The text starts 50 into the column and ends 40 before its right edge, leaving room for the
    // badge on one side and the 22 wide choice logo on the other.
    TextPart(layout,
             Caption("Advertiser", root, 18.f, UiKit::kMuted, TextAlignment::Left, {0.f, 1.f}, {0.f, 1.f}, {x0 + 50.f, -pad},
                     {column - 90.f, 24.f}),
             &NativeUIAdvertiser::adText);
    GameObject& choice = UiKit::Node("AdChoices", root, {1.f, 1.f}, {1.f, 1.f}, {-pad, -pad}, {22.f, 22.f});
    Part<NativeUIAdChoice>(layout, choice).img = &UiKit::Fill(choice, UiKit::kMuted, "adchoices");

    // Icon and headline share a row from 42 to 82 below the top, with a gap of 8 between them. The
    // body starts at 88, just under that row.
    GameObject& iconNode = UiKit::Node("IconSlot", root, {0.f, 1.f}, {0.f, 1.f}, {x0, -42.f}, {40.f, 40.f});
    auto& icon = Part<NativeUIIcon>(layout, iconNode);
    icon.img = &Picture("Icon", iconNode.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {40.f, 40.f}, icon.overlay);
    TextPart(layout,
             Caption("Headline", root, 26.f, UiKit::kText, TextAlignment::Left, {0.f, 1.f}, {0.f, 1.f}, {x0 + 48.f, -42.f},
                     {column - 48.f, 40.f}),
             &NativeUIHeadLine::headlineText);
    TextPart(layout,
             Caption("Body", root, 17.f, UiKit::kMuted, TextAlignment::TopLeft, {0.f, 1.f}, {0.f, 1.f}, {x0, -88.f},
                     {column, 44.f}, true),
             &NativeUIBody::bodyText);

    // Five stars of side 17 take 95.2, so the price and store texts start at 104 to clear them.
    Stars(layout, root, {0.f, 0.f}, {x0, 28.f}, 17.f);
    TextPart(layout,
             Caption("Price", root, 16.f, UiKit::kAccent, TextAlignment::Left, {0.f, 0.f}, {0.f, 0.5f}, {x0 + 104.f, 28.f},
                     {60.f, 24.f}),
             &NativeUIPrice::priceText);
    TextPart(layout,
             Caption("Store", root, 16.f, UiKit::kMuted, TextAlignment::Left, {0.f, 0.f}, {0.f, 0.5f}, {x0 + 104.f, 10.f},
                     {70.f, 20.f}),
             &NativeUIStore::storeText);
    ButtonPart(layout, root, {1.f, 0.f}, {1.f, 0.f}, {-pad, pad}, {140.f, 40.f}, 17.f);
    return layout;
}

NativeUIManager& NativeLayoutBuilder::BuildStrip(GameObject& slot, Vector2 size) {
    auto& layout = slot.AddComponent<NativeUIManager>();
    layout.defaultImage = "bike";
    Transform& root = slot.transform();
    // The picture is twice as wide as the inner height h. A strip 90 high gives h = 74, a picture
    // 148 x 74 and x0 = 164.
    const float pad = 8.f, h = size.y - 2.f * pad;

    GameObject& area = UiKit::Node("PictureArea", root, {0.f, 0.5f}, {0.f, 0.5f}, {pad, 0.f}, {h * 2.f, h});
    auto& images = Part<NativeUIImages>(layout, area);
    images.parentMask = area.GetComponent<engine::ui::RectTransform>();
    images.img = &Picture("Image", area.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {h * 2.f, h}, images.overlay);
    const float x0 = pad * 2.f + h * 2.f;
    Badge(root, {x0, -pad}, 18.f);
    // The icon starts 36 after x0 to clear the badge, which is 30.6 wide at a height of 18.
    GameObject& iconNode = UiKit::Node("IconSlot", root, {0.f, 0.5f}, {0.f, 0.5f}, {x0 + 36.f, 0.f}, {h * 0.6f, h * 0.6f});
    auto& icon = Part<NativeUIIcon>(layout, iconNode);
    icon.img = &Picture("Icon", iconNode.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {h * 0.6f, h * 0.6f}, icon.overlay);
    // The first 44 are the icon's offset of 36 plus a gap of 8. The 170 kept free on the right
    // holds the 150 wide button, its padding of 8 and a gap of 12. The width is not clamped, so
    // the strip must be wider than textX + 170.
    const float textX = x0 + 44.f + h * 0.6f, textWidth = size.x - textX - 170.f;
    TextPart(layout,
             Caption("Headline", root, 24.f, UiKit::kText, TextAlignment::Left, {0.f, 1.f}, {0.f, 1.f}, {textX, -pad},
                     {textWidth, 30.f}),
             &NativeUIHeadLine::headlineText);
    TextPart(layout,
             Caption("Body", root, 15.f, UiKit::kMuted, TextAlignment::Left, {0.f, 1.f}, {0.f, 1.f}, {textX, -pad - 30.f},
                     {textWidth, 20.f}),
             &NativeUIBody::bodyText);
    // Side 12 makes the row 67.2 wide, so the price at 72 clears it.
    Stars(layout, root, {0.f, 0.f}, {textX, pad + 6.f}, 12.f);
    TextPart(layout,
             Caption("Price", root, 13.f, UiKit::kAccent, TextAlignment::Left, {0.f, 0.f}, {0.f, 0.5f}, {textX + 72.f, pad + 6.f},
                     {60.f, 16.f}),
             &NativeUIPrice::priceText);
    TextPart(layout,
             Caption("Store", root, 13.f, UiKit::kMuted, TextAlignment::Left, {0.f, 0.f}, {0.f, 0.5f}, {textX + 130.f, pad + 6.f},
                     {80.f, 16.f}),
             &NativeUIStore::storeText);
    // Right-aligned and ending 40 from the edge, so the text grows away from the choice logo,
    // which covers 8 to 26 from that edge.
    TextPart(layout,
             Caption("Advertiser", root, 13.f, UiKit::kMuted, TextAlignment::Right, {1.f, 1.f}, {1.f, 1.f}, {-40.f, -4.f},
                     {120.f, 16.f}),
             &NativeUIAdvertiser::adText);
    GameObject& choice = UiKit::Node("AdChoices", root, {1.f, 1.f}, {1.f, 1.f}, {-pad, -4.f}, {18.f, 18.f});
    Part<NativeUIAdChoice>(layout, choice).img = &UiKit::Fill(choice, UiKit::kMuted, "adchoices");
    // Lowered by 4 and 16 shorter than h, the button begins 20 below the strip's top at any
    // height, just where the advertiser line ends.
    ButtonPart(layout, root, {1.f, 0.5f}, {1.f, 0.5f}, {-pad, -4.f}, {150.f, h - 16.f}, 18.f);
    return layout;
}

} // namespace game
