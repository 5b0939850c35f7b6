// The results screen of the real ride scene: what it shows, grants and pays,
// and where its buttons lead.
#include <gtest/gtest.h>

#include "catalogue/ResourcesWrapper.h"
#include "common/CustomText.h"
#include "common/GameStateManager.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/Utility.h"
#include "persistence/UserTracking.h"
#include "screens/BarFillAnimation.h"
#include "screens/EndScreensFixture.h"
#include "screens/RaceResultElement.h"
#include "uianim/TweenAnimationBase.h"

namespace {

using game::GameMode;
using game::GameStateManager;
using game::UserProfileData;

// Serves as the expected store value and as an addend in the level tests: 1000 + 5650 = 6650 stays
// inside level 1, while 8000 + 5650 = 13650 passes the 8020 needed for level 2.
constexpr int kMission0Exp = 5650; // the experience of a ride of mission 0
constexpr int kMission0Cash = 300;

// A null popup counts as hidden, so a false result does not prove that the popup exists.
// activeSelf reads the object's own switch and says nothing about its parents.
bool Shown(const game::GameFinish::Animation* popup) { return popup && popup->gameObject().activeSelf(); }

// Experience and cash part ways on a loss: the full 5650 is granted even with every total at zero,
// while the mission row shows "_" in both columns and mission 0 stays uncompleted. With no next
// mission earned, the plain next button gives way to nextForGoldBtn.
TEST_F(EndScreensFixture, ALostRideGrantsItsExperienceButNoMissionCash) {
    BuildRide(GameMode::Career);
    Ride();
    SetTotals(0.f, 0.f, 0.f, 0);
    gm->HandleFinish(false);
    EXPECT_TRUE(results->isShown());
    EXPECT_EQ(results->titleText->text, "RACE FAILED");
    EXPECT_EQ(results->mission->currentValue->text, "_");
    EXPECT_EQ(results->mission->rewardValue->text, "_");
    EXPECT_EQ(UserProfileData::GetCurrentExp(), kMission0Exp);
    EXPECT_EQ(results->expAddTxt->text, "+5,650");
    EXPECT_FALSE(UserProfileData::GetCompleteMission(0));
    EXPECT_FALSE(results->nextBtn->activeSelf());
    EXPECT_TRUE(results->nextForGoldBtn->activeSelf());
}

TEST_F(EndScreensFixture, CashBreakdownAtTheDefaultRates) {
    struct Case {
        float meters, highSpeed, opposite;
        int overtakes;
        bool won;
        float total;
        const char* totalText;
        const char* tripled;
        const char* highSpeedRow[2];
    };
    const Case cases[] = {
        // 2 km and 3 close overtakes, lost: 75 + 15.
        {2000.f, 0.f, 0.f, 3, false, 90.f, "+090", "+ 270 <sprite=0>", {"0.0", "_"}},
        // Every action and the mission's cash: 37.5 + 31.5 + 42.5 + 50 + 300.
        {1000.f, 10.f, 10.f, 10, true, 461.5f, "+462", "+ 1,385 <sprite=0>", {"10.0", "31"}},
    };
    for (const Case& c : cases) {
        BuildRide(GameMode::Career);
        Ride();
        // The totals have to be in place before the finish, because the results screen works out
        // its rows and its total from them at that moment.
        SetTotals(c.meters, c.highSpeed, c.opposite, c.overtakes);
        if (c.won) Win(false);
        else gm->HandleFinish(false);
        EXPECT_NEAR(results->totalCashReward, c.total, 1e-3f);
        EXPECT_EQ(results->totalReward->text->text, c.totalText);
        for (engine::ui::Text* text : results->x3Rewards) EXPECT_EQ(text->text, c.tripled);
        EXPECT_EQ(results->highSpeed->currentValue->text, c.highSpeedRow[0]);
        // The row shows the whole part of its share, 31 of 31.5, unlike the total, which is
        // rounded. A total with no high-speed part gets "_" instead of a zero.
        EXPECT_EQ(results->highSpeed->rewardValue->text, c.highSpeedRow[1]);
        // The overtake count goes through the same one-decimal format as the other rows, so 3 is
        // expected as "3.0".
        EXPECT_EQ(results->closeOverTakes->currentValue->text, engine::text::FormatNumber(float(c.overtakes), "F1"));
        EXPECT_EQ(results->mission->currentValue->text, c.won ? "OK" : "_");
        EXPECT_EQ(results->mission->rewardValue->text, c.won ? "300" : "_");
        WaitForButtons();
        // Leaving the screen is what pays, so the purse is read after the buttons come alive and
        // compared across the press. A difference also stays right if the purse was not empty
        // before.
        const int before = Cash();
        results->CallBack_BackToHome();
        EXPECT_EQ(Cash() - before, static_cast<int>(c.total)) << "the whole part of the total";
    }
}

// The steps straddle the two edges of the bar's timeline. It waits 1.35 s and fills for 1 s,
// ending at 2.35 s: at 1.3 s it has not moved, at 2.3 s the buttons are still locked, and at 2.4 s
// the fill reads 6650 over the level's size and they open.
TEST_F(EndScreensFixture, HeaderScoreAndTheLevelBarFillingAfterTheDelay) {
    BuildRide(GameMode::Career);
    // The starting experience is written after BuildRide, which begins with a fresh profile, and
    // before the finish adds the ride's share to it.
    UserProfileData::GetData().currentExp = 1000;
    Ride();
    gm->score = 1234.6f;
    gm->HandleFinish(false);
    EXPECT_EQ(results->scoreTxt->text, "YOUR SCORE <color=#BCFF00>1,235</color>");
    EXPECT_EQ(results->currentLevelTxt->text->text, "1");
    const float toNext = static_cast<float>(game::Utility::CalculateExpToNextLevel(2));
    // The fill still shows the old 1000, although the ride's experience has been granted by now;
    // the bar catches up later.
    EXPECT_NEAR(results->fillExp->value(), 1000.f / toNext, 1e-4f);
    world.StepSeconds(1.3f);
    EXPECT_NEAR(results->fillExp->value(), 1000.f / toNext, 1e-4f) << "the bar waits 1.35 s";
    EXPECT_FALSE(results->AreButtonsInteractive());
    EXPECT_FALSE(results->btnBackHome->interactable);
    world.StepSeconds(1.f);
    EXPECT_FALSE(results->AreButtonsInteractive()) << "and then fills for a second";
    world.StepSeconds(0.1f);
    EXPECT_NEAR(results->fillExp->value(), (1000.f + kMission0Exp) / toNext, 1e-4f);
    EXPECT_TRUE(results->AreButtonsInteractive());
    for (engine::ui::Button* b : {results->btnNext, results->btnBackHome, results->btnRetry}) EXPECT_TRUE(b->interactable);
    // The stored high scores keep the whole part, 1234, while the header rounds the same 1234.6 up
    // to 1,235.
    EXPECT_EQ(UserProfileData::GetHighScoreCarrerMode(0), 1234);
    EXPECT_EQ(UserProfileData::GetHighScore(GameMode::Career), 1234);
}

// With the bonus of mission 0 marked as taken before the ride, a second star finish must neither
// open the bonus popup nor add a diamond. The second pass starts at 8000 experience, so the ride
// also levels up and the level-up popup has nothing to wait for.
TEST_F(EndScreensFixture, AStarFinishWhoseBonusWasTakenShowsNoBonusPopup) {
    for (bool levelUp : {false, true}) {
        BuildRide(GameMode::Career);
        UserProfileData::SetBonusMissionData(0);
        if (levelUp) UserProfileData::GetData().currentExp = 8000;
        Ride();
        Win(true);
        WaitForButtons();
        const int diamonds = Diamonds();
        EXPECT_FALSE(results->isBonusPopupUp());
        EXPECT_FALSE(Shown(results->popupLevelBonusAnimation));
        EXPECT_EQ(Shown(results->popupLevelUpAnimation), levelUp) << "the level-up popup follows directly";
        EXPECT_EQ(Diamonds(), diamonds) << "no second bonus";
    }
}

// Two awards compete for the screen, and they are shown one after the other: bonus first, level-up
// once the bonus is confirmed and gone. The awards themselves are in the profile before either
// popup is confirmed.
TEST_F(EndScreensFixture, LevelUpAndFirstStarInOneRideShowTheBonusPopupFirst) {
    BuildRide(GameMode::Career);
    UserProfileData::GetData().currentExp = 8000; // 20 short of level 2
    Ride();
    // The size is read before the win, because the level text is enlarged during its animation;
    // the last check needs the resting size to compare with.
    const float levelSize = results->currentLevelTxt->text->fontSize;
    Win(true);
    EXPECT_TRUE(results->isLevelUp);
    EXPECT_EQ(UserProfileData::GetCurrentLevel(), 2);
    // What exceeds the level's size carries over: 13650 - 8020 = 5630 towards level 3.
    EXPECT_EQ(UserProfileData::GetCurrentExp(), 8000 + kMission0Exp - 8020);
    WaitForButtons();
    EXPECT_TRUE(Shown(results->popupLevelBonusAnimation));
    EXPECT_FALSE(Shown(results->popupLevelUpAnimation));
    EXPECT_EQ(results->gemsRewardBonus->text, "+1");
    EXPECT_EQ(results->currentLevelTxt->text->text, "2");
    EXPECT_EQ(results->goldReward->text, "200");
    EXPECT_EQ(results->gemsReward->text, "1");
    EXPECT_EQ(Diamonds(), 1 + 1) << "the level award and the star bonus";
    // The ride's own cash is missing from this sum, since it is paid when a leaving button is
    // pressed.
    EXPECT_EQ(Cash(), 200) << "the level award";
    EXPECT_TRUE(UserProfileData::GetBonusMissionData(0));

    results->OkLevelBonusBtn();
    EXPECT_EQ(Count(services.placements, "gameplay_ok_bonus"), 1);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(results->popupLevelBonusAnimation));
    EXPECT_TRUE(Shown(results->popupLevelUpAnimation)) << "after the bonus popup has gone";
    results->OkLevelUpBtn();
    // The second press lands while the popup is closing; it must not report the placement again.
    results->OkLevelUpBtn();
    EXPECT_EQ(Count(services.placements, "gameplay_ok_level_up"), 1);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(results->popupLevelUpAnimation));
    // The level text pops from yellow and three times its size back to white.
    engine::ui::Text* level = results->currentLevelTxt->text;
    EXPECT_EQ(level->color, engine::Color::White());
    EXPECT_FLOAT_EQ(level->fontSize, levelSize);
}

