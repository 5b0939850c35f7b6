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

class ScreenShapeLayout;
class RoundedImage;

// The building blocks of the game's UI, menus and ride screens alike: placed
// rectangles, panels, labels, buttons, canvases and their show/hide motion, in
// the menus' palette and the ride's. Authored at 1920 x 1080 and scaled to the screen.
struct UiKit {
    using Vector2 = engine::Vector2;
    using Color = engine::Color;

    static constexpr Vector2 kReference{1920.f, 1080.f};

    // The palette of the menus.
    static constexpr Color kInk{0.05f, 0.06f, 0.09f, 1.f};    // backdrops
    static constexpr Color kPanel{0.09f, 0.11f, 0.16f, 0.9f}; // cards and bars
    static constexpr Color kPanelLight{0.16f, 0.19f, 0.26f, 0.95f};
    static constexpr Color kAccent{1.f, 0.72f, 0.1f, 1.f}; // the game's amber
    static constexpr Color kAccentDark{0.85f, 0.45f, 0.05f, 1.f};
    static constexpr Color kCool{0.2f, 0.62f, 0.95f, 1.f};
    static constexpr Color kText{1.f, 1.f, 1.f, 1.f};
    static constexpr Color kMuted{0.7f, 0.76f, 0.84f, 1.f};

    // The palette of the ride's screens (HUD, pause, results, continue offer):
    // translucent boxes over the moving road.
    struct Ride {
        static constexpr Color kPanel{0.05f, 0.06f, 0.09f, 0.62f}; // translucent dark box
        static constexpr Color kLabel{0.72f, 0.78f, 0.86f, 1.f};   // captions
        static constexpr Color kValue{1.f, 1.f, 1.f, 1.f};         // values: white
        static constexpr Color kAccent{1.f, 0.78f, 0.12f, 1.f};    // the game's amber: score, speed, highlights
    };

    // A rectangle placed by one anchor point: `anchor` of the parent, `pivot` of itself.
    static engine::ui::RectTransform& Place(engine::GameObject& go, Vector2 anchor, Vector2 pivot, Vector2 position,
                                            Vector2 size);
    static engine::GameObject& Node(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 pivot,
                                    Vector2 position, Vector2 size);
    static engine::GameObject& Stretched(const std::string& name, engine::Transform& parent);
    // A solid or sprite image on the object; a null sprite draws a plain rectangle.
    static engine::ui::Image& Fill(engine::GameObject& go, const Color& color, const char* sprite = nullptr);
    // The ride screens' box: the atlas's rounded pad, stretched over the object, in that colour.
    static engine::ui::Image& Pad(engine::GameObject& go, const Color& color);
    // A rectangle with round corners of `radius` canvas units (negative: half the height, a pill).
    static RoundedImage& Rounded(engine::GameObject& go, const Color& color, float radius = 22.f);
    // A decorative image that takes no touches.
    static engine::ui::Image& Decor(const std::string& name, engine::Transform& parent, const Color& color, const char* sprite,
                                    Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size);
    static engine::ui::Text& Label(const std::string& name, engine::Transform& parent, std::string text, float fontSize,
                                   const Color& color, engine::ui::TextAlignment alignment, Vector2 anchor, Vector2 pivot,
                                   Vector2 position, Vector2 size);
    // A rounded button with a centred caption (and an icon left of it when given).
    static engine::ui::Button& TextButton(const std::string& name, engine::Transform& parent, const std::string& caption,
                                          float fontSize, const Color& color, Vector2 anchor, Vector2 pivot, Vector2 position,
                                          Vector2 size, const char* icon = nullptr);
    // A button of the ride's screens: the atlas's rounded pad in its colour and a
    // centred caption (its "Label" child), placed by the parent's centre.
    static engine::ui::Button& RideButton(const std::string& name, engine::Transform& parent, const char* caption,
                                          const Color& color, Vector2 position, Vector2 size, float fontSize = 44.f);
    // A square button: an icon above a small caption.
    static engine::ui::Button& TileButton(const std::string& name, engine::Transform& parent, const std::string& caption,
                                          const char* icon, const Color& color, Vector2 anchor, Vector2 pivot, Vector2 position,
                                          Vector2 size);
    static engine::ui::Canvas& MakeCanvas(const std::string& name, int sortingOrder);
    static void EnsureEventSystem();

    // A show/hide animation of that kind on real time: screens also move while the game is paused.
    static Tern::TweenAnimation::TweenAnimation& Animate(engine::GameObject& go, Tern::TweenAnimation::EAnimation kind,
                                                         float duration);
    // A fade of the object's group on real time (menus also move while the game is paused).
    static Tern::TweenAnimation::TweenAnimation& Fade(engine::GameObject& go, float duration);
    // Wide and tall placements for the object; the one for the current screen is applied now.
    static ScreenShapeLayout& Layout(engine::GameObject& go, Vector2 wideAnchor, Vector2 widePivot, Vector2 widePosition,
                                     Vector2 wideSize, Vector2 tallAnchor, Vector2 tallPivot, Vector2 tallPosition,
                                     Vector2 tallSize);
};

} // namespace game
