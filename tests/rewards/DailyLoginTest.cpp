// The daily calendar in the real garage: which day is offered, what a claim
// pays (once, whatever is pressed twice), the doubled claim, a bike day, the
// calendar's end, and the cards as the player sees them.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "garage/GarageManager.h"
#include "garage/HomeGarageManager.h"
#include "persistence/UserDaily.h"
#include "persistence/UserMotorData.h"
#include "rewards/DailyLoginElement.h"
#include "rewards/DailyLoginManager.h"
#include "rewards/NextDayUpdate.h"
#include "rewards/RewardsFixture.h"

namespace {

using game::DailyLoginElement;
using game::DailyLoginManager;
using game::UserDaily;
using ERewardType = game::DailyLoginStats::ERewardType;

// The store and the clock are prepared first and the garage is built on them. daily is null until
// a test opens the garage, by OpenAfterDates or by hand, and Card, Title and OfferedDay all read
// through it.
class DailyLogin : public RewardsFixture {
protected:
    // Launches on `dates` separate dates (0, 1, ...) without claiming, then opens the garage on the last.
    void OpenAfterDates(int dates) {
        // One login check for each date makes the current day equal to dates: 3 checks days 0, 1
        // and 2 and ends on calendar day 3. The clock stays at noon of the last date.
        for (int day = 0; day < dates; ++day) {
            SetDay(day);
            UserDaily::CheckLastLogin();
        }
        BuildGarage();
        daily = garage->dailyLoginManager;
        ASSERT_NE(daily, nullptr);
        garage->CallBack_DailyLogin();
        Settle();
    }
    // Days count from 1 and the cards from 0, so day 14 is element 13. Day 0 wraps to a huge
    // index, for which at() throws.
    DailyLoginElement& Card(int day) { return *daily->dailyLoginElements.at(static_cast<size_t>(day - 1)); }
    std::string Title(int day) { return Card(day).titleTxt->text; }
    bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    // 0 means that nothing is offered, which cannot be mistaken for a day since the calendar
    // starts at 1. Both the flag and the record are needed, so a record without the flag does not
    // count.
    int OfferedDay() const { return daily->isShowBtnClaim && daily->claimStats ? daily->claimStats->Day() : 0; }
    void PayGoldDay(int day) {
        ASSERT_EQ(OfferedDay(), day);
        daily->ClaimReward();
        ClosePanel();
    }

