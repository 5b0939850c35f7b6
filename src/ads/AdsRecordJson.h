#pragma once
// Reading the advert configuration texts. Include only in .cpp files: it pulls in
// the full JSON header.
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

#include "common/RecordJson.h"

namespace Ombra_Library::NET::adsjson {

// The text as a JSON object, or nothing (logged, naming `context`) when it is not one.
std::optional<nlohmann::json> ObjectFromText(std::string_view text, std::string_view context);

// The record a configuration text gives: the default record when the text is not a
// JSON object (logged); a key missing or of the wrong type keeps its default.
template <class T>
T RecordFromText(std::string_view text, std::string_view context) {
    auto json = ObjectFromText(text, context);
    if (!json) return T{};
    return game::record::FromJson<T>(*json, context).value_or(T{});
}

} // namespace Ombra_Library::NET::adsjson
