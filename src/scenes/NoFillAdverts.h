#pragma once
#include "engine/Component.h"
#include "common/RideLinks.h"

namespace game {

// The ride's advert link while the game has no advert service: it answers as
// a service with no fill would. Interstitials show nothing and continue at
// once, rewarded adverts are never ready and never reward, natives show nothing.
class NoFillAdverts : public engine::Component, public IAdverts {
public:
    void ShowInterstitial(std::string_view placement, std::function<void()> onDone) override;
    void ShowRewardVideo(std::string_view placement, std::function<void()> onRewarded) override;
    bool IsRewardedReady() const override { return false; }
    void ShowNormalNative(engine::GameObject* slot) override;
    void FinishNormalNative() override {}
};

} // namespace game
