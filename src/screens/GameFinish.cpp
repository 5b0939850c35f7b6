/*
 * Runs the results screen from the end of a ride to the loading of the next scene. ShowFinish
 * fills in the texts, grants experience and any level award, and saves; a coroutine then fills the
 * level bar, and OnBarFilled unlocks the buttons and opens the popups. The ride's cash is only
 * worked out at opening: it is paid when a leaving button acts, through PayAndChoose and then
 * CheckLevelUpAndLoadScene. The flags shown_, buttonsReady_ and left_ keep these stages in order
 * and stop them from paying twice.
 */
#include "screens/GameFinish.h"

#include <algorithm>

#include "catalogue/MissionStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "common/CustomText.h"
#include "common/GameStateManager.h"
#include "common/ServiceFronts.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "missions/AudioControl.h"
#include "missions/Utility.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserInventory.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserTracking.h"
#include "ride/GameController.h"
#include "ride/GameManager.h"
#include "screens/BarFillAnimation.h"
#include "screens/MissionManager.h"
#include "screens/RaceResultElement.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

namespace {
// Serves both as the event name and as the step that marks it done, apart from the shared
// end-of-game step.
constexpr const char* kLoseReplayStep = "gamestep_7_first_play_lose_replay";
const engine::Color kLevelUpYellow{1.f, 0.92156863f, 0.015686275f, 1.f};

bool IsCareer() { return GameStateManager::gameMode == GameMode::Career; }

// The clamp keeps the bar within its rectangle: 50 of 200 gives 0.25, 250 of 200 gives 1. A level
// that needs nothing more counts as full, which also avoids dividing by zero.
float Fraction(int exp, int toNext) {
    return toNext > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(toNext), 0.f, 1.f) : 1.f;
}
} // namespace

// --- the cash a ride earned ---

float GameFinish::CashBreakdown::Total() const {
    // Adds the unrounded parts, while the result rows show each one cut to a whole number. Parts
    // of 10.6 and 20.6 show as 10 and 20 but total 31.2.
    return distanceCash + highSpeedCash + oppositeCash + overtakeCash + static_cast<float>(missionCash);
}

GameFinish::CashBreakdown GameFinish::Breakdown(const GameManager& run, const MissionStats* rideMission, bool won) {
    CashBreakdown b;
    b.km = run.distanceInMeters * 0.001f;
    b.highSpeedSeconds = run.totalHighSpeedTimer;
    b.oppositeSeconds = run.totalOpposingLaneTimer;
    b.closeOvertakes = run.overtakeCount;
    // At a rate of 37.5 per km, a ride of 4000 m is 4 km and earns 150.
    b.distanceCash = b.km * GameController::GetMoneyEarnPerTotalDistance(kCashPerKm);
    b.highSpeedCash = b.highSpeedSeconds * GameController::GetMoneyEarnPerHighSpeed(kCashPerHighSpeedSecond);
    b.oppositeCash = b.oppositeSeconds * GameController::GetMoneyEarnPerOppositeDirection(kCashPerOppositeSecond);
    b.overtakeCash = static_cast<float>(b.closeOvertakes) * GameController::GetMoneyEarnPerCloseOverTakes(kCashPerCloseOvertake);
    b.missionCash = won && rideMission ? rideMission->cashReward : 0;
    return b;
}

// The mission manager's choice wins over the run's own; null when neither has a mission, so
// callers must check.
const MissionStats* GameFinish::RideMission() const {
    if (missionManager && missionManager->currentMission) return missionManager->currentMission;
    return gameManager ? gameManager->currentMission : nullptr;
}

// Falls back to the profile's current mission, so completion, experience and best scores have an
// id to work with even when the ride carries no mission.
int GameFinish::RideMissionId() const {
    const MissionStats* m = RideMission();
    return m ? m->GetId() : UserProfileData::GetCurrentMissionId();
}

// --- opening ---

