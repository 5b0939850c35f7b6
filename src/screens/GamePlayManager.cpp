/*
 * Drives the HUD of a ride from the opening countdown on. Initialized takes the bike, prepares the
 * mission display and the boxes for the mode, then starts the countdown, whose end sets the game
 * state to Running. From then on FixedUpdate reads the run and the bike each physics step and
 * passes the values to the texts and indicators. Each reading is compared with the one last shown,
 * so unchanged texts are left alone. Floating texts take a separate path, from a pool into a short
 * column under their box.
 */
#include "screens/GamePlayManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/GameStateManager.h"
#include "common/RideLinks.h"
#include "common/Varnel_Master.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/GameSettingManager.h"
#include "missions/TextUtils.h"
#include "missions/Utility.h"
#include "motor/InputController.h"
#include "motor/MotoControlButton.h"
#include "motor/MotorMover.h"
#include "persistence/Globals.h"
#include "presentation/AudioManager.h"
#include "ride/GameManager.h"
#include "screens/FloatingTextPool.h"
#include "screens/TextMove.h"
#include "screens/TimeCountDown.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

namespace {
// Any unit other than Kmh counts as miles, for the speed and the distance alike.
bool IsMph() { return Globals::speedUnit != SpeedUnit::Kmh; }

// The speed readout has three digits; the bikes never reach 1000 in either unit.
constexpr int kMaxSpeedReading = 999;
} // namespace

// --- the texts ---

std::string GamePlayManager::SpeedDigits(float speedKmh, bool mph) {
    // The unit is converted first, then the fraction is cut off, not rounded: 87.6 km/h gives 87
    // and the digits "087". The leading zeros matter, because each character goes to its own text.
    // UpdateMotorInfo repeats this conversion and clamp to detect a change, so the two must stay
    // in step.
    const float speed = mph ? Utility::KmhToMph(speedKmh) : speedKmh;
    const int whole = std::clamp(static_cast<int>(speed), 0, kMaxSpeedReading);
    return engine::text::FormatNumber(whole, "000");
}

// The counters are built into buffers the HUD keeps, so a changing reading
// allocates nothing (the plain numbers fit the strings' own small storage).
void GamePlayManager::ScoreText(float totalScore, std::string& out) {
    TextUtils::BuilderMSpaceText(out, Utility::IntToStr(static_cast<int>(totalScore)), 13.5f, ',');
}

void GamePlayManager::DistanceText(float distanceInMeters, bool miles, std::string& out) {
    // Metres become kilometres before any conversion to miles, and two decimals are kept: 1234 m
    // reads 1.23 in kilometres.
    float km = distanceInMeters * 0.001f;
    if (miles) km = Utility::KmToMiles(km);
    TextUtils::BuilderMSpaceText(out, engine::text::FormatNumber(km, "F2"), 13.5f, '.');
}

void GamePlayManager::TimeText(float timeLeft, std::string& out) {
    const std::string hms = engine::text::FormatTimeSpan(engine::text::TimeSpan{timeLeft}, "hh\\:mm\\:ss");
    TextUtils::BuilderMSpaceText(out, hms, 22.f, ':');
}

// The overloads that return a string wrap the ones that fill a buffer, so both give the same text
// for the same input.
std::string GamePlayManager::ScoreText(float totalScore) {
    std::string out;
    ScoreText(totalScore, out);
    return out;
}

std::string GamePlayManager::DistanceText(float distanceInMeters, bool miles) {
    std::string out;
    DistanceText(distanceInMeters, miles, out);
    return out;
}

std::string GamePlayManager::TimeText(float timeLeft) {
    std::string out;
    TimeText(timeLeft, out);
    return out;
}

// --- start of a ride ---

void GamePlayManager::Initialized(MotorMover& motor) {
    motorMover = &motor;
    // A bike already assigned to the control button is kept; only an empty slot is filled.
    if (motoControlButton && !motoControlButton->motorMover) motoControlButton->motorMover = &motor;
    ReserveCounters();
    // The mission display must be ready before the countdown starts: without a countdown object
    // OnOpeningCountdownDone runs inside this call and goes straight on to StartShowMission.
    if (missionManager) missionManager->Initialized();
    if (gameSettingManager) gameSettingManager->Initialized();
    SetupContentByMode();
    if (timeCountDown)
        timeCountDown->RunCountDown(
            kOpeningCountdown, [this] { OnOpeningCountdownDone(); }, false);
    else OnOpeningCountdownDone();
}

