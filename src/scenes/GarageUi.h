#pragma once
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui {
class Button;
class RectTransform;
} // namespace engine::ui
namespace Tern::TweenAnimation {
class TweenAnimation;
class TweenAnimationBase;
} // namespace Tern::TweenAnimation

namespace game {

class ButtonBuyMethod;
class ItemOption;
class MainGarageManager;
class StarGroup;

// What every garage screen's builder shares: the screen's frame under the top
// bar and the buttons' sound and binding, so each screen can be built in a
// file of its own; and the pieces of the bike screen and its popups (the star
// row of a bike, the buy button, the marks of a list entry).
struct GarageUi {
    using Vector2 = engine::Vector2;
    using Color = engine::Color;

    static constexpr float kScreenFade = 0.22f;
    static constexpr engine::Color kDim{0.f, 0.f, 0.f, 0.62f};
    static constexpr Color kDiamondColor{0.46f, 0.32f, 0.92f, 1.f};
    static constexpr Color kAdvertColor{0.14f, 0.6f, 0.34f, 1.f};
    static constexpr Color kFullColor{0.765f, 0.973f, 0.18f, 1.f}; // #C3F82E: MAX and what an upgrade adds

    // Every button sounds (the back sound for a way back), then does its work.
    static void Bind(engine::ui::Button& button, std::function<void()> action, bool isBack = false);
    // A navigation button of the garage root (found when pressed: the root is built last).
    static void BindRoot(engine::ui::Button& button, std::function<void(MainGarageManager&)> action, bool isBack = false);
    // A band across the parent, `top` below its top edge (or `bottom` above its
    // bottom edge), `height` tall, `left` and `right` in from its sides.
    static engine::GameObject& TopRow(const std::string& name, engine::Transform& parent, float top, float height,
                                      float left = 30.f, float right = 30.f);
    static engine::GameObject& BottomRow(const std::string& name, engine::Transform& parent, float bottom, float height,
                                         float left = 30.f, float right = 30.f);
    // A full-screen screen: its fade, an opaque backdrop when the showroom is not
    // behind it, and its title under the top bar. Built inactive: the switcher shows it.
    static engine::GameObject& ScreenRoot(const std::string& name, engine::Transform& canvas, const std::string& title,
                                          bool backdrop, Tern::TweenAnimation::TweenAnimationBase*& animation);

    // Fills the parent less the given margins.
    static engine::ui::RectTransform& Inset(engine::GameObject& go, float left, float bottom, float right, float top);
    static engine::GameObject& InsetNode(const std::string& name, engine::Transform& parent, float left, float bottom,
                                         float right, float top);
    // `count` stars side by side, each an unlit and a lit picture.
    static StarGroup& StarRow(engine::Transform& parent, Vector2 anchor, Vector2 position, float size, int count = 5);
    // A pop of the object's scale on real time, from a little smaller to its full size.
    static Tern::TweenAnimation::TweenAnimation& Pop(engine::GameObject& go, float duration);
    // A buy button: the cash, diamond and advert faces, each with its price text.
    static ButtonBuyMethod& BuyButton(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 pivot,
                                      Vector2 position, Vector2 size, float fontSize);
    // The marks of a list entry over its face: the selection frame behind it,
    // and over it the lock (shading the face by `lockShade`) with the price, and the in-use tick.
    static void OptionMarks(ItemOption& option, engine::GameObject& root, float radius, float markSize, float priceSize,
                            float lockShade);
};

} // namespace game
