#include <gtest/gtest.h>

#include <string>

#include "catalogue/MotorStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "garage/BikeScreenFixture.h"
#include "garage/CameraManager.h"
#include "garage/HomeGarageManager.h"
#include "garage/MotorUpgradeElement.h"
#include "garage/MotorUpgradeInfoDisplay.h"
#include "garage/StarGroup.h"
#include "garage/UpgradePopupManager.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserMotorData.h"
#include "rewards/ShopManager.h"
#include "uianim/TweenAnimationBase.h"

namespace {

using game::UserMotorData;
using Stat = game::MotorEngine::MotorEngineType;

// Short of the price the shop opens on the currency's panel and nothing is
// paid; with exactly the price the bike is paid once, owned and in use.
TEST_F(BikeScreenFixture, BuyingABikeByCashOrDiamondsPaysOnceOrOpensTheShop) {
    struct Case {
        const char* bike;
        int gold, diamonds;
        bool bought;
        int shopPanel;
        int goldLeft, diamondsLeft;
    };
    const int cash = Price("Motor 1"), diamonds = Price("Motor 4"); // a cash bike, a diamond bike
    ASSERT_EQ(game::ResourcesWrapper::GetMotorStats("Motor 4")->AllBuyProperties[0].BuyMethod, game::BuyMethod::DIAMOND);
    const Case cases[] = {
        {"Motor 1", cash - 1, 0, false, 1, cash - 1, 0},
        {"Motor 1", cash, 0, true, -1, 0, 0},
        {"Motor 4", 0, diamonds - 1, false, 0, 0, diamonds - 1},
        {"Motor 4", 0, diamonds, true, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bike) + " with " + std::to_string(c.gold) + " gold, " + std::to_string(c.diamonds) +
                     " diamonds");
        engine::PlayerPrefs::UseMemoryStore();
        game::UserDataSave::UnloadAllUserData();
        analytics.events.clear();
        OpenBikeScreen(c.gold, c.diamonds);
        Select(c.bike);
        EXPECT_TRUE(bikes->buttonBuyMethod->IsShown());
        PressBuy();
        Settle();
        EXPECT_EQ(UserMotorData::IsMotorUnlock(c.bike), c.bought);
        EXPECT_EQ(UserMotorData::GetUseMotorId(), c.bought ? c.bike : "Motor 0");
        EXPECT_EQ(Gold(), c.goldLeft);
        EXPECT_EQ(Diamonds(), c.diamondsLeft);
        if (c.bought) {
            const std::string index = std::string(c.bike).substr(6);
            EXPECT_EQ(analytics.Count("buy_item_motor_" + index), 1);
            EXPECT_EQ(analytics.Parameter("bike_unlock", "bike_id"), c.bike);
            EXPECT_FALSE(Entry(c.bike).lock->activeSelf());
            EXPECT_FALSE(bikes->buttonBuyMethod->IsShown());
            EXPECT_TRUE(bikes->nextButton->activeSelf());
        } else {
            EXPECT_EQ(garage->currentShowManagerUI, garage->shopManager);
            EXPECT_EQ(garage->shopManager->selectedPanel(), c.shopPanel);
            EXPECT_EQ(analytics.Count("bike_unlock"), 0);
        }
    }
}

// A second press (the button still fading out, or a double tap) buys nothing more.
TEST_F(BikeScreenFixture, ADoublePressOnBuyPaysOnce) {
    const int start = 3 * Price("Motor 1");
    OpenBikeScreen(start);
    Select("Motor 1");
    PressBuy();
    PressBuy();
    Settle();
    PressBuy();
    EXPECT_EQ(Gold(), start - Price("Motor 1"));
    EXPECT_EQ(analytics.Count("buy_item_motor_1"), 1);
    EXPECT_EQ(analytics.Count("bike_unlock"), 1);
}

// Selecting a bike already owned makes it the bike in use and never charges.
TEST_F(BikeScreenFixture, SelectingAnOwnedBikeUsesItForFree) {
    UserMotorData::UnlockMotor("Motor 3");
    OpenBikeScreen(1000);
    Select("Motor 3");
    EXPECT_EQ(UserMotorData::GetUseMotorId(), "Motor 3");
    EXPECT_TRUE(Entry("Motor 3").inUseObj->activeSelf());
    EXPECT_FALSE(Entry("Motor 0").inUseObj->activeSelf());
    EXPECT_FALSE(bikes->buttonBuyMethod->IsShown());
    Select("Motor 2"); // locked: looked at, not used
    EXPECT_EQ(UserMotorData::GetUseMotorId(), "Motor 3");
    EXPECT_EQ(Gold(), 1000);
}

