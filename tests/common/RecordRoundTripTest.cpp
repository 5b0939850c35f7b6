// Every record, filled field by field from its own field list, survives being
// written and read back: a field the reader drops, reads from another key or
// reads into another member shows here. The exact texts are pinned by the
// format tests of each folder.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "catalogue/CareerMapStats.h"
#include "catalogue/DailyLoginStats.h"
#include "catalogue/GameModeStats.h"
#include "catalogue/GraphicData.h"
#include "catalogue/MissionStats.h"
#include "catalogue/MotorStats.h"
#include "catalogue/ShopFreePackStats.h"
#include "catalogue/ShopPackStats.h"
#include "common/RecordJson.h"
#include "persistence/MotoData.h"
#include "persistence/UserDaily.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserSetting.h"
#include "persistence/UserShopData.h"
#include "persistence/UserTracking.h"

namespace {

using namespace game;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<std::map<K, V>> : std::true_type {};

// Gives every value a new one, different from its default and from its neighbours'.
class Filler {
public:
    // A field with a valid range gets a value inside it; a record that keeps the
    // fields it does not name gets one of those too.
    template <record::Record R>
    void Fill(R& record) {
        const auto list = record::FieldsOf<R>::Get();
        record::ForEachField(list, [&](const auto& field) {
            Change(record.*field.member);
            KeepWithin(record.*field.member, field.range);
        });
        if constexpr (record::KeepsOthers<decltype(list)>)
            (record.*list.others).json = "{\"futureField\":" + std::to_string(++next_) + "}";
    }

private:
    template <class T>
    void KeepWithin(T& value, record::Range range) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (value < range.lo || value > range.hi) value = static_cast<T>(range.lo);
        }
    }

    template <class T>
    void Change(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = !value;
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(static_cast<std::underlying_type_t<T>>(value) + 1);
        } else if constexpr (std::is_arithmetic_v<T>) {
            value = static_cast<T>(value + static_cast<T>(++next_));
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = "text " + std::to_string(++next_);
        } else if constexpr (record::Record<T>) {
            Fill(value);
        } else if constexpr (IsVector<T>::value) {
            value.resize(2);
            for (auto& item : value) Change(item);
        } else if constexpr (IsMap<T>::value) {
            typename T::key_type first{}, second{};
            Change(first);
            Change(second);
            Change(value[first]);
            Change(value[second]);
        } else {
            static_assert(sizeof(T) == 0, "the filler does not know this member type");
        }
    }

    int next_ = 0;
};

// Writes the filled record, checks every listed field was written with a value
// of its own, reads the text back and writes it again.
template <record::Record R>
void ExpectRoundTrip(R filled, std::set<std::string> keepsItsDefault = {}) {
    using J =
        std::conditional_t<record::WrongTypeRule<R> == record::WrongType::RejectsRecord, nlohmann::ordered_json, nlohmann::json>;
    const J fresh = R{};
    const J written = filled;
    size_t fields = 0;
    record::ForEachField(record::FieldsOf<R>::Get(), [&](const auto& field) {
        ++fields;
        ASSERT_TRUE(written.contains(field.name)) << field.name;
        if (!keepsItsDefault.count(field.name)) {
            EXPECT_NE(written[field.name], fresh[field.name]) << field.name;
        }
    });
    const size_t others = record::KeepsOthers<decltype(record::FieldsOf<R>::Get())> ? 1 : 0;
    EXPECT_EQ(written.size(), fields + others) << "one key per field, then the kept ones";
    const std::string text = record::ToText<J>(filled);
    std::optional<R> back = record::FromText<R, J>(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(record::ToText<J>(*back), text);
}

template <record::Record R>
R Filled() {
    R record;
    Filler().Fill(record);
    return record;
}

TEST(RecordRoundTrip, PlayerRecords) {
    ExpectRoundTrip(Filled<UserMotorData::Data>());
    ExpectRoundTrip(Filled<UserMotorData::MotorData>());
    ExpectRoundTrip(Filled<UserProfileData::Data>());
    ExpectRoundTrip(Filled<UserProfileData::MissionData>());
    ExpectRoundTrip(Filled<UserDaily::Data>());
    ExpectRoundTrip(Filled<UserShopData::Data>());
    ExpectRoundTrip(Filled<UserSetting::Data>());
    ExpectRoundTrip(Filled<UserTracking::Data>());
    ExpectRoundTrip(Filled<MotoData>());
}

TEST(RecordRoundTrip, CatalogueRecords) {
    ExpectRoundTrip(Filled<CareerMapStats>());
    ExpectRoundTrip(Filled<ShopPackStats>());
    ExpectRoundTrip(Filled<ItemStats>());
    MotorStats bike = Filled<MotorStats>();
    bike.Type = ItemStats::EType::Motor; // read back as a bike whatever it says
    ExpectRoundTrip(bike, {"Type"});
    ExpectRoundTrip(Filled<DailyLoginStats>());
    ExpectRoundTrip(Filled<GraphicData>());
    ExpectRoundTrip(Filled<MissionStats>());
    ExpectRoundTrip(Filled<GameModeStats>());
    ExpectRoundTrip(Filled<ShopFreePackStats>());
}

} // namespace
