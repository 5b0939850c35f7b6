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
}

namespace game {

class ButtonBuyMethod;
class ItemOption;
class MainGarageManager;
class StarGroup;

// What the garage's screen builders share: buttons that sound before they act,
// buttons bound to the garage root, the star row of a bike, the buy button and
// the marks of a list entry.
struct GarageUi {
    using Vector2 = engine::Vector2;
    using Color = engine::Color;

    static constexpr Color kDiamondColor{0.46f, 0.32f, 0.92f, 1.f};
    static constexpr Color kAdvertColor{0.14f, 0.6f, 0.34f, 1.f};
    static constexpr Color kFullColor{0.765f, 0.973f, 0.18f, 1.f};   // #C3F82E: MAX and what an upgrade adds

    // Every button sounds (a click, or the back sound), then does its work.
    static void Bind(engine::ui::Button& button, std::function<void()> action, bool isBack = false);
    // A navigation button of the garage root, found when pressed (the root is built last).
    static void BindRoot(engine::ui::Button& button, std::function<void(MainGarageManager&)> action, bool isBack = false);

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
    // and over it the lock with the price, and the in-use tick.
    static void OptionMarks(ItemOption& option, engine::GameObject& root, float radius, float markSize, float priceSize,
                            float lockShade);
};

} // namespace game