// Each row presses one leaving button and checks pay, mission and destination together. A win
// moves the career on for Next and Home, Retry stays on the same mission, and a loss moves
// nothing. There is no row for Next after a loss, as that button is hidden then.
TEST_F(EndScreensFixture, LeavingButtonsPayChooseTheSceneAndTheNextMission) {
    struct Case {
        bool won;
        Button press;
        bool nextMission;
        bool toRide; // else the garage
    };
    const Case cases[] = {
        {true, Button::Next, true, true},    {true, Button::Retry, false, true}, // a retry keeps the mission
        {false, Button::Retry, false, true}, {true, Button::Home, true, false},  {false, Button::Home, false, false},
    };
    for (const Case& c : cases) {
        BuildRide(GameMode::Career);
        Ride();
        SetTotals(1000.f, 0.f, 0.f, 0);
        if (c.won) Win(false);
        else gm->HandleFinish(false);
        WaitForButtons();
        // Clearing here leaves just the reports caused by the press, so the counts of 1 below
        // belong to it.
        services.placements.clear();
        Press(c.press);
        EXPECT_EQ(Count(services.placements, "gameplay_finish_btn"), 1);
        // 1000 m earn 37.5, of which 37 are paid; a win makes it 337.5 and pays 337. The exact sum
        // holds on each pass because BuildRide starts again with an empty purse.
        EXPECT_EQ(Cash(), 37 + (c.won ? kMission0Cash : 0));
        EXPECT_EQ(UserProfileData::GetCurrentMissionId(), c.nextMission ? 1 : 0);
        ASSERT_EQ(loader.loads.size(), 1u);
        // The load is requested with a one-second delay, not carried out at once.
        EXPECT_FLOAT_EQ(loader.loads[0].delay, 1.f);
        const std::string& scene = loader.loads[0].scene;
        EXPECT_EQ(scene == "map1Day" || scene == "map2Day", c.toRide) << scene;
        EXPECT_EQ(scene == "MainGarage", !c.toRide) << scene;
        EXPECT_EQ(Count(services.placements, "native_end"), 1);
        EXPECT_FALSE(results->nativeUIManager->activeSelf());
        // The loader outlives the loop's rides, so a load left in the list would break the size
        // check of the next pass.
        loader.loads.clear();
    }
}

