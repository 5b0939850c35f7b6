// The JSON shape of the catalogue records, as authored under resources/ and as
// written back by tools. Authored data is forgiving: a field of the wrong type
// keeps its default instead of losing the whole record.
#include <gtest/gtest.h>

#include "catalogue/DailyLoginStats.h"
#include "catalogue/GraphicData.h"
#include "catalogue/MotorStats.h"
#include "common/RecordJson.h"

namespace {

using namespace game;
using Engine = MotorEngine::MotorEngineType;

// Gives each key of the record except Type a value here, so a field the writer drops or mixes up
// shows as a difference from kFilledBike. Type is left alone because a bike comes with its kind
// already set.
MotorStats FilledBike() {
    MotorStats bike;
    bike.Icon = "Sprites/Motor/Motor 4";
    bike.Skin = "Skins/Chrome";
    bike.Color = {0.5f, 0.25f, 1.f, 0.75f};
    bike.AllBuyProperties = {{BuyMethod::DIAMOND, 40}, {BuyMethod::REWARD_ADS, 3}};
    bike.rank = MotoRank::SS;
    bike.newName = "Night Hawk";
    bike.star = 4;
    bike.requiredLevel = 7;
    bike.motorDefaultColor = {0.1f, 0.2f, 0.3f, 1.f};
    bike.lifeCount = 3;
    bike.GarageMotorPrefab = "Prefabs/GarageMotor/Motor 4";
    bike.InGameMotorPrefab = "Prefabs/InGameMotor/Motor 4";
    bike.soundEventName = "engine_motor_4";
    bike.baseUpgradePrice = 900;
    bike.perUpgradeIncrement = 6;
    bike.MotorEngines = {{Engine::TOP_SPEED, 120.5f, 8}, {Engine::BRAKING, 60.f, 7}};
    return bike;
}

// Keys come out in byte order, so the capitalised ones precede the lower-case ones whatever the
// order of the fields in the struct. Enumerations are written as numbers: DIAMOND is 1, REWARD_ADS
// is 3 and SS is 6. A float is widened to double before printing, which is why 0.1f appears as
// 0.10000000149011612 while 0.25 and 120.5, exact in binary, stay short.
const char* const kFilledBike =
    R"({"AllBuyProperties":[{"BuyMethod":1,"Cost":40},{"BuyMethod":3,"Cost":3}],)"
    R"("Color":{"a":0.75,"b":1.0,"g":0.25,"r":0.5},"GarageMotorPrefab":"Prefabs/GarageMotor/Motor 4",)"
    R"("Icon":"Sprites/Motor/Motor 4","InGameMotorPrefab":"Prefabs/InGameMotor/Motor 4",)"
    R"("MotorEngines":[{"BaseValue":120.5,"EngineType":0,"UpgradeIncrementMax":8},)"
    R"({"BaseValue":60.0,"EngineType":3,"UpgradeIncrementMax":7}],"Skin":"Skins/Chrome","Type":0,)"
    R"("baseUpgradePrice":900,"lifeCount":3,)"
    R"("motorDefaultColor":{"a":1.0,"b":0.30000001192092896,"g":0.20000000298023224,"r":0.10000000149011612},)"
    R"("newName":"Night Hawk","perUpgradeIncrement":6,"rank":6,"requiredLevel":7,)"
    R"("soundEventName":"engine_motor_4","star":4})";

// Pins the defaults themselves. Because a field that cannot be read keeps its default, changing
// one of these values also changes what incomplete authored records mean. Empty lists and strings
// are written out, not skipped.
TEST(CatalogueFormat, FreshRecords) {
    EXPECT_EQ(record::ToText(MotorStats{}),
              R"({"AllBuyProperties":[],"Color":{"a":1.0,"b":1.0,"g":1.0,"r":1.0},"GarageMotorPrefab":"","Icon":"",)"
              R"("InGameMotorPrefab":"","MotorEngines":[],"Skin":"","Type":0,"baseUpgradePrice":500,"lifeCount":1,)"
              R"("motorDefaultColor":{"a":1.0,"b":1.0,"g":1.0,"r":1.0},"newName":"","perUpgradeIncrement":5,)"
              R"("rank":0,"requiredLevel":0,"soundEventName":"","star":0})");
    // A plain item writes just the five keys that a bike shares with it.
    EXPECT_EQ(record::ToText(ItemStats{}),
              R"({"AllBuyProperties":[],"Color":{"a":1.0,"b":1.0,"g":1.0,"r":1.0},"Icon":"","Skin":"","Type":0})");
    EXPECT_EQ(record::ToText(DailyLoginStats{}), R"({"Icon":"","RewardType":0,"carId":"","carSkin":"","gold":0})");
    // Whole floats keep their ".0" and integers do not, so the text also pins the type of a field:
    // RenderScale is 1.0 but AntiAliasing is 1.
    EXPECT_EQ(record::ToText(GraphicData{}), R"({"AntiAliasing":1,"EffectDensity":1.0,"FarClipPlane":1000.0,)"
                                             R"("LensFlares":true,"LightShadows":0,"PixelLightCount":4,)"
                                             R"("QualityLevel":1,"RenderScale":1.0})");
}

TEST(CatalogueFormat, FilledRecords) {
    EXPECT_EQ(record::ToText(FilledBike()), kFilledBike);
    ItemStats glove;
    // Unlike a bike, a plain item has to be told its kind; Glove is written as 1.
    glove.Type = ItemStats::EType::Glove;
    glove.Icon = "Sprites/Glove/Glove 2";
    glove.Skin = "Gloves/Red";
    glove.AllBuyProperties = {{BuyMethod::CASH, 1200}};
    EXPECT_EQ(record::ToText(glove), R"({"AllBuyProperties":[{"BuyMethod":0,"Cost":1200}],)"
                                     R"("Color":{"a":1.0,"b":1.0,"g":1.0,"r":1.0},"Icon":"Sprites/Glove/Glove 2",)"
                                     R"("Skin":"Gloves/Red","Type":1})");
    DailyLoginStats day;
    day.RewardType = DailyLoginStats::ERewardType::Motor;
    day.Icon = "Sprites/Daily/Bike";
    day.carId = "Motor 2";
    day.carSkin = "Skin 1";
    day.gold = 250;
    EXPECT_EQ(record::ToText(day),
              R"({"Icon":"Sprites/Daily/Bike","RewardType":1,"carId":"Motor 2","carSkin":"Skin 1","gold":250})");
    // All eight settings differ from the fresh preset above, and the fractions are exact in binary
    // so that the expected text stays short.
    GraphicData preset;
    preset.QualityLevel = 3;
    preset.FarClipPlane = 650.5f;
    preset.LightShadows = engine::LightShadows::Soft;
    preset.RenderScale = 0.75f;
    preset.PixelLightCount = 2;
    preset.AntiAliasing = 4;
    preset.EffectDensity = 0.5f;
    preset.LensFlares = false;
    EXPECT_EQ(record::ToText(preset), R"({"AntiAliasing":4,"EffectDensity":0.5,"FarClipPlane":650.5,"LensFlares":false,)"
                                      R"("LightShadows":2,"PixelLightCount":2,"QualityLevel":3,"RenderScale":0.75})");
}

// Goes from text to record and back, comparing text with text. A key the reader ignored would
// return as its default and break the match. The long colour digits survive because
// 0.10000000149011612 narrows to the same float that printed them.
TEST(CatalogueFormat, WrittenRecordsReadBackToTheSameText) {
    EXPECT_EQ(record::ToText(record::FromText<MotorStats>(kFilledBike).value()), kFilledBike);
    const char* preset = R"({"AntiAliasing":4,"EffectDensity":0.5,"FarClipPlane":650.5,"LensFlares":false,)"
                         R"("LightShadows":2,"PixelLightCount":2,"QualityLevel":3,"RenderScale":0.75})";
    EXPECT_EQ(record::ToText(record::FromText<GraphicData>(preset).value()), preset);
    const char* day = R"({"Icon":"Sprites/Daily/Bike","RewardType":3,"carId":"Motor 2","carSkin":"Skin 1","gold":25})";
    EXPECT_EQ(record::ToText(record::FromText<DailyLoginStats>(day).value()), day);
}

TEST(CatalogueFormat, AFieldOfTheWrongTypeKeepsItsDefault) {
    // Each key breaks one rule, and the good values beside them must still arrive: the bad "r"
    // does not cost motorDefaultColor its "g", nor does the bad BuyMethod cost its entry the Cost
    // of 9.
    MotorStats bike = record::FromText<MotorStats>(
                          R"({"Type":2,"star":"five","rank":2.5,"newName":null,"lifeCount":true,"Color":[0,0,0],)"
                          R"("motorDefaultColor":{"r":"red","g":0.5},"MotorEngines":7,)"
                          R"("AllBuyProperties":[3,{"Cost":9,"BuyMethod":"CASH"}],"baseUpgradePrice":750.9,"Unknown":1})")
                          .value();
    EXPECT_EQ(bike.Type, ItemStats::EType::Motor) << "a bike record is a bike whatever the file says";
    EXPECT_EQ(bike.star, 0);
    // 2.5 is refused outright, not cut down to 2, so the rank stays at its default.
    EXPECT_EQ(bike.rank, MotoRank::E) << "an enumeration must be a whole number";
    EXPECT_EQ(bike.newName, "");
    EXPECT_EQ(bike.lifeCount, 1) << "a boolean reads as a number";
    // A colour is an object with named components; a list such as [0,0,0] leaves it white.
    EXPECT_EQ(bike.Color, engine::Color::White());
    EXPECT_EQ(bike.motorDefaultColor, engine::Color(1.f, 0.5f, 1.f, 1.f)) << "colour components read one by one";
    EXPECT_TRUE(bike.MotorEngines.empty());
    // The stray 3 still takes up a place in the list, so the entries after it keep their
    // positions. The assertion stops the test before the indexing below if the size is wrong.
    ASSERT_EQ(bike.AllBuyProperties.size(), 2u);
    EXPECT_EQ(bike.AllBuyProperties[0].Cost, 0) << "an entry that is not an object reads as a fresh one";
    EXPECT_EQ(bike.AllBuyProperties[1].Cost, 9);
    EXPECT_EQ(bike.AllBuyProperties[1].BuyMethod, BuyMethod::CASH);
    // A plain integer field is more lenient than an enumeration: 750.9 is accepted and loses its
    // fraction, with no rounding up to 751.
    EXPECT_EQ(bike.baseUpgradePrice, 750);

    // Here the authored Type does count, and 2 makes the item a Skin, whereas the bike above
    // ignored the same value. A single object where a list belongs gives an empty list, not a list
    // of one.
    ItemStats skin = record::FromText<ItemStats>(R"({"Type":2,"Icon":4,"AllBuyProperties":{"Cost":1}})").value();
    EXPECT_EQ(skin.Type, ItemStats::EType::Skin);
    EXPECT_EQ(skin.Icon, "");
    EXPECT_TRUE(skin.AllBuyProperties.empty());
    // Even text whose top level is a list yields a record, so value() has something to return.
    EXPECT_EQ(record::ToText(record::FromText<GraphicData>(R"([1,2])").value()), record::ToText(GraphicData{}))
        << "not an object: every default";
}

} // namespace
