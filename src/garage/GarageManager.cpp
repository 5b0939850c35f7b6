/*
 * Runs the bike screen: browsing the strip, buying, upgrading, customising and the camera orbit
 * begun by a drag. A choice in the strip reaches ChangeMotorSelection, which remembers the entry
 * in selectItemOption and has the root show its bike; buying works from selectItemOption,
 * upgrading from VisibleMotor. Completed purchases and upgrades end in a save of the user data.
 * Delayed work holds a Ref and looks the screen up again before touching it. Initialized has to
 * run with a list in place before selections are heard, and the drag listener added in Show is
 * taken off in Hide.
 */
#include "garage/GarageManager.h"

#include <algorithm>
#include <cctype>

#include "catalogue/MotorStats.h"
#include "common/AnimatedShow.h"
#include "common/ServiceFronts.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "garage/ButtonBuyMethod.h"
#include "garage/CameraManager.h"
#include "garage/DragScreen.h"
#include "garage/ItemOption.h"
#include "garage/ListItemOptionManager.h"
#include "garage/MainGarageManager.h"
#include "garage/MotorCustomizePopup.h"
#include "garage/MotorUpgradeElement.h"
#include "garage/MotorUpgradeInfoDisplay.h"
#include "garage/SnapScroll.h"
#include "garage/UpgradePopupManager.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserInventory.h"
#include "persistence/UserMotorData.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

