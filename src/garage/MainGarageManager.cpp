/*
 * Starts the garage scene and steers the player between its screens. Awake registers the garage,
 * builds the bike models and shows the one in use; Start then prepares the screens and opens the
 * first. The callbacks that open a screen do nothing or little when it is already up; otherwise
 * they request an advert and go through ShowNewUI, which hides the old screen at once and leaves
 * the rest to the timed coroutine IESwitchTopBar. currentShowManagerUI is set before that
 * coroutine starts, so it names the incoming screen during the switch. Back closes an open popup
 * first and otherwise follows BackToManager in the screen table.
 */
#include "garage/MainGarageManager.h"

#include "career/ChallegeManager.h"
#include "career/ChooseGameModeManager.h"
#include "catalogue/MotorStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/ManagerPopup.h"
#include "common/ManagerUI.h"
#include "common/ServiceFronts.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "garage/CameraManager.h"
#include "garage/GarageManager.h"
#include "garage/HomeGarageManager.h"
#include "garage/MenuMotorPainter.h"
#include "garage/TopBar.h"
#include "menus/GameSettingManager.h"
#include "persistence/FirstTimeManager.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserTracking.h"
#include "presentation/AudioGlobal.h"
#include "presentation/AudioManager.h"
#include "rewards/DailyLoginManager.h"
#include "rewards/ShopManager.h"

namespace game {

namespace {
constexpr int kGarageFrameRate = 60;
constexpr const char* kHomeNext = "gamestep_3_click_home_next";
constexpr const char* kGarageNext = "gamestep_3_click_garage_next";
constexpr const char* kShowFirstDaily = "gamestep_showfirstdaily";

engine::Ref<MainGarageManager>& TheGarage() {
    static engine::Ref<MainGarageManager> garage;
    return garage;
}
} // namespace

MainGarageManager* MainGarageManager::Instance() { return TheGarage().get(); }

// --- scene start ---

void MainGarageManager::Awake() {
    TheGarage() = engine::Ref<MainGarageManager>(this);
    // Fills the two lists that ShowMotor searches, so it has to run first.
    CreateMotorModels();
    ShowMotor(UserMotorData::GetUseMotorId());
    AudioManager::Instance().PlayMenuMusic();
    if (topBar) topBar->Show();
    if (levelTxt) levelTxt->SetText(std::to_string(UserProfileData::GetCurrentLevel()));
    engine::Application::SetTargetFrameRate(kGarageFrameRate);
}

void MainGarageManager::CreateMotorModels() {
    allMotorStats = ResourcesWrapper::SortedByIndex(ResourcesWrapper::GetAllMotorStats());
    for (MotorStats* stats : allMotorStats) {
        engine::GameObject* model = engine::Templates::Instantiate(stats->GarageMotorPrefab, motorParent);
        MenuMotorPainter* painter = model ? model->GetComponent<MenuMotorPainter>() : nullptr;
        // A painter added here starts with empty material lists: it can switch the model on and
        // off, but it has nothing to paint.
        if (model && !painter) painter = &model->AddComponent<MenuMotorPainter>();
        if (painter) painter->Initialized(*stats);
        else engine::Debug::LogWarning("garage: no model for '" + stats->GetId() + "'; it is not shown.");
        // Pushed even when null, so that menuMotorPainters[i] still belongs to allMotorStats[i].
        // ShowMotor uses one index for both.
        menuMotorPainters.push_back(painter);
    }
}

void MainGarageManager::Start() {
    InitializeScreens();
    ShowFirstScreen();
}

void MainGarageManager::InitializeScreens() {
    if (cameraManager) cameraManager->Initialized();
    if (homeGarageManager) homeGarageManager->Initialized();
    if (garageManager) garageManager->Initialized();
    if (dailyLoginManager) dailyLoginManager->Initialized();
    if (gameSettingManager) gameSettingManager->Initialized();
}

// The daily rewards greet a returning player; a new player's first garage is
// home until the first game has ended.
void MainGarageManager::ShowFirstScreen() {
    // Either sign is enough: a finished game on record, or a cleared first-time flag.
    const bool returning = UserTracking::IsTracking(UserTracking::kEndGameStep) || !FirstTimeManager::IsFirstTime;
    if (returning && dailyLoginManager && dailyLoginManager->CanClaim()) {
        ShowNewUI(dailyLoginManager);
        if (!UserTracking::IsTracking(kShowFirstDaily)) {
            LogEvent(kShowFirstDaily);
            // Marks the step as done, so the event above is sent only the first time the daily
            // rewards open this way.
            UserTracking::Tracking(kShowFirstDaily);
        }
        return;
    }
    ShowNewUI(homeGarageManager);
}

void MainGarageManager::OnDestroy() {
    // Clears the entry only if it is still this garage, so one destroyed late does not wipe out
    // another that has registered since.
    if (TheGarage().get() == this) TheGarage().reset();
}

// The desktop's Escape is the phone's back button, while the bar offers back.
void MainGarageManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && topBar && topBar->BackBtnTakesTouches()) {
        CallBack_ButtonBack();
        CallBack_BackBtn();
    }
}

