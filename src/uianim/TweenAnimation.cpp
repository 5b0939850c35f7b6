#include "uianim/TweenAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweening.h"

namespace Tern::TweenAnimation {

TweenAnimation::TweenAnimation() : _factory(*this) {}

void TweenAnimation::Awake() {
    if (_showOn == EShow::OnCreate) Show(1.f);
}

void TweenAnimation::OnEnable() {
    if (_showOn == EShow::Enable) Show(1.f);
}

void TweenAnimation::OnDisable() { StopTweens(); }

void TweenAnimation::OnDestroy() { StopTweens(); }

bool TweenAnimation::EnsureAnimation() {
    if (!_ianimation) _ianimation = _factory.CreateAnimation();
    if (!_ianimation && !warnedNoAnimation_) {
        warnedNoAnimation_ = true;
        engine::Debug::LogWarning(engine::Debug::Format("TweenAnimation on '", gameObject().name(), "': unknown animation kind ",
                                                        static_cast<int>(_animation), "; it shows and hides at once."));
    }
    return _ianimation != nullptr;
}

void TweenAnimation::Show(float durationDelta, std::function<void()> onComplete) {
    const bool ready = EnsureAnimation();
    Kill();
    _isShow = true;
    gameObject().SetActive(true);
    // Becoming active may have started a show of its own (EShow::Enable); this one replaces it.
    StopTweens();
    if (!ready) {
        if (onComplete) onComplete();
        return;
    }
    _tweener = _ianimation->Show(durationDelta);
    if (Loops()) {
        _sequence = engine::tween::NewSequence();
        _sequence.Append(_tweener)
            .AppendInterval(_baseOptions.DelayPerOneTimeLoop)
            .SetLoops(_baseOptions.LoopTime, _baseOptions.LoopType)
            .SetUpdate(_baseOptions.IgnoreTimeScale);
        if (onComplete) _sequence.OnComplete(std::move(onComplete));
    } else {
        _tweener.AddOnComplete(std::move(onComplete));
    }
}

void TweenAnimation::Hide(float durationDelta, std::function<void()> onComplete) {
    const bool ready = EnsureAnimation();
    gameObject().SetActive(true);
    FinishRunningShow();
    _isShow = false;
    if (!ready) {
        if (onComplete) onComplete();
        return;
    }
    _tweener = _ianimation->Hide(durationDelta);
    _tweener.AddOnComplete(std::move(onComplete));
}

// A show still running when a hide starts would go on writing its property
// after the hide has ended (a start delay, a pulsing loop) and bring the widget
// back. It ends here instead: its completion runs now, an endless loop just stops.
void TweenAnimation::FinishRunningShow() {
    if (!_isShow) return;
    _sequence.Kill(true);
    _tweener.Complete();
}

void TweenAnimation::Kill() {
    StopTweens();
    if (_ianimation) _ianimation->SetAnimationFrom();
}

void TweenAnimation::Complete() {
    _sequence.Kill(true);
    _tweener.Complete();
    if (_ianimation) _ianimation->SetAnimationFrom();
}

bool TweenAnimation::IsRunning() const { return _tweener.IsPlaying() || _sequence.IsPlaying(); }

void TweenAnimation::StopTweens() {
    _sequence.Kill();
    _tweener.Kill();
}

} // namespace Tern::TweenAnimation