// Every advert watched to its end counts one toward the bike, is stored at
// once and reported as a buy; the last one unlocks the bike. Adverts that are
// never earned count nothing.
TEST_F(BikeScreenFixture, ABikeForAdvertsCountsEachOneAndUnlocksAtItsCost) {
    OpenBikeScreen();
    Select("Motor 2"); // four adverts
    ASSERT_TRUE(bikes->buttonBuyMethod->adsContent->activeSelf());
    EXPECT_EQ(bikes->buttonBuyMethod->adsTxt->text, "WATCH AD <color=white>(0/4)");
    for (int watched = 1; watched <= 4; ++watched) {
        PressBuy();
        ASSERT_EQ(adverts.rewardedPlacements.back(), "buy_motor_Motor 2");
        auto reward = adverts.pendingRewards.back();
        reward();
        EXPECT_EQ(UserMotorData::GetMotorUnlockValue("Motor 2"), watched);
        EXPECT_EQ(analytics.Count("buy_item_motor_2"), watched);
        EXPECT_EQ(UserMotorData::IsMotorUnlock("Motor 2"), watched == 4);
        if (watched < 4) {
            EXPECT_EQ(bikes->buttonBuyMethod->adsTxt->text, "WATCH AD <color=white>(" + std::to_string(watched) + "/4)");
            EXPECT_EQ(Entry("Motor 2").priceTxt->text, "AD " + std::to_string(watched) + "/4");
        }
    }
    EXPECT_EQ(UserMotorData::GetUseMotorId(), "Motor 2");
    EXPECT_EQ(analytics.Count("bike_unlock"), 1);
    // On the store, not only in memory.
    game::UserDataSave::UnloadAllUserData();
    EXPECT_EQ(UserMotorData::GetMotorUnlockValue("Motor 2"), 4);
    EXPECT_TRUE(UserMotorData::IsMotorUnlock("Motor 2"));

    PressBuy(); // owned now: no advert is asked for
    EXPECT_EQ(adverts.rewardedPlacements.size(), 4u);
}

TEST_F(BikeScreenFixture, AnAdvertRewardCountsForTheBikeItWasWatchedFor) {
    OpenBikeScreen();
    Select("Motor 2");
    PressBuy();
    PressBuy(); // two adverts asked for; the player moves on before they pay
    Select("Motor 1");
    adverts.pendingRewards[0]();
    EXPECT_EQ(UserMotorData::GetMotorUnlockValue("Motor 2"), 1);
    EXPECT_EQ(UserMotorData::GetMotorUnlockValue("Motor 1"), 0);
    EXPECT_EQ(bikes->buttonBuyMethod->cashTxt->text, "<sprite=0> 1,500") << "the bike on show keeps its price";
    // A reward that is never earned (closed early, no fill) counts nothing.
    EXPECT_EQ(UserMotorData::GetMotorUnlockValue("Motor 2"), 1);
    EXPECT_EQ(analytics.Count("buy_item_motor_2"), 1);
}

// A reward that arrives after the bike is unlocked counts nothing more.
TEST_F(BikeScreenFixture, RewardsAfterTheUnlockBuyNothingMore) {
    OpenBikeScreen();
    UserMotorData::AddMotorUnlockValue("Motor 2", 3);
    Select("Motor 2");
    PressBuy();
    PressBuy();
    adverts.pendingRewards[0]();
    adverts.pendingRewards[1]();
    EXPECT_TRUE(UserMotorData::IsMotorUnlock("Motor 2"));
    EXPECT_EQ(UserMotorData::GetMotorUnlockValue("Motor 2"), 4);
    EXPECT_EQ(analytics.Count("buy_item_motor_2"), 1);
}

