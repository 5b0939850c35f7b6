#pragma once
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace game {

// The scrambled front of the preference store used by the older settings store.
// Each logical entry is two physical entries: the key and the value scrambled
// once with the primary key and once with the control key. An entry counts as
// present only when both copies exist and decode to the same text, so a hand
// edit reads as a missing value and the caller's default applies (the entry is
// named in the log once per process; nothing is repaired).
//
// Saves only change the store in memory; WriteToDisc makes them durable.
struct SaveHelper {
    static bool HasKey(std::string_view key);

    static void SaveString(std::string_view key, std::string_view value);
    static void SaveInt(std::string_view key, int value);
    static void SaveFloat(std::string_view key, float value);
    static void SaveBool(std::string_view key, bool value);
    // Stored as three floats under key+"r", +"g", +"b"; the alpha is not kept.
    static void SaveColor(std::string_view key, const engine::Color& value);
    static void SaveVec3(std::string_view key, const engine::Vector3& value);

    static std::string LoadString(std::string_view key, std::string_view defaultValue);
    static int LoadInt(std::string_view key, int defaultValue);
    static float LoadFloat(std::string_view key, float defaultValue);
    static bool LoadBool(std::string_view key, bool defaultValue);
    // The alpha of a loaded colour is always 1.
    static engine::Color LoadColor(std::string_view key, const engine::Color& defaultValue);
    static engine::Vector3 LoadVec3(std::string_view key, const engine::Vector3& defaultValue);

    // Removes every entry of the store, the plain player data included.
    static void DeleteAllKeys();
    static void WriteToDisc();

    // The value texts of the stored form.
    static std::string IntText(int value);
    static std::string FloatText(float value);
    static std::string BoolText(bool value);
};

} // namespace game
