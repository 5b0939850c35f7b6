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

// What every garage screen's builder shares: the screen's frame under the top
// bar and the buttons' sound and binding, so each screen can be built in a
// file of its own.
struct GarageUi {
    static constexpr float kScreenFade = 0.22f;
    static constexpr engine::Color kDim{0.f, 0.f, 0.f, 0.62f};

    // Every button sounds (the back sound for a way back), then does its work.
    static void Bind(engine::ui::Button& button, std::function<void()> action, bool isBack = false);
    // A navigation button of the garage root (found when pressed: the root is built last).
    static void BindRoot(engine::ui::Button& button, std::function<void(MainGarageManager&)> action,
                         bool isBack = false);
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
};

} // namespace game
