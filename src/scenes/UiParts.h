#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/ui/Text.h"
#include "uianim/EAnimation.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui {
class Button;
class Canvas;
class Image;
class RectTransform;
} // namespace engine::ui
namespace Tern::TweenAnimation {
class TweenAnimation;
}

namespace game {

// The pieces the ride's screens are built from, authored at 1920 x 1080: a
// rectangle placed by one anchor, panels, labels, buttons, canvases and the
// show/hide animations the screens play. One palette for every screen.
struct UiParts {
    static constexpr engine::Vector2 kReference{1920.f, 1080.f};

    static constexpr engine::Color kPanel{0.05f, 0.06f, 0.09f, 0.62f};   // translucent dark box
    static constexpr engine::Color kLabel{0.72f, 0.78f, 0.86f, 1.f};     // captions
    static constexpr engine::Color kValue{1.f, 1.f, 1.f, 1.f};           // values: white
    static constexpr engine::Color kAccent{1.f, 0.78f, 0.12f, 1.f};      // the game's amber: score, speed, highlights

    // A rectangle placed by one anchor point: `anchor` of the parent, `pivot` of itself.
    static engine::ui::RectTransform& Place(engine::GameObject& go, engine::Vector2 anchor, engine::Vector2 pivot,
                                            engine::Vector2 position, engine::Vector2 size);
    static engine::GameObject& Node(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                                    engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size);
    // Fills its parent.
    static engine::GameObject& Stretched(const std::string& name, engine::Transform& parent);
    // A solid rectangle, or a sprite of the shared atlas ("rounded" by default; null: none).
    static engine::ui::Image& Fill(engine::GameObject& go, const engine::Color& color, const char* sprite = "rounded");
    // A text that catches no touches and does not wrap.
    static engine::ui::Text& Label(const std::string& name, engine::Transform& parent, std::string text,
                                   float fontSize, const engine::Color& color, engine::ui::TextAlignment alignment,
                                   engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position,
                                   engine::Vector2 size);
    // A coloured button with a centred caption (its "Label" child), placed by the parent's centre.
    static engine::ui::Button& TextButton(const std::string& name, engine::Transform& parent, const char* caption,
                                          const engine::Color& color, engine::Vector2 position, engine::Vector2 size,
                                          float fontSize = 44.f);
    static engine::ui::Canvas& MakeCanvas(const std::string& name, int sortingOrder);

    // The screens' motion runs on real time: it must also move while the game is paused.
    static Tern::TweenAnimation::TweenAnimation& Animate(engine::GameObject& go, Tern::TweenAnimation::EAnimation kind,
                                                         float duration);
    // Fades in on Show and out on Hide, through a canvas group on the object.
    static Tern::TweenAnimation::TweenAnimation& Fade(engine::GameObject& go, float duration);
};

} // namespace game