    DailyLoginManager* daily = nullptr;
};

TEST_F(DailyLogin, AFreshInstallOffersDayOneAndShowsTheNextDays) {
    OpenAfterDates(1);
    EXPECT_EQ(UserDaily::GetCurrentDay(), 1);
    EXPECT_EQ(daily->dailyLoginElements.size(), game::ResourcesWrapper::GetAllDailyLoginStats().size());
    EXPECT_EQ(Title(1), "TODAY");
    EXPECT_EQ(Title(2), "TOMORROW");
    EXPECT_EQ(Title(3), "DAY 3");
    EXPECT_TRUE(Shown(Card(1).claimMarker));
    EXPECT_FALSE(Shown(Card(1).lock));
    EXPECT_TRUE(Shown(Card(3).lock));
    // The scale tells the card that can be claimed from the resting ones, so both are checked
    // against the element's own constants.
    EXPECT_FLOAT_EQ(Card(1).content->transform().localScale().x, DailyLoginElement::kClaimableScale);
    EXPECT_FLOAT_EQ(Card(3).content->transform().localScale().x, DailyLoginElement::kRestingScale);
    EXPECT_FALSE(Card(14).line->activeSelf()) << "the last card joins nothing";
    EXPECT_TRUE(Card(13).line->activeSelf());
    // Day 1 is cash: the normal and the doubled claim are offered.
    EXPECT_EQ(OfferedDay(), 1);
    EXPECT_TRUE(Shown(daily->claimAndReward));
    EXPECT_TRUE(Shown(daily->claimWithAd));
    EXPECT_FALSE(Shown(daily->claim));
}

TEST_F(DailyLogin, BackAfterThreeDaysAwayThreeRewardsAreClaimedInARowAndNoFourth) {
    OpenAfterDates(3);
    EXPECT_EQ(garage->currentShowManagerUI, static_cast<game::ManagerUI*>(daily));
    int expectedGold = 0, expectedDiamonds = 0;
    // Each claim must move the offer on to the next unclaimed day, with no new date and no rebuilt
    // garage in between. The panel is closed in every round, as a player would before the next
    // press.
    for (int day = 1; day <= 3; ++day) {
        ASSERT_EQ(OfferedDay(), day);
        const game::DailyLoginStats& record = Record(day);
        (record.RewardType == ERewardType::Diamond ? expectedDiamonds : expectedGold) += record.gold;
        daily->ClaimReward();
        EXPECT_TRUE(PanelShown()) << "day " << day;
        ClosePanel();
    }
    EXPECT_EQ(Gold(), expectedGold);
    EXPECT_EQ(Diamonds(), expectedDiamonds);
    // The exact list shows that each day was recorded once and in order, which the sums of gold
    // and diamonds alone would not.
    EXPECT_EQ(UserDaily::GetData().claimDays, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(daily->isShowBtnClaim) << "day 4 waits for a fourth date";
    EXPECT_FALSE(daily->CanClaim());
    EXPECT_EQ(Title(4), "TOMORROW");

    // Only the clock moves here and no frame is stepped, so the order of the two checks matters:
    // CanClaim is asked first, and the offer is read after it.
    SetDay(3);
    EXPECT_TRUE(daily->CanClaim());
    EXPECT_EQ(OfferedDay(), 4);
}

TEST_F(DailyLogin, AClaimPaysOnceWhateverIsPressedTwice) {
    adverts.rewardedReady = true;
    OpenAfterDates(1);
    daily->ClaimX2Reward(); // an advert starts...
    daily->ClaimReward();   // ...the normal claim is pressed meanwhile, twice...
    daily->ClaimReward();
    // The normal presses ask for no advert, so the one callback kept here belongs to the doubled
    // claim. By the time it runs day 1 is already claimed, and it must add nothing to the gold.
    ASSERT_EQ(adverts.pendingRewards.size(), 1u);
    adverts.pendingRewards[0](); // ...and the advert's reward is earned after all
    // A count of one shows that the second normal press stopped before reaching the advert call,
    // and not just before the payment.
    EXPECT_EQ(adverts.Count("daily_claim_daily"), 1);
    EXPECT_EQ(Gold(), Record(1).gold);
    EXPECT_EQ(UserDaily::GetData().claimDays, (std::vector<int>{1}));

    // With two days waiting, a second press claims the second day, never the first again.
    SetDay(1);
    // Refreshed by hand because no frame runs after the date has moved, so the screen has had no
    // chance to do it.
    daily->UpdateAllElement();
    // Day 1 is claimed and two dates have come, so the first press takes day 2 and the second
    // finds nothing left. Gold is then the sum of both records, with neither counted twice.
    daily->ClaimReward();
    daily->ClaimReward();
    EXPECT_EQ(UserDaily::GetData().claimDays, (std::vector<int>{1, 2}));
    EXPECT_EQ(Gold(), Record(1).gold + Record(2).gold);
}

TEST_F(DailyLogin, ANormalGoldClaimShowsThePanelWithItsAmount) {
    OpenAfterDates(1);
    const int gold = Record(1).gold;
    daily->ClaimReward();
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PanelText(), engine::text::FormatNumber(gold, "#,##"));
    EXPECT_EQ(adverts.Count("daily_claim_daily"), 1);
    EXPECT_EQ(analytics.Count("daily_claim"), 1);
    EXPECT_TRUE(Shown(Card(1).claimedMarker));
    EXPECT_FLOAT_EQ(Card(1).goldIcon->color.r, Card(1).color.r) << "a claimed card is tinted";
    EXPECT_FLOAT_EQ(Card(1).goldIcon->color.g, Card(1).color.g);
    EXPECT_EQ(Title(1), "DAY 1");
}

// The doubled claim pays twice the cash only when the advert's reward is
// earned, once however many adverts were asked for, and shows no panel.
TEST_F(DailyLogin, TheDoubledClaimPaysTwiceOnlyWhenTheRewardIsEarned) {
    // Set before the garage opens, so that the doubled button can be pressed from the start.
    adverts.rewardedReady = true;
    OpenAfterDates(1);
    const int gold = Record(1).gold;
    EXPECT_TRUE(daily->claimWithAd->GetComponent<engine::ui::Button>()->interactable);
    daily->ClaimX2Reward();
    // Nothing is claimed until a reward is earned, so a second press is still accepted and leaves
    // a second callback waiting.
    daily->ClaimX2Reward();
    ASSERT_EQ(adverts.pendingRewards.size(), 2u);
    EXPECT_EQ(adverts.rewardedPlacements.front(), "daily_login_x2");
    EXPECT_EQ(analytics.Count("daily_claim_x2"), 2);
    // Time alone must not pay: the recorded callbacks run only when the test calls them.
    world.StepSeconds(1.5f);
    EXPECT_EQ(Gold(), 0) << "not earned: nothing";
    EXPECT_EQ(OfferedDay(), 1) << "the buttons stay offered";

    // The callbacks run in the order of the presses. The first claims day 1 and pays double; the
    // second then finds the day claimed, so the total stays at 2 * gold and not 4 * gold.
    adverts.pendingRewards[0]();
    EXPECT_EQ(Gold(), 2 * gold);
    EXPECT_TRUE(UserDaily::IsClaim(1));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(adverts.Count("daily_claim_daily"), 0) << "no interstitial on this path";
    adverts.pendingRewards[1]();
    EXPECT_EQ(Gold(), 2 * gold) << "the second advert's reward pays nothing more";
    EXPECT_EQ(UserDaily::GetData().claimDays, (std::vector<int>{1}));
}

TEST_F(DailyLogin, TheDoubledClaimIsOfferedOnlyWithAnAdvertToWatch) {
    OpenAfterDates(1);
    auto* button = daily->claimWithAd->GetComponent<engine::ui::Button>();
    EXPECT_TRUE(Shown(daily->claimWithAd));
    EXPECT_FALSE(button->interactable) << "no advert service: no fill";
    adverts.rewardedReady = true;
    // The button may take about a second to follow the advert service, so the wait is a little
    // longer than that.
    world.StepSeconds(1.1f);
    EXPECT_TRUE(button->interactable);
}

// The bike day gives the bike with the claim (in use at once); closing the
// panel shows it in the bike screen.
TEST_F(DailyLogin, ABikeDayGivesTheBikeAndShowsItInTheBikeScreen) {
    const int last = static_cast<int>(game::ResourcesWrapper::GetAllDailyLoginStats().size());
    ASSERT_EQ(Record(last).RewardType, ERewardType::Motor);
    const std::string bike = Record(last).carId;
    // Records the earlier days straight in the store, without their rewards, so that the last day
    // is the only one left to offer.
    for (int day = 1; day < last; ++day) UserDaily::Claim(day);
    OpenAfterDates(last);
    ASSERT_EQ(OfferedDay(), last);
    EXPECT_TRUE(Shown(Card(last).motorGroup)) << "the card shows the bike";
    EXPECT_FALSE(Shown(Card(last).goldGroup));
    EXPECT_EQ(Card(last).motorTitleTxt->text, game::ResourcesWrapper::GetMotorStats(bike)->newName);
    // A card out of view has its content switched off, so visible content also proves that the
    // calendar scrolled to this day.
    EXPECT_TRUE(Shown(Card(last).content)) << "the day offered is scrolled into view";
    // Only cash can be doubled, so a bike day shows the single claim button in place of the pair.
    EXPECT_TRUE(Shown(daily->claim));
    EXPECT_FALSE(Shown(daily->claimAndReward));
    daily->ClaimReward();
    EXPECT_TRUE(game::UserMotorData::IsMotorUnlock(bike));
    EXPECT_EQ(game::UserMotorData::GetUseMotorId(), bike);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PanelText(), game::ResourcesWrapper::GetMotorStats(bike)->newName);
    // Closing the panel is what leads on to the bike screen, and the frames after it let the
    // change finish before the garage is read.
    ClosePanel();
    Settle();
    EXPECT_EQ(garage->currentShowingStats->GetId(), bike);
    EXPECT_EQ(garage->currentShowManagerUI, static_cast<game::ManagerUI*>(garage->garageManager));
}