// Each upgrade costs the bike's base price plus half of it per level already
// taken; at the last level the popup shows MAX, and a further upgrade opens
// the coin shop and charges nothing.
TEST_F(BikeScreenFixture, UpgradingAStatToItsMaximumShowsMax) {
    OpenBikeScreen(6000);
    bikes->CallBack_ClickUpgrade(Stat::TOP_SPEED);
    Settle();
    game::UpgradePopupManager& popup = *bikes->upgradePopupManager;
    ASSERT_TRUE(popup.IsShowPanel());
    EXPECT_EQ(popup.costTxt->text, "<sprite=0> 500");
    const int prices[] = {500, 750, 1000, 1250, 1500}; // Motor 0: base 500, five levels
    int gold = 6000;
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(popup.currentStageTxt->text, engine::text::FormatNumber(level, "00"));
        bikes->Upgrade();
        gold -= prices[level];
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(UserMotorData::GetMotorUpgradeLevel(Stat::TOP_SPEED, "Motor 0"), level + 1);
    }
    EXPECT_EQ(popup.currentStageTxt->text, "05");
    EXPECT_TRUE(popup.maxObj->activeSelf());
    EXPECT_FALSE(popup.upgradeButtonObj->activeSelf());
    game::MotorUpgradeElement& topSpeed = *bikes->upgradeElements[0];
    ASSERT_EQ(topSpeed.motorEngine, Stat::TOP_SPEED);
    EXPECT_TRUE(topSpeed.isSelected());
    EXPECT_EQ(topSpeed.valueTxt->text, topSpeed.maxString + " 211.4");
    EXPECT_EQ(bikes->motorInfoDisplay->countTxt->text, "5/23");

    bikes->Upgrade();
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(UserMotorData::GetMotorUpgradeLevel(Stat::TOP_SPEED, "Motor 0"), 5);
    Settle();
    EXPECT_EQ(garage->currentShowManagerUI, garage->shopManager);
    EXPECT_EQ(garage->shopManager->selectedPanel(), 1);
}

TEST_F(BikeScreenFixture, AnUpgradeShortOfCashOpensTheCoinShopAndPaysNothing) {
    OpenBikeScreen(499);
    bikes->CallBack_ClickUpgrade(Stat::BRAKING);
    Settle();
    bikes->Upgrade();
    EXPECT_EQ(Gold(), 499);
    EXPECT_EQ(UserMotorData::GetMotorUpgradeLevel(Stat::BRAKING, "Motor 0"), 0);
    Settle();
    EXPECT_EQ(garage->currentShowManagerUI, garage->shopManager);
    EXPECT_EQ(garage->shopManager->selectedPanel(), 1);
    // Back from the shop: the bike screen with its upgrade popup on the same stat.
    garage->CallBack_BackBtn();
    Settle();
    EXPECT_EQ(garage->currentShowManagerUI, garage->garageManager);
    EXPECT_TRUE(bikes->upgradePopupManager->IsShowPanel());
    EXPECT_EQ(bikes->upgradePopupManager->motorEngine(), Stat::BRAKING);
}

TEST_F(BikeScreenFixture, ALockedBikeCannotBeUpgraded) {
    OpenBikeScreen(5000);
    Select("Motor 1");
    for (game::MotorUpgradeElement* element : bikes->upgradeElements) {
        EXPECT_FALSE(element->upgradeButton->interactable) << static_cast<int>(element->motorEngine);
        EXPECT_FALSE(element->upgradeMark->activeSelf()) << "no wrench on a locked bike's stats";
    }
    EXPECT_FALSE(bikes->motorInfoDisplay->customizeButton->activeSelf());
    bikes->CallBack_ClickUpgrade(Stat::TOP_SPEED);
    Settle();
    bikes->Upgrade();
    EXPECT_EQ(Gold(), 5000);
    EXPECT_EQ(UserMotorData::GetMotorUpgradeLevel(Stat::TOP_SPEED, "Motor 1"), 0);
}

// What a stat row says: the upgrade arrow while an upgrade is on offer, what the
// next level adds while the row is chosen, MAX at the top, nothing on a bike
// not owned; and the bar filled to the level with the next level behind it,
// as long as the stat's base is against the best bike's.
TEST_F(BikeScreenFixture, AStatRowShowsItsValueWhatTheNextLevelAddsAndItsBar) {
    UserMotorData::UpgradeMotorEngine(Stat::HANDLING, "Motor 0");
    OpenBikeScreen();
    game::MotorUpgradeElement& handling = *bikes->upgradeElements[2];
    ASSERT_EQ(handling.motorEngine, Stat::HANDLING);
    const game::MotorStats& bike = *game::ResourcesWrapper::GetMotorStats("Motor 0");
    const game::MotorStats& best = *game::ResourcesWrapper::GetMotorStats("Motor 7");
    auto v = [&](int n) { return bike.GetUpgradeValue(Stat::HANDLING, n); };
    EXPECT_EQ(handling.valueTxt->text, "<sprite=0> 44.6"); // base 40, one level
    // Its sign is drawn as the upgrade arrow on every row: a stat shows no currency.
    for (const game::MotorUpgradeElement* row : bikes->upgradeElements) {
        ASSERT_EQ(row->valueTxt->inlineSprites.size(), 1u);
        EXPECT_EQ(row->valueTxt->inlineSprites[0], "upgrade");
    }
    ASSERT_NE(engine::ui::SpriteAtlas::Default().Find("upgrade"), nullptr);
    EXPECT_EQ(handling.stageTxt->text, "01");
    EXPECT_NEAR(handling.fillBar.current->fillAmount, v(1) / v(6), 1e-5f);
    EXPECT_NEAR(handling.fillBar.next->fillAmount, v(2) / v(6), 1e-5f);
    EXPECT_NEAR(handling.fillBar.bar->anchorMax.x, v(0) / best.GetUpgradeValue(Stat::HANDLING, 0), 1e-5f);

    handling.ToggleSelected(true);
    EXPECT_EQ(handling.valueTxt->text, "<size=25><color=#C3F82E>+4.6</color></size> 44.6");
    handling.ToggleSelected(false);

    Select("Motor 1");
    EXPECT_EQ(handling.valueTxt->text, " 46.0") << "a bike not owned shows its value alone";
    EXPECT_EQ(handling.fillBar.next->fillAmount, 0.f);
}

