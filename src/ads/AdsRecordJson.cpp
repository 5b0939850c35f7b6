/*
 * Parses a configuration text and catches the parser's exceptions, so callers meet bad input as an
 * empty optional.
 */
#include "ads/AdsRecordJson.h"

#include "engine/Log.h"

namespace Ombra_Library::NET::adsjson {

std::optional<nlohmann::json> ObjectFromText(std::string_view text, std::string_view context) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        engine::Debug::LogWarning(engine::Debug::Format(context, ": not valid JSON (", e.what(), "); using the defaults"));
        return std::nullopt;
    }
    // Text such as `[1]` or `null` parses without error but has no keys to read a record from.
    if (!json.is_object()) {
        engine::Debug::LogWarning(engine::Debug::Format(context, ": not a JSON object; using the defaults"));
        return std::nullopt;
    }
    return json;
}

} // namespace Ombra_Library::NET::adsjson
