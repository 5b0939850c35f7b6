#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "ride/RunHud.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

// The 3-2-1-"GO!" countdown of the HUD, on game time or on real time (the
// continue countdown runs while the game is paused).
class TimeCountDown : public engine::Component, public IRunCountdown {
public:
    // What the countdown shows now ("3", "2", "1", "GO!").
    std::string countDownText;
    // Replays the pop animation of the shown text (for callers without a widget).
    std::function<void()> playPop;

    // The widgets, when the HUD has them: the pop animation replayed for each
    // number and the text it is written into. The text's object is shown while
    // counting and hidden a moment after "GO!".
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    engine::ui::Text* countDownTextUi = nullptr;
    float goLingerSeconds = 0.8f;

    // Counts `time` whole seconds down, then shows "GO!" and calls onComplete
    // once. A count of 0 or less completes at once. A new countdown replaces a
    // running one (whose completion is then never called).
    void RunCountDown(int time, std::function<void()> onComplete, bool ignoreTimeScale) override;
    bool IsRunning() const { return running_; }

private:
    engine::Co IECountDown(int time, std::function<void()> onComplete, bool ignoreTimeScale);
    engine::Co IEHideGo();
    void Show(std::string text);
    engine::GameObject* TextObject() const;

    engine::CoroutineId routine_ = 0;
    engine::CoroutineId hideRoutine_ = 0;
    bool running_ = false;
};

} // namespace game
