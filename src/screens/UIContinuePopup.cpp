/*
 * Carries an offer from Show to a single answer. Show fixes the price, fills the widgets and
 * starts the cooldown; a button, an advert's reward or the cooldown's end then leads to Continue
 * or Decline, which both close the popup and hand the ride back to the GameManager. isOpen_ is the
 * gate: the button callbacks do nothing without it, and a reward checks it again on arrival.
 */
#include "screens/UIContinuePopup.h"

#include <algorithm>

#include "common/GameStateManager.h"
#include "common/LanguageHelper.h"
#include "common/ServiceFronts.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/Utility.h"
#include "persistence/UserInventory.h"
#include "persistence/UserTracking.h"
#include "ride/GameManager.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

namespace {}

void UIContinuePopup::Show() {
    if (!gameManager) gameManager = GameManager::Instance();
    const GameMode mode = GameStateManager::gameMode;
    const bool outOfTime = mode == GameMode::Career || mode == GameMode::TimeTrial;
    if (titleTxt) titleTxt->SetText(outOfTime ? LanguageHelper::GetTimeIsUpText() : LanguageHelper::GetCrashedText());

    // Read once per offer: the amount written on the buttons is the one checked and charged later.
    continuePrice = Utility::GetContinuePrice();
    const std::string priceText = engine::text::Format("CONTINUE\n<size=28><sprite=0> {0}", continuePrice);
    for (engine::ui::Text* text : continueDiamondTxts)
        if (text) text->SetText(priceText);

    isShowNoAnimation = false;
    isOpen_ = true;
    // Lets an observer tell a new offer from one it has already answered, as RideSimulator does.
    ++timesShown_;
    elapsed_ = 0.f;
    if (coolDownFill) coolDownFill->fillAmount = 1.f;
    if (popupAnimation) popupAnimation->Show(1.f);
    StopCooldown();
    cooldownCoroutine = StartCoroutine(IECooldown());
}

engine::Co UIContinuePopup::IECooldown() {
    co_await engine::WaitForSecondsRealtime{kCooldownStartDelay};
    elapsed_ = 0.f;
    for (;;) {
        if (elapsed_ >= hideTime) {
            // Running out of time is the player's "no".
            cooldownCoroutine = 0;
            // The routine ends by itself here, so its id is cleared rather than stopped.
            Decline();
            co_return;
        }
        elapsed_ += engine::Time::unscaledDeltaTime();
        // With hideTime 8, 2 seconds gone leave the fill at 0.75; the max holds it at 0 when the
        // last frame overshoots.
        if (coolDownFill) coolDownFill->fillAmount = hideTime > 0.f ? std::max(0.f, 1.f - elapsed_ / hideTime) : 0.f;
        co_await engine::NextFrame{};
    }
}

void UIContinuePopup::StopCooldown() {
    if (cooldownCoroutine) StopCoroutine(cooldownCoroutine);
    cooldownCoroutine = 0;
}

void UIContinuePopup::CallBack_ContinueWithAd() {
    if (!isOpen_) return;
    TrackFirstPlayStep("gamestep_6_first_play_out_of_time_click_continue_ads");
    // With no advert ready the not-ready overlay covers this button: nothing happens.
    if (!ServiceFronts::Adverts().IsRewardedReady()) return;
    // The cooldown is not stopped here, so the limit can pass before the reward comes. The Ref
    // covers a popup destroyed in the meantime.
    ServiceFronts::Adverts().ShowRewardVideo("gameplay_continue", [self = engine::Ref<UIContinuePopup>(this)] {
        // The reward may arrive after the offer ran out: then the ride has already ended.
        if (UIContinuePopup* popup = self.get(); popup && popup->isOpen_) popup->Continue();
    });
}

void UIContinuePopup::CallBack_ContinueWithDiamond() {
    if (!isOpen_) return;
    TrackFirstPlayStep("gamestep_6_first_play_out_of_time_click_continue_diamond");
    if (UserInventory::GetCurrencyValue(CurrencyType::Diamond) >= continuePrice) {
        UserInventory::ChangeCurrency(CurrencyType::Diamond, -continuePrice, true);
        Continue();
    } else {
        // The offer stays up with its time still running.
        RequestInterstitial("gameplay_continue_no");
    }
}

void UIContinuePopup::CallBack_No() {
    if (!isOpen_) return;
    StopCooldown();
    Decline();
}

void UIContinuePopup::Continue() {
    // IECooldown does not look at isOpen_: left running, it would reach hideTime and decline a
    // ride that has already gone on.
    StopCooldown();
    HidePopup();
    if (gameManager) gameManager->ContinueGame();
}

// Shared by the No button and the time limit. It does not stop the cooldown, so a caller other
// than IECooldown must do that first.
void UIContinuePopup::Decline() {
    TrackFirstPlayStep("gamestep_6_first_play_out_of_time_click_no");
    RequestInterstitial("gameplay_continue_no");
    Utility::ResumeGame(true);
    HidePopup();
    if (gameManager) gameManager->HandleFinish(false);
}

void UIContinuePopup::HidePopup() {
    // Lowered before the hide animation starts, so a second press during it is ignored.
    isOpen_ = false;
    if (!popupAnimation) return;
    popupAnimation->Hide(1.f, [self = engine::Ref<UIContinuePopup>(this)] {
        // Gone once hidden, unless a new offer has opened meanwhile.
        if (UIContinuePopup* popup = self.get(); popup && !popup->isOpen_ && popup->popupAnimation)
            popup->popupAnimation->gameObject().SetActive(false);
    });
}

void UIContinuePopup::TrackFirstPlayStep(const char* eventName) {
    if (!UserTracking::IsTracking(UserTracking::kEndGameStep)) ServiceFronts::Analytics().LogEvent(eventName);
}

void UIContinuePopup::RequestInterstitial(const char* placement) { ServiceFronts::Adverts().ShowInterstitial(placement, {}); }

} // namespace game