void GameFinish::ShowFinish(bool finished) {
    if (!gameManager) gameManager = GameManager::Instance();
    // Without a game manager nothing is marked as shown, so a later call can still open the
    // screen.
    if (shown_ || !gameManager) return; // once per ride
    shown_ = true;
    isFinish = finished;
    SetupHeader();
    SetupResult();
    ShowScreen();
    // Must come before the save at the end of this method, so that the completion reaches the disk
    // with the experience.
    if (isFinish) UserProfileData::CompleteMission(RideMissionId());
    EnterResultsScene();
    SavePlayerData();
}

void GameFinish::ShowScreen() {
    if (animation) animation->Show(1.f);
    if (nextBtn) nextBtn->SetActive(isFinish);
    if (nextForGoldBtn) nextForGoldBtn->SetActive(!isFinish);
}

// The ride is over behind the screen: no world to draw, no sound, and the
// game's clock running again if the last life paused it (the leaving buttons'
// scene change waits in game time).
void GameFinish::EnterResultsScene() {
    if (nativeUIManager) ServiceFronts::Adverts().ShowNormalNative(nativeUIManager);
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) camera->SetActive(false);
    AudioControl::PauseAll();
    if (Utility::IsGamePaused()) Utility::ResumeGame(false);
}

void GameFinish::SetupHeader() {
    expReward = Utility::CalculateExpRewardForMission(RideMissionId());
    // Level and experience are read before GrantExperience changes them: the bar has to start from
    // where the player stood before the ride.
    const int level = UserProfileData::GetCurrentLevel();
    const int exp = UserProfileData::GetCurrentExp();
    const int toNext = Utility::CalculateExpToNextLevel(level + 1);

    SetButtonsInteractive(false);
    if (scoreTxt)
        scoreTxt->SetText(engine::text::Format("YOUR SCORE <color=#BCFF00>{0:#,##0,00}</color>", gameManager->TotalScore()));
    if (currentLevelTxt) currentLevelTxt->SetText(std::to_string(level));
    if (expAddTxt) expAddTxt->SetText(engine::text::Format("+{0:#,##}", expReward));

    // A ride that reaches a new level stops the bar at its end: 80 held plus 50 earned, with 100
    // needed, clamps to 1. ShowLevelUp later restarts it from empty with what is left over.
    const float target = std::clamp(static_cast<float>(expReward + exp) / static_cast<float>(toNext), 0.f, 1.f);
    if (fillExp) fillExp->ForceChangeValue(Fraction(exp, toNext));
    GrantExperience();
    StartCoroutine(IEFillExperience(target));
    OfferBestScores();
}

// A lost ride grants its experience too. The award for a level reached is paid
// with the experience that reached it, so that no moment of the screen holds a
// raised level whose award is still unpaid; it is shown once the bar has filled.
void GameFinish::GrantExperience() {
    // The level is read again after this call, so the award is worked out for the level reached,
    // not the one left.
    isLevelUp = UserProfileData::AddExp(expReward);
    if (!isLevelUp) return;
    const int newLevel = UserProfileData::GetCurrentLevel();
    levelAwardCash_ = Utility::CalculateLevelAwardCash(newLevel);
    levelAwardDiamonds_ = Utility::CalculateLevelAwardGold(newLevel);
    UserInventory::ChangeCurrency(CurrencyType::Gold, levelAwardCash_, true);
    UserInventory::ChangeCurrency(CurrencyType::Diamond, levelAwardDiamonds_, true);
    // cashPaid and diamondsPaid are running tallies for reporting; the currency itself changes in
    // the inventory.
    cashPaid += levelAwardCash_;
    diamondsPaid += levelAwardDiamonds_;
}

void GameFinish::OfferBestScores() {
    const int score = static_cast<int>(gameManager->TotalScore());
    // A career score is offered twice, to its mission's record and to the mode's; other modes have
    // only the second.
    if (IsCareer()) UserProfileData::SetHighScoreCarrerMode(RideMissionId(), score);
    UserProfileData::SetHighScore(GameStateManager::gameMode, score);
}

