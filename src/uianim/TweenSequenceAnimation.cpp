/*
 * Plays a list of animations one after another in a coroutine, showing or hiding Base between
 * entries where asked. Show and Hide pick the list and switch the entries' objects off, then both
 * go through Run, which keeps one coroutine at a time in running_. Each entry reports its end
 * through a shared flag that the coroutine waits on.
 */
#include "uianim/TweenSequenceAnimation.h"

#include <memory>

#include "engine/GameObject.h"
#include "uianim/CompositeShow.h"
#include "uianim/TweenAnimation.h"

namespace Tern::TweenAnimation {

void TweenSequenceAnimation::Awake() {
    if (_showOnAction == EShow::OnCreate) Show(1.f);
}

void TweenSequenceAnimation::OnEnable() {
    if (_showOnAction == EShow::Enable) Show(1.f);
}

void TweenSequenceAnimation::Show(float durationDelta, std::function<void()> onComplete) {
    gameObject().SetActive(true);
    if (Base) Base->SetActive(false);
    // Both lists are switched off, not just the one about to play, so entries left on screen by
    // the opposite direction go too.
    DeactivateEntries();
    Run(_showOption, durationDelta, std::move(onComplete));
}

void TweenSequenceAnimation::Hide(float durationDelta, std::function<void()> onComplete) {
    gameObject().SetActive(true);
    DeactivateEntries();
    Run(_hideOption, durationDelta, std::move(onComplete));
}

void TweenSequenceAnimation::Kill() { detail::WarnUnsupported(*this, "TweenSequenceAnimation", "Kill"); }

void TweenSequenceAnimation::Complete() { detail::WarnUnsupported(*this, "TweenSequenceAnimation", "Complete"); }

void TweenSequenceAnimation::DeactivateEntries() {
    for (const SequenceOption* option : {&_showOption, &_hideOption})
        for (const auto& entry : option->Sequences)
            if (entry.tweenAnimation) entry.tweenAnimation->gameObject().SetActive(false);
}

void TweenSequenceAnimation::Run(const SequenceOption& option, float durationDelta, std::function<void()> onComplete) {
    // One run at a time: a show asked for during a hide (or the reverse) replaces it.
    if (running_) StopCoroutine(running_);
    running_ = StartCoroutine(IERunOption(&option, durationDelta, std::move(onComplete)));
}

// The list is walked across waits through a pointer to the component's own option, so entries must
// not be added or removed during a run.
engine::Co TweenSequenceAnimation::IERunOption(const SequenceOption* option, float durationDelta,
                                               std::function<void()> onComplete) {
    // Applies to hide runs as well, and is taken as set, without durationDelta.
    if (_startDelay > 0.f) {
        if (_ignoreTimeScale) co_await engine::WaitForSecondsRealtime{_startDelay};
        else co_await engine::WaitForSeconds{_startDelay};
    }
    for (const auto& entry : option->Sequences) {
        if (!entry.tweenAnimation) {
            engine::Debug::LogWarning(engine::Debug::Format("TweenSequenceAnimation on '", gameObject().name(),
                                                            "': an entry has no animation; skipped."));
            continue;
        }
        // Shared ownership lets a completion that arrives after this coroutine was stopped still
        // write to live memory.
        auto done = std::make_shared<bool>(false);
        entry.tweenAnimation->Show(durationDelta, [done] { *done = true; });
        // An animation that ends inside its own Show has already set the flag, so no wait is
        // needed.
        if (!*done) {
            // Named, not a temporary: GCC 12 mishandles lambda temporaries inside co_await.
            engine::WaitUntil shown{[done] { return *done; }};
            co_await std::move(shown);
        }
        if (_deActivateOnShowComplete) entry.tweenAnimation->gameObject().SetActive(false);
        if (entry.IsShowBase) ShowBase(durationDelta);
        if (entry.IsHideBase) HideBase(durationDelta);
    }
    // Cleared before the callback, so that a Show or Hide called from it does not try to stop the
    // coroutine it is running in.
    running_ = 0;
    if (onComplete) onComplete();
}

void TweenSequenceAnimation::ShowBase(float durationDelta) {
    if (!Base) return;
    // No completion is passed, so the sequence moves on without waiting for Base to finish.
    if (auto* animation = Base->GetComponent<TweenAnimation>()) animation->Show(durationDelta);
    else Base->SetActive(true);
}

void TweenSequenceAnimation::HideBase(float durationDelta) {
    if (!Base) return;
    if (auto* animation = Base->GetComponent<TweenAnimation>()) animation->Hide(durationDelta);
    else Base->SetActive(false);
}

} // namespace Tern::TweenAnimation
