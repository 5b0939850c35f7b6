/*
 * Turns typed values into text and back, keeping two scrambled copies of each. The typed saves all
 * end in SaveString, which writes both copies, and the typed loads all start from ReadAgreed,
 * which gives a text only when the copies match. Colours and vectors are built from the float
 * methods, one entry per component. A load that finds no usable text returns the caller's default,
 * so callers never see an error.
 */
#include "persistence/SaveHelper.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "persistence/StringEncryptor.h"

namespace game {

namespace Prefs = engine::PlayerPrefs;

namespace {

// A tampered or half-written entry reads as absent (its default); it is named
// once per key and process, however often it is read.
void ReportDisagreement(std::string_view key, std::string_view why) {
    // Holds logical keys, so one colour can be named up to three times, once for each component.
    static std::set<std::string, std::less<>> reported;
    if (!reported.emplace(key).second) return;
    engine::Debug::LogWarning(engine::Debug::Format("SaveHelper: the stored entry \"", key, "\" is not trusted (", why,
                                                    "); its default is used until it is saved again"));
}

// The decoded primary text of a present entry; nothing when either copy is
// missing or the two disagree.
std::optional<std::string> ReadAgreed(std::string_view key) {
    // The scrambling has to give the same result for the same key each time, or a saved entry
    // could not be found again.
    std::optional<std::string> primaryKey = StringEncryptor::EncryptStr(key);
    std::optional<std::string> controlKey = StringEncryptor::EncryptStrControl(key);
    if (!primaryKey || !controlKey) return std::nullopt;
    const bool hasPrimary = Prefs::HasKey(*primaryKey), hasControl = Prefs::HasKey(*controlKey);
    // Neither copy present is the normal state of a value never saved, so it is not reported.
    if (!hasPrimary && !hasControl) return std::nullopt;
    if (!hasPrimary || !hasControl) {
        ReportDisagreement(key, hasPrimary ? "its control copy is missing" : "its primary copy is missing");
        return std::nullopt;
    }
    // The copies are scrambled with different keys, so they can only be compared once decoded.
    std::string primary = StringEncryptor::DecryptStr(Prefs::GetString(*primaryKey));
    std::string control = StringEncryptor::DecryptStrControl(Prefs::GetString(*controlKey));
    if (primary != control) {
        ReportDisagreement(key, "its two copies disagree");
        return std::nullopt;
    }
    return primary;
}

// The number must fill the whole text: "12abc", " 12" and "+5" are refused, and so is "3000000000"
// as an int, which is out of range.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last || first == last) return std::nullopt;
    return value;
}

} // namespace

std::string SaveHelper::IntText(int value) { return std::to_string(value); }

std::string SaveHelper::FloatText(float value) {
    // The shortest text that reads back as the same float.
    char buffer[32];
    // The decimal point is a dot whatever the locale, as from_chars expects; 32 characters are
    // ample for the shortest form of a float.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc{}) return "0";
    return std::string(buffer, end);
}

// LoadBool compares these words exactly, so changing their spelling or case would turn every
// stored flag into its default.
std::string SaveHelper::BoolText(bool value) { return value ? "True" : "False"; }

// True means only that the copies agree, not that the text suits a type: LoadInt still gives its
// default for a stored "True".
bool SaveHelper::HasKey(std::string_view key) { return ReadAgreed(key).has_value(); }

void SaveHelper::SaveString(std::string_view key, std::string_view value) {
    // All four texts are made before anything is written. A failure halfway would otherwise leave
    // a new copy beside an old one, and the entry would read as absent.
    std::optional<std::string> primaryKey = StringEncryptor::EncryptStr(key);
    std::optional<std::string> primaryValue = StringEncryptor::EncryptStr(value);
    std::optional<std::string> controlKey = StringEncryptor::EncryptStrControl(key);
    std::optional<std::string> controlValue = StringEncryptor::EncryptStrControl(value);
    // A text that cannot be scrambled writes nothing (the scrambler logged it).
    if (!primaryKey || !primaryValue || !controlKey || !controlValue) return;
    Prefs::SetString(*primaryKey, *primaryValue);
    Prefs::SetString(*controlKey, *controlValue);
}

void SaveHelper::SaveInt(std::string_view key, int value) { SaveString(key, IntText(value)); }
void SaveHelper::SaveFloat(std::string_view key, float value) { SaveString(key, FloatText(value)); }
void SaveHelper::SaveBool(std::string_view key, bool value) { SaveString(key, BoolText(value)); }

void SaveHelper::SaveColor(std::string_view key, const engine::Color& value) {
    std::string base(key);
    SaveFloat(base + "r", value.r);
    SaveFloat(base + "g", value.g);
    SaveFloat(base + "b", value.b);
}

void SaveHelper::SaveVec3(std::string_view key, const engine::Vector3& value) {
    std::string base(key);
    SaveFloat(base + "0", value.x);
    SaveFloat(base + "1", value.y);
    SaveFloat(base + "2", value.z);
}

std::string SaveHelper::LoadString(std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> text = ReadAgreed(key);
    return text ? *text : std::string(defaultValue);
}

int SaveHelper::LoadInt(std::string_view key, int defaultValue) {
    std::optional<std::string> text = ReadAgreed(key);
    if (!text) return defaultValue;
    return ParseNumber<int>(*text).value_or(defaultValue);
}

float SaveHelper::LoadFloat(std::string_view key, float defaultValue) {
    std::optional<std::string> text = ReadAgreed(key);
    if (!text) return defaultValue;
    std::optional<float> value = ParseNumber<float>(*text);
    // from_chars accepts "inf" and "nan", which FloatText can write, so they are turned into the
    // default here.
    return value && std::isfinite(*value) ? *value : defaultValue;
}

bool SaveHelper::LoadBool(std::string_view key, bool defaultValue) {
    std::optional<std::string> text = ReadAgreed(key);
    if (!text) return defaultValue;
    if (*text == "True") return true;
    if (*text == "False") return false;
    return defaultValue;
}

engine::Color SaveHelper::LoadColor(std::string_view key, const engine::Color& defaultValue) {
    std::string base(key);
    // Each component falls back by itself: if only the "g" entry is damaged, the result mixes the
    // stored red and blue with the default green.
    return {LoadFloat(base + "r", defaultValue.r), LoadFloat(base + "g", defaultValue.g), LoadFloat(base + "b", defaultValue.b),
            1.f};
}

engine::Vector3 SaveHelper::LoadVec3(std::string_view key, const engine::Vector3& defaultValue) {
    std::string base(key);
    return {LoadFloat(base + "0", defaultValue.x), LoadFloat(base + "1", defaultValue.y), LoadFloat(base + "2", defaultValue.z)};
}

void SaveHelper::DeleteAllKeys() { Prefs::DeleteAll(); }

void SaveHelper::WriteToDisc() { Prefs::Save(); }

} // namespace game
