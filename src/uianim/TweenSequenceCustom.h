/*
 * Declares a component that plays separate show and hide lists and can start showing by itself on
 * creation or on enabling.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/Coroutine.h"
#include "uianim/EShow.h"
#include "uianim/TweenAnimationBase.h"

namespace Tern::TweenAnimation {

struct AnimationCustom {
    TweenAnimationBase* tweenAnimation = nullptr;
    // Switches the entry's object off when its animation ends, in either direction.
    bool DeActivateOnComplete = false;
    float DelayShow = 0.f; // seconds before this entry starts
};

// Plays animations side by side, each after its own delay. The completion
// action runs once per entry.
class TweenSequenceCustom : public TweenAnimationBase {
public:
    EShow _showOnAction = EShow::None;
    // Affects the entry delays; the animations' own timing is not changed by it.
    bool _ignoreTimeScale = false;
    // Used by Show alone: entries are switched off first, so delayed ones stay out of sight.
    bool _deActivateOnShow = true;
    std::vector<AnimationCustom> _showAnimation;
    // These entries are played with Hide, unlike a TweenSequenceAnimation's hide list, whose
    // entries play with Show.
    std::vector<AnimationCustom> _hideAnimation;

    void Show(float durationDelta, std::function<void()> onComplete = {}) override;
    void Hide(float durationDelta, std::function<void()> onComplete = {}) override;
    void Kill() override;
    void Complete() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Play(const AnimationCustom& entry, bool show, float durationDelta, std::function<void()> onComplete);
    void StartEntry(const AnimationCustom& entry, bool show, float durationDelta, std::function<void()> onComplete);
    engine::Co IEDelayed(AnimationCustom entry, bool show, float durationDelta, std::function<void()> onComplete);
};

} // namespace Tern::TweenAnimation
