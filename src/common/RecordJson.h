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
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/RecordFields.h"
#include "common/StoredRange.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace game::record {

template <>
struct FieldsOf<engine::Color> {
    static constexpr auto Get() {
        return AuthoredFields(Field("r", &engine::Color::r), Field("g", &engine::Color::g), Field("b", &engine::Color::b),
                              Field("a", &engine::Color::a));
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

template <class T>
struct IsTextKeyedMap : std::false_type {};
template <class V>
struct IsTextKeyedMap<std::map<std::string, V>> : std::true_type {};
template <class T>
struct IsList : std::false_type {};
template <class V>
struct IsList<std::vector<V>> : std::true_type {};

// What a clamp warning names: the record's key or file, set by whoever reads it.
class ReadingContext {
public:
    explicit ReadingContext(std::string_view what) : previous_(current_) {
        if (!what.empty()) current_ = what;
    }
    ~ReadingContext() { current_ = previous_; }
    ReadingContext(const ReadingContext&) = delete;
    ReadingContext& operator=(const ReadingContext&) = delete;
    static std::string_view Current() { return current_; }

private:
    std::string_view previous_;
    static inline thread_local std::string_view current_;
};

inline void WarnOutOfRange(const char* name, const std::string& stored, const std::string& used, Range range) {
    game::WarnOutOfRange(ReadingContext::Current().empty() ? "record" : ReadingContext::Current(), name, stored, used,
                         {range.lo, range.hi});
}

// A JSON number as T within `range` and T's own limits: a value outside is clamped
// (with a warning) before any conversion, so no number is undefined behaviour.
template <class T, Json J>
T NumberFromJson(const J& json, const char* name, Range range) {
    if (!json.is_number() && !json.is_boolean()) throw std::invalid_argument(std::string(name) + " is not a number");
    const double typeLo = static_cast<double>(std::numeric_limits<T>::lowest());
    const double typeHi = static_cast<double>(std::numeric_limits<T>::max());
    const Range limits{std::max(range.lo, typeLo), std::min(range.hi, typeHi)};
    std::string stored;
    double value = 0.0;
    if (json.is_boolean()) { // reads as 0 or 1, as it always has
        value = json.template get<bool>() ? 1.0 : 0.0;
        stored = json.template get<bool>() ? "true" : "false";
    } else if (json.is_number_unsigned()) {
        const auto v = json.template get<std::uint64_t>();
        value = static_cast<double>(v);
        stored = std::to_string(v);
    } else if (json.is_number_integer()) {
        const auto v = json.template get<std::int64_t>();
        value = static_cast<double>(v);
        stored = std::to_string(v);
    } else {
        value = json.template get<double>();
        stored = game::RangeNumberText(value);
    }
    if (std::isnan(value)) throw std::invalid_argument(std::string(name) + " is not a number");
    if constexpr (std::is_integral_v<T>) value = std::trunc(value);
    const double clamped = std::clamp(value, limits.lo, limits.hi);
    T result = static_cast<T>(clamped);
    if (clamped != value) WarnOutOfRange(name, stored, game::RangeNumberText(static_cast<double>(result)), limits);
    return result;
}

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
// Numbers, also inside lists and maps, are brought within `range`.
template <Json J, class T>
void ValueFromJson(const J& json, const char* name, T& out, Range range = {}) {
    if constexpr (std::is_enum_v<T>) {
        if (!json.is_number_integer()) throw std::invalid_argument(std::string(name) + " is not an enumeration number");
        out = static_cast<T>(NumberFromJson<std::int32_t>(json, name, range));
    } else if constexpr (std::is_same_v<T, bool>) {
        out = json.template get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        out = NumberFromJson<T>(json, name, range);
    } else if constexpr (IsIntKeyedMap<T>::value) {
        if (!json.is_object()) throw std::invalid_argument(std::string(name) + " is not an object");
        T map;
        for (const auto& [key, item] : json.items()) ValueFromJson(item, name, map[std::stoi(key)], range);
        out = std::move(map);
    } else if constexpr (IsTextKeyedMap<T>::value) {
        if (!json.is_object()) throw std::invalid_argument(std::string(name) + " is not an object");
        T map;
        for (const auto& [key, item] : json.items()) ValueFromJson(item, name, map[key], range);
        out = std::move(map);
    } else if constexpr (IsList<T>::value) {
        if (!json.is_array()) throw std::invalid_argument(std::string(name) + " is not a list");
        T list(json.size());
        for (size_t i = 0; i < list.size(); ++i) {
            if constexpr (std::is_same_v<typename T::value_type, bool>) list[i] = json[i].template get<bool>();
            else ValueFromJson(json[i], name, list[i], range);
        }
        out = std::move(list);
    } else if constexpr (Record<T>) {
        ReadFields(json, out);
    } else {
        out = json.template get<T>();
    }
}

template <class List>
concept KeepsOthers = requires(const List& list) {
    list.others;
};

template <Json J, Record R>
void WriteFields(J& json, const R& record) {
    json = J::object();
    const auto list = FieldsOf<R>::Get();
    ForEachField(list, [&](const auto& field) { json[field.name] = ValueToJson<J>(record.*field.member); });
    if constexpr (KeepsOthers<decltype(list)>) {
        const std::string& others = (record.*list.others).json;
        if (others.empty()) return;
        J kept = J::parse(others, nullptr, false);
        if (!kept.is_object()) return;
        for (auto& [key, value] : kept.items())
            if (!json.contains(key)) json[key] = value;
    }
}

// Whether `json` names at least one field of R: an object with none is not R.
template <Record R, Json J>
bool NamesAField(const J& json) {
    bool found = false;
    ForEachField(FieldsOf<R>::Get(), [&](const auto& field) { found = found || json.contains(field.name); });
    return found;
}

// A value that is not an object has none of the keys: every field keeps its value.
// A record may finish its own reading with OnFieldsRead() (a bike record keeps its kind).
template <Json J, Record R>
void ReadFields(const J& json, R& record) {
    const auto list = FieldsOf<R>::Get();
    ForEachField(list, [&](const auto& field) {
        auto it = json.find(field.name);
        if (it == json.end() || it->is_null()) return;
        if constexpr (WrongTypeRule<R> == WrongType::KeepsDefault) {
            try {
                ValueFromJson(*it, field.name, record.*field.member, field.range);
            } catch (const std::exception&) {
                // keep the default
            }
        } else {
            ValueFromJson(*it, field.name, record.*field.member, field.range);
        }
    });
    if constexpr (KeepsOthers<decltype(list)>) {
        J others = J::object();
        if (json.is_object()) {
            for (auto item = json.begin(); item != json.end(); ++item) {
                const std::string& key = item.key();
                bool named = false;
                ForEachField(list, [&](const auto& field) { named = named || key == field.name; });
                if (!named) others[key] = *item;
            }
        }
        (record.*list.others).json = others.empty() ? std::string() : others.dump(-1, ' ', false, J::error_handler_t::replace);
    }
    if constexpr (requires { record.OnFieldsRead(); }) record.OnFieldsRead();
}

// `json` as T, or nothing when it does not fit. `context` (a file or key name),
// when given, makes a failure a logged warning.
template <class T, Json J = nlohmann::json>
std::optional<T> FromJson(const J& json, std::string_view context = {}) {
    ReadingContext reading(context);
    try {
        return json.template get<T>();
    } catch (const std::exception& e) {
        if (!context.empty()) engine::Debug::LogWarning(engine::Debug::Format(context, ": record does not fit (", e.what(), ")"));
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
        if (!context.empty()) engine::Debug::LogWarning(engine::Debug::Format(context, ": not valid JSON (", e.what(), ")"));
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
