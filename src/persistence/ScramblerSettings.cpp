/*
 * Supplies the keys and alphabet for scrambling stored settings, taken from a JSON resource or
 * from built-in values. Text passes through parsing and then a validity check, and a failure at
 * either step yields the defaults with a warning. Current() does this once and keeps the result
 * for the rest of the run.
 */
#include "persistence/ScramblerSettings.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "common/RecordJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

namespace {
constexpr const char* kConfigPath = "Configs/Scrambler";

bool IsKeyText(const std::string& key) {
    return key.size() == 9 && std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsAlphabet(const std::string& alphabet) {
    if (alphabet.size() != 64) return false;
    std::set<char> seen;
    for (char c : alphabet) {
        // The cast matters because isprint is undefined for negative char values. The insert
        // reports false for a repeated character, which rejects the alphabet.
        if (!std::isprint(static_cast<unsigned char>(c)) || !seen.insert(c).second) return false;
    }
    return true;
}

// A key the text lacks, or of another type, keeps the built-in value.
ScramblerSettings Parse(const nlohmann::json& json) {
    // Starting from the defaults lets a text override just some fields.
    ScramblerSettings settings = ScramblerSettings::Defaults();
    record::ReadFields(json, settings);
    return settings;
}

ScramblerSettings Checked(ScramblerSettings settings) {
    // The set is accepted or replaced as a whole: one bad key also discards a valid alphabet.
    if (ScramblerSettings::IsValid(settings)) return settings;
    engine::Debug::LogWarning(
        "Scrambler settings: keys must be two different 9-letter lower-case texts and the alphabet "
        "64 distinct printable characters; using the built-in values");
    return ScramblerSettings::Defaults();
}
} // namespace

const ScramblerSettings& ScramblerSettings::Defaults() {
    // The one place in code that states these values; Configs/Scrambler.json repeats them.
    static const ScramblerSettings defaults{
        "kvowrbtzq",
        "mhxdelupa",
        "Q7wE-rT9yUiOp2AsD4fGhJ6kLzX8cVbN_mq1WeRt3YuIoP5aSdF0gHjKlZxCvBnM",
    };
    return defaults;
}

bool ScramblerSettings::IsValid(const ScramblerSettings& settings) {
    return IsKeyText(settings.primaryKey) && IsKeyText(settings.controlKey) && settings.primaryKey != settings.controlKey &&
           IsAlphabet(settings.alphabet);
}

ScramblerSettings ScramblerSettings::FromText(const std::string& text) {
    // The false argument turns off exceptions, so malformed text comes back as a discarded value
    // for the next test.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Debug::LogWarning("Scrambler settings: not a JSON object; using the built-in values");
        return Defaults();
    }
    return Checked(Parse(json));
}

const ScramblerSettings& ScramblerSettings::Current() {
    // The static initializer runs at the first call, so later changes to the resource take effect
    // after a restart.
    static const ScramblerSettings current = [] {
        std::optional<std::string> text = engine::Resources::LoadText(kConfigPath);
        if (!text) {
            engine::Debug::LogWarning("Scrambler settings: Configs/Scrambler is missing; using the built-in values");
            return Defaults();
        }
        return FromText(*text);
    }();
    return current;
}

} // namespace game