namespace {
constexpr int kCoinPanel = 1;
constexpr int kDiamondPanel = 0;
constexpr float kScrollDelay = 0.1f; // real seconds after showing
constexpr float kReopenUpgradeDelay = 0.5f;
constexpr float kGarageButtonDelay = 0.385f;

using Mode = CameraManager::Mode;

void Interstitial(const char* placement) { ServiceFronts::Adverts().ShowInterstitial(placement, {}); }

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

// Null without a root or while the root has no bike on show, so code that reads from the result
// has to test it first.
MotorStats* GarageManager::VisibleMotor() const { return mainGarageManager ? mainGarageManager->currentShowingStats : nullptr; }

// --- the screen ---

void GarageManager::Initialized() {
    // Without a list the flag stays unset and a later call can still do the setup. Once it is set,
    // a second call must not get through: it would add a second listener and handle one selection
    // twice.
    if (initialized_ || !listItemOptionManager) return;
    initialized_ = true;
    listItemOptionManager->OnChangeItemSelection.AddListener([this](ItemOption& option) { ChangeMotorSelection(option); });
    listItemOptionManager->Initialized(VisibleMotor());
    if (motorInfoDisplay) motorInfoDisplay->SetupInfo(VisibleMotor());
    if (snapScroll) {
        // The count is read after the list has been initialised, and SetupList runs after the
        // count is set.
        snapScroll->maxItem = listItemOptionManager->MaxSize();
        snapScroll->SetupList();
    }
    SelectBikeInUse();
}

void GarageManager::InitializedShow() {
    if (listItemOptionManager) listItemOptionManager->ReloadItemOption();
    if (motorInfoDisplay) motorInfoDisplay->SetupInfo(VisibleMotor());
    // The first test keeps "no popup" from matching a customise popup that is not set, as both
    // would be null.
    if (PopupShow && PopupShow == motorCustomizePopup) {
        // Back to the popup the player left for the shop: the camera on the bike up close.
        if (cameraManager) cameraManager->ChangeCameraMode(Mode::CustomizeMode, true);
        // Leaving here keeps the camera in customise mode and the garage interface as it is;
        // OnPopupHide brings both back when that popup closes.
        return;
    }
    if (cameraManager) cameraManager->ChangeCameraMode(Mode::Garage, true);
    ShowInterfaces(true);
}

void GarageManager::Show() {
    if (garageButton) garageButton->interactable = false;
    SetShown(garageButtonGlow, false);
    // An id of 0 means not listening. The test keeps a second Show without a Hide in between from
    // adding another listener.
    if (dragScreen && !dragListener_)
        dragListener_ = dragScreen->Event_OnBeginDrag.AddListener([this](engine::ui::PointerEventData&) { OnDrag(); });
    if (buttonBuyMethod) buttonBuyMethod->Disable();
    SetShown(nextButton, true);
    engine::DelayedCall(
        kScrollDelay,
        [self = engine::Ref<GarageManager>(this)] {
            // The screen may be gone when the delay ends, so the Ref is resolved now and the parts
            // are tested again.
            if (GarageManager* screen = self.get(); screen && screen->snapScroll && screen->listItemOptionManager) {
                screen->snapScroll->SetupList(); // the screen may have changed shape since the last visit
                screen->snapScroll->UpdateScroll(screen->listItemOptionManager->Selection(), false);
            }
        },
        true);
    if (PopupShow && PopupShow == upgradePopupManager) {
        PlayShow(*this, animation);
        engine::DelayedCall(
            kReopenUpgradeDelay,
            [self = engine::Ref<GarageManager>(this)] {
                // Half a second is long enough for the popup to have changed, so it is compared
                // again before the upgrade view is opened on the part last chosen.
                if (GarageManager* screen = self.get(); screen && screen->PopupShow == screen->upgradePopupManager)
                    screen->CallBack_ClickUpgrade(screen->selectEngine);
            },
            true);
    } else if (PopupShow && PopupShow == motorCustomizePopup) {
        // The popup may still be on show, in which case it is not shown a second time.
        if (!motorCustomizePopup->IsShowPanel()) motorCustomizePopup->Show();
    } else {
        PlayShow(*this, animation);
    }
}

// Leaving puts the bike in use back on the turntable and closes what was open
// over the screen (the popup itself stays the screen's, to come back with it).
void GarageManager::Hide() {
    // Drags are let go first, so that a drag starting while the screen fades out cannot switch the
    // camera to rotation.
    StopListeningToDrags();
    engine::DelayedCall(
        kGarageButtonDelay,
        [self = engine::Ref<GarageManager>(this)] {
            if (GarageManager* screen = self.get()) {
                if (screen->garageButton) screen->garageButton->interactable = true;
                SetShown(screen->garageButtonGlow, true);
            }
        },
        true);
    // A locked bike may have been on show for a look; the selection and the turntable return to
    // the bike the player really uses.
    SelectBikeInUse();
    if (upgradePopupManager && upgradePopupManager->IsShowPanel()) {
        upgradePopupManager->Hide();
        OnPopupHide(upgradePopupManager);
    } else if (motorCustomizePopup && motorCustomizePopup->IsShowPanel()) {
        motorCustomizePopup->Hide();
        if (upgradePopupManager) upgradePopupManager->Hide();
        // For the upgrade popup OnPopupHide just clears the part highlights. Passing the customise
        // popup would bring the interface back and play the show animation while the screen is
        // leaving.
        OnPopupHide(upgradePopupManager);
    }
    PlayHide(*this, animation);
    if (garageInterfaceAnimation) HideAnimated(garageInterfaceAnimation->gameObject(), garageInterfaceAnimation);
}

void GarageManager::OnPopupHide(ManagerPopup* popup) {
    if (!popup) return;
    if (popup == upgradePopupManager) {
        // Closing the upgrade popup leaves no part chosen, so the highlights set by
        // ShowUpgradeEngine are cleared; selectEngine keeps its value for reopening.
        for (MotorUpgradeElement* element : upgradeElements)
            if (element) element->ToggleSelected(false);
        return;
    }
    if (popup == motorCustomizePopup) {
        motorCustomizePopup->DisableButtonBuyMethod();
        if (cameraManager) cameraManager->ChangeCameraMode(Mode::Garage, true);
        // The bike may wear new paint: its card and its entry in the strip show it.
        if (listItemOptionManager) listItemOptionManager->ReloadItemOption();
        if (motorInfoDisplay) motorInfoDisplay->SetupInfo(VisibleMotor());
        ShowInterfaces(true);
        PlayShow(*this, animation);
    }
}

void GarageManager::StopListeningToDrags() {
    if (dragScreen && dragListener_) dragScreen->Event_OnBeginDrag.RemoveListener(dragListener_);
    // Reset even when there is no drag screen, so the next Show can register again.
    dragListener_ = 0;
}

void GarageManager::ShowInterfaces(bool show) {
    for (auto* part : {garageInterfaceAnimation, gameInterfaceAnimation}) {
        if (!part) continue;
        if (show) ShowAnimated(part->gameObject(), part);
        else HideAnimated(part->gameObject(), part);
    }
    // The back button is the way out of the orbit, so it is visible exactly when the rest of the
    // interface is hidden.
    SetShown(backToGarageButton, !show);
}

// --- orbiting the bike ---

void GarageManager::OnDrag() {
    // An orbit starts from the plain garage view alone. In customise mode, or when already
    // rotating, a new drag changes nothing here, so the interface is not hidden twice.
    if (!cameraManager || cameraManager->CurrentMode() != Mode::Garage) return;
    cameraManager->ChangeCameraMode(Mode::GarageRotation, false);
    ShowInterfaces(false);
}

void GarageManager::CallBack_BackToGarage() {
    Interstitial("top_bar_back");
    if (cameraManager) cameraManager->ChangeCameraMode(Mode::Garage, true);
    ShowInterfaces(true);
}

// --- choosing a bike ---

void GarageManager::ChangeMotorSelection(ItemOption& itemOption) {
    // Entries holding another kind of record, or none, are ignored before anything on the screen
    // changes.
    auto* bike = dynamic_cast<MotorStats*>(itemOption.itemStats());
    if (!bike) return;
    Interstitial("garage_select_motor");
    selectItemOption = &itemOption;
    if (motorInfoDisplay) motorInfoDisplay->SetupInfo(bike);
    if (mainGarageManager) mainGarageManager->ShowMotor(bike->GetId());
    if (snapScroll && listItemOptionManager) {
        snapScroll->SetCurrentNumber(listItemOptionManager->Selection());
        snapScroll->SetActiveArrowBtn(true);
        snapScroll->UpdateScroll(listItemOptionManager->Selection(), true);
    }
    // Looking at a locked bike does not change the bike in use; an owned one becomes it at once,
    // and the marks in the strip are refreshed to match.
    if (UserMotorData::IsMotorUnlock(bike->GetId())) {
        UserMotorData::ChangeUseMotorId(bike->GetId());
        if (listItemOptionManager) listItemOptionManager->RefreshMarks();
    }
    ShowBuyOrNext(*bike);
}

void GarageManager::ShowBuyOrNext(const MotorStats& bike) {
    // Three outcomes: an owned bike shows the next button, a locked one with a price shows the buy
    // button with its advert count so far, and a locked one without a price shows neither and logs
    // a warning.
    const bool owned = UserMotorData::IsMotorUnlock(bike.GetId());
    const BuyProperties* price = bike.FirstBuyProperties();
    if (!owned && !price) engine::Debug::LogWarning("garage: " + bike.GetId() + " is locked but has no price.");
    if (buttonBuyMethod) {
        if (!owned && price) buttonBuyMethod->Initialized(*price, UserMotorData::GetMotorUnlockValue(bike.GetId()));
        else buttonBuyMethod->Disable();
    }
    SetShown(nextButton, owned);
}

void GarageManager::CallBack_NextMotor() { SelectNeighbour(1); }

void GarageManager::CallBack_PreviousMotor() { SelectNeighbour(-1); }

void GarageManager::SelectNeighbour(int step) {
    // The empty list has to be ruled out first: std::clamp with an upper bound of -1 below the
    // lower bound of 0 is undefined.
    if (!listItemOptionManager || listItemOptionManager->AllItemOption().empty()) return;
    const auto& options = listItemOptionManager->AllItemOption();
    // The strip does not wrap round. With five bikes and selection 4, a step of 1 gives 5, clamped
    // back to 4, so the last bike is simply clicked again.
    const int to = std::clamp(listItemOptionManager->Selection() + step, 0, static_cast<int>(options.size()) - 1);
    listItemOptionManager->OnClickItem(*options[static_cast<size_t>(to)]);
}

// The strip marks the bike in use, which goes back on the turntable.
void GarageManager::SelectBikeInUse() {
    if (!listItemOptionManager) return;
    const std::string inUse = UserMotorData::GetUseMotorId();
    // If the bike in use has no entry this is null: the frames are cleared, the selection number
    // stays as it was, and with selectItemOption null CallBack_BuyMotor does nothing.
    ItemOption* option = listItemOptionManager->OptionOf(inUse);
    for (size_t i = 0; i < listItemOptionManager->AllItemOption().size(); ++i) {
        ItemOption* entry = listItemOptionManager->AllItemOption()[i];
        entry->ToggleSelectedItem(entry == option);
        if (entry == option) listItemOptionManager->selection = static_cast<int>(i);
    }
    selectItemOption = option;
    if (mainGarageManager) mainGarageManager->ShowMotor(inUse);
    if (motorInfoDisplay) motorInfoDisplay->SetupInfo(VisibleMotor());
    if (snapScroll) snapScroll->SetCurrentNumber(listItemOptionManager->Selection());
}

// --- buying a bike ---

// One press buys the bike on show once, by its first way to buy; a bike
// already owned (a second press while the button fades out) costs nothing.
void GarageManager::CallBack_BuyMotor() {
    MotorStats* bike = selectItemOption ? dynamic_cast<MotorStats*>(selectItemOption->itemStats()) : nullptr;
    if (!bike || UserMotorData::IsMotorUnlock(bike->GetId())) return;
    const BuyProperties* price = bike->FirstBuyProperties();
    if (!price) return;
    // A negative cost would pass the balance check and then pay the player: with a cost of -100
    // the charge of -Cost adds 100.
    if (price->Cost < 0) {
        engine::Debug::LogError("garage: " + bike->GetId() + " has a negative price; it cannot be bought.");
        return;
    }
    switch (price->BuyMethod) {
    case BuyMethod::CASH: BuyByCash(*price); break;
    case BuyMethod::DIAMOND: BuyByDiamond(*price); break;
    case BuyMethod::REWARD_ADS: BuyByAd(*price); break;
    }
}

void GarageManager::BuyByCash(const BuyProperties& buyProperties) { BuyWithCurrency(buyProperties, true); }

void GarageManager::BuyByDiamond(const BuyProperties& buyProperties) { BuyWithCurrency(buyProperties, false); }

// Shared by both currencies. It expects a cost of zero or more and a bike not yet owned, which
// CallBack_BuyMotor has settled before calling.
void GarageManager::BuyWithCurrency(const BuyProperties& buyProperties, bool cash) {
    MotorStats* bike = selectItemOption ? dynamic_cast<MotorStats*>(selectItemOption->itemStats()) : nullptr;
    if (!bike) return;
    const CurrencyType currency = cash ? CurrencyType::Gold : CurrencyType::Diamond;
    // A balance equal to the cost is enough: 500 coins buy a bike for 500 and leave 0. One coin
    // less opens the shop on the matching panel and charges nothing.
    if (UserInventory::GetCurrencyValue(currency) < buyProperties.Cost) {
        if (mainGarageManager) mainGarageManager->CallBack_OpenShop(cash ? kCoinPanel : kDiamondPanel);
        return;
    }
    LogBuyEvent(*bike);
    // The charge has to come before UnlockMotor, whose save then writes the payment and the bike
    // together.
    UserInventory::ChangeCurrency(currency, -buyProperties.Cost, true);
    UnlockMotor(bike->GetId());
}

// Each advert watched to its end counts toward the bike it was asked for (not
// whatever is on show when the reward arrives) and is saved at once.
void GarageManager::BuyByAd(const BuyProperties& buyProperties) {
    MotorStats* bike = selectItemOption ? dynamic_cast<MotorStats*>(selectItemOption->itemStats()) : nullptr;
    if (!bike) return;
    // The number is copied because the callback runs later, when the referenced price need not
    // exist any more.
    const int cost = buyProperties.Cost;
    ServiceFronts::Adverts().ShowRewardVideo("buy_motor_" + bike->GetId(), [self = engine::Ref<GarageManager>(this), bike, cost] {
        const std::string motorId = bike->GetId();
        // A reward that arrives after the bike was unlocked some other way is not counted.
        if (UserMotorData::IsMotorUnlock(motorId)) return;
        LogBuyEvent(*bike);
        UserMotorData::AddMotorUnlockValue(motorId, 1);
        const int watched = UserMotorData::GetMotorUnlockValue(motorId);
        GarageManager* screen = self.get();
        if (screen) {
            // The buy button belongs to the bike on show, so it takes the new count if that is
            // still this bike. The strip entry is found by id and is updated either way.
            if (screen->VisibleMotor() == bike && screen->buttonBuyMethod) screen->buttonBuyMethod->SetupContent(watched);
            if (screen->listItemOptionManager)
                if (ItemOption* option = screen->listItemOptionManager->OptionOf(motorId)) option->SetPrice(watched);
        }
        // With a cost of 3, the first two rewards store 1 and 2, save and stop here; the third
        // makes watched 3 and goes on to unlock the bike.
        if (watched < cost) {
            UserDataSave::SaveAllUserData();
            return;
        }
        if (screen) {
            screen->UnlockMotor(motorId);
            return;
        }
        // With the screen gone there is nothing to redraw, but the bike has been earned: it is
        // still unlocked, put in use and saved.
        UserMotorData::UnlockMotor(motorId);
        UserMotorData::ChangeUseMotorId(motorId);
        UserDataSave::SaveAllUserData();
    });
}

void GarageManager::LogBuyEvent(const MotorStats& bike) {
    std::string kind = ItemTypeName(bike.Type);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char. A
    // kind named "Motor" with index 2 is logged as buy_item_motor_2.
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    ServiceFronts::Analytics().LogEvent("buy_item_" + kind + "_" + std::to_string(bike.GetIndex()));
}

// Owned and in use, and on disk with what was paid for it before the screen
// shows it: a kill after this keeps both or neither.
void GarageManager::UnlockMotor(const std::string& motorId) {
    UserMotorData::UnlockMotor(motorId);
    UserMotorData::ChangeUseMotorId(motorId);
    UserDataSave::SaveAllUserData();
    ServiceFronts::Analytics().LogEvent("bike_unlock", AnalyticsParameter("bike_id", motorId));
    if (motorInfoDisplay) motorInfoDisplay->SetupInfo(VisibleMotor());
    if (listItemOptionManager) {
        if (ItemOption* option = listItemOptionManager->OptionOf(motorId)) option->ToggleUnlockItem(true);
        listItemOptionManager->RefreshMarks();
    }
    // An advert's reward can come in while another bike is on show; that bike's buttons must then
    // stay as they are.
    if (VisibleMotor() && VisibleMotor()->GetId() == motorId) ShowBuyOrNext(*VisibleMotor());
}

// --- customising ---

void GarageManager::CallBack_ShowCustomize() {
    if (MainGarageManager::FunnelOpen()) ServiceFronts::Analytics().LogEvent("gamestep_2_click_customize");
    Interstitial("garage_open_customize");
    PlayHide(*this, animation);
    if (cameraManager) cameraManager->ChangeCameraMode(Mode::CustomizeMode, true);
    if (garageInterfaceAnimation) HideAnimated(garageInterfaceAnimation->gameObject(), garageInterfaceAnimation);
    engine::DelayedCall(
        delayShowCustomize,
        [self = engine::Ref<GarageManager>(this)] {
            GarageManager* screen = self.get();
            // The player may have gone to another screen during the delay, and the popup must not
            // open over that one.
            if (!screen || !screen->mainGarageManager || screen->mainGarageManager->currentShowManagerUI != screen) return;
            screen->mainGarageManager->ShowPopup(screen->motorCustomizePopup);
        },
        true);
}

// --- upgrading ---

void GarageManager::CallBack_ClickUpgrade(MotorEngine::MotorEngineType engineType) {
    if (MainGarageManager::FunnelOpen()) ServiceFronts::Analytics().LogEvent("gamestep_2_click_upgrage");
    Interstitial("garage_open_upgrade");
    // Stored before any delay starts, because the delayed callback reads it: of two clicks within
    // the delay the later part is the one shown. Upgrade uses it too.
    selectEngine = engineType;
    if (!upgradePopupManager) return;
    // Taken once, before ShowPopup can change it, so that the branch below and the last line agree
    // on whether the popup was open at the click.
    const bool shown = upgradePopupManager->IsShowPanel();
    if (shown) {
        ShowUpgradeEngine(engineType);
    } else {
        if (upgradeBackdropAnimation) ShowAnimated(upgradeBackdropAnimation->gameObject(), upgradeBackdropAnimation);
        engine::DelayedCall(
            delayShowUpgrade,
            [self = engine::Ref<GarageManager>(this)] {
                GarageManager* screen = self.get();
                // A popup closed again during the delay is left alone.
                if (screen && screen->upgradePopupManager->IsShowPanel()) screen->ShowUpgradeEngine(screen->selectEngine);
            },
            true);
    }
    if (motorInfoDisplay) motorInfoDisplay->ChangeUpgradeMode(true);
    if (!shown && mainGarageManager) mainGarageManager->ShowPopup(upgradePopupManager);
}

void GarageManager::ShowUpgradeEngine(MotorEngine::MotorEngineType motorEngineType) {
    if (upgradePopupManager) upgradePopupManager->ShowByEngineType(VisibleMotor(), motorEngineType);
    // Setting each element by comparison also clears the highlight of the part chosen before.
    for (MotorUpgradeElement* element : upgradeElements)
        if (element) element->ToggleSelected(element->motorEngine == motorEngineType);
}

// One press, one level, paid once: at the maximum or short of cash the coin
// shop opens instead and nothing is charged.
void GarageManager::Upgrade() {
    MotorStats* bike = VisibleMotor();
    // A locked bike can stand on the turntable, but its parts cannot be upgraded.
    if (!bike || !UserMotorData::IsMotorUnlock(bike->GetId())) return;
    const int level = UserMotorData::GetMotorUpgradeLevel(selectEngine, bike->GetId());
    const int max = bike->GetUpgradeMaxLevel(selectEngine);
    const int price = bike->GetUpgradePrice(level);
    // As with bikes, a negative price would pass the cash test and add money instead of taking it.
    if (price < 0) {
        engine::Debug::LogError("garage: " + bike->GetId() + " has a negative upgrade price; it cannot be upgraded.");
        return;
    }
    // At level 4 of 5 with 300 coins and a price of 300 the upgrade goes through; at level 5 the
    // same press leads to the shop, however much cash there is.
    if (level >= max || UserInventory::GetCurrencyValue(CurrencyType::Gold) < price) {
        if (mainGarageManager) mainGarageManager->CallBack_OpenShop(kCoinPanel);
        return;
    }
    UserMotorData::UpgradeMotorEngine(selectEngine, bike->GetId());
    UserInventory::ChangeCurrency(CurrencyType::Gold, -price, true);
    // Saved after both the level and the charge, so the file does not get one without the other
    // from this call.
    UserDataSave::SaveAllUserData();
    if (motorInfoDisplay) motorInfoDisplay->SetupInfo(bike);
    if (upgradePopupManager) {
        // The popup is reloaded once the new level is stored, before its animation starts.
        upgradePopupManager->ReloadContent();
        upgradePopupManager->PlayAnimationUpgrade();
    }
}

} // namespace game
