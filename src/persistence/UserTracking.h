#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/RecordFields.h"

namespace game {

// One-shot steps of the first-play funnel already reported (plain key "UserTracking").
struct UserTracking {
    // Marks the end of the player's first game: once present, the first-play
    // prompts and events stop.
    static constexpr const char* kEndGameStep = "10_end_game_step";

    struct Data {
        std::vector<std::string> trackings;
        record::OtherFields others;

        static constexpr auto Fields() {
            return record::KeepingOthers(record::StoredFields(record::Field("trackings", &Data::trackings)), &Data::others);
        }
    };

    static Data& GetData();
    static void Save();
    static void Unload();

    static bool IsTracking(const std::string& id);
    // Appends the step; callers test IsTracking first, so each id is stored once.
    static void Tracking(const std::string& id);

private:
    static inline std::optional<Data> data_;
};

} // namespace game