// The counters are rewritten all through the ride and grow with the score and the
// distance: room for their longest readings up front, so a rewrite never allocates.
void GamePlayManager::ReserveCounters() {
    constexpr size_t kCounterRoom = 128;
    for (std::string* buffer : {&scoreBuffer_, &distanceBuffer_, &timeBuffer_}) buffer->reserve(kCounterRoom);
    for (engine::ui::Text* counter : {scoreTxt, distanceTxt, cooldownTxt})
        if (counter) counter->text.reserve(kCounterRoom);
}

void GamePlayManager::SetupContentByMode() {
    const GameMode mode = GameStateManager::gameMode;
    // Career and TimeTrial show both boxes, FreeRider shows neither, and any other mode shows the
    // score alone. This is decided once at the start, so a later change of mode would not move the
    // boxes.
    isTimerBoxShown = mode == GameMode::Career || mode == GameMode::TimeTrial;
    isScoreBoxShown = mode != GameMode::FreeRider;
    if (timerCountDownParent) timerCountDownParent->SetActive(isTimerBoxShown);
    if (scoreParent) scoreParent->SetActive(isScoreBoxShown);
}

void GamePlayManager::OnOpeningCountdownDone() {
    // This opens the gate in FixedUpdate; until it is set the HUD texts are not refreshed from
    // there.
    GameStateManager::gameState = GameState::Running;
    if (GameManager* gm = Run()) gm->isOnFirstCountdown = false;
    isGamePlayShown = true;
    isMotoControllerShown = true;
    if (gamePlayAnimation) gamePlayAnimation->Show(1.f);
    if (missionManager) missionManager->StartShowMission();
}

// --- every physics step ---

void GamePlayManager::FixedUpdate() {
    if (GameStateManager::gameState != GameState::Running) return;
    UpdateHud();
}

void GamePlayManager::UpdateHud() {
    // This check also covers UpdateCombo, UpdateHighSpeed and UpdateLane, which use the run and
    // the bike without testing them again.
    if (!motorMover || !Run()) return;
    UpdateMotorInfo();
    if (GameStateManager::gameMode == GameMode::Career && missionManager) missionManager->TrackMission();
    const float kmh = motorMover->GetSpeedKmh();
    UpdateCombo();
    UpdateHighSpeed(kmh);
    UpdateLane(kmh);
}

void GamePlayManager::UpdateMotorInfo() {
    GameManager* gm = Run();
    if (!motorMover || !gm) return;
    const bool mph = IsMph();
    // shownUnit_ starts at -1, which matches neither unit, so the first call writes the labels. A
    // later switch of unit also clears the shown speed and distance, which forces both to be
    // rewritten in the new unit.
    if (shownUnit_ != static_cast<int>(mph)) {
        shownUnit_ = static_cast<int>(mph);
        shownSpeed_ = -1;
        shownDistance_ = -1;
        if (unitSpeedTxt) unitSpeedTxt->SetText(mph ? "MPH" : "KMH");
        if (unitDistanceTxt) unitDistanceTxt->SetText(mph ? "MI" : "KM");
    }

    const float kmh = motorMover->GetSpeedKmh();
    const float reading = mph ? Utility::KmhToMph(kmh) : kmh;
    // The comparison uses the whole number on display, so going from 87.2 to 87.9 km/h touches no
    // text.
    const int speed = std::clamp(static_cast<int>(reading), 0, kMaxSpeedReading);
    if (speed != shownSpeed_) {
        shownSpeed_ = speed;
        const std::string digits = SpeedDigits(kmh, mph);
        // The loop stops at the shorter of the digits and the texts, so a scene with fewer than
        // three speed texts shows only the leading digits.
        for (size_t i = 0; i < digits.size() && i < speedTxts.size(); ++i)
            if (speedTxts[i]) speedTxts[i]->SetText(std::string_view(&digits[i], 1));
    }

    const auto score = static_cast<int64_t>(gm->TotalScore());
    if (scoreTxt && score != shownScore_) {
        shownScore_ = score;
        ScoreText(gm->TotalScore(), scoreBuffer_);
        scoreTxt->SetText(scoreBuffer_);
    }

    const float shownKm = (mph ? Utility::KmToMiles(gm->distanceInMeters * 0.001f) : gm->distanceInMeters * 0.001f);
    // The distance is compared in hundredths of the shown unit, the finest step the text can
    // display. At 1234 m, 1.234 km becomes 123, and the text waits until the rounded value reaches
    // 124.
    const auto hundredths = static_cast<int64_t>(std::llround(shownKm * 100.f));
    if (distanceTxt && hundredths != shownDistance_) {
        shownDistance_ = hundredths;
        DistanceText(gm->distanceInMeters, mph, distanceBuffer_);
        distanceTxt->SetText(distanceBuffer_);
    }

    // The time text shows whole seconds of the clock rounded to milliseconds.
    const int64_t seconds = std::llround(static_cast<double>(gm->timeLeft) * 1000.0) / 1000;
    // Rounding to milliseconds comes before the division: 59.9996 s becomes 60000 ms and counts as
    // 60, while 59.9994 s becomes 59999 ms and counts as 59. A plain cast would give 59 for both.
    if (cooldownTxt && seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        TimeText(gm->timeLeft, timeBuffer_);
        cooldownTxt->SetText(timeBuffer_);
    }
}

