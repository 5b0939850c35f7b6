/*
 * Keeps the overlay in step with the advert service: Awake hides it, and OnEnable shows it and
 * starts a polling coroutine only when no advert is ready.
 */
#include "screens/RewardReadyUpdate.h"

#include "common/ServiceFronts.h"
#include "engine/GameObject.h"

namespace game {

void RewardReadyUpdate::Awake() { ToggleRewardAdNotReady(false); }

void RewardReadyUpdate::OnEnable() {
    if (waitRewardReady) StopCoroutine(waitRewardReady);
    waitRewardReady = 0;
    if (IsReady()) return;
    ToggleRewardAdNotReady(true);
    waitRewardReady = StartCoroutine(IEWaitRewardReady());
}

void RewardReadyUpdate::ToggleRewardAdNotReady(bool isEnable) {
    if (rewardNotReadyContent) rewardNotReadyContent->SetActive(isEnable);
}

bool RewardReadyUpdate::IsReady() const { return ServiceFronts::Adverts().IsRewardedReady(); }

engine::Co RewardReadyUpdate::IEWaitRewardReady() {
    while (!IsReady()) co_await engine::WaitForSecondsRealtime{kPollSeconds};
    // Cleared as the wait ends, so the next OnEnable has no finished routine to stop.
    waitRewardReady = 0;
    ToggleRewardAdNotReady(false);
}

} // namespace game
