/*
 * Drives the customize popup of the bike screen as a player would, by tapping items, pressing the
 * first buy button and going back, then checks the shown model, the saved records, the balances
 * and the adverts asked for. OpenPopup has to run first, or popup has to be set by hand, because
 * List, Tap and PressBuy all go through that pointer. A tap on a locked item only tries it on the
 * model, while a purchase or a tap on an owned item changes the saved item in use. Several tests
 * unload the user data and read again, to tell saved values from those merely held in memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/ItemLook.h"
#include "catalogue/MotorStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "garage/BikeScreenFixture.h"
#include "garage/CameraManager.h"
#include "garage/MenuMotorPainter.h"
#include "garage/MotorCustomizePopup.h"
#include "motor/BikeLook.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserMotorData.h"
#include "rewards/ShopManager.h"

namespace {

using game::ItemStats;
using game::UserMotorData;
// These are positions in allListItemOptions and also the arguments of ToggleListItem, so they must
// follow the popup's tab order.
constexpr int kPaint = 0, kSkins = 1, kGloves = 2;

class CustomizeFixture : public BikeScreenFixture {
protected:
    // Returns void because the ASSERT macros leave the enclosing function with a plain return.
    // Settle gives the screen switch time to finish before the panel is checked.
    void OpenPopup(int gold = 0, int diamonds = 0) {
        OpenBikeScreen(gold, diamonds);
        bikes->CallBack_ShowCustomize();
        Settle();
        popup = bikes->motorCustomizePopup;
        ASSERT_TRUE(popup->IsShowPanel());
    }
    // The index is not checked here, so tab has to be one of the constants above.
    game::ListItemOptionManager& List(int tab) const { return *popup->allListItemOptions[static_cast<size_t>(tab)]; }
    void Tap(int tab, const std::string& id) {
        // Toggling only when another list is current matters, because each toggle asks for an
        // interstitial and would change the advert counts.
        if (popup->currentListOptionManager != &List(tab)) popup->ToggleListItem(tab);
        game::ItemOption* option = List(tab).OptionOf(id);
        // The option is dereferenced next, so an unknown id has to end the tap here.
        ASSERT_NE(option, nullptr) << id;
        List(tab).OnClickItem(*option);
    }
    // Fires the click event directly, without a pointer press, so the result depends on the
    // popup's handler alone.
    void PressBuy() { popup->buttonBuyMethods[0]->button->onClick.Invoke(); }
    // Reads the colour from the first paintable material of the bike on the turntable, so it sees
    // previews as well as the paint in use. A bike has to be showing and have at least one such
    // material.
    engine::Color ModelPaint() const {
        return garage->currentShowingMotor->materialsToBeColored.front()->GetColor("_MainColor1");
    }
    // EXPECT_EQ compares shared pointers by address, so a match with ItemLook::Picture means the
    // very same texture object, not merely an equal image.
    std::shared_ptr<engine::Texture2D> ModelGloves() const {
        return garage->currentShowingMotor->materialsToBeGloved.front()->GetTexture("_MainTex");
    }
    static engine::Color ColorOf(const std::string& id) {
        return game::ResourcesWrapper::GetItemStats(ItemStats::EType::Color, id)->Color;
    }

    game::MotorCustomizePopup* popup = nullptr;
};

// A locked item is tried on the model at once but never put in use; closing
// the popup puts the items in use back on.
TEST_F(CustomizeFixture, ALockedItemIsPreviewedButNotUsable) {
    OpenPopup();
    // On a fresh store the bike uses "Color 0", which stands for its own catalogue paint, so this
    // is the colour that has to return after the preview.
    const engine::Color own = game::ResourcesWrapper::GetMotorStats("Motor 0")->motorDefaultColor;
    Tap(kPaint, "Color 4");
    EXPECT_EQ(ModelPaint(), ColorOf("Color 4"));
    EXPECT_EQ(UserMotorData::GetCustomizeUseItemId("Motor 0", ItemStats::EType::Color), "Color 0");
    EXPECT_TRUE(popup->buttonBuyMethods[0]->IsShown());
    EXPECT_EQ(popup->buttonBuyMethods[0]->cashTxt->text, "<sprite=0> 750");
    // A second kind is tried on while the colour is still only a preview, so closing the popup has
    // to undo both.
    Tap(kGloves, "Glove 2");
    EXPECT_EQ(ModelGloves(), game::ItemLook::Picture("Textures/Glove/Glove 2"));
    garage->CallBack_BackBtn();
    Settle();
    EXPECT_FALSE(popup->IsShowPanel());
    EXPECT_EQ(ModelPaint(), own);
    EXPECT_EQ(ModelGloves(), game::ItemLook::Picture("Textures/Glove/Glove 1"));
    EXPECT_EQ(UserMotorData::GetCustomizeUseItemId("Motor 0", ItemStats::EType::Glove), "Glove 1");
}

// Bought for cash, a colour is paid once, owned and used at once, for this bike only.
TEST_F(CustomizeFixture, AColourBoughtForCashIsUsedAtOnceOnThatBikeOnly) {
    // The second bike is owned too, so the later check that it lacks the colour does not pass
    // merely because the bike is locked.
    UserMotorData::UnlockMotor("Motor 1");
    OpenPopup(2000);
    Tap(kPaint, "Color 4");
    PressBuy();
    PressBuy(); // a double tap pays once
    Settle();
    // 2000 less one price of 750. After the first payment 1250 would still cover a second one, so
    // a double charge would show here as 500.
    EXPECT_EQ(Gold(), 1250);
    EXPECT_TRUE(UserMotorData::IsItemUnlock("Motor 0", "Color 4", ItemStats::EType::Color));
    EXPECT_EQ(UserMotorData::GetCustomizeUseItemId("Motor 0", ItemStats::EType::Color), "Color 4");
    EXPECT_FALSE(List(kPaint).OptionOf("Color 4")->lock->activeSelf());
    EXPECT_TRUE(List(kPaint).OptionOf("Color 4")->inUseObj->activeSelf());
    EXPECT_FALSE(popup->buttonBuyMethods[0]->IsShown());
    EXPECT_FALSE(UserMotorData::IsItemUnlock("Motor 1", "Color 4", ItemStats::EType::Color));
    // On the store, not only in memory.
    game::UserDataSave::UnloadAllUserData();
    EXPECT_EQ(UserMotorData::GetCustomizeUseItemId("Motor 0", ItemStats::EType::Color), "Color 4");
    EXPECT_EQ(Gold(), 1250);
}

// Short of the price the shop opens on the currency's panel and nothing is paid.
TEST_F(CustomizeFixture, AnItemShortOfTheCurrencyOpensTheShop) {
    struct Case {
        int tab;
        ItemStats::EType kind;
        const char* item;
        int gold, diamonds;
        int panel;
    };
    // Too little gold leads to panel 1 and too few diamonds to panel 0. Glove 5 costs 15 diamonds,
    // as the test that pays for it from 20 shows, so 14 is one short.
    for (const Case& c : {Case{kSkins, ItemStats::EType::Skin, "Skin 1", 1999, 0, 1},
                          Case{kGloves, ItemStats::EType::Glove, "Glove 5", 0, 14, 0}}) {
        SCOPED_TRACE(c.item);
        // SetUp runs once for the whole test, so each row resets the state itself: a new store
        // drops the saved values and the unload drops the copies held in memory.
        engine::PlayerPrefs::UseMemoryStore();
        game::UserDataSave::UnloadAllUserData();
        OpenPopup(c.gold, c.diamonds);
        Tap(c.tab, c.item);
        PressBuy();
        Settle();
        EXPECT_EQ(garage->currentShowManagerUI, garage->shopManager);
        EXPECT_EQ(garage->shopManager->selectedPanel(), c.panel);
        EXPECT_EQ(Gold(), c.gold);
        EXPECT_EQ(Diamonds(), c.diamonds);
        EXPECT_FALSE(UserMotorData::IsItemUnlock("Motor 0", c.item, c.kind));
        // Back from the shop: the popup again, on the bike up close.
        garage->CallBack_BackBtn();
        Settle();
        EXPECT_EQ(garage->currentShowManagerUI, garage->garageManager);
        EXPECT_TRUE(popup->IsShowPanel());
        EXPECT_EQ(garage->cameraManager->CurrentMode(), game::CameraManager::Mode::CustomizeMode);
    }
}

TEST_F(CustomizeFixture, AGloveBoughtForDiamondsIsPaidInDiamonds) {
    OpenPopup(0, 20);
    Tap(kGloves, "Glove 5");
    EXPECT_TRUE(popup->buttonBuyMethods[0]->diamondContent->activeSelf());
    PressBuy();
    // 20 diamonds less the price of 15. There is no Settle before this check, so the purchase has
    // to complete within the click.
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(UserMotorData::GetCustomizeUseItemId("Motor 0", ItemStats::EType::Glove), "Glove 5");
}

// The last advert unlocks the item, which the player then taps to use; every
// advert is on the store at once.
TEST_F(CustomizeFixture, AnItemForAdvertsIsOwnedAfterTheLastButUsedOnlyWhenTapped) {
    OpenPopup();
    Tap(kPaint, "Color 7"); // two adverts
    EXPECT_EQ(popup->buttonBuyMethods[0]->adsTxt->text, "WATCH AD <color=white>(0/2)");
    PressBuy();
    ASSERT_EQ(adverts.rewardedPlacements.back(), "buy_customize_Color");
    // Runs the stored reward callback, which stands for an advert watched to its end. Pressing buy
    // only asks for the advert; the count moves from 0 to 1 when this runs.
    adverts.pendingRewards.back()();
    EXPECT_EQ(popup->buttonBuyMethods[0]->adsTxt->text, "WATCH AD <color=white>(1/2)");
    // Dropping the data in memory between the two adverts shows that the first one was saved
    // before the item was complete.
    game::UserDataSave::UnloadAllUserData();
    EXPECT_EQ(UserMotorData::GetItemUnlockValue("Motor 0", "Color 7"), 1);
    PressBuy();
    adverts.pendingRewards.back()();
    EXPECT_TRUE(UserMotorData::IsItemUnlock("Motor 0", "Color 7", ItemStats::EType::Color));
    EXPECT_EQ(UserMotorData::GetCustomizeUseItemId("Motor 0", ItemStats::EType::Color), "Color 0");
    EXPECT_FALSE(List(kPaint).OptionOf("Color 7")->lock->activeSelf());
    Tap(kPaint, "Color 7");
    EXPECT_EQ(UserMotorData::GetCustomizeUseItemId("Motor 0", ItemStats::EType::Color), "Color 7");
    // The last tap fell on an owned item, so it put the colour in use without asking for a third
    // advert.
    EXPECT_EQ(adverts.rewardedPlacements.size(), 2u);
}

// Each bike keeps its own paint; switching bikes shows each in its own, on
// the turntable and in a ride.
TEST_F(CustomizeFixture, EachBikeKeepsItsOwnPaintWhenSwitchingBikes) {
    UserMotorData::UnlockMotor("Motor 1");
    OpenPopup(5000);
    Tap(kPaint, "Color 3");
    PressBuy();
    garage->CallBack_BackBtn();
    Settle();
    Select("Motor 1");
    bikes->CallBack_ShowCustomize();
    Settle();
    Tap(kPaint, "Color 5");
    PressBuy();
    garage->CallBack_BackBtn();
    Settle();
    // The second round returns to bikes that were already shown once, so paint lost or mixed up by
    // the first switches would be caught.
    for (int round = 0; round < 2; ++round) {
        Select("Motor 0");
        EXPECT_EQ(ModelPaint(), ColorOf("Color 3"));
        Select("Motor 1");
        EXPECT_EQ(ModelPaint(), ColorOf("Color 5"));
    }
    EXPECT_EQ(game::BikeLook::InUse("Motor 0").paint, ColorOf("Color 3"));
    EXPECT_EQ(game::BikeLook::InUse("Motor 1").paint, ColorOf("Color 5"));
    // The two purchases come to 1750, which leaves 3250.
    EXPECT_EQ(Gold(), 5000 - 750 - 1000);
}

// The default colour is each bike's own paint.
TEST_F(CustomizeFixture, TheDefaultColourIsEachBikesOwnPaint) {
    UserMotorData::UnlockMotor("Motor 1");
    // Motor 1 starts with another colour in use, so choosing "Color 0" really has to change its
    // model. Motor 0 already starts on its own paint.
    UserMotorData::ChangeUseItem("Motor 1", "Color 4", ItemStats::EType::Color);
    UserMotorData::UnlockItem("Motor 1", "Color 4");
    OpenBikeScreen();
    for (const char* id : {"Motor 0", "Motor 1"}) {
        Select(id);
        bikes->CallBack_ShowCustomize();
        Settle();
        // OpenPopup is not used here, as the screen is opened once for both bikes, so the pointer
        // that Tap needs is set by hand.
        popup = bikes->motorCustomizePopup;
        Tap(kPaint, "Color 0");
        EXPECT_EQ(ModelPaint(), game::ResourcesWrapper::GetMotorStats(id)->motorDefaultColor) << id;
        garage->CallBack_BackBtn();
        Settle();
    }
}

// Opening the popup asks for one tab interstitial; each switch for another.
TEST_F(CustomizeFixture, EveryTabOpenedAsksForAnInterstitial) {
    OpenPopup();
    popup->ToggleListItem(2);
    popup->ToggleListItem(0);
    // One request for opening and two for the switches to gloves and back to paint. Returning to a
    // tab seen before counts again.
    EXPECT_EQ(adverts.Count("customize_select_tab"), 3);
    EXPECT_EQ(List(kPaint).gameObject().activeSelf(), true);
    EXPECT_EQ(List(kGloves).gameObject().activeSelf(), false);
}

// Back with the popup open closes only the popup; the bike screen comes back.
TEST_F(CustomizeFixture, BackWithThePopupOpenClosesOnlyThePopup) {
    OpenPopup();
    EXPECT_EQ(garage->cameraManager->CurrentMode(), game::CameraManager::Mode::CustomizeMode);
    EXPECT_FALSE(bikes->gameObject().activeSelf()) << "the bike screen gives way to the popup";
    garage->CallBack_BackBtn();
    Settle();
    EXPECT_FALSE(popup->IsShowPanel());
    // The current screen is still the bike screen, so back was used up by the popup and did not
    // also go home.
    EXPECT_EQ(garage->currentShowManagerUI, garage->garageManager);
    EXPECT_TRUE(bikes->gameObject().activeSelf());
    EXPECT_EQ(garage->cameraManager->CurrentMode(), game::CameraManager::Mode::Garage);
}

} // namespace