void GamePlayManager::UpdateCombo() {
    GameManager* gm = Run();
    // A single overtake is not yet a combo: the indicator appears from 2 upwards.
    const bool show = gm->combo > 1;
    SetIndicator(show, isShowCombo, comboAnimation);
    if (!show) return;
    if (comboValue && gm->combo != shownCombo_) {
        shownCombo_ = gm->combo;
        comboValue->SetText(engine::text::Format("{0}x", gm->combo));
    }
    // The fill is the share of the combo window still left, so half the window gives 0.5. It moves
    // on every step, even when the combo number does not change.
    if (comboCoolDownFill) comboCoolDownFill->fillAmount = gm->comboTimer / GameManager::kComboWindow;
}

void GamePlayManager::UpdateHighSpeed(float speedKmh) {
    // The threshold is compared in km/h whatever unit is displayed. FreeRider never shows this
    // indicator.
    const bool show = speedKmh >= GameStateManager::minOvertakeSpeed && GameStateManager::gameMode != GameMode::FreeRider;
    SetIndicator(show, isShowHighSpeed, highSpeedAnimation);
    if (show) WriteSeconds(highSpeedValue, Run()->curHighSpeedTimer, shownHighSpeedTenths_);
}

void GamePlayManager::UpdateLane(float speedKmh) {
    // Both conditions are needed, so slowing below 30 km/h hides the indicator even if the bike
    // stays in the opposite lane.
    const bool show = speedKmh >= kOpposingLaneMinKmh && motorMover->isOnOppositeLane;
    SetIndicator(show, isShowLane, laneAnimation);
    if (show) WriteSeconds(laneValue, Run()->curOpposingLaneTimer, shownLaneTenths_);
}

void GamePlayManager::SetIndicator(bool show, bool& flag, Animation* animation) {
    // Showing or hiding on every physics step would start the animation over and over. The flag is
    // updated even when there is no animation, so it still tells the current state.
    if (show == flag) return;
    flag = show;
    if (!animation) return;
    if (show) animation->Show(1.f);
    else animation->Hide(1.f);
}

void GamePlayManager::WriteSeconds(engine::ui::Text* text, float seconds, int64_t& shownTenths) {
    if (!text) return;
    // Tenths are the smallest step the text shows: 2.34 s gives 23, and nothing is written until
    // the value rounds to 24. The last value is kept by the caller, one for each indicator.
    const auto tenths = static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 10.0));
    if (tenths == shownTenths) return;
    shownTenths = tenths;
    text->SetText(engine::text::Format("{0:0.0}s", seconds));
}

// --- floating texts ---

void GamePlayManager::ShowAddTime(const std::string& message) { FloatText(timeAddParent, timeAddTemplate, message); }

void GamePlayManager::ShowAddScore(const std::string& message) { FloatText(scoreAddParent, scoreAddTemplate, message); }

