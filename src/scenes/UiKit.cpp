/*
 * Small factories from which the screens build their UI objects, each returning the object or
 * component it made so the caller can adjust it. They stack up: Node creates an object and lets
 * Place give it a rect, Fill and Rounded add a background, Decor and Label combine a node with
 * something to show, and the button helpers combine those. Sizes inside buttons are derived from
 * the button's own size. Animate and Fade attach tweens, and Layout gives one object two
 * placements for wide and tall screens.
 */
#include "scenes/UiKit.h"

#include <algorithm>

#include "common/RoundedImage.h"
#include "common/ScreenShapeLayout.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "uianim/TweenAnimation.h"

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::ui::TextAlignment;

// Reuses a rect that is already there, so it can be called again to move an object, as Layout
// does.
engine::ui::RectTransform& UiKit::Place(GameObject& go, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    auto* rt = go.GetComponent<engine::ui::RectTransform>();
    if (!rt) rt = &go.AddComponent<engine::ui::RectTransform>();
    // Both anchors at one point make sizeDelta the real size; with anchors apart it would be added
    // to the stretched size.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return *rt;
}

GameObject& UiKit::Node(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                        Vector2 size) {
    GameObject& go = engine::CreateGameObject(name, &parent);
    Place(go, anchor, pivot, position, size);
    return go;
}

// Fills the parent and goes on following its size; callers inset it through the offsets.
GameObject& UiKit::Stretched(const std::string& name, Transform& parent) {
    GameObject& go = engine::CreateGameObject(name, &parent);
    go.AddComponent<engine::ui::RectTransform>().Stretch();
    return go;
}

// A null sprite leaves the image without one, as the flat colour panels want. Whether it takes
// part in raycasts is left at the component's default, so backgrounds that must not catch presses
// have to turn that off.
engine::ui::Image& UiKit::Fill(GameObject& go, const Color& color, const char* sprite) {
    auto& image = go.AddComponent<engine::ui::Image>();
    image.color = color;
    if (sprite) image.SetSprite(sprite);
    return image;
}

engine::ui::Image& UiKit::Pad(GameObject& go, const Color& color) { return Fill(go, color, "rounded"); }

RoundedImage& UiKit::Rounded(GameObject& go, const Color& color, float radius) {
    auto& image = go.AddComponent<RoundedImage>();
    image.color = color;
    // A negative radius asks for fully round ends: half the height, so 60 for a node 120 high.
    // That height is read from sizeDelta, so the rect has to be set first, and a stretched node
    // needs an explicit radius.
    if (radius < 0.f) {
        const auto* rt = go.GetComponent<engine::ui::RectTransform>();
        radius = rt ? rt->sizeDelta.y * 0.5f : 24.f;
    }
    image.radius = radius;
    return image;
}

engine::ui::Image& UiKit::Decor(const std::string& name, Transform& parent, const Color& color, const char* sprite,
                                Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    engine::ui::Image& image = Fill(Node(name, parent, anchor, pivot, position, size), color, sprite);
    // Decoration must not catch presses meant for what lies beneath it.
    image.raycastTarget = false;
    return image;
}

// Text stays on one line and ignores raycasts, so a label on a button lets the press through to
// it. A caller that wants wrapping turns it on afterwards.
engine::ui::Text& UiKit::Label(const std::string& name, Transform& parent, std::string text, float fontSize, const Color& color,
                               TextAlignment alignment, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject& go = Node(name, parent, anchor, pivot, position, size);
    auto& label = go.AddComponent<engine::ui::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.enableWordWrapping = false;
    label.raycastTarget = false;
    return label;
}

engine::ui::Button& UiKit::TextButton(const std::string& name, Transform& parent, const std::string& caption, float fontSize,
                                      const Color& color, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size,
                                      const char* icon) {
    GameObject& go = Node(name, parent, anchor, pivot, position, size);
    // The corners scale with the height up to a limit: 24 for a button 80 high, 28 from about 93
    // upwards.
    Rounded(go, color, std::min(28.f, size.y * 0.3f));
    auto& button = go.AddComponent<engine::ui::Button>();
    engine::ui::Text& label = Label("Label", go.transform(), caption, fontSize, kText, TextAlignment::Center, {0.5f, 0.5f},
                                    {0.5f, 0.5f}, {0.f, 0.f}, size);
    if (icon) {
        // The icon and the caption are centred together.
        const float side = std::min(size.y * 0.5f, fontSize * 1.05f);
        const float gap = side * 0.4f;
        // Measured after Label has set the text and font size, on which the width depends. The
        // placement is worked out once here and does not follow a later change of caption.
        const float textWidth = label.preferredWidth();
        // Icon, gap and text are centred as one block. With height 100, font size 40 and text 200
        // wide, the icon is 42 and the gap 16.8, so the block is 258.8 wide and starts at -129.4;
        // the icon is centred at -108.4 and the text at 29.4.
        const float left = -(side + gap + textWidth) * 0.5f;
        Decor("Icon", go.transform(), kText, icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {left + side * 0.5f, 0.f}, {side, side});
        auto* rt = label.GetComponent<engine::ui::RectTransform>();
        rt->anchoredPosition = {left + side + gap + textWidth * 0.5f, 0.f};
        // The few units beyond the measured width keep the text from sitting tight in its box.
        rt->sizeDelta = {textWidth + 8.f, size.y};
    }
    return button;
}

