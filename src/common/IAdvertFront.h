#pragma once
#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

// What the game asks of the advert service. Placements are the names of
// PositionAds as text ("home_play") or the rewarded placements the callers build
// ("daily_login_x2"). All calls are made on the main thread.
class IAdvertFront {
public:
    virtual ~IAdvertFront() = default;

    // Runs `onDone` (may be empty) exactly once, before returning, whether or not
    // an advert then covers the screen: callers never wait for the advert.
    virtual void ShowInterstitial(std::string_view placement, std::function<void()> onDone) = 0;
    // Runs `onRewarded` on a later frame if and only if the player earns the
    // reward; nothing runs when the advert is closed early, fails or is not ready.
    virtual void ShowRewardVideo(std::string_view placement, std::function<void()> onRewarded) = 0;
    // Whether a rewarded advert can be shown now (callers offer their button only then).
    virtual bool IsRewardedReady() const = 0;
    // The native advert of the results screen, laid out in the widget `slot`, and its end.
    virtual void ShowNormalNative(engine::GameObject* slot) = 0;
    virtual void FinishNormalNative() = 0;
};

} // namespace game
