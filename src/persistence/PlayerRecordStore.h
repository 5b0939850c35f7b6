#pragma once
// Reading and writing the player's JSON records under their plain keys. Include
// only in .cpp files: it pulls in the full JSON header.
//
// Records are written with ordered objects so the fields keep their documented
// order. Reading is strict about types (a field of the wrong type means the text
// is not this record) and lenient about absence (a missing field keeps its default).
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/PlayerPrefs.h"

namespace game::playerdata {

using Json = nlohmann::ordered_json;

// Reads `key` of `j` into `out` when present and not null; throws on a wrong type.
template <class T>
void Field(const Json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    out = it->template get<T>();
}

template <class E>
void EnumField(const Json& j, const char* key, E& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_number_integer()) throw std::invalid_argument(std::string(key) + " is not an enumeration number");
    out = static_cast<E>(it->template get<std::int32_t>());
}

// The key under which an unreadable record text is kept: "<key>_Backup", or
// "<key>_Backup2", ... when earlier backups are still there.
std::string FreeBackupKey(std::string_view key);

// Keeps an unreadable text under a backup key and logs it. The caller starts fresh.
void KeepUnreadable(std::string_view key, const std::string& text, const std::string& reason);

// The record stored under `key`; the fresh record when absent or empty, and also
// (with the text kept under a backup key) when it does not read as the record.
template <class T>
T LoadRecord(std::string_view key) {
    std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return T{};
    try {
        Json json = Json::parse(text);
        if (!json.is_object()) throw std::invalid_argument("not a JSON object");
        return json.template get<T>();
    } catch (const std::exception& e) {
        KeepUnreadable(key, text, e.what());
        return T{};
    }
}

template <class T>
void SaveRecord(std::string_view key, const T& record) {
    Json json = record;
    engine::PlayerPrefs::SetString(key, json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace game::playerdata
