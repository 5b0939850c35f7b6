// The daily doubled claim and the shop's free gold with the game's own advert front
// on the local advert service, headless: no window watches the rewarded advert, the
// service plays it to its end by itself, and the reward is paid.
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdsManager.h"
#include "ads/local/LocalAdverts.h"
#include "engine/GameObject.h"
#include "garage/MainGarageManager.h"
#include "persistence/UserDaily.h"
#include "rewards/DailyLoginManager.h"
#include "rewards/RewardsFixture.h"
#include "rewards/ShopManager.h"

namespace {

class AdvertRewards : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        game::LocalAdverts::Settings settings;
        settings.watch = game::AdWatch::Full;
        local_ = std::make_unique<game::LocalAdverts>(settings);
        local_->Build();
        local_->StartAdverts();
    }
    // The front's objects go before the service they call as they go.
    void TearDown() override {
        local_->Stop();
        for (const char* name : {"AdsManager", "OpenAppAdAdmob"})
            if (engine::GameObject* object = engine::GameObject::Find(name)) engine::Destroy(*object);
        world.Step();
        local_.reset();
        RewardsFixture::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            local_->BeginFrame(kFrame);
            world.engine.Step(local_->GameDelta(kFrame));
        }
    }
    void UntilARewardedAdvertIsReady() {
        for (int i = 0; i < 30 * 60 && !front().IsRewardedReady(); ++i) Frames(1);
        ASSERT_TRUE(front().IsRewardedReady());
    }
    Ombra_Library::NET::AdsManager& front() { return *local_->front(); }

    static constexpr float kFrame = 1.f / 60.f;
    std::unique_ptr<game::LocalAdverts> local_;
};

TEST_F(AdvertRewards, TheDoubledDailyClaimPaysOnceTheAdvertHasPlayedToItsEnd) {
    SetDay(0);
    game::UserDaily::CheckLastLogin();
    BuildGarage();
    game::DailyLoginManager* daily = garage->dailyLoginManager;
    ASSERT_NE(daily, nullptr);
    garage->CallBack_DailyLogin();
    UntilARewardedAdvertIsReady();
    Frames(60);
    daily->ClaimX2Reward();
    Frames(5 * 60);
    EXPECT_TRUE(local_->CoversTheGame()) << "the advert plays";
    EXPECT_EQ(Gold(), 0);
    for (int i = 0; i < 20 * 60 && Gold() == 0; ++i) Frames(1);
    EXPECT_EQ(Gold(), 2 * Record(1).gold);
    EXPECT_TRUE(game::UserDaily::IsClaim(1));
}

TEST_F(AdvertRewards, TheShopsFreeGoldIsPaidForEachAdvertPlayedToItsEnd) {
    BuildGarage();
    game::ShopManager* shop = garage->shopManager;
    ASSERT_NE(shop, nullptr);
    garage->CallBack_OpenShop(2);
    for (int paid = 1; paid <= 2; ++paid) {
        UntilARewardedAdvertIsReady();
        shop->ClaimFreePackEvery();
        for (int i = 0; i < 25 * 60 && Gold() < paid * game::ShopManager::kFreeGoldEvery; ++i) Frames(1);
        EXPECT_EQ(Gold(), paid * game::ShopManager::kFreeGoldEvery);
        ClosePanel();
    }
}

} // namespace