TEST_F(DailyLogin, TheCalendarEndsAfterItsLastDayAndDoesNotStartAgain) {
    const int last = static_cast<int>(game::ResourcesWrapper::GetAllDailyLoginStats().size());
    for (int day = 1; day <= last; ++day) UserDaily::Claim(day);
    MarkOpenedBefore();
    OpenAfterDates(last + 5);
    // The day count runs on past the calendar: with 14 records this is day 19, for which there is
    // no card and nothing to claim.
    EXPECT_EQ(UserDaily::GetCurrentDay(), last + 5);
    EXPECT_FALSE(daily->CanClaim());
    EXPECT_FALSE(Shown(daily->claimAndReward) || Shown(daily->claimWithAd) || Shown(daily->claim));
    EXPECT_TRUE(Shown(daily->calendarDone));
    for (int day = 1; day <= last; ++day) EXPECT_EQ(Title(day), "DAY " + std::to_string(day));
    daily->ClaimReward();
    EXPECT_EQ(Gold(), 0);

    // The next launch starts at home: nothing waits.
    engine::testing::World again;
    game::GameScenes::RegisterAll();
    again.engine.scenes().LoadNow("MainGarage");
    again.StepSeconds(1.f);
    // Looked up again because garage still points to the manager of the first world.
    game::MainGarageManager* root = game::MainGarageManager::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->currentShowManagerUI, static_cast<game::ManagerUI*>(root->homeGarageManager));
}

