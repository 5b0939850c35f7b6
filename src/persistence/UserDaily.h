#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/RecordFields.h"

namespace game {

// The daily login calendar's progress (plain key "UserDaily").
struct UserDaily {
    static constexpr int kMostDays = 1000000; // far beyond any lifetime of play

    struct Data {
        std::vector<int> claimDays; // in claim order
        std::string lastLogin;      // "MM/dd/yyyy" of the last counted login
        int day = 0;                // distinct dates on which the game was opened
        record::OtherFields others;

        static constexpr auto Fields() {
            return record::KeepingOthers(record::StoredFields(record::Field("claimDays", &Data::claimDays).Within(0, kMostDays),
                                                              record::Field("lastLogin", &Data::lastLogin),
                                                              record::Field("day", &Data::day).Within(0, kMostDays)),
                                         &Data::others);
        }
    };

    static Data& GetData();
    static void Save();
    static void Unload();

    static int GetCurrentDay();
    // Counts today once, however often it is called.
    static void CheckLastLogin();
    static void Claim(int day);
    static bool IsClaim(int day);

private:
    // Defined in the .cpp: an inline member here would ask whether Data can be
    // default-constructed before the enclosing class is complete.
    static std::optional<Data> data_;
};

} // namespace game
