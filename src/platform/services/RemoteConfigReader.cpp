/*
 * Splits a JSON object into its text members and the keys of the others.
 */
#include "platform/services/RemoteConfigReader.h"

#include <nlohmann/json.hpp>

namespace platform::services {

std::optional<RemoteConfigDocument> ReadRemoteConfig(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
    nlohmann::json document = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    // A failed parse gives a discarded value, which is refused here too.
    if (!document.is_object()) return std::nullopt;
    RemoteConfigDocument out;
    for (auto& [key, value] : document.items()) {
        // {"a":"x","b":3} gives the text x under a, and b as skipped.
        if (value.is_string()) out.texts.emplace(key, value.get<std::string>());
        else out.skippedKeys.push_back(key);
    }
    return out;
}

} // namespace platform::services
