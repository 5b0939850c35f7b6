// The shop in the real garage: its panels and tabs, the free packs of the day
// (their claim states, a claim paid once, midnight with the shop open), the
// unlimited free gold, and packs that cannot be bought without a store.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "persistence/UserShopData.h"
#include "rewards/RewardsFixture.h"
#include "rewards/ShopFreePack.h"
#include "rewards/ShopManager.h"

namespace {

using game::ShopFreePack;
using game::ShopManager;
using game::UserShopData;

// Claims of the day are put in the store before Open builds the garage, so the packs start in the
// state under test. shop is null until Open has run.
class Shop : public RewardsFixture {
protected:
    void Open(int panel = 2) {
        BuildGarage();
        shop = garage->shopManager;
        ASSERT_NE(shop, nullptr);
        garage->CallBack_OpenShop(panel);
        Settle();
    }
    // Counts claims without adverts or rewards. The day is checked first so that the claims belong
    // to the clock's date; claims counted for an earlier date would be cleared when the shop
    // notices the new one. The clock must therefore be set before this is called.
    void ClaimToday(int count) {
        UserShopData::CheckNextDay();
        for (int i = 0; i < count; ++i) UserShopData::Claim();
    }
    ShopFreePack& Pack(int i) { return *shop->shopFreePacks.at(static_cast<size_t>(i)); }
    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    // The tab of the current panel is the one that takes no touch, so {true, false, true} means
    // that panel 1 is selected.
    std::vector<bool> TabsInteractable() const {
        std::vector<bool> out;
        for (const engine::ui::Button* tab : shop->allButtonSelected) out.push_back(tab->interactable);
        return out;
    }

    ShopManager* shop = nullptr;
};

TEST_F(Shop, FreePacksShowClaimedClaimableAndWaiting) {
    // Packs are claimed in order, so the count is also the index of the next one: after two
    // claims, packs 0 and 1 are done and pack 2 is on offer.
    ClaimToday(2);
    Open();
    ASSERT_EQ(shop->shopFreePacks.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Pack(i).isClaimed) << i;
        EXPECT_TRUE(Shown(Pack(i).claimed)) << i;
        EXPECT_FALSE(Shown(Pack(i).btnClaim)) << i;
        EXPECT_FALSE(Pack(i).isShow) << "no overlay on a claimed pack " << i;
    }
    EXPECT_TRUE(Shown(Pack(2).btnClaim));
    EXPECT_FALSE(Pack(2).isShow);

    adverts.rewardedReady = true;
    shop->ClaimFreePack();
    ASSERT_EQ(adverts.rewardedPlacements.back(), "shop_free_pack_2");
    adverts.pendingRewards.back()();
    // The packs take their new state when the panel closes, so this comes before the checks.
    ClosePanel();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Pack(i).isClaimed) << i;
        EXPECT_FALSE(Pack(i).isShow) << "the overlays stay hidden " << i;
    }
    // With all three counted the press must stop before asking for an advert, so the number of
    // placements stays at one.
    shop->ClaimFreePack();
    EXPECT_EQ(adverts.rewardedPlacements.size(), 1u) << "nothing is left to claim today";
}

TEST_F(Shop, OnAFreshDayTheFirstPackIsClaimableAndTheOthersWait) {
    Open();
    EXPECT_TRUE(Shown(Pack(0).btnClaim));
    EXPECT_FALSE(Pack(0).isShow);
    // Each of these waits for the pack before it, so it has its overlay and no button.
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(Pack(i).isShow) << i;
        EXPECT_TRUE(Shown(Pack(i).overlay)) << i;
        EXPECT_FALSE(Shown(Pack(i).btnClaim)) << i;
    }
    EXPECT_EQ(Pack(0).labelTxt->text, std::string(game::CurrencyTypeName(Pack(0).GetCurrencyType())) + "s");
    EXPECT_EQ(Pack(0).rewardTxt->text, engine::text::FormatNumber(Pack(0).RewardValue(), "#,##"));
}

// A pack pays once when its advert's reward is earned, whatever was pressed
// twice, and is on the store before the panel announces it.
TEST_F(Shop, AFreePackPaysOnceAndOnlyWhenTheRewardIsEarned) {
    adverts.rewardedReady = true;
    Open();
    const game::CurrencyType currency = Pack(0).GetCurrencyType();
    const int value = Pack(0).RewardValue();
    shop->ClaimFreePack();
    // Nothing is counted until a reward is earned, so both presses ask for pack 0 and not for
    // packs 0 and 1.
    shop->ClaimFreePack();
    ASSERT_EQ(adverts.pendingRewards.size(), 2u);
    EXPECT_EQ(adverts.rewardedPlacements, (std::vector<std::string>{"shop_free_pack_0", "shop_free_pack_0"}));
    world.StepSeconds(1.f);
    EXPECT_EQ(UserShopData::GetCurrentClaim(), 0) << "not earned: nothing counted";
    EXPECT_EQ(game::UserInventory::GetCurrencyValue(currency), 0);

    adverts.pendingRewards[0]();
    // Pack 1 can be claimed by now, but this advert was asked for pack 0. It must neither pay
    // again nor use up pack 1, so the count stays at 1.
    adverts.pendingRewards[1]();
    EXPECT_EQ(game::UserInventory::GetCurrencyValue(currency), value);
    EXPECT_EQ(UserShopData::GetCurrentClaim(), 1);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PanelText(), engine::text::FormatNumber(value, "#,##"));
    EXPECT_TRUE(Shown(Pack(0).btnClaim)) << "the states change when the panel closes";
    ClosePanel();
    EXPECT_TRUE(Pack(0).isClaimed);
    EXPECT_TRUE(Shown(Pack(1).btnClaim));
}

