// The continue offer of the real ride scene: title, price, time limit and the
// three answers, and the not-ready overlay of the rewarded-advert buttons.
#include <gtest/gtest.h>

#include "common/GameStateManager.h"
#include "common/LanguageHelper.h"
#include "engine/Localization.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/Utility.h"
#include "screens/EndScreensFixture.h"
#include "screens/RewardReadyUpdate.h"

namespace {

using game::GameMode;
using game::GameStateManager;

// Each test builds a ride, calls Ride() to get past the opening countdown, then opens the offer by
// running the clock out, by crashing or by calling Show(), and answers it through the same
// callbacks the buttons use. The recording services show which adverts and events were asked for.
class ContinueOffer : public EndScreensFixture {
protected:
    // Runs the clock out with `lives` continues left; the offer opens at once.
    void TimeOut(int lives) {
        // Lives are set before the clock is cut, because the offer opens within the three frames
        // stepped below.
        GameStateManager::lifeCount = lives;
        gm->timeLeft = 0.01f;
        world.StepFrames(3);
    }
    // Sets the balance to an exact amount by passing the difference: with 4 held, Diamonds(10)
    // adds 6 and Diamonds(0) takes 4 away. This overload hides the fixture's Diamonds() that reads
    // the balance, so the tests here call GetCurrencyValue instead.
    void Diamonds(int amount) {
        game::UserInventory::ChangeCurrency(game::CurrencyType::Diamond,
                                            amount - game::UserInventory::GetCurrencyValue(game::CurrencyType::Diamond), false);
    }
};

TEST_F(ContinueOffer, TitleByModeInTheCurrentLanguage) {
    struct Case {
        GameMode mode;
        const char* key;
    };
    for (const Case& c :
         {Case{GameMode::Career, "TimeIsUp"}, Case{GameMode::TimeTrial, "TimeIsUp"}, Case{GameMode::Endless, "Crashed"}}) {
        for (const char* language : {"English", "German"}) {
            engine::Localization::SetLanguage(language);
            BuildRide(c.mode);
            Ride();
            offer->Show();
            EXPECT_EQ(offer->titleTxt->text, engine::Localization::Get(c.key)) << language;
            // Guards the check above, which would also pass if both sides fell back to the bare
            // key.
            EXPECT_NE(offer->titleTxt->text, c.key) << "a real text, not the key";
            offer->CallBack_No();
        }
    }
    // The language is shared by the whole program, so it goes back to English both for the literal
    // texts below and for later tests.
    engine::Localization::SetLanguage("English");
    EXPECT_EQ(game::LanguageHelper::GetTimeIsUpText(), "TIME IS UP!");
    EXPECT_EQ(game::LanguageHelper::GetCrashedText(), "CRASHED!");
}

TEST_F(ContinueOffer, PricesOneThenThreeAndEachContinueSpendsThemAndALife) {
    BuildRide(GameMode::TimeTrial);
    Ride();
    Diamonds(10);
    TimeOut(2);
    ASSERT_TRUE(offer->IsOpen());
    EXPECT_EQ(offer->continuePrice, 1);
    EXPECT_EQ(offer->continueDiamondTxts.front()->text, "CONTINUE\n<size=28><sprite=0> 1");
    offer->CallBack_ContinueWithDiamond();
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_EQ(game::UserInventory::GetCurrencyValue(game::CurrencyType::Diamond), 9);
    EXPECT_EQ(GameStateManager::lifeCount, 1);
    // The clock had run down to nothing, so these 22 seconds come from the continue.
    EXPECT_NEAR(gm->timeLeft, 22.f, 0.05f);
    // The ride has to be running again before the next TimeOut, since the clock must tick down for
    // a second offer to open.
    world.StepSeconds(3.2f); // the real-time countdown
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(GameStateManager::gameState, game::GameState::Running);

    TimeOut(1);
    ASSERT_TRUE(offer->IsOpen());
    EXPECT_EQ(offer->continuePrice, 3);
    offer->CallBack_ContinueWithDiamond();
    // 10 diamonds, less 1 for the first continue and 3 for the second, leave 6.
    EXPECT_EQ(game::UserInventory::GetCurrencyValue(game::CurrencyType::Diamond), 6);
    EXPECT_EQ(GameStateManager::usedLifeCount, 2);
}

TEST_F(ContinueOffer, TooFewDiamondsAsksForAnInterstitialAndTheTimeRunsOn) {
    BuildRide(GameMode::Career);
    Ride();
    Diamonds(0);
    TimeOut(1);
    world.StepSeconds(2.f);
    offer->CallBack_ContinueWithDiamond();
    // Pressing No records this same placement, so the two checks below are what tell a refused
    // payment from a No: the offer stays open and the run goes on.
    EXPECT_EQ(Count(services.placements, "gameplay_continue_no"), 1);
    EXPECT_TRUE(offer->IsOpen());
    EXPECT_FALSE(gm->isRunOver);
    // The 2 seconds waited before the press count towards the limit, so hideTime more covers both
    // the start delay and the drain.
    world.StepSeconds(offer->hideTime);
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_TRUE(results->isShown()) << "the time limit still ends it";
}

TEST_F(ContinueOffer, TheRingDrainsOverTheTimeLimitInRealTime) {
    BuildRide(GameMode::Career);
    Ride();
    TimeOut(1);
    // With the game paused, a drain that followed game time would leave the ring full.
    ASSERT_TRUE(game::Utility::IsGamePaused());
    world.StepSeconds(game::UIContinuePopup::kCooldownStartDelay);
    // The ring stays full through the start delay, then empties evenly: half of hideTime later it
    // stands at 0.5.
    EXPECT_NEAR(offer->coolDownFill->fillAmount, 1.f, 0.01f);
    world.StepSeconds(offer->hideTime * 0.5f);
    EXPECT_NEAR(offer->coolDownFill->fillAmount, 0.5f, 0.02f);
    EXPECT_TRUE(offer->IsOpen());
}

// What a ride leaves behind when its offer ends, to compare the two endings.
struct Ending {
    bool runOver, won, resultsShown, offerOpen;
    float timeScale;
    int lives;
    std::vector<std::string> events, placements;
    // Compares every member exactly, including the order of the recorded events and placements.
    bool operator==(const Ending&) const = default;
};

TEST_F(ContinueOffer, RunningOutOfTimeEndsTheRideExactlyAsNo) {
    auto ending = [&](bool pressNo) {
        BuildRide(GameMode::Career);
        Ride();
        TimeOut(1);
        // Cleared once the offer is open, so the lists hold only what the ending itself records
        // and not what the ride or the opening added.
        services.events.clear();
        services.placements.clear();
        if (pressNo) offer->CallBack_No();
        else world.StepSeconds(game::UIContinuePopup::kCooldownStartDelay + offer->hideTime + 0.1f);
        return Ending{gm->isRunOver,   gm->runOverWithFinish,     results->isShown(),
                      offer->IsOpen(), engine::Time::timeScale(), GameStateManager::lifeCount,
                      services.events, services.placements};
    };
    const Ending no = ending(true);
    const Ending timedOut = ending(false);
    EXPECT_TRUE(no.runOver);
    EXPECT_FALSE(no.won);
    EXPECT_TRUE(no.resultsShown);
    EXPECT_FLOAT_EQ(no.timeScale, 1.f);
    EXPECT_EQ(no.lives, 1) << "no life spent";
    EXPECT_EQ(Count(no.placements, "gameplay_continue_no"), 1);
    EXPECT_EQ(Count(no.events, "gamestep_6_first_play_out_of_time_click_no"), 1);
    EXPECT_TRUE(no == timedOut);
    // The offer has already closed by timing out, and that ending recorded one placement; a late
    // No must not add a second.
    offer->CallBack_No();
    EXPECT_EQ(Count(services.placements, "gameplay_continue_no"), 1) << "a closed offer answers nothing";
}

TEST_F(ContinueOffer, TheAdvertContinuesOnlyWhenWatchedInTime) {
    BuildRide(GameMode::Career);
    Ride();
    TimeOut(1);
    offer->CallBack_ContinueWithAd(); // none ready: nothing
    EXPECT_TRUE(offer->IsOpen());
    // Count matches whole names, so "gameplay_continue_no" would not be counted here. The click is
    // still logged as an event although no advert is shown.
    EXPECT_EQ(Count(services.placements, "gameplay_continue"), 0);
    EXPECT_EQ(Count(services.events, "gamestep_6_first_play_out_of_time_click_continue_ads"), 1);

    services.rewardedReady = true;
    offer->CallBack_ContinueWithAd();
    EXPECT_TRUE(offer->IsOpen()) << "not before the reward";
    services.Reward();
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_EQ(GameStateManager::usedLifeCount, 1);

    // A second offer whose reward arrives after its time is up: the ride has ended.
    world.StepSeconds(3.2f);
    TimeOut(1);
    // The advert is asked for in time but its reward is held back until the offer has run out.
    offer->CallBack_ContinueWithAd();
    world.StepSeconds(game::UIContinuePopup::kCooldownStartDelay + offer->hideTime + 0.1f);
    ASSERT_TRUE(gm->isRunOver);
    services.Reward();
    // Still 1 from the first continue: the late reward neither spends a life nor revives the ride.
    EXPECT_EQ(GameStateManager::usedLifeCount, 1);
    EXPECT_TRUE(results->isShown());
}

TEST_F(ContinueOffer, ACrashWithLivesLeftInEndlessOpensTheOffer) {
    BuildRide(GameMode::Endless);
    Ride();
    GameStateManager::lifeCount = 1;
    SetKmh(150.f);
    motor->Crash();
    // Unlike a timeout, which opens the offer within a few frames, the crash is given several
    // seconds to play out first.
    world.StepSeconds(5.2f);
    EXPECT_TRUE(offer->IsOpen());
    EXPECT_TRUE(game::Utility::IsGamePaused());
    EXPECT_EQ(offer->titleTxt->text, game::LanguageHelper::GetCrashedText());
}

TEST_F(ContinueOffer, TheNotReadyOverlayCoversTheAdvertButtonUntilOneIsReady) {
    BuildRide(GameMode::Career);
    Ride();
    TimeOut(1);
    // Passing true also finds overlays on hidden panels, so the loop below picks the one on the
    // open offer.
    std::vector<game::RewardReadyUpdate*> overlays = engine::FindObjectsOfType<game::RewardReadyUpdate>(true);
    game::RewardReadyUpdate* overlay = nullptr;
    for (auto* o : overlays)
        if (o->gameObject().activeInHierarchy()) overlay = o;
    ASSERT_NE(overlay, nullptr);
    // Switching it off and on checks that the overlay comes back covering the button while no
    // advert is ready.
    overlay->gameObject().SetActive(false);
    overlay->gameObject().SetActive(true); // shown again
    EXPECT_TRUE(overlay->rewardNotReadyContent->activeSelf());
    world.StepSeconds(0.3f);
    EXPECT_TRUE(overlay->rewardNotReadyContent->activeSelf());
    services.rewardedReady = true;
    // Longer than one polling interval, so at least one poll sees the advert ready.
    world.StepSeconds(0.15f); // polled every 0.1 s of real time, while paused
    EXPECT_FALSE(overlay->rewardNotReadyContent->activeSelf());
}

// The overlay is the button's face while it waits: opaque and as large as the
// button, so none of the button's own texts shows under its words, and its
// words clear of one another (on the continue offer and both results panels).
TEST_F(ContinueOffer, TheNotReadyOverlayHidesTheButtonsOwnTexts) {
    BuildRide(GameMode::Career);
    // Hidden panels are included, so the layout can be checked without opening the offer or
    // finishing the ride.
    const std::vector<game::RewardReadyUpdate*> overlays = engine::FindObjectsOfType<game::RewardReadyUpdate>(true);
    ASSERT_GE(overlays.size(), 3u);
    for (const game::RewardReadyUpdate* overlay : overlays) {
        const std::string name = overlay->gameObject().name();
        engine::GameObject* cover = overlay->rewardNotReadyContent;
        ASSERT_NE(cover, nullptr) << name;
        const auto* face = cover->GetComponent<engine::ui::Image>();
        ASSERT_NE(face, nullptr) << name;
        EXPECT_EQ(face->color.a, 1.f) << name << ": the button shows through";
        const engine::ui::Rect button = overlay->GetComponent<engine::ui::RectTransform>()->screenRect();
        const engine::ui::Rect covered = cover->GetComponent<engine::ui::RectTransform>()->screenRect();
        EXPECT_EQ(covered, button) << name;
        const std::vector<engine::ui::Text*> words = cover->GetComponentsInChildren<engine::ui::Text>(true);
        ASSERT_FALSE(words.empty()) << name;
        for (size_t i = 0; i < words.size(); ++i) {
            const engine::ui::Rect a = words[i]->GetComponent<engine::ui::RectTransform>()->screenRect();
            // A rectangle cut to the cover equals itself only when it lies wholly inside.
            EXPECT_EQ(a.Intersect(covered), a) << name << ": '" << words[i]->text << "' runs off the cover";
            // Starting at i + 1 checks each pair once and never a text against itself.
            for (size_t j = i + 1; j < words.size(); ++j) {
                const engine::ui::Rect b = words[j]->GetComponent<engine::ui::RectTransform>()->screenRect();
                const engine::ui::Rect both = a.Intersect(b);
                // Texts that merely touch share an area of zero, so only a real overlap fails.
                EXPECT_EQ(both.width * both.height, 0.f)
                    << name << ": '" << words[i]->text << "' and '" << words[j]->text << "' overlap";
            }
        }
    }
}

} // namespace
