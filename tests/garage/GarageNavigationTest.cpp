/*
 * Runs the real garage scene through the callbacks its buttons use, and checks which screen is
 * shown, what the top bar allows, and which adverts and funnel events were asked for. Saved data
 * that decides the first screen or the bike on show has to be written before BuildGarage, since it
 * is read while the scene starts. A switch changes currentShowManagerUI at once but shows the new
 * screen later, so tests look at both and call Settle between clicks. Popups and the way back are
 * kept per screen, which is why many tests go there and back again.
 */
#include <gtest/gtest.h>

#include <string>

#include "career/ChallegeManager.h"
#include "career/ChooseElement.h"
#include "career/ChooseGameModeManager.h"
#include "catalogue/MotorStats.h"
#include "common/ManagerPopup.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "garage/GarageFixture.h"
#include "garage/GarageManager.h"
#include "garage/HomeGarageManager.h"
#include "garage/MenuMotorPainter.h"
#include "garage/TopBar.h"
#include "menus/GameSettingManager.h"
#include "persistence/UserDaily.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserTracking.h"
#include "rewards/DailyLoginManager.h"
#include "rewards/ShopManager.h"

namespace {

using game::ManagerUI;

// A popup that counts what the garage asks of it.
class CountingPopup : public game::ManagerPopup {
public:
    // The overrides only count and do not call the base class, so a popup of this type changes
    // nothing on the screen by itself.
    int shown = 0, hidden = 0;
    void Show() override { ++shown; }
    void Hide() override { ++hidden; }
};

// A null screen counts as not shown. The check covers the parents too, so a screen under an
// inactive object is not active either.
bool Active(const ManagerUI* screen) { return screen && screen->gameObject().activeInHierarchy(); }

// The first garage of a new player is home even with a reward waiting; a
// returning player (or one whose first game has ended) is greeted by the daily
// rewards while one is claimable, and the funnel hears of it once.
TEST_F(GarageFixture, TheFirstScreenIsHomeForANewPlayerAndTheDailyRewardsLater) {
    struct Case {
        const char* what;
        bool openedBefore, firstGameEnded, claimedToday;
        bool daily;
    };
    const Case cases[] = {
        {"first run, reward waiting", false, false, false, false},
        {"later run, reward waiting", true, false, false, true},
        {"first run after the first game, reward waiting", false, true, false, true},
        {"later run, today's reward claimed", true, false, true, false},
    };
    for (const Case& c : cases) {
        // Each row loads the scene into a world of its own, which is destroyed at the end of the
        // iteration. The fixture's world is left without a garage in this test.
        engine::testing::World fresh;
        engine::PlayerPrefs::UseMemoryStore();
        game::UserDataSave::UnloadAllUserData();
        // The recorder belongs to the fixture and outlives each row, so without this the counts of
        // earlier rows would add up.
        analytics.events.clear();
        // The marks for this row are written before the scene is loaded, because the choice of the
        // first screen depends on them.
        if (c.openedBefore) MarkOpenedBefore();
        if (c.firstGameEnded) game::UserTracking::Tracking("10_end_game_step");
        if (c.claimedToday) {
            game::UserDaily::CheckLastLogin();
            game::UserDaily::Claim(1);
        }
        game::GameScenes::RegisterAll();
        fresh.engine.scenes().LoadNow("MainGarage");
        fresh.StepSeconds(1.f);
        game::MainGarageManager* root = game::MainGarageManager::Instance();
        ASSERT_NE(root, nullptr) << c.what;
        // The two managers have different types, so the conditional needs one of them cast to the
        // common base before it compiles.
        const ManagerUI* expected = c.daily ? static_cast<ManagerUI*>(root->dailyLoginManager) : root->homeGarageManager;
        EXPECT_EQ(root->currentShowManagerUI, expected) << c.what;
        EXPECT_TRUE(Active(expected)) << c.what;
        EXPECT_EQ(analytics.Count("gamestep_showfirstdaily"), c.daily ? 1 : 0) << c.what;
    }
}

TEST_F(GarageFixture, TheDailyGreetingIsReportedOnlyOnce) {
    MarkOpenedBefore();
    // Sets the mark without sending an event, which is why the count at the end can be zero
    // without clearing the recorder. The mark silences the report but not the greeting itself.
    game::UserTracking::Tracking("gamestep_showfirstdaily");
    BuildGarage();
    Settle();
    EXPECT_EQ(garage->currentShowManagerUI, garage->dailyLoginManager);
    EXPECT_EQ(analytics.Count("gamestep_showfirstdaily"), 0);
}

// One model per bike, in index order; only the bike in use is on the turntable,
// each in its own paint.
TEST_F(GarageFixture, EveryBikeHasAModelInItsPaintAndOnlyTheOneInUseShows) {
    // Chosen before the garage is built, so the right bike has to be on the turntable from the
    // start, with no switch to put it there.
    game::UserMotorData::ChangeUseMotorId("Motor 2");
    BuildGarage();
    // The loop uses one index for both lists, so it must not start if their sizes differ.
    ASSERT_EQ(garage->menuMotorPainters.size(), garage->allMotorStats.size());
    ASSERT_GE(garage->allMotorStats.size(), 8u);
    for (size_t i = 0; i < garage->allMotorStats.size(); ++i) {
        const game::MotorStats* bike = garage->allMotorStats[i];
        game::MenuMotorPainter* model = garage->menuMotorPainters[i];
        ASSERT_NE(model, nullptr) << bike->GetId();
        if (i > 0) {
            // Strictly less, so two bikes that share an index fail as well as bikes out of order.
            EXPECT_LT(garage->allMotorStats[i - 1]->GetIndex(), bike->GetIndex());
        }
        EXPECT_EQ(model->gameObject().activeSelf(), bike->GetId() == "Motor 2") << bike->GetId();
        ASSERT_FALSE(model->materialsToBeColored.empty()) << bike->GetId();
        const engine::Color paint = model->materialsToBeColored.front()->GetColor("_MainColor1");
        // No colour has been chosen on this fresh store, so every model has to wear its catalogue
        // default.
        EXPECT_EQ(paint, bike->motorDefaultColor) << bike->GetId();
    }
    EXPECT_EQ(garage->currentShowingStats->GetId(), "Motor 2");
}

// A switch hides the old screen at once, changes the top bar behind a short
// hide, shows the new screen, and only then lets back take touches again.
TEST_F(GarageFixture, SwitchingScreensFollowsTheTopBarTiming) {
    BuildGarage();
    Settle();
    game::TopBar* bar = garage->topBar;
    garage->CallBack_OpenGarage();
    // The current screen changes within the call, while its object stays inactive until the bar
    // has changed. Back is blocked from the first moment, so it cannot interrupt the switch.
    EXPECT_EQ(garage->currentShowManagerUI, garage->garageManager);
    EXPECT_FALSE(bar->BackBtnTakesTouches());
    EXPECT_FALSE(Active(garage->garageManager)) << "shown after the bar has changed";

    // The bar takes one delay to hide and one to return; the extra 0.05 s is a margin for whole
    // frames.
    world.StepSeconds(garage->delayTopBar * 2.f + 0.05f);
    EXPECT_TRUE(Active(garage->garageManager));
    EXPECT_TRUE(bar->backBtnObj->activeSelf()) << "the bike screen offers back";
    EXPECT_FALSE(bar->settingBtnObj->activeSelf());
    EXPECT_FALSE(bar->BackBtnTakesTouches());
    // Back stays blocked for a further backBtn seconds after the new screen has appeared.
    world.StepSeconds(garage->backBtn);
    EXPECT_TRUE(bar->BackBtnTakesTouches());
    Settle();
    EXPECT_FALSE(Active(garage->homeGarageManager)) << "the old screen is gone once it has faded";
    EXPECT_TRUE(garage->garageCamera->activeSelf());

    garage->CallBack_OpenSetting();
    Settle();
    EXPECT_FALSE(garage->garageCamera->activeSelf()) << "the settings screen covers the showroom";
    EXPECT_EQ(adverts.Count("top_bar_open_garage"), 1);
    EXPECT_EQ(adverts.Count("top_bar_open_setting"), 1);
}

TEST_F(GarageFixture, BackWithAPopupOpenClosesOnlyThePopup) {
    BuildGarage();
    Settle();
    garage->CallBack_OpenGarage();
    Settle();
    CountingPopup& popup = engine::CreateGameObject("UpgradePopup").AddComponent<CountingPopup>();
    garage->ShowPopup(&popup);
    EXPECT_EQ(popup.shown, 1);
    // The popup is recorded on the screen that was current when it opened. The back button relies
    // on that record to choose between closing a popup and leaving the screen.
    EXPECT_EQ(garage->garageManager->PopupShow, &popup);

    garage->CallBack_BackBtn();
    Settle();
    EXPECT_EQ(popup.hidden, 1);
    EXPECT_EQ(garage->garageManager->PopupShow, nullptr);
    EXPECT_EQ(garage->currentShowManagerUI, garage->garageManager) << "the screen stays";
    EXPECT_TRUE(Active(garage->garageManager));

    // PopupShow is null by now, so this press leaves the screen. The popup must not be hidden a
    // second time.
    garage->CallBack_BackBtn();
    Settle();
    EXPECT_EQ(garage->currentShowManagerUI, garage->homeGarageManager);
    EXPECT_EQ(popup.hidden, 1);
    // Both presses count, including the one that only closed the popup.
    EXPECT_EQ(adverts.Count("top_bar_back"), 2);
}

// A second popup replaces the first: the screen hears of the old one first.
TEST_F(GarageFixture, ShowingAPopupHidesTheOneBefore) {
    BuildGarage();
    Settle();
    CountingPopup& first = engine::CreateGameObject("First").AddComponent<CountingPopup>();
    CountingPopup& second = engine::CreateGameObject("Second").AddComponent<CountingPopup>();
    garage->ShowPopup(&first);
    garage->ShowPopup(&second);
    EXPECT_EQ(first.hidden, 1);
    EXPECT_EQ(second.shown, 1);
    // Opened from home, so the record sits on the home screen here and not on the bike screen as
    // in the test before.
    EXPECT_EQ(garage->homeGarageManager->PopupShow, &second);
}

TEST_F(GarageFixture, BackFromTheShopReturnsWhereItWasOpened) {
    struct Case {
        const char* from;
        bool fromBikeScreen;
        int panel;
        const char* funnel;
    };
    const Case cases[] = {
        {"home", false, 1, "gamestep_2_click_add_coin"},
        {"bike screen", true, 0, "gamestep_2_click_add_diamond"},
        {"home", false, 2, "gamestep_2_click_freegold"},
    };
    // One garage serves all rows, so each row has to end on the home screen. Analytics are cleared
    // per row, while the adverts add up to the totals checked at the end.
    BuildGarage();
    Settle();
    for (const Case& c : cases) {
        analytics.events.clear();
        if (c.fromBikeScreen) {
            garage->CallBack_OpenGarage();
            Settle();
        }
        // Taken before the shop opens, since the current screen changes within that call.
        ManagerUI* opener = garage->currentShowManagerUI;
        garage->CallBack_OpenShop(c.panel);
        Settle();
        EXPECT_EQ(garage->currentShowManagerUI, garage->shopManager) << c.from;
        EXPECT_EQ(garage->shopManager->selectedPanel(), c.panel) << c.from;
        EXPECT_EQ(analytics.Count(c.funnel), 1) << c.from;

        // Asking for another panel while in the shop only moves the panels.
        garage->CallBack_OpenShop(c.panel == 1 ? 2 : 1);
        EXPECT_EQ(garage->shopManager->selectedPanel(), c.panel == 1 ? 2 : 1) << c.from;
        // A second open from inside the shop must leave the way back alone. If it recorded the
        // shop as its own opener, back would lead nowhere.
        EXPECT_EQ(garage->GetUIManagerHandle(garage->shopManager)->BackToManager, opener) << c.from;

        garage->CallBack_BackBtn();
        Settle();
        EXPECT_EQ(garage->currentShowManagerUI, opener) << c.from;
        // Back from the shop ends on the bike screen in this row, so one more press is needed to
        // bring the next row home.
        if (c.fromBikeScreen) {
            garage->CallBack_BackBtn();
            Settle();
        }
    }
    // One opening and one change of panel in each of the three rows, reported under separate
    // placements.
    EXPECT_EQ(adverts.Count("top_bar_open_shop"), 3);
    EXPECT_EQ(adverts.Count("shop_top_btn"), 3);
}

// The funnel's garage clicks are reported on every click until the first game
// has ended or a first "next" was made; that first next is reported once.
TEST_F(GarageFixture, FunnelEventsStopOnceTheFirstNextIsMade) {
    BuildGarage();
    Settle();
    for (int i = 0; i < 2; ++i) {
        garage->CallBack_OpenGarage();
        Settle();
        garage->CallBack_BackBtn();
        Settle();
    }
    // Both clicks are reported, as no first game has ended and no "next" has been made yet.
    EXPECT_EQ(analytics.Count("gamestep_2_click_garage"), 2);

    garage->CallBack_CarrerMode(false);
    Settle();
    EXPECT_EQ(garage->currentShowManagerUI, garage->challegeManager);
    EXPECT_EQ(analytics.Count("gamestep_3_click_home_next"), 1);
    // This saved mark is what silences the funnel's garage clicks from here on.
    EXPECT_TRUE(game::UserTracking::IsTracking("gamestep_3_click_home_next"));
    garage->CallBack_BackBtn();
    Settle();

    garage->CallBack_OpenGarage();
    Settle();
    garage->CallBack_CarrerMode(false); // from the bike screen: the step is already taken
    Settle();
    // A third visit to the bike screen has been made, but the count stays at 2.
    EXPECT_EQ(analytics.Count("gamestep_2_click_garage"), 2);
    EXPECT_EQ(analytics.Count("gamestep_3_click_garage_next"), 0);
    // The advert request does not depend on the funnel mark, so it is made on both presses, from
    // home and from the bike screen.
    EXPECT_EQ(adverts.Count("home_play"), 2);
}

TEST_F(GarageFixture, AButtonForTheShownScreenDoesNothing) {
    BuildGarage();
    Settle();
    garage->CallBack_DailyLogin();
    Settle();
    garage->CallBack_DailyLogin();
    EXPECT_EQ(adverts.Count("home_open_daily"), 1);
    EXPECT_EQ(analytics.Count("gamestep_2_click_daily_login"), 1);
    // There is no Settle after the second press on purpose. A switch blocks back at once, so a
    // button that still takes touches here shows that none began.
    EXPECT_TRUE(garage->topBar->BackBtnTakesTouches()) << "no second switch was started";
}

// Leaving the bike screen puts the bike in use back on the turntable.
TEST_F(GarageFixture, BrowsingBikesPreviewsThemUntilTheScreenIsLeft) {
    BuildGarage();
    Settle();
    garage->CallBack_OpenGarage();
    Settle();
    garage->garageManager->CallBack_NextMotor();
    garage->garageManager->CallBack_NextMotor();
    // A new player uses "Motor 0", so two steps reach "Motor 2". Browsing changes only the bike
    // being shown, not the saved one in use, and that is what lets back restore it.
    EXPECT_EQ(garage->currentShowingStats->GetId(), "Motor 2");
    garage->CallBack_BackBtn();
    Settle();
    EXPECT_EQ(garage->currentShowingStats->GetId(), "Motor 0");
    EXPECT_TRUE(garage->currentShowingMotor->gameObject().activeSelf());
}

TEST_F(GarageFixture, LockedModesCannotBeChosenUntilThePlayersLevel) {
    BuildGarage();
    Settle();
    garage->CallBack_ChooseGameMode(false);
    Settle();
    for (const game::ChooseElement* entry : garage->chooseGameModeManager->chooseElements) {
        // A new player is at level 1, so modes that require level 1 or less are open. The lock
        // picture and the button have to agree for each entry.
        const bool open = entry->gameModeStats.RequireLevel <= 1;
        EXPECT_EQ(entry->button->interactable, open) << static_cast<int>(entry->gameModeStats.GameMode);
        EXPECT_EQ(entry->lockParent->activeSelf(), !open);
    }
}

} // namespace
