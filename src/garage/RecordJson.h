#pragma once
// Helpers for the catalogue's hand-written JSON mappings. Include only in .cpp
// files: it pulls in the full JSON header.
#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace game::record {

// Reads `key` into `out` when present and of a usable type; a missing or
// mistyped key keeps the record's default, as authored data expects.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
        out = it->template get<T>();
    } catch (const nlohmann::json::exception&) {
        // keep the default
    }
}

// Enumerations are stored as their numbers.
template <class E>
void ReadEnum(const nlohmann::json& j, const char* key, E& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return;
    out = static_cast<E>(it->template get<std::int32_t>());
}

nlohmann::json ColorToJson(const engine::Color& c);
void ReadColor(const nlohmann::json& j, const char* key, engine::Color& out);

} // namespace game::record
