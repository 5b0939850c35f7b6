/*
 * Starts all entries of a show or hide list in one pass, each at once or after its own delay. Play
 * chooses between the direct path and a coroutine that waits first; both end in StartEntry, which
 * wraps the completion action with the entry's optional switch-off.
 */
#include "uianim/TweenSequenceCustom.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "uianim/CompositeShow.h"

namespace Tern::TweenAnimation {

void TweenSequenceCustom::Awake() {
    if (_showOnAction == EShow::OnCreate) Show(1.f);
}

void TweenSequenceCustom::OnEnable() {
    if (_showOnAction == EShow::Enable) Show(1.f);
}

void TweenSequenceCustom::Show(float durationDelta, std::function<void()> onComplete) {
    gameObject().SetActive(true);
    for (const auto& entry : _showAnimation) {
        if (!entry.tweenAnimation) continue;
        // Switched off before the delay starts, so a delayed entry stays hidden until StartEntry
        // turns it on.
        if (_deActivateOnShow) entry.tweenAnimation->gameObject().SetActive(false);
        // Copied rather than moved, since the following entries need the action too.
        Play(entry, true, durationDelta, onComplete);
    }
}

void TweenSequenceCustom::Hide(float durationDelta, std::function<void()> onComplete) {
    for (const auto& entry : _hideAnimation) {
        if (!entry.tweenAnimation) continue;
        Play(entry, false, durationDelta, onComplete);
    }
}

void TweenSequenceCustom::Kill() { detail::WarnUnsupported(*this, "TweenSequenceCustom", "Kill"); }

void TweenSequenceCustom::Complete() { detail::WarnUnsupported(*this, "TweenSequenceCustom", "Complete"); }

void TweenSequenceCustom::Play(const AnimationCustom& entry, bool show, float durationDelta, std::function<void()> onComplete) {
    if (entry.DelayShow > 0.f) StartCoroutine(IEDelayed(entry, show, durationDelta, std::move(onComplete)));
    else StartEntry(entry, show, durationDelta, std::move(onComplete));
}

// Takes the entry by value, because the wait outlasts the call that passed it.
engine::Co TweenSequenceCustom::IEDelayed(AnimationCustom entry, bool show, float durationDelta,
                                          std::function<void()> onComplete) {
    // The raw pointer in the entry cannot tell that its object is gone; this reference can. In
    // that case the completion action is not run for the entry.
    engine::Ref<TweenAnimationBase> member(entry.tweenAnimation);
    if (_ignoreTimeScale) co_await engine::WaitForSecondsRealtime{entry.DelayShow};
    else co_await engine::WaitForSeconds{entry.DelayShow};
    if (!member) co_return; // destroyed while waiting
    StartEntry(entry, show, durationDelta, std::move(onComplete));
}

void TweenSequenceCustom::StartEntry(const AnimationCustom& entry, bool show, float durationDelta,
                                     std::function<void()> onComplete) {
    TweenAnimationBase* animation = entry.tweenAnimation;
    animation->gameObject().SetActive(true);
    engine::Ref<TweenAnimationBase> member(animation);
    auto finish = [member, deactivate = entry.DeActivateOnComplete, onComplete = std::move(onComplete)] {
        // Done before the completion action, so an action that shows the member again is not
        // undone.
        if (deactivate && member) member->gameObject().SetActive(false);
        if (onComplete) onComplete();
    };
    if (show) animation->Show(durationDelta, std::move(finish));
    else animation->Hide(durationDelta, std::move(finish));
}

} // namespace Tern::TweenAnimation
