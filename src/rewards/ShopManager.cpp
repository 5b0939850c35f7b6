/*
 * Runs the shop screen: its scrolling panels with their tabs, the free packs of the day and the
 * advert-paid gold. The count of packs claimed today, kept in UserShopData, doubles as the index
 * of the next claimable pack, and ReloadAllFreePackClaim draws the packs from it. InitializedShow
 * sets the screen up, then Tick repeats from Update to catch a new date and refresh the countdown
 * and the advert buttons. Rewards are paid and saved inside the advert callbacks before
 * ReceivedReward announces them.
 */
#include "rewards/ShopManager.h"

#include "catalogue/DailyLoginStats.h"
#include "common/ServiceFronts.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserShopData.h"
#include "rewards/NextDayUpdate.h"
#include "rewards/ReceivedReward.h"
#include "rewards/ShopFreePack.h"

namespace game {

namespace {
using ERewardType = DailyLoginStats::ERewardType;

constexpr const char* kTabPlacement = "shop_top_btn";
// The pack's index fills the placeholder, so the second pack asks for shop_free_pack_1.
constexpr const char* kFreePackPlacement = "shop_free_pack_{0}";
constexpr const char* kFreeEveryPlacement = "shop_free_pack_every";
constexpr const char* kNoStore = "There is no store on this device: nothing was bought or charged.";
} // namespace

// --- panels and tabs ---

float ShopManager::PanelPosition(int index) {
    if (index == 2) return 0.95f;
    if (index == 1) return 0.45f;
    return 0.f;
}

int ShopManager::PanelAt(float position) {
    if (position >= 0.75f) return 2;
    if (position >= 0.3f) return 1;
    return 0;
}

void ShopManager::Awake() {
    // Scrolled by hand, the tabs follow the panel in view.
    if (scrollRect) scrollRect->onValueChanged.AddListener([this](engine::Vector2 position) { SelectTab(PanelAt(position.x)); });
}

void ShopManager::SetSelectPanelWithAnimation(int index) {
    // The panel changes without waiting for the advert, as the callback is empty.
    ServiceFronts::Adverts().ShowInterstitial(kTabPlacement, {});
    SetSelectPanel(index, true);
}

void ShopManager::SetSelectPanelWithOutAnimation(int index) { SetSelectPanel(index, false); }

void ShopManager::SetSelectPanel(int index, bool animate) {
    SelectTab(index);
    // Stopped for the instant jump too, or a tween still running would go on moving the view
    // afterwards.
    tween_.Kill();
    if (!scrollRect) return;
    const float target = PanelPosition(index);
    if (!animate) {
        scrollRect->SetHorizontalNormalizedPosition(target);
        return;
    }
    engine::ui::ScrollRect* view = scrollRect;
    tween_ = engine::tween::To([view] { return view->horizontalNormalizedPosition(); },
                               [view](float v) { view->SetHorizontalNormalizedPosition(v); }, target, kPanelSeconds)
                 .SetEase(engine::tween::Ease::OutBack)
                 .SetUpdate(true)
                 .SetTarget(*scrollRect);
}

// The selected tab is inert.
void ShopManager::SelectTab(int index) {
    selectedPanel_ = index;
    for (size_t i = 0; i < allButtonSelected.size(); ++i)
        if (allButtonSelected[i]) allButtonSelected[i]->interactable = static_cast<int>(i) != index;
}

// --- the shop's day ---

void ShopManager::InitializedShow() {
    UserShopData::CheckNextDay();
    // Needed here because the date check above has already taken in any new day, so the Tick below
    // would see no change and skip the reload.
    ReloadAllFreePackClaim();
    if (noStoreTxt) noStoreTxt->gameObject().SetActive(false);
    time = 0.f;
    Tick();
}

void ShopManager::Update() {
    time += engine::Time::deltaTime();
    if (time < updateTime) return;
    time = 0.f;
    Tick();
}

// A new local date brings the packs back at once, while the shop is open too.
void ShopManager::Tick() {
    // A copy, as the check on the next line may change the stored day it is compared with.
    const std::string before = UserShopData::GetData().currentDay;
    UserShopData::CheckNextDay();
    if (UserShopData::GetData().currentDay != before) ReloadAllFreePackClaim();
    const std::string left = "READY IN " + NextDayUpdate::TimeLeftText();
    for (ShopFreePack* pack : shopFreePacks)
        if (engine::ui::Text* text = pack->TimeText()) text->SetText(left);
    RefreshAdvertButtons();
}

void ShopManager::ReloadAllFreePackClaim() {
    const int claimedToday = UserShopData::GetCurrentClaim();
    for (size_t i = 0; i < shopFreePacks.size(); ++i) {
        const int index = static_cast<int>(i);
        // Must come before ToggleButtonClaim, which reads the claimed state to decide on the
        // overlay; the other way round, a pack just claimed would be covered as if waiting. With
        // one of three packs claimed, the first is marked claimed, the second gets the button and
        // the third the overlay.
        shopFreePacks[i]->ToggleClaimed(index < claimedToday);
        shopFreePacks[i]->ToggleButtonClaim(index == claimedToday);
    }
}

// The packs that need an advert are offered only while there is one to watch.
void ShopManager::RefreshAdvertButtons() {
    const bool ready = ServiceFronts::Adverts().IsRewardedReady();
    for (engine::ui::Button* button : freePackButtons)
        if (button) button->interactable = ready;
    if (noAdvertNote) noAdvertNote->SetActive(!ready);
}

// --- claims ---

bool ShopManager::PayFreePack(int index, const std::string& day, CurrencyType currency, int value) {
    // A second advert for the same pack, or one that ends after midnight, pays nothing.
    UserShopData::CheckNextDay();
    // The day and index are those from when the advert was asked for, so the payment goes through
    // only if that pack is still the next one on that same day.
    if (UserShopData::GetData().currentDay != day || UserShopData::GetCurrentClaim() != index) return false;
    // The payment and the mark are both made before the one save, so it stores them together.
    UserInventory::ChangeCurrency(currency, value, true);
    UserShopData::Claim();
    UserDataSave::SaveAllUserData();
    return true;
}

void ShopManager::ClaimFreePack() {
    UserShopData::CheckNextDay();
    const int index = UserShopData::GetCurrentClaim();
    if (index < 0 || index >= static_cast<int>(shopFreePacks.size())) return; // all of today's are claimed
    const ShopFreePack& pack = *shopFreePacks[static_cast<size_t>(index)];
    // Currency, amount and day are copied for the callback, so paying needs neither the pack nor
    // the screen to exist by the time the advert ends.
    const CurrencyType currency = pack.GetCurrencyType();
    const int value = pack.RewardValue();
    const std::string day = UserShopData::GetData().currentDay;
    engine::Ref<ShopManager> self(this);
    ServiceFronts::Adverts().ShowRewardVideo(
        engine::text::Format(kFreePackPlacement, index), [self, index, day, currency, value] {
            if (!PayFreePack(index, day, currency, value)) return;
            // Any currency other than diamonds is announced as gold.
            const ERewardType type = currency == CurrencyType::Diamond ? ERewardType::Diamond : ERewardType::Gold;
            // The packs are redrawn when the panel closes, or at once if there is no panel. A
            // claim made before then still finds the right pack, since ClaimFreePack reads the
            // count afresh.
            ReceivedReward::ShowReceivedReward(type, engine::text::FormatNumber(value, "#,##"), [self] {
                if (ShopManager* shop = self.get()) shop->ReloadAllFreePackClaim();
            });
        });
}

// Not tied to the day or to a pack: each run of the callback pays the same amount. It captures
// nothing, so it also works once the shop is gone.
void ShopManager::ClaimFreePackEvery() {
    ServiceFronts::Adverts().ShowRewardVideo(kFreeEveryPlacement, [] {
        UserInventory::ChangeCurrency(CurrencyType::Gold, kFreeGoldEvery, true);
        UserDataSave::SaveAllUserData();
        ReceivedReward::ShowReceivedReward(ERewardType::Gold, engine::text::FormatNumber(kFreeGoldEvery, "#,##"), {});
    });
}

void ShopManager::CallBack_BuyPack() {
    if (!noStoreTxt) return;
    noStoreTxt->SetText(kNoStore);
    // The message stays up until InitializedShow hides it the next time the shop is set up.
    noStoreTxt->gameObject().SetActive(true);
}

} // namespace game
