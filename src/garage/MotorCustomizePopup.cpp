/*
 * Runs the popup where the player previews, picks and buys items for the bike on show. Each tab is
 * a ListItemOptionManager; ToggleListItem opens one, and its taps arrive in OnChangeItemSelection,
 * which paints the preview and either puts an owned item in use or offers its prices.
 * CallBack_BuyItem then pays with currency at once or starts an advert whose reward arrives later.
 * Both ways save the player data before ShowOwned updates the list. The model may show an item
 * that is not owned, so closing or changing tab calls RepaintInUse.
 */
#include "garage/MotorCustomizePopup.h"

#include "catalogue/MotorStats.h"
#include "common/AnimatedShow.h"
#include "common/ImageToggle.h"
#include "common/ServiceFronts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/ScrollRect.h"
#include "garage/ButtonBuyMethod.h"
#include "garage/ItemOption.h"
#include "garage/ListItemOptionManager.h"
#include "garage/MainGarageManager.h"
#include "garage/MenuMotorPainter.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserInventory.h"
#include "persistence/UserMotorData.h"

namespace game {

namespace {
constexpr int kCoinPanel = 1;
constexpr int kDiamondPanel = 0;
} // namespace

void MotorCustomizePopup::Awake() { Listen(); }

// Every list is heard once, from the popup's first wake or show, whichever comes first.
void MotorCustomizePopup::Listen() {
    // Both Awake and Show call this. Without the flag each tap would be handled twice, with two
    // adverts requested.
    if (listening_) return;
    listening_ = true;
    for (ListItemOptionManager* list : allListItemOptions)
        if (list) list->OnChangeItemSelection.AddListener([this](ItemOption& option) { OnChangeItemSelection(option); });
}

void MotorCustomizePopup::Show() {
    Listen();
    isShowPanel_ = true;
    ShowAnimated(gameObject(), animation);
    // Rebuilt every time: the lists belong to the bike on show now.
    for (ListItemOptionManager* list : allListItemOptions)
        if (list) list->RemoveAllItems();
    // Builds only the first tab; the others are built when they are opened. It also clears
    // selectItemOption, which may still point to an entry that has just been removed.
    ToggleListItem(0);
}

void MotorCustomizePopup::Hide() {
    isShowPanel_ = false;
    // Takes a preview off the model, so an item that was only tried on does not stay visible in
    // the garage.
    RepaintInUse();
    HideAnimated(gameObject(), animation);
}

void MotorCustomizePopup::ToggleListItem(int id) {
    ServiceFronts::Adverts().ShowInterstitial("customize_select_tab", {});
    MotorStats* bike = mainGarageManager ? mainGarageManager->currentShowingStats : nullptr;
    for (size_t i = 0; i < allListItemOptions.size(); ++i) {
        ListItemOptionManager* list = allListItemOptions[i];
        if (!list) continue;
        if (static_cast<int>(i) != id) {
            list->Toggle(false);
            continue;
        }
        currentListOptionManager = list;
        // Builds the list on the first visit since Show; on later visits it only refreshes the
        // entries for the same bike.
        list->Initialized(bike);
        list->Toggle(true);
        // Back to the start: the first row in view.
        if (list->ScrollRect()) list->ScrollRect()->SetNormalizedPosition({0.f, 1.f});
    }
    // The old selection belongs to another tab or has been set up again. With it null,
    // CallBack_BuyItem does nothing until an item is tapped.
    selectItemOption = nullptr;
    RepaintInUse();
    DisableButtonBuyMethod();
    ToggleButton(id);
}

void MotorCustomizePopup::OnChangeItemSelection(ItemOption& itemOption) {
    ServiceFronts::Adverts().ShowInterstitial("customize_select_item", {});
    selectItemOption = &itemOption;
    ItemStats* record = itemOption.itemStats();
    MotorStats* bike = mainGarageManager ? mainGarageManager->currentShowingStats : nullptr;
    if (!record || !bike) return;
    // A preview, owned or not: closing the popup or another tab paints the items in use again.
    if (mainGarageManager->currentShowingMotor) mainGarageManager->currentShowingMotor->UpdateMotorCustomize(*record);
    const std::string& motorId = bike->GetId();
    // Tapping an owned item puts it in use straight away, so the buy buttons go and only the marks
    // need a refresh.
    if (UserMotorData::IsItemUnlock(motorId, record->GetId(), record->Type)) {
        UserMotorData::ChangeUseItem(motorId, record->GetId(), record->Type);
        DisableButtonBuyMethod();
        if (currentListOptionManager) currentListOptionManager->RefreshMarks();
        return;
    }
    const int watched = UserMotorData::GetItemUnlockValue(motorId, record->GetId());
    // Button i offers price i, and the same number comes back as buyIndex. With three buttons and
    // one price, the last two are disabled.
    for (size_t i = 0; i < buttonBuyMethods.size(); ++i) {
        if (!buttonBuyMethods[i]) continue;
        if (i < record->AllBuyProperties.size()) buttonBuyMethods[i]->Initialized(record->AllBuyProperties[i], watched);
        else buttonBuyMethods[i]->Disable();
    }
}

// One press buys one item once: an item already owned (a second press while
// the button fades out) or a price that cannot be paid changes nothing.
void MotorCustomizePopup::CallBack_BuyItem(int buyIndex) {
    ItemStats* record = selectItemOption ? selectItemOption->itemStats() : nullptr;
    MotorStats* bike = mainGarageManager ? mainGarageManager->currentShowingStats : nullptr;
    if (!record || !bike || buyIndex < 0 || buyIndex >= static_cast<int>(record->AllBuyProperties.size())) return;
    // The ids and the price are copied, so the purchase works on fixed values whatever happens to
    // the selection meanwhile.
    const std::string motorId = bike->GetId();
    const std::string itemId = record->GetId();
    if (UserMotorData::IsItemUnlock(motorId, itemId, record->Type)) return;
    const BuyProperties price = record->AllBuyProperties[static_cast<size_t>(buyIndex)];
    // A cost of -50 would pass the balance check and then add 50 to the currency instead of taking
    // it.
    if (price.Cost < 0) {
        engine::Debug::LogError("garage: '" + itemId + "' has a negative price; it cannot be bought.");
        return;
    }
    switch (price.BuyMethod) {
    case BuyMethod::CASH:
    case BuyMethod::DIAMOND: BuyWithCurrency(price, motorId, itemId, record->Type); break;
    case BuyMethod::REWARD_ADS: BuyWithAdvert(buyIndex, price, motorId, itemId, record->Type); break;
    }
}

// Paid, owned and in use, and on disk before the screen shows it owned.
void MotorCustomizePopup::BuyWithCurrency(const BuyProperties& price, const std::string& motorId, const std::string& itemId,
                                          ItemStats::EType kind) {
    const bool cash = price.BuyMethod == BuyMethod::CASH;
    const CurrencyType currency = cash ? CurrencyType::Gold : CurrencyType::Diamond;
    // A balance equal to the price is enough. One short of it buys nothing and opens the shop on
    // the panel for the missing currency.
    if (UserInventory::GetCurrencyValue(currency) < price.Cost) {
        if (mainGarageManager) mainGarageManager->CallBack_OpenShop(cash ? kCoinPanel : kDiamondPanel);
        return;
    }
    UserInventory::ChangeCurrency(currency, -price.Cost, true);
    UserMotorData::UnlockItem(motorId, itemId);
    UserMotorData::ChangeUseItem(motorId, itemId, kind);
    UserDataSave::SaveAllUserData();
    ShowOwned(motorId, itemId);
    // The bought item is now in use, so the model is painted from the saved state and no longer
    // from the preview.
    RepaintInUse();
}

// Each advert watched to its end counts toward the item it was asked for (not
// whatever is selected when the reward arrives) and is saved at once; the
// item unlocked by the last one is owned, not yet in use.
void MotorCustomizePopup::BuyWithAdvert(int buyIndex, const BuyProperties& price, const std::string& motorId,
                                        const std::string& itemId, ItemStats::EType kind) {
    const std::string placement = "buy_customize_" + ItemTypeName(kind);
    // The callback may run long after this method has returned, so it holds copies of the ids and
    // the price, not the references. The popup is held as a Ref, because it may be gone by then.
    ServiceFronts::Adverts().ShowRewardVideo(
        placement, [self = engine::Ref<MotorCustomizePopup>(this), buyIndex, price, motorId, itemId, kind] {
            // A reward that arrives after the item was bought another way is not counted.
            if (UserMotorData::IsItemUnlock(motorId, itemId, kind)) return;
            UserMotorData::AddItemUnlockValue(motorId, itemId, 1);
            const int watched = UserMotorData::GetItemUnlockValue(motorId, itemId);
            // With a Cost of 3, the second advert gives 2 >= 3 and only saves the count; the third
            // gives 3 >= 3 and unlocks the item.
            const bool unlocked = watched >= price.Cost;
            if (unlocked) UserMotorData::UnlockItem(motorId, itemId);
            UserDataSave::SaveAllUserData();
            // Checked only after the save, so the reward counts even if the popup no longer
            // exists.
            MotorCustomizePopup* popup = self.get();
            if (!popup) return;
            const ItemStats* selected = popup->selectItemOption ? popup->selectItemOption->itemStats() : nullptr;
            // The button shows the new count only while the same item is still selected; otherwise
            // it belongs to another item's price.
            if (selected && selected->GetId() == itemId && buyIndex < static_cast<int>(popup->buttonBuyMethods.size()) &&
                popup->buttonBuyMethods[static_cast<size_t>(buyIndex)])
                popup->buttonBuyMethods[static_cast<size_t>(buyIndex)]->SetupContent(watched);
            if (unlocked) popup->ShowOwned(motorId, itemId);
        });
}

void MotorCustomizePopup::ShowOwned(const std::string& motorId, const std::string& itemId) {
    const MotorStats* bike = mainGarageManager ? mainGarageManager->currentShowingStats : nullptr;
    // The reward may be for a bike that is no longer on show; the list then belongs to another
    // bike and is left alone.
    if (!bike || bike->GetId() != motorId || !currentListOptionManager) return;
    if (ItemOption* option = currentListOptionManager->OptionOf(itemId)) option->ToggleUnlockItem(true);
    // Reads ownership and use again for every entry, while the player's last tapped entry stays
    // selected.
    currentListOptionManager->RefreshMarks();
    DisableButtonBuyMethod();
}

void MotorCustomizePopup::DisableButtonBuyMethod() {
    for (ButtonBuyMethod* button : buttonBuyMethods)
        if (button) button->Disable();
}

void MotorCustomizePopup::ToggleButton(int id) {
    for (size_t i = 0; i < allButtonToggle.size(); ++i)
        if (allButtonToggle[i]) allButtonToggle[i]->Toggle(static_cast<int>(i) == id);
}

void MotorCustomizePopup::RepaintInUse() const {
    // A bike without a model has no painter, and there is then nothing to repaint.
    if (mainGarageManager && mainGarageManager->currentShowingMotor)
        mainGarageManager->currentShowingMotor->UpdateMotorCustomizeUse();
}

} // namespace game
