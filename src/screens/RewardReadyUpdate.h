#pragma once
#include "engine/Component.h"
#include "engine/Coroutine.h"

namespace engine {
class GameObject;
}

namespace game {

// An overlay that marks a rewarded-advert button as not ready: up while no
// rewarded advert can be shown, polled every 0.1 s of real time (the continue
// offer runs while the game is paused) until one can.
class RewardReadyUpdate : public engine::Component {
public:
    static constexpr float kPollSeconds = 0.1f;

    engine::GameObject* rewardNotReadyContent = nullptr;

    void ToggleRewardAdNotReady(bool isEnable);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool IsReady() const;
    engine::Co IEWaitRewardReady();

    engine::CoroutineId waitRewardReady = 0;
};

} // namespace game