// --- models and screens ---

void MainGarageManager::ShowMotor(const std::string& motorId) {
    // Goes through the whole list because the other bikes must be switched off as well. An id that
    // matches no bike hides them all but leaves currentShowingStats and currentShowingMotor as
    // they were. A bike without a model still becomes the current one, with currentShowingMotor
    // null.
    for (size_t i = 0; i < allMotorStats.size(); ++i) {
        const bool shown = allMotorStats[i]->GetId() == motorId;
        if (MenuMotorPainter* painter = menuMotorPainters[i]) painter->ToggleMotor(shown);
        if (shown) {
            currentShowingStats = allMotorStats[i];
            currentShowingMotor = menuMotorPainters[i];
        }
    }
}

UIManagerHandle* MainGarageManager::GetUIManagerHandle(ManagerUI* managerUI) {
    for (UIManagerHandle& row : uiManagerHandle)
        if (row.CurrentManager == managerUI) return &row;
    return nullptr;
}

void MainGarageManager::ShowNewUI(ManagerUI* managerUI) {
    if (!managerUI) return;
    UIManagerHandle* row = GetUIManagerHandle(managerUI);
    // Only reported: the switch goes on with a row that holds just the screen and has default
    // values for everything else.
    if (!row) engine::Debug::LogError("garage: the screen '" + managerUI->name() + "' has no row in the screen table.");
    if (currentShowManagerUI) currentShowManagerUI->Hide();
    currentShowManagerUI = managerUI;
    managerUI->InitializedShow();
    // Back takes no touches from here until the coroutine's last step, so a press on it cannot
    // start another switch halfway through.
    if (topBar) topBar->ToggleRayCastBackBtn(false);
    // The row goes in by value, so the coroutine keeps its own copy across the waits and does not
    // depend on the table.
    StartCoroutine(IESwitchTopBar(managerUI, row ? *row : UIManagerHandle{managerUI}, true));
}

engine::Co MainGarageManager::IESwitchTopBar(ManagerUI* screen, UIManagerHandle row, bool showPopup) {
    // With the default times the bar hides at 0.12 s, returns with the new screen at 0.24 s, and
    // back works again at 0.54 s. The back button is changed while the bar is hidden, so the
    // player does not see it jump.
    co_await engine::WaitForSecondsRealtime{delayTopBar};
    if (topBar) topBar->Hide();
    co_await engine::WaitForSecondsRealtime{delayTopBar};
    if (topBar) {
        topBar->ToggleBackBtn(row.ShowBackButton);
        topBar->Show();
    }
    if (garageCamera) garageCamera->SetActive(row.ShowGarage);
    // A popup left open on the screen returns with it when the switch came from ShowNewUI.
    // CallBack_BackBtn passes false, so going back does not show it again.
    if (showPopup && screen->PopupShow) screen->PopupShow->Show();
    screen->Show();
    co_await engine::WaitForSecondsRealtime{backBtn};
    if (topBar) topBar->ToggleRayCastBackBtn(true);
}

void MainGarageManager::ShowPopup(ManagerPopup* popup) {
    ManagerUI* screen = currentShowManagerUI;
    if (!screen || !popup) return;
    if (ManagerPopup* old = screen->PopupShow) {
        // The screen hears of the closing popup while PopupShow still points to it; the new one
        // takes its place only afterwards.
        screen->OnPopupHide(old);
        old->Hide();
    }
    screen->PopupShow = popup;
    popup->Show();
}

// --- navigation ---

void MainGarageManager::CallBack_OpenGarage() {
    if (currentShowManagerUI == garageManager) return;
    RequestInterstitial("top_bar_open_garage");
    ShowNewUI(garageManager);
    if (FunnelOpen()) LogEvent("gamestep_2_click_garage");
}

void MainGarageManager::CallBack_OpenGarageUpgrade() {
    if (currentShowManagerUI == garageManager) return;
    RequestInterstitial("top_bar_open_garage");
    ShowNewUI(garageManager);
    // Comes after ShowNewUI, so the garage screen's InitializedShow has already run when the
    // upgrade is selected.
    if (garageManager) garageManager->CallBack_ClickUpgrade(MotorEngine::MotorEngineType::TOP_SPEED);
}

