#pragma once
// Reading the advert configuration texts. Include only in .cpp files: it pulls in
// the full JSON header.
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

#include "garage/RecordJson.h"

namespace Ombra_Library::NET::adsjson {

using game::record::Read;
using game::record::ReadEnum;

// The text as a JSON object, or nothing (logged, naming `context`) when it is not one.
std::optional<nlohmann::json> ObjectFromText(std::string_view text, std::string_view context);

// Reads the nested object `key` into `out` with `read`; anything else keeps `out`.
template <class T, class ReadFn>
void ReadObject(const nlohmann::json& j, const char* key, T& out, ReadFn read) {
    auto it = j.find(key);
    if (it != j.end() && it->is_object()) read(*it, out);
}

// Reads the array `key` of objects into `out`, each element starting from a fresh T;
// elements that are not objects are skipped. Anything but an array keeps `out`.
template <class T, class ReadFn>
void ReadList(const nlohmann::json& j, const char* key, std::vector<T>& out, ReadFn read) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    out.clear();
    for (const auto& item : *it) {
        if (!item.is_object()) continue;
        T value;
        read(item, value);
        out.push_back(std::move(value));
    }
}

} // namespace Ombra_Library::NET::adsjson
