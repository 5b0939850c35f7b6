#pragma once
#include <vector>

#include "common/RideLinks.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

class GameManager;

// The continue offer after a crash or a time-out with lives left: go on for
// diamonds or for a rewarded advert within a time limit, or end the ride. It
// runs while the game is paused, so its time limit is real time.
class UIContinuePopup : public engine::Component, public IContinueOffer {
public:
    static constexpr float kCooldownStartDelay = 0.385f; // the popup's own show first

    // --- scene references ---
    GameManager* gameManager = nullptr;
    Tern::TweenAnimation::TweenAnimationBase* popupAnimation = nullptr;
    engine::ui::Text* titleTxt = nullptr;
    std::vector<engine::ui::Text*> continueDiamondTxts;
    engine::ui::Image* coolDownFill = nullptr;
    float hideTime = 8.f; // seconds the offer stays up

    int continuePrice = 0;
    engine::CoroutineId cooldownCoroutine = 0;
    bool isShowNoAnimation = false;

    // Called by the run controller after a crash or a time-out with lives left.
    void Show() override;
    void CallBack_ContinueWithAd();
    void CallBack_ContinueWithDiamond();
    void CallBack_No();

    // The offer is up and waiting for an answer.
    bool IsOpen() const { return isOpen_; }
    int timesShown() const { return timesShown_; }
    // The time limit has started and this much of it is gone (real seconds).
    float elapsed() const { return elapsed_; }

private:
    engine::Co IECooldown();
    void StopCooldown();
    void Continue();
    void Decline();
    void HidePopup();
    void TrackFirstPlayStep(const char* eventName);
    void RequestInterstitial(const char* placement);

    bool isOpen_ = false;
    int timesShown_ = 0;
    float elapsed_ = 0.f;
};

} // namespace game
