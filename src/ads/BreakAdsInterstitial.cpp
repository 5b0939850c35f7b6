/*
 * Runs one countdown coroutine that adds up frame time, raises a notice near the end and then
 * requests the break advert. WaitToShow replaces a running countdown, while SetIsPause only
 * freezes the timer and leaves the coroutine alive.
 */
#include "ads/BreakAdsInterstitial.h"

#include "ads/AdsManager.h"
#include "ads/NetConfigsSO.h"
#include "engine/Time.h"

namespace Ombra_Library::NET {

void BreakAdsInterstitial::Awake() {
    if (!IsDestroyed() && &Instance() != this) {
        isDuplicate_ = true;
        engine::Destroy(*this);
        return;
    }
    RegisterInstance();
}

bool BreakAdsInterstitial::IgnoresTimeScale() const {
    return (configs_ ? *configs_ : NetConfigsSO::Ins()).breakAdsIgnoreTimeScale;
}

void BreakAdsInterstitial::WaitToShow() {
    AdsManager* ads = AdsManager::Ins();
    if (isDuplicate_ || !ads) return;
    const StructAdsConfig& config = ads->adsConfig;
    if (!config.isEnableInterstitial || !config.breakAd.isUse) return;
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = 0;
    countdown_ = StartCoroutine(IECountdown(config.breakAd.timeShow, config.breakAd.notiBeforeBreakAd));
}

// The settings are taken at the start: a new configuration arrives with a new countdown.
engine::Co BreakAdsInterstitial::IECountdown(int timeShow, int notiBeforeBreakAd) {
    OnStartCountdown.Invoke();
    timer = 0.f;
    isCallNoti = false;
    timeShow_ = static_cast<float>(timeShow);
    // With timeShow 60 and a notice of 5, the notice is due at 55; a notice as long as timeShow
    // makes it due on the first frame.
    timeToNoti = static_cast<float>(timeShow - notiBeforeBreakAd);
    for (;;) {
        co_await engine::NextFrame{};
        if (!isPause_) timer += IgnoresTimeScale() ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        // One long frame can pass both limits, and the notice then goes out just before the
        // request.
        if (!isCallNoti && timer >= timeToNoti) {
            isCallNoti = true;
            OnBreakAdsFAComing.Invoke(notiBeforeBreakAd);
        }
        if (timer >= timeShow_) {
            timer = 0.f;
            isCallNoti = false;
            // This countdown ends here; an advert that shows starts the next one.
            countdown_ = 0;
            // With countdown_ already 0, a WaitToShow reached from inside this call starts a new
            // countdown without stopping the coroutine making the call.
            if (AdsManager* ads = AdsManager::Ins()) ads->ShowInterstitial(AdsManager::kBreakPlacement, {});
            co_return;
        }
    }
}

void BreakAdsInterstitial::SetIsPause(bool pause) {
    isPause_ = pause;
    if (pause) {
        OnPause.Invoke();
    } else if (isCallNoti) {
        // With timeShow_ 60 and timer 57, listeners get true and 3 seconds left.
        OnResume.Invoke(true, timeShow_ - timer);
    } else {
        OnResume.Invoke(false, 0.f);
    }
}

} // namespace Ombra_Library::NET