void GamePlayManager::FloatText(engine::GameObject* parent, const std::string& templatePath, const std::string& message) {
    // Nobody sees a float while the HUD is off (countdown, crash), and it could not time its removal.
    if (!parent || templatePath.empty() || !parent->activeInHierarchy()) return;
    // The pool may have nothing to give for this template, and then the message is dropped.
    engine::GameObject* copy = FloatingTexts().Take(templatePath, *parent);
    if (!copy) return;
    TextMove* move = copy->GetComponent<TextMove>();
    if (!move) {
        engine::Debug::LogWarning("GamePlayManager: the floating text '" + templatePath + "' has no TextMove.");
        return;
    }
    // The text is set up before the stacking, which passes over this newest one and moves only
    // those already in view.
    move->Initialized(message);
    StackFloats(*parent, *move);
}

// Close calls in a combo come faster than their texts fade: each new text starts
// where they all start, and the one still in view moves on by a line to make room,
// so a chain reads as a column instead of a pile. The column is as long as the room
// under its box before the next HUD box: an older text still in view goes early.
void GamePlayManager::StackFloats(engine::GameObject& parent, TextMove& newest) {
    const auto* rect = newest.GetComponent<engine::ui::RectTransform>();
    const float line = rect ? rect->sizeDelta.y : 0.f;
    // Without a line height there is no distance to step aside by, so the texts are left where
    // they are.
    if (line <= 0.f) return;
    std::vector<TextMove*> older; // newest first: the children are in the order they were shown
    const auto& children = parent.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        TextMove* text = (*it)->gameObject().GetComponent<TextMove>();
        // Finished texts can still be children of the box, so only those still showing take up a
        // place in the column.
        if (text && text != &newest && text->IsShowing()) older.push_back(text);
    }
    for (size_t i = 0; i < older.size(); ++i) {
        // The newest text takes the first place, hence the + 1. With kFloatsInView at 2, older[0]
        // moves on by one line and everything from older[1] on is let go.
        if (static_cast<int>(i) + 1 < kFloatsInView) older[i]->StepAside(line);
        else older[i]->LetGo();
    }
}

// The finished floats wait inactive under the HUD manager for the next close call.
FloatingTextPool& GamePlayManager::FloatingTexts() {
    // The pool is made on first use. It is held through a Ref, so if its object has been destroyed
    // the next call builds a new one.
    if (FloatingTextPool* pool = floatingTexts_.get()) return *pool;
    engine::GameObject& holder = engine::CreateGameObject("Floating texts", &transform());
    holder.SetActive(false);
    FloatingTextPool& pool = holder.AddComponent<FloatingTextPool>();
    floatingTexts_ = &pool;
    return pool;
}

// --- the play UI ---

void GamePlayManager::HideAllGamePlayUI() {
    isGamePlayShown = false;
    isMotoControllerShown = false;
    if (gamePlayAnimation) Varnel_Master::Hide(gamePlayAnimation->gameObject());
    if (motoControllerAnimation) motoControllerAnimation->Hide(1.f);
    if (motoControlButton) motoControlButton->OffAllBtn();
    // The input controller set in the scene comes first, then the shared instance; if neither
    // exists the step is skipped.
    if (InputController* in = inputController ? inputController : InputController::Instance()) in->ReleasedAllButton();
}

// This restores only what is on screen and leaves the game state alone, so the pause panel can
// call it before its countdown ends.
void GamePlayManager::ShowAllGamePlayUI() {
    isGamePlayShown = true;
    isMotoControllerShown = true;
    if (gamePlayAnimation) gamePlayAnimation->Show(1.f);
    if (motoControllerAnimation) motoControllerAnimation->Show(1.f);
    if (missionManager) missionManager->ShowPopup();
}

void GamePlayManager::CallBack_ButtonClick() { AudioManager::Instance().PlayButtonClick(); }

void GamePlayManager::CallBack_ButtonBack() { AudioManager::Instance().PlayButtonBack(); }

// The run set in the scene wins over the shared instance. The result can be null, so callers check
// it or rely on the check in UpdateHud.
GameManager* GamePlayManager::Run() const { return gameManager ? gameManager : GameManager::Instance(); }

} // namespace game
