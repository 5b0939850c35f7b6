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
}
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

class MainGarageManager;

// What every garage screen's builder shares: buttons that sound and then act,
// navigation through the garage root, and the frame of a full-screen screen.
struct GarageUi {
    static constexpr float kScreenFade = 0.22f;
    static constexpr engine::Color kDim{0.f, 0.f, 0.f, 0.62f};

    // Every button sounds (the click, or the back sound), then does its work.
    static void Bind(engine::ui::Button& button, std::function<void()> action, bool isBack = false);
    // A navigation button of the garage root (found when pressed: the root is built last).
    static void BindRoot(engine::ui::Button& button, std::function<void(MainGarageManager&)> action,
                         bool isBack = false);
    // A full-screen screen: its fade, an opaque backdrop when the showroom is not
    // behind it, and its title under the top bar. Built inactive: the switcher shows it.
    // A band across the parent, `top` below its top edge (or `bottom` above its
    // bottom edge), `height` tall, `left` and `right` in from its sides.
    static engine::GameObject& TopRow(const std::string& name, engine::Transform& parent, float top, float height,
                                      float left = 30.f, float right = 30.f);
    static engine::GameObject& BottomRow(const std::string& name, engine::Transform& parent, float bottom, float height,
                                         float left = 30.f, float right = 30.f);
    static engine::GameObject& ScreenRoot(const std::string& name, engine::Transform& canvas, const std::string& title,
                                          bool backdrop, Tern::TweenAnimation::TweenAnimationBase*& animation);
};

} // namespace game