void GameFinish::SetupResult() {
    const CashBreakdown b = Breakdown(*gameManager, RideMission(), isFinish);
    if (totalDistance) totalDistance->Initialized(b.km, static_cast<int>(b.distanceCash));
    if (highSpeed) highSpeed->Initialized(b.highSpeedSeconds, static_cast<int>(b.highSpeedCash));
    if (oppositeDirection) oppositeDirection->Initialized(b.oppositeSeconds, static_cast<int>(b.oppositeCash));
    if (closeOverTakes) closeOverTakes->Initialized(static_cast<float>(b.closeOvertakes), static_cast<int>(b.overtakeCash));
    // A lost ride shows the no-reward mark, and Breakdown has already set its mission cash to 0.
    if (mission) mission->Initialized(isFinish ? "OK" : RaceResultElement::kNoReward, b.missionCash);

    // Kept with its fraction for PayAndChoose, which runs much later and relies on SetupResult
    // having set it.
    totalCashReward = b.Total();
    if (totalReward) totalReward->SetText(engine::text::Format("+{0:#,##0,00}", totalCashReward));
    if (titleText) titleText->SetText(isFinish ? "RACE COMPLETE" : "RACE FAILED");
    const std::string tripled = engine::text::Format("+ {0:#,##0,00} <sprite=0>", totalCashReward * 3.f);
    for (engine::ui::Text* text : x3Rewards)
        if (text) text->SetText(tripled);
}

// --- the level bar ---

engine::Co GameFinish::IEFillExperience(float target) {
    // Waits in real time, so a paused game clock doesn't hold the bar back.
    co_await engine::WaitForSecondsRealtime{kBarDelay};
    // Without a bar the follow-up runs directly; otherwise the buttons would never unlock.
    if (!fillExp) {
        OnBarFilled();
        co_return;
    }
    // The callback can outlive the screen, so it holds a Ref and checks it rather than capturing a
    // bare pointer.
    fillExp->ChangeValue(target, kBarDuration, [self = engine::Ref<GameFinish>(this)] {
        if (GameFinish* screen = self.get()) screen->OnBarFilled();
    });
}

void GameFinish::OnBarFilled() {
    // A second call while the buttons are unlocked would replay the level-up and its popup.
    if (buttonsReady_) return;
    SetButtonsInteractive(true);
    if (isLevelUp) ShowLevelUp();
    CheckLevelBonus();
    // Saves again because CheckLevelBonus may have paid diamonds since the save at opening.
    SavePlayerData();
}

void GameFinish::ShowLevelUp() {
    // The bar has just run to its end for the old level; it starts over at empty and fills to the
    // new level's share.
    if (fillExp) fillExp->ForceChangeValue(0.f);
    const int level = UserProfileData::GetCurrentLevel();
    const int exp = UserProfileData::GetCurrentExp();
    const int toNext = Utility::CalculateExpToNextLevel(level + 1);

    if (currentLevelTxt) {
        currentLevelTxt->SetText(std::to_string(level));
        if (engine::ui::Text* text = currentLevelTxt->text) {
            // The size is read before it is enlarged, as it is also where the tween ends: a
            // 40-point level number jumps to 120 and shrinks back to 40 while its yellow fades to
            // white.
            const float size = text->fontSize;
            text->color = kLevelUpYellow;
            text->fontSize = size * 3.f;
            engine::tween::To([text] { return text->color; }, [text](const engine::Color& c) { text->color = c; },
                              engine::Color::White(), kLevelUpDuration)
                .SetEase(engine::tween::Ease::InQuad)
                .SetTarget(*text);
            engine::tween::To([text] { return text->fontSize; }, [text](float s) { text->fontSize = s; }, size, kLevelUpDuration)
                .SetEase(engine::tween::Ease::InQuad)
                .SetTarget(*text);
        }
    }
    if (fillExp) fillExp->ChangeValue(Fraction(exp, toNext), kBarDuration);
    // Only displays the award; GrantExperience has already paid it.
    if (goldReward) goldReward->SetText(engine::text::Format("{0:#,##0,00}", levelAwardCash_));
    if (gemsReward) gemsReward->SetText(engine::text::Format("{0}", levelAwardDiamonds_));
}

