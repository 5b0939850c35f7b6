#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "uianim/AnimationFactory.h"
#include "uianim/AnimationOptions.h"
#include "uianim/EAnimation.h"
#include "uianim/EShow.h"
#include "uianim/IAnimation.h"
#include "uianim/TweenAnimationBase.h"

namespace engine::ui {
class CanvasGroup;
class Image;
} // namespace engine::ui

namespace Tern::TweenAnimation {

// One property animation set up in the scene: Show plays From -> EndTo with
// ShowEase, Hide plays EndTo -> From with HideEase. The property animation is
// made on first use, which is also when a sentinel EndTo takes the object's
// value of that moment.
class TweenAnimation : public TweenAnimationBase {
public:
    // --- scene data ---
    EAnimation _animation = EAnimation::Move;
    EShow _showOn = EShow::OnCreate;
    bool _registerScreenToggle = true;
    engine::ui::CanvasGroup* _canvasGroup = nullptr; // for Fade
    engine::ui::Image* _image = nullptr;             // for FillAmount
    BaseOptions _baseOptions;
    Vector3Options _vector3Options;
    CanvasGroupOptions _canvasGroupOptions;
    FloatOptions _floatOptions;

    TweenAnimation();

    void Show(float durationDelta, std::function<void()> onComplete = {}) override;
    void Hide(float durationDelta, std::function<void()> onComplete = {}) override;
    // Stops without completing and puts the target back to From.
    void Kill() override;
    // Jumps to the end (completion callbacks run), then puts the target back to From.
    void Complete() override;

    bool IsRunning() const;
    bool IsFadeAnimation() const { return _animation == EAnimation::Fade; }
    bool IsVector3Option() const { return _animation != EAnimation::Fade && _animation != EAnimation::FillAmount; }
    bool IsFloatOption() const { return _animation == EAnimation::FillAmount; }
    bool IsImageAnimation() const { return _animation == EAnimation::FillAmount; }

    EAnimation animation() const { return _animation; }
    bool registerScreenToggle() const { return _registerScreenToggle; }
    // The last requested direction, not whether the motion has ended.
    bool IsShow() const { return _isShow; }
    engine::ui::CanvasGroup* canvasGroup() const { return _canvasGroup; }
    engine::ui::Image* image() const { return _image; }
    const BaseOptions& baseOptions() const { return _baseOptions; }
    const Vector3Options& vector3Options() const { return _vector3Options; }
    const CanvasGroupOptions& canvasGroupOptions() const { return _canvasGroupOptions; }
    const FloatOptions& floatOptions() const { return _floatOptions; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool EnsureAnimation();
    void StopTweens();
    void FinishRunningShow();
    bool Loops() const { return _baseOptions.LoopTime > 0 || _baseOptions.LoopTime == -1; }

    AnimationFactory _factory;
    std::unique_ptr<IAnimation> _ianimation;
    engine::tween::Tween _tweener;
    engine::tween::Sequence _sequence;
    bool _isShow = false;
    bool warnedNoAnimation_ = false;
};

} // namespace Tern::TweenAnimation