// Winning the last mission leaves no next one: Next, Home and x3 keep the career on
// it (Next rides it again) instead of moving to a number that has no mission.
TEST_F(EndScreensFixture, WinningTheLastMissionKeepsTheCareerOnIt) {
    const int last = static_cast<int>(game::ResourcesWrapper::GetAllMissionData().size()) - 1;
    // The end of this test rides mission last - 1, which needs a catalogue of at least two
    // missions.
    ASSERT_GT(last, 0);
    services.rewardedReady = true;
    for (Button press : {Button::Next, Button::Home}) {
        BuildRide(GameMode::Career, last);
        Ride();
        Win(false);
        WaitForButtons();
        Press(press);
        EXPECT_EQ(UserProfileData::GetCurrentMissionId(), last);
        ASSERT_EQ(loader.loads.size(), 1u);
        loader.loads.clear();
    }
    BuildRide(GameMode::Career, last);
    Ride();
    Win(false);
    WaitForButtons();
    results->CallBack_X3Reward();
    // Reward stands for the advert having been watched; the x3 button leaves the screen from here,
    // not from the press.
    services.Reward();
    EXPECT_EQ(loader.loads.size(), 1u);
    EXPECT_EQ(UserProfileData::GetCurrentMissionId(), last);
    // One before the last still goes on to the last.
    loader.loads.clear();
    BuildRide(GameMode::Career, last - 1);
    Ride();
    Win(false);
    WaitForButtons();
    Press(Button::Next);
    EXPECT_EQ(UserProfileData::GetCurrentMissionId(), last);
}