// A first win with a star pays the mission's diamonds once; its popup comes
// before the level-up one.
void GameFinish::CheckLevelBonus() {
    const MissionStats* m = RideMission();
    const int id = RideMissionId();
    // Needs the star, a known mission and no earlier bonus for this id. The id is marked before
    // the diamonds are paid, so a later win of the same mission skips this branch.
    if (gameManager->isMissionCompletedWithStar && m && !UserProfileData::GetBonusMissionData(id)) {
        UserProfileData::SetBonusMissionData(id);
        if (gemsRewardBonus) gemsRewardBonus->SetText(engine::text::Format("+{0}", m->goldReward));
        UserInventory::ChangeCurrency(CurrencyType::Diamond, m->goldReward, true);
        diamondsPaid += m->goldReward;
        bonusPopupUp_ = true;
        // The level-up popup is only noted here; OkLevelBonusBtn opens it once the bonus popup has
        // gone.
        levelUpPopupDue_ = isLevelUp;
        if (popupLevelBonusAnimation) popupLevelBonusAnimation->Show(1.f);
    } else if (isLevelUp) {
        ShowLevelUpPopup();
    }
}

void GameFinish::ShowLevelUpPopup() {
    levelUpPopupDue_ = false;
    levelUpPopupUp_ = true;
    if (popupLevelUpAnimation) popupLevelUpAnimation->Show(1.f);
}

void GameFinish::OkLevelBonusBtn() {
    // Clearing the flag on the first press makes further presses do nothing while the popup is
    // hiding.
    if (!bonusPopupUp_) return;
    bonusPopupUp_ = false;
    RequestInterstitial("gameplay_ok_bonus");
    // Runs when the popup has finished hiding, or at once when there is no animation, so a
    // level-up popup that is due appears either way.
    auto hidden = [self = engine::Ref<GameFinish>(this)] {
        GameFinish* screen = self.get();
        if (!screen) return;
        if (screen->popupLevelBonusAnimation) screen->popupLevelBonusAnimation->gameObject().SetActive(false);
        if (screen->levelUpPopupDue_) screen->ShowLevelUpPopup();
    };
    if (popupLevelBonusAnimation) popupLevelBonusAnimation->Hide(1.f, hidden);
    else hidden();
}

void GameFinish::OkLevelUpBtn() {
    if (!levelUpPopupUp_) return;
    levelUpPopupUp_ = false;
    // No callback is passed: the popup closes without waiting for the advert.
    RequestInterstitial("gameplay_ok_level_up");
    if (!popupLevelUpAnimation) return;
    popupLevelUpAnimation->Hide(1.f, [self = engine::Ref<GameFinish>(this)] {
        if (GameFinish* screen = self.get(); screen && screen->popupLevelUpAnimation)
            screen->popupLevelUpAnimation->gameObject().SetActive(false);
    });
}

// --- leaving ---

void GameFinish::CallBack_Next() {
    // Next is only on the screen after a win.
    if (!CanLeave() || !isFinish) return;
    // Next, a replay after a win and the way home share one step, so only the first of them to
    // happen is logged.
    TrackFirstPlay("gamestep_9_first_play_win_next", UserTracking::kEndGameStep);
    Leave("gameplay_finish_btn", 1, IsCareer(), Utility::SelectScene());
}

void GameFinish::CallBack_Retry() {
    if (!CanLeave()) return;
    if (isFinish) {
        TrackFirstPlay("gamestep_9_first_play_win_replay", UserTracking::kEndGameStep);
    } else if (!UserTracking::IsTracking(UserTracking::kEndGameStep)) {
        // A replay after a loss is logged under its own step and leaves the shared one open, so a
        // later win can still be logged. Once the shared step is done, it logs nothing.
        TrackFirstPlay(kLoseReplayStep, kLoseReplayStep);
    }
    // Pays like Next but passes false for the mission, so the profile stays on the current one.
    Leave("gameplay_finish_btn", 1, false, Utility::SelectScene());
}

