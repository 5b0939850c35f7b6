#pragma once
#include <optional>
#include <string>

#include "common/RecordFields.h"

namespace game {

// The shop's free packs claimed today (plain key "UserShopData").
struct UserShopData {
    static constexpr int kMostPacksADay = 1000;

    struct Data {
        std::string currentDay; // "MM/dd/yyyy" of the shop day
        int currentIndex = 0;   // free packs claimed that day
        record::OtherFields others;

        static constexpr auto Fields() {
            return record::KeepingOthers(
                record::StoredFields(record::Field("currentDay", &Data::currentDay),
                                     record::Field("currentIndex", &Data::currentIndex).Within(0, kMostPacksADay)),
                &Data::others);
        }
    };

    static Data& GetData();
    static void Save();
    static void Unload();

    // A new date starts a new shop day with nothing claimed.
    static void CheckNextDay();
    static int GetCurrentClaim();
    static void Claim();

private:
    // Defined in the .cpp: an inline member here would ask whether Data can be
    // default-constructed before the enclosing class is complete.
    static std::optional<Data> data_;
};

} // namespace game
