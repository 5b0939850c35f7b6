/*
 * Builds UI objects from code: each helper creates or takes a game object, adds the components it
 * needs, sets their fields and returns a reference so the caller can adjust the result further.
 * Label and TextButton get their rectangle through Node, which creates the object and hands it to
 * Place. Fade builds on Animate in the same way, adding the canvas group that the animation
 * drives. The helpers keep no state of their own.
 */
#include "scenes/UiParts.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "uianim/TweenAnimation.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Tern::TweenAnimation::EAnimation;
using Tern::TweenAnimation::EShow;
using Tern::TweenAnimation::TweenAnimation;

engine::ui::RectTransform& UiParts::Place(GameObject& go, Vector2 anchor, Vector2 pivot, Vector2 position,
                                          Vector2 size) {
    auto* rt = go.GetComponent<engine::ui::RectTransform>();
    // Reusing an existing rectangle lets a caller place the same object again, for instance to
    // move it.
    if (!rt) rt = &go.AddComponent<engine::ui::RectTransform>();
    // Both anchors get the same point, so the rectangle hangs from one spot of its parent instead
    // of stretching between two.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return *rt;
}

GameObject& UiParts::Node(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pivot,
                          Vector2 position, Vector2 size) {
    GameObject& go = engine::CreateGameObject(name, &parent);
    Place(go, anchor, pivot, position, size);
    return go;
}

GameObject& UiParts::Stretched(const std::string& name, Transform& parent) {
    GameObject& go = engine::CreateGameObject(name, &parent);
    go.AddComponent<engine::ui::RectTransform>().Stretch();
    return go;
}

engine::ui::Image& UiParts::Fill(GameObject& go, const Color& color, const char* sprite) {
    // Each call adds another Image, so call this once per object.
    auto& image = go.AddComponent<engine::ui::Image>();
    image.color = color;
    // With a null sprite the image keeps only its colour.
    if (sprite) image.SetSprite(sprite);
    return image;
}

engine::ui::Text& UiParts::Label(const std::string& name, Transform& parent, std::string text, float fontSize,
                                 const Color& color, engine::ui::TextAlignment alignment, Vector2 anchor,
                                 Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject& go = Node(name, parent, anchor, pivot, position, size);
    auto& label = go.AddComponent<engine::ui::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.enableWordWrapping = false;
    // Lets touches pass through the caption to whatever lies under it, such as the image of a
    // button.
    label.raycastTarget = false;
    return label;
}

engine::ui::Button& UiParts::TextButton(const std::string& name, Transform& parent, const char* caption,
                                        const Color& color, Vector2 position, Vector2 size, float fontSize) {
    GameObject& go = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    Fill(go, color);
    auto& button = go.AddComponent<engine::ui::Button>();
    // The caption takes the button's size as it is now; resizing the button later does not resize
    // this child.
    Label("Label", go.transform(), caption, fontSize, kValue, engine::ui::TextAlignment::Center, {0.5f, 0.5f},
          {0.5f, 0.5f}, {0.f, 0.f}, size);
    return button;
}

engine::ui::Canvas& UiParts::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject& go = engine::CreateGameObject(name);
    auto& canvas = go.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.referenceResolution = kReference;
    // Halfway between matching the width and matching the height of the reference resolution.
    canvas.matchWidthOrHeight = 0.5f;
    return canvas;
}

TweenAnimation& UiParts::Animate(GameObject& go, EAnimation kind, float duration) {
    auto& a = go.AddComponent<TweenAnimation>();
    a._animation = kind;
    // No automatic show and no screen toggle: the code that asked for the animation has to play
    // it.
    a._showOn = EShow::None;
    a._registerScreenToggle = false;
    a._baseOptions.Duration = duration;
    a._baseOptions.IgnoreTimeScale = true;
    return a;
}

// Adds a new group and a new animation on each call, so use it once per object.
TweenAnimation& UiParts::Fade(GameObject& go, float duration) {
    auto& group = go.AddComponent<engine::ui::CanvasGroup>();
    auto& a = Animate(go, EAnimation::Fade, duration);
    // The animation holds a pointer to this group, so the group must stay on the object while the
    // animation is in use.
    a._canvasGroup = &group;
    // Alpha runs from 0 to 1 on show; the eases slow the end of the show and the start of the
    // hide.
    a._canvasGroupOptions.From = 0.f;
    a._canvasGroupOptions.EndTo = 1.f;
    a._baseOptions.ShowEase = engine::tween::Ease::OutQuad;
    a._baseOptions.HideEase = engine::tween::Ease::InQuad;
    return a;
}

} // namespace game
