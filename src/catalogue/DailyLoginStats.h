#pragma once
#include <cstdint>
#include <string>

#include "common/RecordFields.h"

namespace game {

// One day of the daily login calendar (resources/DailyLoginDatas/Daily Login Day N.json).
class DailyLoginStats {
public:
    enum class ERewardType : std::int32_t { Gold = 0, Motor = 1, Skin = 2, Diamond = 3 };

    ERewardType RewardType = ERewardType::Gold;
    std::string Icon;
    std::string carId; // the bike of a Motor reward
    std::string carSkin;
    int gold = 0; // Gold for a Gold reward, diamonds for a Diamond reward

    static constexpr auto Fields() {
        return record::AuthoredFields(
            record::Field("RewardType", &DailyLoginStats::RewardType), record::Field("Icon", &DailyLoginStats::Icon),
            record::Field("carId", &DailyLoginStats::carId), record::Field("carSkin", &DailyLoginStats::carSkin),
            record::Field("gold", &DailyLoginStats::gold));
    }

    // The day number: the record's name without "Daily Login Day ".
    int Day() const { return day_; }
    void SetName(const std::string& name);
    const std::string& GetName() const { return name_; }

private:
    std::string name_;
    int day_ = 0;
};

} // namespace game
