/*
 * Decides what each remote key holds before a fetch. ReadDefaultTexts looks up the general keys
 * through the caller's function and lets ChooseDefaultText pick between stored and built-in text,
 * then adds the source-specific keys as empty.
 */
#include "ads/RemoteConfigDefaults.h"

#include <nlohmann/json.hpp>

#include "ads/NetConfigsSO.h"
#include "engine/Log.h"

namespace Ombra_Library::NET {

std::string ChooseDefaultText(std::string_view key, const std::optional<std::string>& storedCopy, std::string_view builtIn) {
    if (!storedCopy) return std::string(builtIn);
    if (storedCopy->empty()) return *storedCopy;
    // With exceptions off, malformed text parses to a discarded value, which is not an object.
    // Valid JSON such as [1] is rejected by the same test.
    if (nlohmann::json::parse(*storedCopy, nullptr, /*allow_exceptions=*/false).is_object()) return *storedCopy;
    engine::Debug::LogWarning(engine::Debug::Format("remote configuration: the stored copy of \"", key,
                                                    "\" is not a JSON object; using the built-in text"));
    return std::string(builtIn);
}

std::map<std::string, std::string> ReadDefaultTexts(
    const std::function<std::optional<std::string>(std::string_view key)>& storedCopy, const NetConfigsSO& asset) {
    std::map<std::string, std::string> texts;
    const std::pair<const char*, const std::string*> general[] = {
        {RemoteKeys::kDataNetwork, &asset.dataNetworkAndroid},
        {RemoteKeys::kAdsConfig, &asset.adsConfigsAndroid},
        {RemoteKeys::kCustomConfig, &asset.customConfigsAndroid},
    };
    for (const auto& [key, builtIn] : general) texts[key] = ChooseDefaultText(key, storedCopy(key), *builtIn);
    // The empty entries are needed: RemoteConfig::FetchComplete ignores fetched keys that are
    // absent from this map. Both key arrays must hold kSourceCount entries.
    for (int source = 0; source < RemoteKeys::kSourceCount; ++source) {
        texts[RemoteKeys::kAdsConfigBySource[source]] = "";
        texts[RemoteKeys::kCustomConfigBySource[source]] = "";
    }
    return texts;
}

} // namespace Ombra_Library::NET
