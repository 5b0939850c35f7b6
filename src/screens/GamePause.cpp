/*
 * Pauses the ride and offers the ways out of the pause. Show raises isShowPopup, opens the panel,
 * hides the HUD and then pauses the game. Continue undoes this in stages: the panel closes and the
 * HUD returns at once, but the game resumes only when the countdown ends. Home and restart queue a
 * scene load and lift the pause immediately, while settings swaps panels and leaves the game
 * paused.
 */
#include "screens/GamePause.h"

#include "common/GameStateManager.h"
#include "common/ServiceFronts.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "menus/GameSettingManager.h"
#include "menus/LoadSceneManager.h"
#include "missions/Utility.h"
#include "persistence/UserTracking.h"
#include "ride/GameManager.h"
#include "screens/GamePlayManager.h"
#include "screens/TimeCountDown.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

// The desktop's Escape is the phone's pause button.
void GamePause::Update() {
    // Escape counts only while the ride is Running, so pressing it during the opening countdown
    // does nothing.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !isShowPopup && GameStateManager::gameState == GameState::Running)
        Show();
}

void GamePause::Show() {
    if (isShowPopup) return;
    isShowPopup = true;
    RequestInterstitial("gameplay_open_pause");
    ShowPanel();
    if (gamePlayManager) gamePlayManager->HideAllGamePlayUI();
    Utility::PauseGame();
}

void GamePause::CallBack_Continue() {
    RequestInterstitial("gameplay_pause_buttons");
    HidePanel();
    if (gamePlayManager) gamePlayManager->ShowAllGamePlayUI();
    // isShowPopup stays true until the countdown has finished, so neither Escape nor the pause
    // button can reopen the panel during it. With no countdown object the same steps run at once.
    auto resume = [this] {
        Utility::ResumeGame(true);
        isShowPopup = false;
    };
    if (timeCountDown) timeCountDown->RunCountDown(kResumeCountdown, resume, true);
    else resume();
}

void GamePause::CallBack_Home() {
    TrackFirstPlayStep("gamestep_5_first_play_setting_quit", true);
    RequestInterstitial("gameplay_pause_buttons");
    LoadSceneManager::LoadScene(kHomeScene, kSceneLoadDelay);
    Utility::ResumeGame(true);
}

void GamePause::CallBack_Reset() {
    engine::Debug::Log("GamePause: the ride restarts");
    // Passing false leaves the step unmarked, so a quit after a restart can still be reported.
    TrackFirstPlayStep("gamestep_5_first_play_setting_reset", false);
    RequestInterstitial("gameplay_pause_buttons");
    LoadSceneManager::LoadScene(engine::SceneManager::GetActiveScene().name, kSceneLoadDelay);
    // isShowPopup is left set here, which keeps Show blocked in the scene being left.
    Utility::ResumeGame(true);
}

void GamePause::CallBack_Setting() {
    RequestInterstitial("gameplay_open_setting");
    HidePanel();
    engine::DelayedCall(
        kOpenSettingDelay,
        [screen = gameSettingManager] {
            if (screen) screen->Show();
        },
        true);
}

void GamePause::BackToPause() {
    RequestInterstitial("gameplay_setting_back");
    if (gameSettingManager) gameSettingManager->Hide();
    // The panel returns only after the delay, and the Ref is checked at that point because this
    // component may be gone by then.
    engine::DelayedCall(
        kBackToPauseDelay,
        [self = engine::Ref<GamePause>(this)] {
            if (GamePause* pause = self.get()) pause->ShowPanel();
        },
        true);
}

void GamePause::ShowPanel() {
    if (animation) animation->Show(1.f);
}

void GamePause::HidePanel() {
    if (animation) animation->Hide(1.f);
}

void GamePause::RequestInterstitial(const char* placement) { ServiceFronts::Adverts().ShowInterstitial(placement, {}); }

// The first ride's quit or restart from the pause panel, reported once per player.
void GamePause::TrackFirstPlayStep(const char* eventName, bool markStep) {
    if (UserTracking::IsTracking(UserTracking::kEndGameStep)) return;
    // The pause panel reports its progression as text, unlike the run controller's events.
    const GameManager* gm = GameManager::Instance();
    // Without a run the progression is reported as "0".
    ServiceFronts::Analytics().LogEvent(eventName, AnalyticsParameter("progression", std::to_string(gm ? gm->Progression() : 0)));
    if (markStep) UserTracking::Tracking(UserTracking::kEndGameStep);
}

} // namespace game