// Left open across midnight, the screen offers the next day's reward within
// about a second of the date changing.
TEST_F(DailyLogin, OpenAcrossMidnightTheNextRewardIsOfferedWithinASecond) {
    // Opened by hand, since OpenAfterDates would put the clock at noon. Day 1 has to be claimed
    // before the date changes, or the offer afterwards would not show that day 2 came up.
    SetDay(0, 23, 59, 58);
    BuildGarage();
    daily = garage->dailyLoginManager;
    garage->CallBack_DailyLogin();
    Settle();
    daily->ClaimReward();
    ClosePanel();
    EXPECT_FALSE(daily->isShowBtnClaim);
    SetDay(1, 0, 0, 1);
    // Just over a second, enough for a check made once a second to see the new date without
    // anything being pressed.
    world.StepSeconds(1.05f);
    EXPECT_EQ(OfferedDay(), 2);
    EXPECT_EQ(Title(2), "TODAY");
}

TEST_F(DailyLogin, TheCountdownReadsTheTimeToLocalMidnight) {
    SetDay(0, 21, 15, 30);
    // 24:00:00 less 21:15:30 leaves 02:44:30.
    EXPECT_EQ(game::NextDayUpdate::TimeLeftText(), "02:44:30");
    SetDay(0, 0, 0, 0);
    // Midnight itself belongs to the new day, so the countdown starts again from a full day and
    // does not read zero.
    EXPECT_EQ(game::NextDayUpdate::TimeLeftText(), "24:00:00");
    SetDay(0, 23, 59, 59);
    EXPECT_EQ(game::NextDayUpdate::TimeLeftText(), "00:00:01");
}

// A card scrolled out of the canvas hides its reward; back in view it shows it.
TEST_F(DailyLogin, CardsScrolledOutOfViewHideTheirReward) {
    OpenAfterDates(1);
    // 0 is the left end of the calendar and 1 the right end. The cards are checked after a step,
    // which gives them a frame to notice the new position.
    daily->scrollRect->SetHorizontalNormalizedPosition(0.f);
    world.Step();
    EXPECT_TRUE(Card(1).content->activeSelf());
    EXPECT_FALSE(Card(14).content->activeSelf()) << "day 14 is far off to the right";
    daily->scrollRect->SetHorizontalNormalizedPosition(1.f);
    world.Step();
    EXPECT_FALSE(Card(1).content->activeSelf());
    EXPECT_TRUE(Card(14).content->activeSelf());
}

} // namespace
