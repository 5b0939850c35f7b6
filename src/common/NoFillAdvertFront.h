#pragma once
#include "common/IAdvertFront.h"

namespace game {

// The advert front while no advert service is in the build: it answers as a
// service with no fill would. Interstitials show nothing and continue at once,
// rewarded adverts are never ready and never reward, natives show nothing.
class NoFillAdvertFront : public IAdvertFront {
public:
    void ShowInterstitial(std::string_view placement, std::function<void()> onDone) override;
    void ShowRewardVideo(std::string_view placement, std::function<void()> onRewarded) override;
    bool IsRewardedReady() const override { return false; }
    void ShowNormalNative(engine::GameObject* slot) override;
    void FinishNormalNative() override {}
};

} // namespace game