// Always anchored at the parent's centre, and backed by the "rounded" sprite where TextButton uses
// a RoundedImage with a computed radius.
engine::ui::Button& UiKit::RideButton(const std::string& name, Transform& parent, const char* caption, const Color& color,
                                      Vector2 position, Vector2 size, float fontSize) {
    GameObject& go = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    Pad(go, color);
    auto& button = go.AddComponent<engine::ui::Button>();
    Label("Label", go.transform(), caption, fontSize, Ride::kValue, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
          size);
    return button;
}

engine::ui::Button& UiKit::TileButton(const std::string& name, Transform& parent, const std::string& caption, const char* icon,
                                      const Color& color, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject& go = Node(name, parent, anchor, pivot, position, size);
    Rounded(go, color, 26.f);
    auto& button = go.AddComponent<engine::ui::Button>();
    // All parts are shares of the height, so they never overlap. At 200 high, the icon is 84 and
    // spans 88 to 172 from the bottom, while the caption's box spans 16 to 76.
    const float side = size.y * 0.42f;
    Decor("Icon", go.transform(), kText, icon, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -size.y * 0.14f}, {side, side});
    Label("Label", go.transform(), caption, std::min(34.f, size.y * 0.22f), kText, TextAlignment::Center, {0.5f, 0.f},
          {0.5f, 0.f}, {0.f, size.y * 0.08f}, {size.x, size.y * 0.3f});
    return button;
}

engine::ui::Canvas& UiKit::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject& go = engine::CreateGameObject(name);
    auto& canvas = go.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.referenceResolution = kReference;
    // Weighs width and height equally when scaling from the reference size, so neither wide nor
    // tall screens are favoured.
    canvas.matchWidthOrHeight = 0.5f;
    return canvas;
}

// Looks before it creates, so several screens can call it and still share one event system.
void UiKit::EnsureEventSystem() {
    if (!engine::FindObjectOfType<engine::ui::EventSystem>(true))
        engine::CreateGameObject("EventSystem").AddComponent<engine::ui::EventSystem>();
}

// Sets up a tween that is not tied to an automatic show, leaving the start to the caller. The
// options particular to `kind` are also the caller's to fill in, as Fade does.
Tern::TweenAnimation::TweenAnimation& UiKit::Animate(GameObject& go, Tern::TweenAnimation::EAnimation kind, float duration) {
    auto& a = go.AddComponent<Tern::TweenAnimation::TweenAnimation>();
    a._animation = kind;
    a._showOn = Tern::TweenAnimation::EShow::None;
    a._registerScreenToggle = false;
    a._baseOptions.Duration = duration;
    // Keeps the animation running when the game's time is slowed or stopped, as on a pause screen.
    a._baseOptions.IgnoreTimeScale = true;
    return a;
}

Tern::TweenAnimation::TweenAnimation& UiKit::Fade(GameObject& go, float duration) {
    auto* group = go.GetComponent<engine::ui::CanvasGroup>();
    // An existing group is reused, since the object's opacity should have a single owner. Through
    // the group, the fade covers the children as well.
    if (!group) group = &go.AddComponent<engine::ui::CanvasGroup>();
    auto& a = Animate(go, Tern::TweenAnimation::EAnimation::Fade, duration);
    a._canvasGroup = group;
    a._canvasGroupOptions.From = 0.f;
    a._canvasGroupOptions.EndTo = 1.f;
    a._baseOptions.ShowEase = engine::tween::Ease::OutQuad;
    a._baseOptions.HideEase = engine::tween::Ease::InQuad;
    return a;
}

ScreenShapeLayout& UiKit::Layout(GameObject& go, Vector2 wideAnchor, Vector2 widePivot, Vector2 widePosition, Vector2 wideSize,
                                 Vector2 tallAnchor, Vector2 tallPivot, Vector2 tallPosition, Vector2 tallSize) {
    auto& layout = go.AddComponent<ScreenShapeLayout>();
    // The anchor goes in twice, as minimum and maximum, so each placement has a fixed size as in
    // Place.
    layout.wide = {wideAnchor, wideAnchor, widePivot, widePosition, wideSize};
    layout.tall = {tallAnchor, tallAnchor, tallPivot, tallPosition, tallSize};
    // Makes sure there is a rect with valid numbers before Apply chooses between the two
    // placements.
    Place(go, wideAnchor, widePivot, widePosition, wideSize);
    // Objects built inactive wake later: lay them out for this screen already.
    layout.Apply();
    return layout;
}

} // namespace game