TEST_F(BikeScreenFixture, TheCardShowsTheBikesStarsAndClass) {
    OpenBikeScreen();
    Select("Motor 5"); // class S, four stars
    const game::MotorUpgradeInfoDisplay& card = *bikes->motorInfoDisplay;
    EXPECT_EQ(card.nameTxt->text, "Night Blade");
    EXPECT_EQ(card.rankTxt->text, "S");
    int lit = 0;
    for (engine::GameObject* star : card.starGroup->stars) {
        const bool on = star->transform().children()[1]->gameObject().activeSelf();
        EXPECT_NE(on, star->transform().children()[0]->gameObject().activeSelf());
        lit += on ? 1 : 0;
    }
    EXPECT_EQ(lit, 4);
}

// Coming back to the bike screen again and again adds no second listener: one
// tap is one selection, with one interstitial request.
TEST_F(BikeScreenFixture, ReopeningTheScreenAndTappingABikeSelectsItOnce) {
    OpenBikeScreen();
    for (int i = 0; i < 5; ++i) {
        garage->CallBack_BackBtn();
        Settle();
        garage->CallBack_OpenGarage();
        Settle();
    }
    const int before = adverts.Count("garage_select_motor");
    Select("Motor 3");
    EXPECT_EQ(adverts.Count("garage_select_motor"), before + 1);
    EXPECT_EQ(bikes->listItemOptionManager->AllItemOption().size(), garage->allMotorStats.size());
}

// Back with a popup open closes only the popup; the next back leaves the screen.
TEST_F(BikeScreenFixture, BackWithTheUpgradePopupOpenClosesOnlyThePopup) {
    OpenBikeScreen();
    bikes->CallBack_ClickUpgrade(Stat::ACCELERATION);
    Settle();
    ASSERT_TRUE(bikes->upgradePopupManager->IsShowPanel());
    EXPECT_TRUE(bikes->upgradeElements[1]->isSelected());
    EXPECT_TRUE(bikes->motorInfoDisplay->isUpgradeMode());
    garage->CallBack_BackBtn();
    Settle();
    EXPECT_FALSE(bikes->upgradePopupManager->IsShowPanel());
    EXPECT_FALSE(bikes->motorInfoDisplay->isUpgradeMode());
    EXPECT_FALSE(bikes->upgradeElements[1]->isSelected());
    EXPECT_EQ(garage->currentShowManagerUI, garage->garageManager);
    EXPECT_TRUE(bikes->gameObject().activeSelf());
    garage->CallBack_BackBtn();
    Settle();
    EXPECT_EQ(garage->currentShowManagerUI, static_cast<game::ManagerUI*>(garage->homeGarageManager));
}

// Dragging over the showroom frees the camera and clears the screen; one
// button brings both back.
TEST_F(BikeScreenFixture, OrbitingTheBikeHidesTheScreenUntilBack) {
    OpenBikeScreen();
    bikes->OnDrag();
    Settle();
    EXPECT_EQ(garage->cameraManager->CurrentMode(), game::CameraManager::Mode::GarageRotation);
    EXPECT_FALSE(bikes->garageInterfaceAnimation->gameObject().activeSelf());
    EXPECT_TRUE(bikes->backToGarageButton->activeSelf());
    bikes->CallBack_BackToGarage();
    Settle();
    EXPECT_EQ(garage->cameraManager->CurrentMode(), game::CameraManager::Mode::Garage);
    EXPECT_TRUE(bikes->garageInterfaceAnimation->gameObject().activeSelf());
    EXPECT_FALSE(bikes->backToGarageButton->activeSelf());
}

} // namespace
