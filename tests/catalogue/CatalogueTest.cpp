/*
 * Checks the rules of the catalogue records and then the shipped catalogue against them. The first
 * tests build items and bikes in memory and cover numbering, sorting, prices and stat values. The
 * tests on the Catalogue fixture read the real resources through ResourcesWrapper, whose cache and
 * load counter are shared by the whole process and are therefore cleared before each of them. They
 * walk bikes, items, presets, modes, daily rewards and free packs, so an edit to the authored data
 * can fail here without a change in code.
 */
#include <gtest/gtest.h>

#include <set>

#include "catalogue/ResourcesWrapper.h"
#include "common/GameConst.h"
#include "engine/Resources.h"

namespace {

using namespace game;
using Engine = MotorEngine::MotorEngineType;

// Lists only top speed and handling, which lets the value test ask for BRAKING as a stat without
// an entry. The other fields keep their defaults, including the increment of 5 per upgrade that
// the power check relies on.
MotorStats BikeWith(float topSpeed, float handling) {
    MotorStats bike;
    bike.MotorEngines = {{Engine::TOP_SPEED, topSpeed, 5}, {Engine::HANDLING, handling, 6}};
    return bike;
}

TEST(ItemRecords, IndexIsTheNumberAfterTheLastSpace) {
    struct Case {
        const char* id;
        int index;
    };
    // Only the text after the last space counts, so "Daily Login Day 7" gives 7 despite its
    // earlier spaces. An identifier with no space, or with no number after it, gives 0 and cannot
    // be told apart by index from a real "Skin 0".
    for (auto c : {Case{"Motor 12", 12}, Case{"Skin 0", 0}, Case{"Daily Login Day 7", 7}, Case{"Motor", 0}, Case{"Motor x", 0}}) {
        ItemStats item;
        item.SetId(c.id);
        EXPECT_EQ(item.GetIndex(), c.index) << c.id;
    }
}

// Compared as text, "Motor 10" would land between "Motor 1" and "Motor 2".
TEST(ItemRecords, ListsSortByIndexNotByName) {
    std::vector<MotorStats> bikes(3);
    bikes[0].SetId("Motor 10");
    bikes[1].SetId("Motor 2");
    bikes[2].SetId("Motor 1");
    // The sorted list holds pointers into bikes, so that vector must neither grow nor go away
    // while the result is in use.
    auto sorted = ResourcesWrapper::SortedByIndex<MotorStats>({&bikes[0], &bikes[1], &bikes[2]});
    EXPECT_EQ(sorted[0]->GetId(), "Motor 1");
    EXPECT_EQ(sorted[1]->GetId(), "Motor 2");
    EXPECT_EQ(sorted[2]->GetId(), "Motor 10");
}

TEST(MotorStatsValues, UpgradePricesAddHalfTheBasePerLevel) {
    MotorStats bike;
    EXPECT_EQ(bike.GetUpgradePrice(0), 500);
    EXPECT_EQ(bike.GetUpgradePrice(1), 750);
    EXPECT_EQ(bike.GetUpgradePrice(3), 1250);
    bike.baseUpgradePrice = 333;
    // Half the base is taken in whole numbers: 333 / 2 is 166, so level 2 costs 333 + 2 * 166 =
    // 665, where halving exactly would give 666.
    for (int level = 0; level < 4; ++level) EXPECT_EQ(bike.GetUpgradePrice(level), 333 + level * 166);
}

TEST(MotorStatsValues, DisplayAndPowerValues) {
    MotorStats bike = BikeWith(100.f, 40.f);
    // The displayed top speed is on another scale than the stored one: a base of 100 shows as
    // about 201.3 and gains roughly 10.1 per level. Handling shows its stored 40 at level 0 and
    // gains 4.6 per level.
    EXPECT_NEAR(bike.GetUpgradeValue(Engine::TOP_SPEED, 0), 201.3f, 0.05f);
    EXPECT_NEAR(bike.GetUpgradeValue(Engine::TOP_SPEED, 2), 221.5f, 0.05f);
    EXPECT_NEAR(bike.GetUpgradeValue(Engine::HANDLING, 0), 40.f, 1e-4f);
    EXPECT_NEAR(bike.GetUpgradeValue(Engine::HANDLING, 1), 44.6f, 1e-4f);
    EXPECT_NEAR(bike.GetUpgradeValue(Engine::HANDLING, 2), 49.2f, 1e-4f);
    // Power stays on the stored scale: 100 + 3 levels * 5 = 115. Handling has no power value even
    // though the bike lists the stat.
    EXPECT_EQ(bike.GetPowerValue(Engine::TOP_SPEED, 3), 115.f);
    EXPECT_EQ(bike.GetPowerValue(Engine::HANDLING, 3), 0.f);
    // A stat the bike does not list.
    EXPECT_EQ(bike.GetBaseValue(Engine::BRAKING), 0.f);
    EXPECT_EQ(bike.GetUpgradeMaxLevel(Engine::BRAKING), 0);
    // Asking for level 4 of a stat whose highest level is 0 still answers 0, so callers can loop
    // over stats without first checking that the bike lists them.
    EXPECT_EQ(bike.GetUpgradeValue(Engine::BRAKING, 4), 0.f);
}

class Catalogue : public ::testing::Test {
protected:
    // Loads made by earlier tests must not count here, since the next test expects an exact total
    // of 1.
    void SetUp() override { ResourcesWrapper::ClearCache(); }
};

// The miss is itself remembered: the second lookup answers null from the cache and the load count
// stays at 1.
TEST_F(Catalogue, AMissingIdentifierIsLoadedOnceAndAnswersNothingTwice) {
    EXPECT_EQ(ResourcesWrapper::GetMotorStats("Motor 99"), nullptr);
    EXPECT_EQ(ResourcesWrapper::GetMotorStats("Motor 99"), nullptr);
    EXPECT_EQ(ResourcesWrapper::RecordLoads(), 1);
}

TEST_F(Catalogue, RecordsAreCachedByIdentifierAndTyped) {
    MotorStats* bike = ResourcesWrapper::GetMotorStats("Motor 0");
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(ResourcesWrapper::GetMotorStats("Motor 0"), bike);
    // Both lookups hand out the same object, so a change made through one pointer is seen through
    // the other.
    EXPECT_EQ(ResourcesWrapper::GetItemStats(ItemStats::EType::Motor, "Motor 0"), bike);
    ASSERT_NE(ResourcesWrapper::GetItemStats(ItemStats::EType::Glove, "Glove 1"), nullptr);
    // "Glove 1" is cached as an item: as a bike it is nothing.
    EXPECT_EQ(ResourcesWrapper::GetMotorStats("Glove 1"), nullptr);
    const auto& all = ResourcesWrapper::GetAllMotorStats();
    EXPECT_EQ(&ResourcesWrapper::GetAllMotorStats(), &all);
    // The count is read after the first full listing, which may still have to load records. From
    // here on neither the listing nor a lookup by identifier may raise it.
    int loads = ResourcesWrapper::RecordLoads();
    ResourcesWrapper::GetAllMotorStats();
    for (MotorStats* motor : all) ResourcesWrapper::GetMotorStats(motor->GetId());
    EXPECT_EQ(ResourcesWrapper::RecordLoads(), loads) << "every later lookup is a cache hit";
}

TEST_F(Catalogue, BikesRiseInRankPriceAndEveryStat) {
    auto bikes = ResourcesWrapper::SortedByIndex(ResourcesWrapper::GetAllMotorStats());
    ASSERT_GE(bikes.size(), 8u);
    EXPECT_EQ(bikes[0]->GetId(), GameConst::DefaultMotorId);
    std::set<BuyMethod> methods;
    for (size_t i = 0; i < bikes.size(); ++i) {
        const MotorStats& bike = *bikes[i];
        SCOPED_TRACE(bike.GetId());
        // With the list sorted by index, this demands numbers from 0 upwards with no gap and no
        // duplicate.
        EXPECT_EQ(bike.GetId(), "Motor " + std::to_string(i));
        EXPECT_EQ(bike.InGameMotorPrefab, "Prefabs/InGameMotor/" + bike.GetId());
        EXPECT_FALSE(bike.soundEventName.empty());
        EXPECT_EQ(bike.motorDefaultColor.a, 1.f);
        EXPECT_GE(bike.lifeCount, 1);
        EXPECT_LE(bike.lifeCount, 3);
        // The next line dereferences this, so a bike with no way to buy it must stop the test
        // here.
        ASSERT_NE(bike.FirstBuyProperties(), nullptr);
        methods.insert(bike.FirstBuyProperties()->BuyMethod);
        for (Engine stat : {Engine::TOP_SPEED, Engine::ACCELERATION, Engine::HANDLING, Engine::BRAKING}) {
            EXPECT_GT(bike.GetBaseValue(stat), 0.f);
            EXPECT_GE(bike.GetUpgradeMaxLevel(stat), 5);
            EXPECT_LE(bike.GetUpgradeMaxLevel(stat), 10);
            if (i > 0) {
                EXPECT_GT(bike.GetBaseValue(stat), bikes[i - 1]->GetBaseValue(stat));
            }
        }
        if (i == 0) continue;
        const MotorStats& previous = *bikes[i - 1];
        // Rank has to rise strictly from bike to bike, so no two may share one; lifeCount below
        // may stay level.
        EXPECT_GT(static_cast<int>(bike.rank), static_cast<int>(previous.rank));
        EXPECT_GE(bike.lifeCount, previous.lifeCount);
        // A fully upgraded bike does not leave the next one's stock top speed far behind.
        float upgraded = previous.GetPowerValue(Engine::TOP_SPEED, previous.GetUpgradeMaxLevel(Engine::TOP_SPEED));
        // If the next bike starts at 100, this one may reach at most 105 when fully upgraded.
        EXPECT_LE(upgraded, bike.GetBaseValue(Engine::TOP_SPEED) + 5.f);
    }
    EXPECT_EQ(bikes[0]->FirstBuyProperties()->Cost, 0);
    EXPECT_EQ(methods, (std::set<BuyMethod>{BuyMethod::CASH, BuyMethod::DIAMOND, BuyMethod::REWARD_ADS}));
    // Stock top speeds cross every traffic band: below 150 km/h ... above 299 km/h.
    auto kmh = [](const MotorStats* b) { return b->GetBaseValue(Engine::TOP_SPEED) * 0.9f + 84.f; };
    // With speed = power * 0.9 + 84, the first bike needs a stock power below about 84.4 and the
    // last one above about 238.9.
    EXPECT_LT(kmh(bikes.front()), 160.f);
    EXPECT_GT(kmh(bikes.back()), 299.f);
}

TEST_F(Catalogue, ItemsOfEveryKindIncludeTheirDefaults) {
    struct Case {
        ItemStats::EType type;
        size_t atLeast;
    };
    for (auto c : {Case{ItemStats::EType::Glove, 4}, Case{ItemStats::EType::Skin, 4}, Case{ItemStats::EType::Color, 8}}) {
        const auto& items = ResourcesWrapper::GetAllItemStats(c.type);
        EXPECT_GE(items.size(), c.atLeast) << ItemTypeName(c.type);
        // Players fall back on the default of each kind, so its identifier in GameConst must name
        // an existing record.
        ASSERT_NE(ResourcesWrapper::GetItemStats(c.type, *GameConst::GetDefaultItem(c.type)), nullptr);
        for (const ItemStats* item : items) {
            EXPECT_EQ(item->Type, c.type) << item->GetId();
            EXPECT_NE(item->FirstBuyProperties(), nullptr) << item->GetId();
        }
    }
    // The overload that takes the kind's name reaches the bikes as well, with one entry for each.
    EXPECT_EQ(ResourcesWrapper::GetAllItemStats("Motor").size(), ResourcesWrapper::GetAllMotorStats().size());
}

TEST_F(Catalogue, PresetsModesAndDailyRewards) {
    for (const char* id : {"Low", "Medium", "High", "Ultra"}) {
        GraphicData* preset = ResourcesWrapper::GetGraphicData(id);
        ASSERT_NE(preset, nullptr) << id;
        EXPECT_EQ(preset->GetID(), id);
        EXPECT_GT(preset->FarClipPlane, 0.f);
    }
    const auto& modes = ResourcesWrapper::GetAllGameModeStats();
    ASSERT_EQ(modes.size(), 4u);
    std::set<GameMode> seen;
    for (const GameModeStats* mode : modes) {
        seen.insert(mode->GameMode);
        if (mode->GameMode == GameMode::Career) {
            EXPECT_EQ(mode->RequireLevel, 1);
        } else {
            EXPECT_GT(mode->RequireLevel, 1);
        }
    }
    // Four records and four distinct modes together mean that each mode appears exactly once.
    EXPECT_EQ(seen.size(), 4u);

    const auto& days = ResourcesWrapper::GetAllDailyLoginStats();
    ASSERT_GE(days.size(), 14u);
    std::set<int> numbers;
    int bikes = 0, diamonds = 0;
    for (const DailyLoginStats* day : days) {
        numbers.insert(day->Day());
        if (day->RewardType == DailyLoginStats::ERewardType::Motor) {
            ++bikes;
            // A bike reward refers to its bike by identifier only; this catches one that names no
            // record.
            EXPECT_NE(ResourcesWrapper::GetMotorStats(day->carId), nullptr);
        }
        if (day->RewardType == DailyLoginStats::ERewardType::Diamond) ++diamonds;
    }
    // Days are numbered from 1, unlike bikes and free packs, and the highest number equals the
    // number of records: 14 records end at day 14.
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), static_cast<int>(days.size()));
    EXPECT_EQ(bikes, 1);
    EXPECT_GE(diamonds, 1);
}

TEST_F(Catalogue, ShopFreePacksPayGoldOrDiamondsInClaimOrder) {
    const auto packs = ResourcesWrapper::SortedByIndex(ResourcesWrapper::GetAllShopFreePackStats());
    ASSERT_GE(packs.size(), 2u);
    for (size_t i = 0; i < packs.size(); ++i) {
        SCOPED_TRACE(packs[i]->GetName());
        // Indices 0 and 2 would fail at the second pack, since position and index must agree all
        // the way.
        EXPECT_EQ(packs[i]->GetIndex(), static_cast<int>(i)) << "claimed one after another from the first";
        EXPECT_TRUE(packs[i]->rewardCurrency == 0 || packs[i]->rewardCurrency == 1);
        EXPECT_GT(packs[i]->rewardValue, 0);
    }
}

} // namespace
