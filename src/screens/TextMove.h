#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"

namespace engine::ui {
class Text;
}
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

// One floating "+300" or "+0.1s": shows its message with its animation and
// removes itself a few seconds later.
class TextMove : public engine::Component {
public:
    static constexpr float kLifetime = 5.f;

    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    engine::ui::Text* text = nullptr;

    void Initialized(const std::string& message);

protected:
    void OnDisable() override;

private:
    engine::Co IERemove();
};

} // namespace game
