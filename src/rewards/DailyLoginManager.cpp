/*
 * Builds the calendar's cards, keeps one claimable day on offer and pays it. Initialized must run
 * first, since the refreshes walk the cards it creates. UpdateAllElement runs there, on a timer,
 * on Show and after claims; it picks the day to offer and keeps it in claimStats and
 * isShowBtnClaim. That offer stands until DisableAllBtn drops it, so a claim calls DisableAllBtn
 * and then UpdateAllElement to move on to the next day. Both claim paths pay through PayDay, which
 * refuses a day already claimed.
 */
#include "rewards/DailyLoginManager.h"

#include <algorithm>

#include "catalogue/CatalogueIcons.h"
#include "catalogue/DailyLoginStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/ServiceFronts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "persistence/UserDaily.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserInventory.h"
#include "persistence/UserMotorData.h"
#include "rewards/DailyLoginElement.h"
#include "rewards/IRewardGarage.h"
#include "rewards/ReceivedReward.h"

namespace game {

namespace {
using ERewardType = DailyLoginStats::ERewardType;

constexpr const char* kClaimEvent = "daily_claim";
constexpr const char* kClaimX2Event = "daily_claim_x2";
constexpr const char* kClaimPlacement = "daily_claim_daily";
constexpr const char* kClaimX2Placement = "daily_login_x2";

// The scene objects default to null, so a screen built without one of them simply skips it.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

// --- set-up and refresh ---

void DailyLoginManager::Initialized() {
    // Meant to run once: a second call would append another set of cards and add another scroll
    // listener.
    UserDaily::CheckLastLogin();
    CreateCards();
    if (scrollRect)
        scrollRect->onValueChanged.AddListener([this](engine::Vector2) {
            for (DailyLoginElement* card : dailyLoginElements) card->UpdateScale();
        });
    UpdateAllElement();
}

void DailyLoginManager::CreateCards() {
    std::vector<const DailyLoginStats*> days(ResourcesWrapper::GetAllDailyLoginStats().begin(),
                                             ResourcesWrapper::GetAllDailyLoginStats().end());
    // The order matters twice later: the last entry gets the last-day flag, and UpdateAllElement
    // offers the first claimable card it meets.
    std::stable_sort(days.begin(), days.end(),
                     [](const DailyLoginStats* a, const DailyLoginStats* b) { return a->Day() < b->Day(); });
    for (size_t i = 0; i < days.size(); ++i) {
        engine::GameObject* card = engine::Templates::Instantiate(elementTemplate, elementParent);
        DailyLoginElement* element = card ? card->GetComponent<DailyLoginElement>() : nullptr;
        // A day without a card can't be offered either, because offers are picked from the cards
        // alone. The rest close up, as LayOutCards spaces only the cards that were made.
        if (!element) {
            engine::Debug::LogWarning("daily login: no card template '" + elementTemplate + "'; day " +
                                      std::to_string(days[i]->Day()) + " is not shown.");
            if (card) engine::Destroy(*card);
            continue;
        }
        card->SetName("Day" + std::to_string(days[i]->Day()));
        element->Initialized(canvas, *days[i], i + 1 == days.size());
        dailyLoginElements.push_back(element);
    }
    LayOutCards();
}

// Left to right, the strip as long as the calendar.
void DailyLoginManager::LayOutCards() {
    // Without a step the cards stay where their template and parent put them.
    if (cardStep <= 0.f) return;
    auto* strip = elementParent ? elementParent->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    // Half a step is left free at each end: with a step of 200, three cards sit at x 100, 300 and
    // 500 on a strip 600 wide.
    float x = cardStep * 0.5f;
    for (DailyLoginElement* card : dailyLoginElements) {
        if (card->rect) card->rect->anchoredPosition = {x, 0.f};
        x += cardStep;
    }
    if (strip) strip->sizeDelta.x = cardStep * static_cast<float>(dailyLoginElements.size());
}

// Refreshes first, so the answer doesn't lag behind by up to one timer interval.
bool DailyLoginManager::CanClaim() {
    UpdateAllElement();
    return isShowBtnClaim;
}

// The earliest claimable day is offered; later ones wait for it to be claimed.
void DailyLoginManager::UpdateAllElement() {
    UserDaily::CheckLastLogin();
    bool anyClaimable = false;
    // There is no early exit once a day is found, because each card needs its UpdateContent on
    // every pass.
    for (DailyLoginElement* card : dailyLoginElements) {
        if (!card->UpdateContent()) continue;
        anyClaimable = true;
        // With days 3 and 4 claimable, day 3 sets the flag and day 4 is passed over. The flag also
        // holds on later passes, so a timed refresh never swaps the offer.
        if (!isShowBtnClaim) ShowClaimBtn(*card->dailyLoginStats);
    }
    if (!anyClaimable && !isShowBtnClaim) DisableAllBtn();
    // all_of is true for an empty list, so without the first test a calendar with no cards would
    // count as finished.
    const bool allClaimed = !dailyLoginElements.empty() &&
                            std::all_of(dailyLoginElements.begin(), dailyLoginElements.end(),
                                        [](const DailyLoginElement* card) { return UserDaily::IsClaim(card->dailyDay); });
    SetShown(calendarDone, allClaimed);
    RefreshButtons();
}

void DailyLoginManager::Update() {
    // The remainder is dropped: after a frame of 2.5 seconds with a 1 second interval there is one
    // refresh, not two.
    lastTimeUpdate += engine::Time::deltaTime();
    if (lastTimeUpdate < timeRequireUpdate) return;
    lastTimeUpdate = 0.f;
    UpdateAllElement();
}

void DailyLoginManager::Show() {
    // The order counts: scrolling needs the offer this refresh picks, and the cards are culled by
    // where the scroll leaves them.
    UpdateAllElement();
    ScrollToOffered();
    for (DailyLoginElement* card : dailyLoginElements) card->UpdateScale();
    PlayShow(*this, animation);
}

// The day offered is in view, or the start when none is: a player back on day
// 14 sees the bike the claim button gives, not days long claimed.
void DailyLoginManager::ScrollToOffered() {
    if (!scrollRect) return;
    float position = 0.f;
    const auto* strip = elementParent ? elementParent->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    const auto* view = scrollRect->GetComponent<engine::ui::RectTransform>();
    for (const DailyLoginElement* card : dailyLoginElements) {
        if (!isShowBtnClaim || card->dailyLoginStats != claimStats || !card->rect || !strip || !view) continue;
        // The scrollable distance. A strip that fits the view has none, which keeps the position
        // at 0 and avoids dividing by zero.
        const float hidden = strip->rect().width - view->rect().width;
        // Centres the card where the ends allow: with a strip 2000 wide, a view of 800 and a card
        // at 900, it is (900 - 400) / 1200, about 0.42. A card at 100 gives a negative value,
        // clamped to 0.
        if (hidden > 0.f) position = std::clamp((card->rect->anchoredPosition.x - view->rect().width * 0.5f) / hidden, 0.f, 1.f);
    }
    // Leftover scroll momentum would otherwise carry the view off the position set next.
    scrollRect->StopMovement();
    scrollRect->SetHorizontalNormalizedPosition(position);
}

void DailyLoginManager::Hide() { PlayHide(*this, animation); }

// --- the buttons ---

void DailyLoginManager::ShowClaimBtn(const DailyLoginStats& dailyLoginStats) {
    claimStats = &dailyLoginStats;
    isShowBtnClaim = true;
    const bool gold = dailyLoginStats.RewardType == ERewardType::Gold;
    SetShown(claimAndReward, gold);
    SetShown(claimWithAd, gold);
    SetShown(claim, !gold);
    RefreshButtons();
}

void DailyLoginManager::DisableAllBtn() {
    // claimStats keeps its old value, so code reading it must check this flag first.
    isShowBtnClaim = false;
    SetShown(claimAndReward, false);
    SetShown(claimWithAd, false);
    SetShown(claim, false);
}

// The doubled claim is offered only while there is an advert to watch.
void DailyLoginManager::RefreshButtons() {
    if (!claimWithAd) return;
    const bool ready = ServiceFronts::Adverts().IsRewardedReady();
    if (auto* button = claimWithAd->GetComponent<engine::ui::Button>()) button->interactable = ready;
    SetShown(noAdvertNote, !ready);
}

bool DailyLoginManager::PayDay(const DailyLoginStats& day, int goldFactor) {
    // Both claim buttons end here, so whichever pays first makes the other's attempt return false.
    if (UserDaily::IsClaim(day.Day())) return false;
    switch (day.RewardType) {
    // Only gold is multiplied: 500 with a factor of 2 pays 1000. A diamond day takes its amount
    // from the same gold field, unmultiplied.
    case ERewardType::Gold: UserInventory::ChangeCurrency(CurrencyType::Gold, day.gold * goldFactor, true); break;
    case ERewardType::Diamond: UserInventory::ChangeCurrency(CurrencyType::Diamond, day.gold, true); break;
    case ERewardType::Motor:
        // Granted with the claim: a bike given only when its panel closed would be
        // lost to a kill while the panel shows, with the day already claimed.
        if (ResourcesWrapper::GetMotorStats(day.carId)) {
            UserMotorData::UnlockMotor(day.carId);
            UserMotorData::ChangeUseMotorId(day.carId);
        } else {
            engine::Debug::LogWarning("daily login: day " + std::to_string(day.Day()) + " gives the unknown bike '" + day.carId +
                                      "'; nothing is given.");
        }
        break;
    case ERewardType::Skin: break; // a skin day is shown on its card and grants nothing
    }
    // Reached for every reward type, even when nothing was given; otherwise such a day would stay
    // on offer and hold back the later ones. One save then covers both the reward and the mark.
    UserDaily::Claim(day.Day());
    UserDataSave::SaveAllUserData();
    return true;
}

void DailyLoginManager::ClaimReward() {
    if (!isShowBtnClaim || !claimStats) return;
    const DailyLoginStats& day = *claimStats;
    if (UserDaily::IsClaim(day.Day())) {
        // Paid by the doubled claim meanwhile: offer what comes next instead.
        DisableAllBtn();
        UpdateAllElement();
        return;
    }
    ServiceFronts::Analytics().LogEvent(kClaimEvent);
    ServiceFronts::Adverts().ShowInterstitial(kClaimPlacement, {});
    // Paid without waiting for the interstitial, whose callback is empty.
    PayDay(day, 1);
    // The flag has to fall before the refresh below, or UpdateAllElement would keep the day just
    // paid on offer.
    DisableAllBtn();
    switch (day.RewardType) {
    case ERewardType::Gold:
        ReceivedReward::ShowReceivedReward(ERewardType::Gold, engine::text::FormatNumber(day.gold, "#,##"), {});
        break;
    case ERewardType::Diamond:
        ReceivedReward::ShowReceivedReward(ERewardType::Diamond, engine::text::FormatNumber(day.gold, "#,##"), {});
        break;
    case ERewardType::Motor: AnnounceBike(day.carId); break;
    case ERewardType::Skin: break;
    }
    UpdateAllElement();
}

// The bike is the player's already; closing the panel shows it in the bike screen.
void DailyLoginManager::AnnounceBike(const std::string& motorId) {
    const MotorStats* motor = ResourcesWrapper::GetMotorStats(motorId);
    // PayDay gave nothing for an unknown bike, so nothing is announced.
    if (!motor) return;
    ReceivedReward::SetImageIcon(CatalogueIcons::Sprite(motor->Icon), motor->motorDefaultColor);
    // Copied to a local so that the callback doesn't depend on this screen when the panel closes.
    IRewardGarage* garage = mainGarageManager;
    ReceivedReward::ShowReceivedReward(ERewardType::Motor, motor->newName, [garage, motorId] {
        if (!garage) return;
        garage->ShowMotor(motorId);
        garage->CallBack_OpenGarage();
    });
}

void DailyLoginManager::ClaimX2Reward() {
    if (!isShowBtnClaim || !claimStats || claimStats->RewardType != ERewardType::Gold) return;
    ServiceFronts::Analytics().LogEvent(kClaimX2Event);
    // Fixes the day now: the offer may move on while the advert plays, and the payment must be for
    // the day it was started on.
    const DailyLoginStats* day = claimStats;
    engine::Ref<DailyLoginManager> self(this);
    ServiceFronts::Adverts().ShowRewardVideo(kClaimX2Placement, [self, day] {
        // The reward is the player's even if the screen has gone meanwhile.
        if (!PayDay(*day, 2)) return;
        if (DailyLoginManager* screen = self.get()) {
            screen->DisableAllBtn();
            screen->UpdateAllElement();
        }
    });
}

} // namespace game
