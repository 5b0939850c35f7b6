/*
 * Answers advert requests without showing anything; only an interstitial's callback runs,
 * immediately, so the caller's flow continues.
 */
#include "common/NoFillAdvertFront.h"

namespace game {

void NoFillAdvertFront::ShowInterstitial(std::string_view /*placement*/, std::function<void()> onDone) {
    if (onDone) onDone();
}

void NoFillAdvertFront::ShowRewardVideo(std::string_view /*placement*/, std::function<void()> /*onRewarded*/) {}

void NoFillAdvertFront::ShowNormalNative(engine::GameObject* /*slot*/) {}

} // namespace game