void GameFinish::CallBack_BackToHome() {
    if (!CanLeave()) return;
    TrackFirstPlay(isFinish ? "gamestep_9_first_play_win_backtohome" : "gamestep_7_first_play_lose_back_to_home",
                   UserTracking::kEndGameStep);
    // Only a career win moves the mission on; going home after a loss still pays the ride's cash.
    Leave("gameplay_finish_btn", 1, IsCareer() && isFinish, kHomeScene);
}

// The rest runs only once the reward is earned, and only if no other button
// has left the screen by then.
void GameFinish::CallBack_X3Reward() {
    // left_ isn't set yet, so the other buttons still work if the video is given up; the callback
    // checks it again before paying.
    if (!CanLeave()) return;
    ServiceFronts::Adverts().ShowRewardVideo("x3_finish", [self = engine::Ref<GameFinish>(this)] {
        GameFinish* screen = self.get();
        if (!screen || screen->left_) return;
        screen->left_ = true;
        screen->PayAndChoose(3, IsCareer() && screen->isFinish,
                             screen->isFinish ? Utility::SelectScene() : std::string(kHomeScene));
        screen->CheckLevelUpAndLoadScene();
    });
}

// False until the bar has filled and again after a leaving button has acted. Popups don't enter
// into it.
bool GameFinish::CanLeave() const { return shown_ && buttonsReady_ && !left_; }

// The screen is left once: a second press, even while the interstitial or the
// closing runs, pays nothing more.
void GameFinish::Leave(const char* placement, int multiplier, bool nextMission, std::string scene) {
    left_ = true;
    // Payment and scene change wait for the advert service to call back. The arguments are
    // captured by value because this call may have returned by then.
    RequestInterstitial(placement, [self = engine::Ref<GameFinish>(this), multiplier, nextMission, scene] {
        if (GameFinish* screen = self.get()) {
            screen->PayAndChoose(multiplier, nextMission, scene);
            screen->CheckLevelUpAndLoadScene();
        }
    });
}

void GameFinish::PayAndChoose(int multiplier, bool nextMission, std::string scene) {
    // The total is cut to whole cash before it is multiplied: 100.9 pays 100 at one time and 300
    // at three.
    const int cash = multiplier * static_cast<int>(totalCashReward);
    UserInventory::ChangeCurrency(CurrencyType::Gold, cash, true);
    cashPaid += cash;
    // After the last mission there is none to go on to: the career stays on the last.
    if (nextMission && ResourcesWrapper::GetMissionStats(UserProfileData::GetCurrentMissionId() + 1))
        UserProfileData::NextMission();
    selectedScene = std::move(scene);
    // One save covers the cash and the mission step, and it comes before the scene change is asked
    // for.
    SavePlayerData();
}

// Expects PayAndChoose to have run first, since it loads the scene chosen there.
void GameFinish::CheckLevelUpAndLoadScene() {
    SetButtonsInteractive(false);
    if (nativeUIManager) nativeUIManager->SetActive(false);
    ServiceFronts::Adverts().FinishNormalNative();
    if (animation) animation->Hide(1.f);
    if (sceneLoader) sceneLoader->LoadScene(selectedScene, kSceneLoadDelay);
}

// --- helpers ---

void GameFinish::TrackFirstPlay(const char* eventName, const char* step) {
    // Each step is logged at most once, whichever event name comes first; later calls with that
    // step return here.
    if (UserTracking::IsTracking(step)) return;
    ServiceFronts::Analytics().LogEvent(eventName);
    UserTracking::Tracking(step);
}

void GameFinish::RequestInterstitial(const char* placement, std::function<void()> onDone) {
    ServiceFronts::Adverts().ShowInterstitial(placement, std::move(onDone));
}

void GameFinish::SetButtonsInteractive(bool interactive) {
    // The flag matters beyond the three buttons below: the tripled reward has none in this list
    // and is held back only by CanLeave reading it.
    buttonsReady_ = interactive;
    for (engine::ui::Button* button : {btnNext, btnBackHome, btnRetry})
        if (button) button->interactable = interactive;
}

void GameFinish::SavePlayerData() { UserDataSave::SaveAllUserData(); }

} // namespace game
