#pragma once
#include "engine/Coroutine.h"
#include "engine/SingleComponent.h"
#include "engine/ui/UiEvent.h"

namespace Ombra_Library::NET {

struct NetConfigsSO;

// Forces an interstitial after a stretch with no full-screen advert: a countdown that
// starts over when the configuration is applied and whenever a core starts to show an
// interstitial or rewarded advert, and asks for the break placement when it runs out.
// The notifications are for a notice widget; the game subscribes none of them and
// never pauses the countdown, so break adverts come without notice.
class BreakAdsInterstitial : public engine::SingleComponent<BreakAdsInterstitial> {
public:
    // The instance, or null when there is none.
    static BreakAdsInterstitial* Ins() { return IsDestroyed() ? nullptr : &Instance(); }

    // `configs` null means NetConfigsSO::Ins().
    void Connect(const NetConfigsSO* configs) { configs_ = configs; }

    // Starts the countdown over, when the advert configuration uses break adverts.
    void WaitToShow();
    void SetIsPause(bool pause);
    bool IsPause() const { return isPause_; }
    bool isCounting() const { return countdown_ != 0; }

    float timer = 0.f;
    bool isCallNoti = false;
    float timeToNoti = 0.f;

    static inline engine::ui::UiEvent<> OnStartCountdown;
    static inline engine::ui::UiEvent<int> OnBreakAdsFAComing; // seconds of notice
    static inline engine::ui::UiEvent<> OnPause;
    static inline engine::ui::UiEvent<bool, float> OnResume; // notice given, seconds left

protected:
    void Awake() override;

private:
    engine::Co IECountdown(int timeShow, int notiBeforeBreakAd);
    bool IgnoresTimeScale() const;

    const NetConfigsSO* configs_ = nullptr;
    engine::CoroutineId countdown_ = 0;
    float timeShow_ = 0.f;
    bool isPause_ = false;
    bool isDuplicate_ = false;
};

} // namespace Ombra_Library::NET
