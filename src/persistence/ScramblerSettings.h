#pragma once
#include <string>

#include "common/RecordFields.h"

namespace game {

// The built-in keys and alphabet of the settings scrambler.
//
// This is obfuscation of the local settings against casual edits, not security:
// the values ship with the game in resources/Configs/Scrambler.json. Every
// install must use the same values, since the stored entries depend on them; a
// missing or malformed file therefore falls back to the built-in defaults (equal
// to the shipped file), so stored data always stays readable.
struct ScramblerSettings {
    std::string primaryKey; // 9 lower-case letters
    std::string controlKey; // 9 lower-case letters, different from the primary
    std::string alphabet;   // 64 distinct printable characters

    static constexpr auto Fields() {
        return record::AuthoredFields(record::Field("primaryKey", &ScramblerSettings::primaryKey),
                                      record::Field("controlKey", &ScramblerSettings::controlKey),
                                      record::Field("alphabet", &ScramblerSettings::alphabet));
    }

    static const ScramblerSettings& Defaults();
    // The settings in force: read once from "Configs/Scrambler", checked, else the defaults.
    static const ScramblerSettings& Current();
    // Checks a candidate: the key and alphabet rules above.
    static bool IsValid(const ScramblerSettings& settings);
    // Parses a settings text; the defaults (with a warning) when it is not usable.
    static ScramblerSettings FromText(const std::string& text);
};

} // namespace game
