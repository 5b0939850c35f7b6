#pragma once
// Reading and writing the player's JSON records under their plain keys. Include
// only in .cpp files: it pulls in the full JSON header.
//
// Records are written with ordered objects so the fields keep their listed
// order. Their field lists are StoredFields: a field of the wrong type means the
// text is not the record, and a missing or null field keeps its default. A number
// outside its field's range is clamped with a warning naming the key; fields the
// list does not name are kept and written back.
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/RecordJson.h"
#include "engine/PlayerPrefs.h"

namespace game::playerdata {

using Json = nlohmann::ordered_json;

// The key under which an unreadable record text is kept: "<key>_Backup", or
// "<key>_Backup2", ... when earlier backups are still there.
std::string FreeBackupKey(std::string_view key);

// Keeps an unreadable text under a backup key and logs it. The caller starts fresh.
void KeepUnreadable(std::string_view key, const std::string& text, const std::string& reason);

// The record a stored text holds; nothing (with the text kept under a backup
// key) when it does not read as the record.
template <class T>
std::optional<T> ParseStored(std::string_view key, const std::string& text) {
    record::ReadingContext reading(key);
    try {
        Json json = Json::parse(text);
        if (!json.is_object()) throw std::invalid_argument("not a JSON object");
        // Every record the game writes names all its fields: one naming none is not ours.
        if (!record::NamesAField<T>(json)) throw std::invalid_argument("no field of the record");
        return json.template get<T>();
    } catch (const std::exception& e) {
        KeepUnreadable(key, text, e.what());
        return std::nullopt;
    }
}

// The record stored under `key`; the fresh record when absent or empty, and also
// when it does not read as the record.
template <class T>
T LoadRecord(std::string_view key) {
    std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return T{};
    return ParseStored<T>(key, text).value_or(T{});
}

// The in-memory record, read from the store on first use.
template <class T>
T& Loaded(std::optional<T>& record, std::string_view key) {
    if (!record) record = LoadRecord<T>(key);
    return *record;
}

template <class T>
void SaveRecord(std::string_view key, const T& record) {
    engine::PlayerPrefs::SetString(key, record::ToText<Json>(record));
}

} // namespace game::playerdata