void MainGarageManager::CallBack_DailyLogin() {
    if (currentShowManagerUI == dailyLoginManager) return;
    RequestInterstitial("home_open_daily");
    if (FunnelOpen()) LogEvent("gamestep_2_click_daily_login");
    ShowNewUI(dailyLoginManager);
}

void MainGarageManager::CallBack_ChooseGameMode(bool /*insertGarage*/) {
    if (currentShowManagerUI == chooseGameModeManager) return;
    RequestInterstitial("home_play");
    ShowNewUI(chooseGameModeManager);
}

void MainGarageManager::CallBack_CarrerMode(bool /*insertGarage*/) {
    if (currentShowManagerUI == challegeManager) return;
    RequestInterstitial("home_play");
    // Must run before ShowNewUI: it tells home from garage by currentShowManagerUI, which the
    // switch overwrites.
    TrackingNext();
    ShowNewUI(challegeManager);
}

void MainGarageManager::CallBack_OpenSetting() {
    if (currentShowManagerUI == gameSettingManager) return;
    RequestInterstitial("top_bar_open_setting");
    ShowNewUI(gameSettingManager);
}

void MainGarageManager::CallBack_OpenShop(int index) {
    if (!shopManager) return;
    // An open shop only moves to the other panel. Going on would store the shop as its own
    // BackToManager, and back would then lead nowhere else.
    if (currentShowManagerUI == shopManager) {
        shopManager->SetSelectPanelWithAnimation(index);
        return;
    }
    if (FunnelOpen()) {
        if (index == 2) LogEvent("gamestep_2_click_freegold");
        else if (index == 1) LogEvent("gamestep_2_click_add_coin");
        else if (index == 0) LogEvent("gamestep_2_click_add_diamond");
    }
    // Back from the shop returns where it was opened from.
    if (UIManagerHandle* row = GetUIManagerHandle(shopManager)) row->BackToManager = currentShowManagerUI;
    RequestInterstitial("top_bar_open_shop");
    // The panel is chosen before the shop appears, so it opens on the right one without a visible
    // slide.
    shopManager->SetSelectPanelWithOutAnimation(index);
    ShowNewUI(shopManager);
}

void MainGarageManager::CallBack_BackBtn() {
    RequestInterstitial("top_bar_back");
    ManagerUI* current = currentShowManagerUI;
    if (!current) return;
    // An open popup uses up this press; the screen itself is left only by the next one.
    if (ManagerPopup* popup = current->PopupShow) {
        current->OnPopupHide(popup);
        popup->Hide();
        current->PopupShow = nullptr;
        return;
    }
    const UIManagerHandle* row = GetUIManagerHandle(current);
    ManagerUI* back = row ? row->BackToManager : nullptr;
    // A screen with no row or no BackToManager is an end point, and back does nothing there.
    if (!back) return;
    const UIManagerHandle* backRow = GetUIManagerHandle(back);
    current->Hide();
    currentShowManagerUI = back;
    // Repeats the steps of ShowNewUI, except that the coroutine is told not to show the popup.
    back->InitializedShow();
    if (topBar) topBar->ToggleRayCastBackBtn(false);
    StartCoroutine(IESwitchTopBar(back, backRow ? *backRow : UIManagerHandle{back}, false));
}

void MainGarageManager::CallBack_ButtonClick() { AudioGlobal::CallBack_ButtonClick(); }

void MainGarageManager::CallBack_ButtonBack() { AudioGlobal::CallBack_ButtonBack(); }

// The first "next" of the funnel, from home or from the bike screen, reported once.
void MainGarageManager::TrackingNext() {
    // The two steps share one report: once either is on record, neither is sent again.
    if (UserTracking::IsTracking(kHomeNext) || UserTracking::IsTracking(kGarageNext)) return;
    const char* step = currentShowManagerUI == homeGarageManager ? kHomeNext
                       : currentShowManagerUI == garageManager   ? kGarageNext
                                                                 : nullptr;
    // A next from another screen is not counted and leaves the funnel open.
    if (!step) return;
    LogEvent(step);
    UserTracking::Tracking(step);
}

bool MainGarageManager::FunnelOpen() {
    return !UserTracking::IsTracking(UserTracking::kEndGameStep) && !UserTracking::IsTracking(kHomeNext) &&
           !UserTracking::IsTracking(kGarageNext);
}

void MainGarageManager::LogEvent(const char* name) { ServiceFronts::Analytics().LogEvent(name); }

void MainGarageManager::RequestInterstitial(const char* placement) { ServiceFronts::Adverts().ShowInterstitial(placement, {}); }

} // namespace game
