/*
 * Checks what the riding HUD displays and when. The first tests call the static text formatters
 * directly; the others build a real ride, set speed, combo or timers on its objects, then call the
 * HUD's update or step the world and read the widgets. Those that need the play controls or
 * floating texts first step 3.1 s, because the HUD group stays off until the start countdown ends.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/TextUtils.h"
#include "motor/InputController.h"
#include "motor/MotoControlButton.h"
#include "screens/HudFixture.h"
#include "screens/TimeCountDown.h"

namespace {

using game::GameMode;
using game::GamePlayManager;

// Digits are cut, never rounded: 99.99 reads "099" and 100 km/h, about 62.14 mph, reads "062".
// Values outside the three digits are held at the ends, 1500 at "999" and -3 at "000".
TEST(HudTexts, SpeedDigitsAreTruncatedToThreeDigits) {
    struct Case {
        float kmh;
        bool mph;
        const char* digits;
    };
    const Case cases[] = {
        {0.f, false, "000"},  {7.9f, false, "007"},  {99.99f, false, "099"},
        {100.f, true, "062"}, {321.f, false, "321"}, {1500.f, false, "999"}, // four digits never fit: the readout tops out
        {-3.f, false, "000"},
    };
    for (const Case& c : cases) EXPECT_EQ(GamePlayManager::SpeedDigits(c.kmh, c.mph), c.digits) << c.kmh;
}

TEST(HudTexts, ScoreDistanceAndTimeUseGroupedMonospacedDigits) {
    using game::TextUtils;
    EXPECT_EQ(GamePlayManager::ScoreText(1234567.9f), TextUtils::BuilderMSpaceText("1,234,567", 13.5f, ','));
    EXPECT_EQ(GamePlayManager::DistanceText(1000.f, false), TextUtils::BuilderMSpaceText("1.00", 13.5f, '.'));
    EXPECT_EQ(GamePlayManager::DistanceText(1000.f, true), TextUtils::BuilderMSpaceText("0.62", 13.5f, '.'));
    EXPECT_EQ(GamePlayManager::TimeText(75.4f), TextUtils::BuilderMSpaceText("00:01:15", 22.f, ':'));
    EXPECT_EQ(GamePlayManager::TimeText(3725.f), TextUtils::BuilderMSpaceText("01:02:05", 22.f, ':'));
}

// The unit is read on every update, so switching it in mid-ride changes digits, label and distance
// with the next call.
TEST_F(HudFixture, MotorInfoWritesDigitsAndUnit) {
    BuildRide(GameMode::Endless);
    SetKmh(7.9f);
    hud->UpdateMotorInfo();
    EXPECT_EQ(Digits(), "007");
    EXPECT_EQ(hud->unitSpeedTxt->text, "KMH");
    game::Globals::speedUnit = game::SpeedUnit::Mph;
    SetKmh(100.f);
    gm->distanceInMeters = 1000.f;
    hud->UpdateMotorInfo();
    EXPECT_EQ(Digits(), "062");
    EXPECT_EQ(hud->unitSpeedTxt->text, "MPH");
    EXPECT_EQ(hud->distanceTxt->text, GamePlayManager::DistanceText(1000.f, true));
}

// A single overtake is no combo yet; the indicator starts at 2 and goes again at 0. The fill is
// the share of the combo's time that is left: 1.75 s of 3.5 s gives 0.5.
TEST_F(HudFixture, ComboIndicatorFromTwo) {
    BuildRide(GameMode::Endless);
    gm->combo = 1;
    hud->UpdateHud();
    EXPECT_FALSE(hud->isShowCombo);
    gm->combo = 2;
    gm->comboTimer = 1.75f;
    hud->UpdateHud();
    EXPECT_TRUE(hud->isShowCombo);
    EXPECT_EQ(hud->comboValue->text, "2x");
    EXPECT_FLOAT_EQ(hud->comboCoolDownFill->fillAmount, 0.5f);
    EXPECT_TRUE(hud->comboAnimation->gameObject().activeSelf());
    gm->combo = 0;
    hud->UpdateHud();
    EXPECT_FALSE(hud->isShowCombo);
}

// The limit is inclusive: 100 km/h shows the indicator, 99.9 does not. Free ride keeps it off at
// any speed tried, even with a running timer, so the mode is tested apart from the speed.
TEST_F(HudFixture, HighSpeedFromExactlyTheOvertakeSpeedButNeverInFreeRide) {
    struct Case {
        GameMode mode;
        float kmh;
        bool shown;
    };
    const Case cases[] = {
        {GameMode::Endless, 100.f, true},    {GameMode::Endless, 99.9f, false},   {GameMode::Career, 100.f, true},
        {GameMode::FreeRider, 100.f, false}, {GameMode::FreeRider, 250.f, false},
    };
    for (const Case& c : cases) {
        BuildRide(c.mode);
        SetKmh(c.kmh);
        gm->curHighSpeedTimer = 2.34f;
        hud->UpdateHud();
        EXPECT_EQ(hud->isShowHighSpeed, c.shown) << static_cast<int>(c.mode) << " at " << c.kmh;
        if (c.shown) {
            EXPECT_EQ(hud->highSpeedValue->text, "2.3s");
        }
    }
}

// Both conditions are needed: 30 km/h or more, and the opposing lane. 80 km/h in the own lane
// shows nothing.
TEST_F(HudFixture, OpposingLaneFromThirtyOnTheOpposingLane) {
    struct Case {
        float kmh;
        bool opposite;
        bool shown;
    };
    for (const Case& c : {Case{30.f, true, true}, Case{29.9f, true, false}, Case{80.f, false, false}}) {
        BuildRide(GameMode::Endless);
        SetKmh(c.kmh);
        motor->isOnOppositeLane = c.opposite;
        gm->curOpposingLaneTimer = 1.05f;
        hud->UpdateHud();
        EXPECT_EQ(hud->isShowLane, c.shown) << c.kmh;
        if (c.shown) {
            // The float nearest to 1.05 lies slightly below it, so rounding its exact binary value
            // would give "1.0"; the formatter has to round the decimal 1.05.
            EXPECT_EQ(hud->laneValue->text, "1.1s");
        }
    }
}

// The boxes are set up when the ride is built, before any frame is stepped. Endless has no clock
// to show, and free ride has neither clock nor score.
TEST_F(HudFixture, BoxesByMode) {
    struct Case {
        GameMode mode;
        bool timer, score;
    };
    const Case cases[] = {{GameMode::Career, true, true},
                          {GameMode::TimeTrial, true, true},
                          {GameMode::Endless, false, true},
                          {GameMode::FreeRider, false, false}};
    for (const Case& c : cases) {
        BuildRide(c.mode);
        // activeSelf asks for the box's own switch, which can be read even while the HUD around it
        // is still hidden.
        EXPECT_EQ(hud->timerCountDownParent->activeSelf(), c.timer) << static_cast<int>(c.mode);
        EXPECT_EQ(hud->scoreParent->activeSelf(), c.score) << static_cast<int>(c.mode);
    }
}

// The checks at 2.9 s and 3.1 s enclose the end of the countdown, when the HUD group comes on and
// isOnFirstCountdown drops. "GO!" outlives that moment and is gone a second later.
TEST_F(HudFixture, HudAppearsWhenTheCountdownEndsAndTextsFollowTheRun) {
    BuildRide(GameMode::Endless);
    engine::GameObject& group = hud->gamePlayAnimation->gameObject();
    world.StepSeconds(2.9f);
    EXPECT_FALSE(group.activeSelf());
    EXPECT_EQ(hud->timeCountDown->countDownText, "1");
    world.StepSeconds(0.2f);
    EXPECT_TRUE(group.activeSelf());
    EXPECT_FALSE(gm->isOnFirstCountdown);
    world.StepSeconds(1.f);
    EXPECT_FALSE(hud->timeCountDown->countDownTextUi->gameObject().activeSelf()) << "GO! clears";
    gm->score = 1234.f;
    // No update is called by hand here: two frames of the running ride must carry the new score to
    // its text.
    world.StepFrames(2);
    EXPECT_EQ(hud->scoreTxt->text, GamePlayManager::ScoreText(1234.f));
}

// A text asked for while the HUD is hidden is dropped, not queued: after the countdown the parent
// holds just the one added then. The checks at 4.9 s and 5.1 s enclose its five-second life.
TEST_F(HudFixture, FloatingTextsGoAfterFiveSecondsAndNeverWhileHidden) {
    BuildRide(GameMode::Endless);
    hud->ShowAddScore("+200"); // during the countdown the HUD is off
    EXPECT_TRUE(hud->scoreAddParent->transform().children().empty());
    world.StepSeconds(3.1f);
    hud->ShowAddScore("+200");
    hud->ShowAddTime("+0.1s");
    ASSERT_EQ(hud->scoreAddParent->transform().children().size(), 1u);
    auto* text = hud->scoreAddParent->transform().children().front()->gameObject().GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "+200");
    world.StepSeconds(4.9f);
    EXPECT_EQ(hud->scoreAddParent->transform().children().size(), 1u);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(hud->scoreAddParent->transform().children().empty());
    EXPECT_TRUE(hud->timeAddParent->transform().children().empty());
}

// A finger may still be on a pad when the HUD disappears, and a hidden pad gets no release. Hiding
// therefore has to clear the held throttle and steering itself, or the motor would go on obeying
// them.
TEST_F(HudFixture, HidingThePlayUiLetsGoOfHeldControls) {
    BuildRide(GameMode::Endless);
    world.StepSeconds(3.1f);
    auto* input = game::InputController::Instance();
    hud->motoControlButton->OnThrottlePressed();
    hud->motoControlButton->OnLeftPressed();
    EXPECT_TRUE(input->leftThrottlePressed);
    hud->HideAllGamePlayUI();
    EXPECT_FALSE(input->leftThrottlePressed);
    EXPECT_FALSE(input->leftButtonPressed);
    EXPECT_FALSE(hud->gamePlayAnimation->gameObject().activeSelf()) << "the HUD group goes at once";
    EXPECT_FALSE(hud->motoControlButton->throttleButton->transform().children().front()->gameObject().activeSelf());
}

// The pads take the mouse (and touches) through the UI's event system.
TEST_F(HudFixture, ThrottlePadHeldWithTheMouse) {
    BuildRide(GameMode::Endless);
    world.StepSeconds(3.1f);
    auto* input = game::InputController::Instance();
    const engine::ui::Rect r = hud->motoControlButton->throttleButton->GetComponent<engine::ui::RectTransform>()->screenRect();
    const engine::Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    engine::Input::SetMousePosition(centre);
    engine::Input::SetMouseButton(0, true);
    // Frames must pass after each change of the mouse, as the event system picks it up while
    // stepping.
    world.StepFrames(2);
    EXPECT_TRUE(input->leftThrottlePressed);
    EXPECT_TRUE(input->gasPressed);
    engine::Input::SetMouseButton(0, false);
    world.StepFrames(2);
    EXPECT_FALSE(input->leftThrottlePressed);
}

} // namespace
