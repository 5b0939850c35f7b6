/*
 * Pins the fixed numbers and names other code relies on: enumerator values, placement names and
 * the default item of each kind, along with the answers for values outside those lists.
 */
#include <gtest/gtest.h>

#include "catalogue/ItemStats.h"
#include "common/ConstValue.h"
#include "common/GameConst.h"
#include "common/GameEnums.h"
#include "engine/PlayerPrefs.h"
#include "persistence/UserMotorData.h"

namespace {

using namespace game;

// An enumerator inserted ahead of one of these shifts its number, and a number already saved would
// then read back as a different state.
TEST(RunState, StoredEnumerationNumbers) {
    EXPECT_EQ(static_cast<int>(GameMode::FreeRider), 3);
    EXPECT_EQ(static_cast<int>(MissionState::CompletedWithStar), 4);
    EXPECT_EQ(static_cast<int>(MissionState::ReadyHard), 7);
    EXPECT_EQ(static_cast<int>(MissionType::Y_Distance_in_X_Secs), 3);
    EXPECT_EQ(static_cast<int>(SteeringType::Gamepad), 3);
    EXPECT_EQ(static_cast<int>(GraphicsQuality::Low), 2);
    EXPECT_EQ(static_cast<int>(ConstValue::PositionAds::gameplay_ok_bonus), 28);
}

TEST(RunState, PlacementNamesAreTheMemberNames) {
    using P = ConstValue::PositionAds;
    EXPECT_EQ(PositionAdsName(P::top_bar_open_garage), "top_bar_open_garage");
    EXPECT_EQ(PositionAdsName(P::carrermode), "carrermode");
    EXPECT_EQ(PositionAdsName(P::upgrade_carrer), "upgrade_carrer");
    EXPECT_EQ(PositionAdsName(P::gameplay_motor_crash), "gameplay_motor_crash");
    EXPECT_EQ(PositionAdsName(P::gameplay_ok_bonus), "gameplay_ok_bonus");
    // 29 is one past `gameplay_ok_bonus`, which is 28; a value without a name gives an empty
    // string.
    EXPECT_EQ(PositionAdsName(static_cast<P>(29)), "");
}

TEST(RunState, DefaultItemsAndNothingForOtherKinds) {
    EXPECT_EQ(GameConst::GetDefaultItem(ItemStats::EType::Motor), "Motor 0");
    EXPECT_EQ(GameConst::GetDefaultItem(ItemStats::EType::Glove), "Glove 1");
    EXPECT_EQ(GameConst::GetDefaultItem(ItemStats::EType::Skin), "Skin 0");
    EXPECT_EQ(GameConst::GetDefaultItem(ItemStats::EType::Color), "Color 0");
    EXPECT_EQ(GameConst::GetDefaultItem(static_cast<ItemStats::EType>(4)), std::nullopt);
    // The store is switched before the unload, so the query below starts from memory and not from
    // data an earlier test loaded.
    engine::PlayerPrefs::UseMemoryStore();
    UserMotorData::Unload();
    EXPECT_FALSE(UserMotorData::IsItemUnlock("Motor 0", "Color 0", static_cast<ItemStats::EType>(4)));
}

} // namespace