// Tries each way to be paid twice: presses while the bar still fills, several leaving buttons in a
// row, and an advert reward that arrives after the screen has begun to close. The first accepted
// leaving press settles it at 90; a reward counted as well would add to that or turn it into 270.
TEST_F(EndScreensFixture, TheCashIsPaidOnceWhateverIsPressed) {
    BuildRide(GameMode::Career);
    Ride();
    SetTotals(2000.f, 0.f, 0.f, 3); // 90 cash
    services.rewardedReady = true;
    gm->HandleFinish(false);
    results->CallBack_BackToHome();
    results->CallBack_X3Reward();
    EXPECT_EQ(Cash(), 0) << "nothing before the bar has filled";
    EXPECT_TRUE(loader.loads.empty());
    WaitForButtons();
    results->CallBack_X3Reward(); // the advert plays...
    results->CallBack_BackToHome();
    results->CallBack_BackToHome();
    results->CallBack_Retry();
    results->CallBack_Next();
    world.StepSeconds(0.2f); // ... while the screen closes
    results->CallBack_BackToHome();
    services.Reward(); // ... and its reward arrives late
    EXPECT_EQ(Cash(), 90);
    EXPECT_EQ(loader.loads.size(), 1u);
    EXPECT_EQ(results->cashPaid, 90);
}

// The triple is paid by the reward callback and not by the press. A lost ride pays 3 x 90 = 270
// and leads to the garage, a won one 3 x 390 = 1170 and leads to the next ride.
TEST_F(EndScreensFixture, TheTripleRewardPaysThreeTimesOnlyOnceWatched) {
    for (bool won : {true, false}) {
        BuildRide(GameMode::Career);
        Ride();
        SetTotals(2000.f, 0.f, 0.f, 3);
        if (won) Win(false);
        else gm->HandleFinish(false);
        WaitForButtons();
        services.placements.clear();
        results->CallBack_X3Reward(); // no advert ready: nothing
        EXPECT_TRUE(loader.loads.empty());
        services.rewardedReady = true;
        results->CallBack_X3Reward();
        // Pressing again while the advert is pending is reported as a placement but must not lead
        // to a second payment.
        results->CallBack_X3Reward();
        EXPECT_EQ(Cash(), 0) << "not before the reward";
        services.Reward();
        const int total = 90 + (won ? kMission0Cash : 0);
        EXPECT_EQ(Cash(), 3 * total);
        EXPECT_EQ(UserProfileData::GetCurrentMissionId(), won ? 1 : 0);
        ASSERT_EQ(loader.loads.size(), 1u);
        EXPECT_EQ(loader.loads[0].scene == "MainGarage", !won);
        EXPECT_EQ(Count(services.placements, "x3_finish"), 3) << "each press asks; one reward pays";
        loader.loads.clear();
        // The next pass begins with a press that expects no advert, so the flag has to be put
        // back.
        services.rewardedReady = false;
    }
}

