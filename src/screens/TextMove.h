#pragma once
#include <cstddef>
#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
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
    // Still to be seen: on, and not yet faded out.
    bool IsShowing() const;
    // Moves on by a line down its way, to leave its starting place to a newer text;
    // the next Initialized puts it back where it started.
    void StepAside(float distance);
    // Goes at once, before its time, as it would at the end of its life.
    void LetGo();
    // Where the text goes when it has finished, instead of being destroyed.
    void ReturnTo(FloatingTextPool& pool, size_t kind);
    size_t poolKind() const { return poolKind_; }

protected:
    void OnDisable() override;

private:
    engine::Co IERemove();
    void Finish();
    void GoHome();

    engine::Ref<FloatingTextPool> pool_;
    size_t poolKind_ = 0;
    engine::Vector2 home_{0.f, 0.f}; // where its template placed it
    bool homeKnown_ = false;
};

} // namespace game
