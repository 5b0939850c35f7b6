#include "screens/TimeCountDown.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

void TimeCountDown::RunCountDown(int time, std::function<void()> onComplete, bool ignoreTimeScale) {
    if (routine_) StopCoroutine(routine_);
    if (hideRoutine_) StopCoroutine(hideRoutine_);
    routine_ = hideRoutine_ = 0;
    running_ = false;
    const engine::CoroutineId id = StartCoroutine(IECountDown(time, std::move(onComplete), ignoreTimeScale));
    // A countdown of 0 has already ended inside StartCoroutine.
    routine_ = running_ ? id : 0;
}

engine::Co TimeCountDown::IECountDown(int time, std::function<void()> onComplete, bool ignoreTimeScale) {
    running_ = true;
    for (int i = time; i >= 1; --i) {
        Show(std::to_string(i));
        if (ignoreTimeScale) co_await engine::WaitForSecondsRealtime{1.f};
        else co_await engine::WaitForSeconds{1.f};
    }
    Show("GO!");
    running_ = false;
    routine_ = 0;
    if (TextObject()) hideRoutine_ = StartCoroutine(IEHideGo());
    if (onComplete) onComplete();
}

// "GO!" stays up a moment, in real time so that it also clears while paused.
engine::Co TimeCountDown::IEHideGo() {
    co_await engine::WaitForSecondsRealtime{goLingerSeconds};
    hideRoutine_ = 0;
    if (engine::GameObject* go = TextObject()) go->SetActive(false);
}

void TimeCountDown::Show(std::string text) {
    if (engine::GameObject* go = TextObject()) go->SetActive(true);
    if (countDownTextUi) countDownTextUi->SetText(text);
    if (animation) animation->Show(1.f);
    if (playPop) playPop();
    countDownText = std::move(text);
}

// The text's own object, unless it is this one (hiding it would stop the countdown).
engine::GameObject* TimeCountDown::TextObject() const {
    if (!countDownTextUi || &countDownTextUi->gameObject() == &gameObject()) return nullptr;
    return &countDownTextUi->gameObject();
}

} // namespace game