// Goes through the event system instead of calling the callback, so it also covers the button's
// place on the screen and its wiring.
TEST_F(EndScreensFixture, ButtonsPressedWithTheMouseTwicePayOnce) {
    BuildRide(GameMode::Career);
    Ride();
    SetTotals(1000.f, 0.f, 0.f, 0);
    gm->HandleFinish(false);
    WaitForButtons();
    const engine::ui::Rect r = results->btnBackHome->GetComponent<engine::ui::RectTransform>()->screenRect();
    engine::Input::SetMousePosition({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    for (int click = 0; click < 2; ++click) {
        // Down and up each get a step of their own; set within one frame, the press would be gone
        // before the UI could see it.
        engine::Input::SetMouseButton(0, true);
        world.Step();
        engine::Input::SetMouseButton(0, false);
        world.Step();
    }
    EXPECT_EQ(Cash(), 37);
    EXPECT_EQ(loader.loads.size(), 1u);
}

// Uses the ride's real loader, so the way out is followed into the next scene. The reload waits a
// second of game time, which passes only if the results screen has put the time scale at 1.
TEST_F(EndScreensFixture, ResultsAfterTheLastLifeRunAtTimeScaleOneAndLeadOn) {
    BuildRide(GameMode::TimeTrial);
    results->sceneLoader = gm->links.sceneLoader; // the ride's own way out
    GameStateManager::lifeCount = 0;
    Ride();
    // A hundredth of a second left and no lives: the clock runs out within the three frames below
    // and ends the ride by itself, without a call to HandleFinish.
    gm->timeLeft = 0.01f;
    world.StepFrames(3);
    ASSERT_TRUE(results->isShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(engine::GameObject::FindWithTag("MainCamera")) << "nothing of the ride is drawn behind";
    WaitForButtons();
    EXPECT_TRUE(results->AreButtonsInteractive());
    results->CallBack_Retry();
    world.StepSeconds(1.2f);
    game::GameManager* next = game::GameManager::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isOnFirstCountdown) << "a new ride after the game-time second";
}

// Each row names the event a press reports in the first game and the step that must be marked
// afterwards. The two differ in all rows but the lost Retry, whose event is its own step. On the
// later pass the marks already exist, so the event must stay silent while the step remains marked.
TEST_F(EndScreensFixture, OneShotStepsOfTheFirstGame) {
    struct Case {
        bool won;
        Button press;
        const char* event;
        const char* step;
    };
    const Case cases[] = {
        {true, Button::Next, "gamestep_9_first_play_win_next", "10_end_game_step"},
        {true, Button::Retry, "gamestep_9_first_play_win_replay", "10_end_game_step"},
        {false, Button::Retry, "gamestep_7_first_play_lose_replay", "gamestep_7_first_play_lose_replay"},
        {true, Button::Home, "gamestep_9_first_play_win_backtohome", "10_end_game_step"},
        {false, Button::Home, "gamestep_7_first_play_lose_back_to_home", "10_end_game_step"},
    };
    for (const Case& c : cases) {
        for (bool later : {false, true}) {
            BuildRide(GameMode::Career);
            // A later game: the first one has marked its steps.
            if (later) {
                game::UserTracking::Tracking("10_end_game_step");
                // For most rows c.step is the step marked just above; the check keeps it from
                // being tracked twice.
                if (!game::UserTracking::IsTracking(c.step)) game::UserTracking::Tracking(c.step);
            }
            Ride();
            if (c.won) Win(false);
            else gm->HandleFinish(false);
            WaitForButtons();
            // Dropping what the finish and the marks above may have reported leaves the events of
            // the press alone to be counted.
            services.events.clear();
            Press(c.press);
            EXPECT_EQ(Count(services.events, c.event), later ? 0 : 1) << c.event << (later ? " later" : " first");
            EXPECT_TRUE(game::UserTracking::IsTracking(c.step)) << c.step;
        }
    }
}

} // namespace
