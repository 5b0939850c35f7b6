#pragma once
#include <cstddef>
#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

class FloatingTextPool;

// One floating "+300" or "+0.1s": shows its message with its animation and
// goes a few seconds later (back to its pool, when it came from one).
class TextMove : public engine::Component {
public:
    static constexpr float kLifetime = 5.f;

    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    engine::ui::Text* text = nullptr;

    void Initialized(const std::string& message);
    // Plays its animation once, unseen, so that its first real show makes nothing new.
    void Rehearse();
    // Where the text goes when it has finished, instead of being destroyed.
    void ReturnTo(FloatingTextPool& pool, size_t kind);
    size_t poolKind() const { return poolKind_; }

protected:
    void OnDisable() override;

private:
    engine::Co IERemove();
    void Finish();

    engine::Ref<FloatingTextPool> pool_;
    size_t poolKind_ = 0;
};

} // namespace game
