/*
 * Alternates between two states: entering one raises its event and starts a watcher, which polls
 * until readiness differs and then enters the other state.
 */
#include "ads/CheckReadyRewardBtn.h"

#include "common/ServiceFronts.h"

namespace Ombra_Library::NET {

bool CheckReadyRewardBtn::IsReady() { return game::ServiceFronts::Adverts().IsRewardedReady(); }

void CheckReadyRewardBtn::OnEnable() {
    if (IsReady()) GoReady();
    else GoNotReady();
}

void CheckReadyRewardBtn::OnDisable() {
    if (watcher_) StopCoroutine(watcher_);
    watcher_ = 0;
}

void CheckReadyRewardBtn::GoReady() {
    ready_ = true;
    onReadyAds.Invoke();
    Watch(true);
}

void CheckReadyRewardBtn::GoNotReady() {
    ready_ = false;
    onNotReadyAds.Invoke();
    Watch(false);
}

void CheckReadyRewardBtn::Watch(bool whileReady) {
    // Stopping the old watcher first keeps two from polling at once and raising the events twice.
    if (watcher_) StopCoroutine(watcher_);
    watcher_ = 0;
    watcher_ = StartCoroutine(IEWatch(whileReady));
}

engine::Co CheckReadyRewardBtn::IEWatch(bool whileReady) {
    while (IsReady() == whileReady) co_await engine::WaitForSecondsRealtime{refreshTime};
    // The next watcher replaces this one, which ends here.
    watcher_ = 0;
    // watcher_ is 0 by now, so the Watch call reached from here does not stop the coroutine it
    // runs in.
    if (whileReady) GoNotReady();
    else GoReady();
}

} // namespace Ombra_Library::NET