TEST_F(Shop, AtMidnightWithTheShopOpenThePacksComeBack) {
    // Set before the claims, so that they belong to day 0 and the change of date has something to
    // clear.
    SetDay(0, 23, 59, 59);
    ClaimToday(3);
    Open();
    EXPECT_TRUE(Pack(0).isClaimed);
    SetDay(1, 0, 0, 0);
    world.StepSeconds(1.05f);
    EXPECT_EQ(UserShopData::GetCurrentClaim(), 0);
    EXPECT_FALSE(Pack(0).isClaimed);
    EXPECT_TRUE(Shown(Pack(0).btnClaim));
    EXPECT_TRUE(Pack(1).isShow);
    // At midnight exactly the whole new day is still ahead, so the wait reads 24 hours and not
    // zero.
    EXPECT_EQ(Pack(0).TimeText()->text, "READY IN 24:00:00");
}

TEST_F(Shop, TheUnlimitedFreeGoldPaysEveryTimeItIsEarned) {
    adverts.rewardedReady = true;
    Open();
    for (int i = 1; i <= 4; ++i) {
        shop->ClaimFreePackEvery();
        // The list keeps callbacks that have already run, so the last one is the reward of the
        // press just made.
        adverts.pendingRewards.back()();
        EXPECT_EQ(Gold(), ShopManager::kFreeGoldEvery * i);
        // The panel shows the single payment and not the total: after the fourth round the player
        // holds 20,000 and it still reads 5,000.
        EXPECT_EQ(PanelText(), "5,000");
        ClosePanel();
    }
    EXPECT_EQ(adverts.Count("shop_free_pack_every"), 0) << "rewarded, not interstitials";
    EXPECT_EQ(adverts.rewardedPlacements.size(), 4u);
}

TEST_F(Shop, WithNoAdvertToWatchTheFreeButtonsTakeNoTouch) {
    Open();
    for (const engine::ui::Button* button : shop->freePackButtons) EXPECT_FALSE(button->interactable);
    adverts.rewardedReady = true;
    // The buttons follow the advert service by themselves within about a second, with no press and
    // no reopening.
    world.StepSeconds(1.05f);
    for (const engine::ui::Button* button : shop->freePackButtons) EXPECT_TRUE(button->interactable);
}

TEST_F(Shop, PanelsAndTheirTabs) {
    Open(1);
    EXPECT_NEAR(shop->scrollRect->horizontalNormalizedPosition(), 0.45f, 1e-3f) << "opened on the coins";
    EXPECT_EQ(TabsInteractable(), (std::vector<bool>{true, false, true}));
    shop->SetSelectPanelWithAnimation(2);
    EXPECT_EQ(adverts.Count("shop_top_btn"), 1);
    // Long enough for the animated scroll to arrive. The later call without animation is checked
    // with no step, so it has to be in place at once.
    world.StepSeconds(0.5f);
    EXPECT_NEAR(shop->scrollRect->horizontalNormalizedPosition(), 0.95f, 1e-3f);
    EXPECT_EQ(TabsInteractable(), (std::vector<bool>{true, true, false}));
    shop->SetSelectPanelWithOutAnimation(0);
    EXPECT_NEAR(shop->scrollRect->horizontalNormalizedPosition(), 0.f, 1e-3f);
    EXPECT_EQ(TabsInteractable(), (std::vector<bool>{false, true, true}));
}

// Scrolled by hand, the tab of the panel in view goes inert.
TEST_F(Shop, ScrollingByHandMovesTheInertTab) {
    Open(0);
    struct Case {
        float position;
        std::vector<bool> interactable;
    };
    // The cases pin where the tab changes: from panel 0 to 1 between 0.28 and 0.32, and from 1 to
    // 2 between 0.7 and 0.77. They run on one shop in this order, so the tab has to follow moves
    // to the left as well as to the right.
    const Case cases[] = {{0.5f, {true, false, true}},
                          {0.28f, {false, true, true}},
                          {0.32f, {true, false, true}},
                          {0.77f, {true, true, false}},
                          {0.7f, {true, false, true}}};
    for (const Case& c : cases) {
        shop->scrollRect->SetHorizontalNormalizedPosition(c.position);
        world.Step();
        EXPECT_EQ(TabsInteractable(), c.interactable) << "at " << c.position;
    }
}

TEST_F(Shop, WithNoStoreAPackIsNeitherBoughtNorCharged) {
    Open(0);
    // With no store to buy from, the press must leave both currencies at zero and only show the
    // message.
    shop->CallBack_BuyPack();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(Shown(&shop->noStoreTxt->gameObject()));
    // Looks for a part of the message, so the rest of its wording may change without breaking the
    // test.
    EXPECT_NE(shop->noStoreTxt->text.find("no store"), std::string::npos);
}

} // namespace
