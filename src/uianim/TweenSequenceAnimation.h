#pragma once
#include <functional>
#include <vector>

#include "engine/Coroutine.h"
#include "uianim/EShow.h"
#include "uianim/TweenAnimationBase.h"

namespace engine {
class GameObject;
} // namespace engine

namespace Tern::TweenAnimation {

struct AnimationSequenceSetting {
    TweenAnimationBase* tweenAnimation = nullptr;
    bool IsShowBase = false; // after this entry, show Base
    bool IsHideBase = false; // after this entry, hide Base
};

struct SequenceOption {
    std::vector<AnimationSequenceSetting> Sequences;
};

// Plays animations one after another, each waiting for the previous show to end.
// The hide option lists the animations that make up the hiding; they too play
// with Show.
class TweenSequenceAnimation : public TweenAnimationBase {
public:
    engine::GameObject* Base = nullptr;
    EShow _showOnAction = EShow::None;
    float _startDelay = 0.f;
    bool _ignoreTimeScale = false;
    bool _deActivateOnShowComplete = false;
    SequenceOption _showOption;
    SequenceOption _hideOption;

    void Show(float durationDelta, std::function<void()> onComplete = {}) override;
    void Hide(float durationDelta, std::function<void()> onComplete = {}) override;
    void Kill() override;
    void Complete() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void DeactivateEntries();
    void Run(const SequenceOption& option, float durationDelta, std::function<void()> onComplete);
    engine::Co IERunOption(const SequenceOption* option, float durationDelta, std::function<void()> onComplete);
    void ShowBase(float durationDelta);
    void HideBase(float durationDelta);

    engine::CoroutineId running_ = 0;
};

} // namespace Tern::TweenAnimation
