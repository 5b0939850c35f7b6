#pragma once
// The game's one JSON reader and writer of records. Include only in .cpp files:
// it pulls in the full nlohmann header, which is slow to compile.
//
// A record with a field list (common/RecordFields.h) converts to and from
// nlohmann::json and nlohmann::ordered_json as it is, also inside lists and maps:
// `json.get<UserDaily::Data>()`, `nlohmann::ordered_json j = record`. ordered_json
// writes the fields in list order (the player's saves), nlohmann::json in name
// order (the catalogue).
//
// How values are stored: enumerations as their numbers, booleans as JSON booleans,
// maps with whole-number keys as objects named by the decimal key, nested records
// as objects. A nested record member is read in place, so keys its text lacks keep
// the member's values; records inside lists and maps start fresh.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "common/RecordFields.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace game::record {

template <>
struct FieldsOf<engine::Color> {
    static constexpr auto Get() {
        return AuthoredFields(Field("r", &engine::Color::r), Field("g", &engine::Color::g),
                              Field("b", &engine::Color::b), Field("a", &engine::Color::a));
    }
};

template <class J>
concept Json = std::is_same_v<J, nlohmann::json> || std::is_same_v<J, nlohmann::ordered_json>;

template <class T>
struct IsIntKeyedMap : std::false_type {};
template <class V>
struct IsIntKeyedMap<std::map<int, V>> : std::true_type {};

template <Json J, Record R>
void WriteFields(J& json, const R& record);
template <Json J, Record R>
void ReadFields(const J& json, R& record);

template <Json J, class T>
J ValueToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return J(static_cast<std::int32_t>(value));
    } else if constexpr (IsIntKeyedMap<T>::value) {
        J json = J::object();
        for (const auto& [key, item] : value) json[std::to_string(key)] = ValueToJson<J>(item);
        return json;
    } else if constexpr (Record<T>) {
        J json;
        WriteFields(json, value);
        return json;
    } else {
        return J(value);
    }
}

// Throws when the value does not have the member's type; `name` is for the message.
template <Json J, class T>
void ValueFromJson(const J& json, const char* name, T& out) {
    if constexpr (std::is_enum_v<T>) {
        if (!json.is_number_integer()) throw std::invalid_argument(std::string(name) + " is not an enumeration number");
        out = static_cast<T>(json.template get<std::int32_t>());
    } else if constexpr (IsIntKeyedMap<T>::value) {
        if (!json.is_object()) throw std::invalid_argument(std::string(name) + " is not an object");
        T map;
        for (const auto& [key, item] : json.items()) map[std::stoi(key)] = item.template get<typename T::mapped_type>();
        out = std::move(map);
    } else if constexpr (Record<T>) {
        ReadFields(json, out);
    } else {
        out = json.template get<T>();
    }
}

template <Json J, Record R>
void WriteFields(J& json, const R& record) {
    json = J::object();
    ForEachField(FieldsOf<R>::Get(),
                 [&](const auto& field) { json[field.name] = ValueToJson<J>(record.*field.member); });
}

// A value that is not an object has none of the keys: every field keeps its value.
// A record may finish its own reading with OnFieldsRead() (a bike record keeps its kind).
template <Json J, Record R>
void ReadFields(const J& json, R& record) {
    ForEachField(FieldsOf<R>::Get(), [&](const auto& field) {
        auto it = json.find(field.name);
        if (it == json.end() || it->is_null()) return;
        if constexpr (WrongTypeRule<R> == WrongType::KeepsDefault) {
            try {
                ValueFromJson(*it, field.name, record.*field.member);
            } catch (const std::exception&) {
                // keep the default
            }
        } else {
            ValueFromJson(*it, field.name, record.*field.member);
        }
    });
    if constexpr (requires { record.OnFieldsRead(); }) record.OnFieldsRead();
}

// `json` as T, or nothing when it does not fit. `context` (a file or key name),
// when given, makes a failure a logged warning.
template <class T, Json J = nlohmann::json>
std::optional<T> FromJson(const J& json, std::string_view context = {}) {
    try {
        return json.template get<T>();
    } catch (const std::exception& e) {
        if (!context.empty())
            engine::Debug::LogWarning(engine::Debug::Format(context, ": record does not fit (", e.what(), ")"));
        return std::nullopt;
    }
}

// A text as T, or nothing when it is not JSON or does not fit.
template <class T, Json J = nlohmann::json>
std::optional<T> FromText(std::string_view text, std::string_view context = {}) {
    J json;
    try {
        json = J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (!context.empty())
            engine::Debug::LogWarning(engine::Debug::Format(context, ": not valid JSON (", e.what(), ")"));
        return std::nullopt;
    }
    return FromJson<T>(json, context);
}

// Compact by default; text that is not valid UTF-8 is written with replacement
// characters rather than failing.
template <Json J = nlohmann::json, class T>
std::string ToText(const T& record, int indent = -1) {
    J json = record;
    return json.dump(indent, ' ', false, J::error_handler_t::replace);
}

} // namespace game::record

// Every record converts by its field list, whatever namespace it lives in, and so
// do records inside lists and maps.
template <game::record::Record R>
struct nlohmann::adl_serializer<R, void> {
    template <game::record::Json J>
    static void to_json(J& json, const R& value) {
        game::record::WriteFields(json, value);
    }
    template <game::record::Json J>
    static void from_json(const J& json, R& value) {
        game::record::ReadFields(json, value);
    }
};
