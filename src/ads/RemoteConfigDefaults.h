#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Ombra_Library::NET {

struct NetConfigsSO;

// The remote keys, which are also the keys of their stored copies in the
// preference store: three general texts and, for each of the four acquisition
// sources, a text that replaces the general one for players from that source.
namespace RemoteKeys {
inline constexpr const char* kDataNetwork = "dataNetwork";
inline constexpr const char* kAdsConfig = "ads_config";
inline constexpr const char* kCustomConfig = "custom_config";
// Source-specific keys, in source order (0 google, 1 applovin, 2 mtg, 3 unity).
inline constexpr const char* kAdsConfigBySource[] = {"ads_config_google", "ads_config_applovin", "ads_config_mtg",
                                                     "ads_config_unity"};
inline constexpr const char* kCustomConfigBySource[] = {"custom_config_google", "custom_config_applovin", "custom_config_mtg",
                                                        "custom_config_unity"};
inline constexpr int kSourceCount = 4;
} // namespace RemoteKeys

// What one key holds before a fetch: its stored copy, else the built-in text.
// A stored copy that is not empty and not a JSON object is a damaged entry: it
// is passed over (with a warning) for the built-in text, so a broken store can
// never stand in for the configuration. An empty copy is kept: the remote side
// sent an empty text on purpose, and an empty text means "no record".
// Any bytes in, never throws.
std::string ChooseDefaultText(std::string_view key, const std::optional<std::string>& storedCopy, std::string_view builtIn);

// The defaults of all eleven keys: the three general ones from their stored
// copies or the asset's built-in texts, the eight source-specific ones empty
// (a stored copy is never source-specific). `storedCopy` answers for a key.
std::map<std::string, std::string> ReadDefaultTexts(
    const std::function<std::optional<std::string>(std::string_view key)>& storedCopy, const NetConfigsSO& asset);

} // namespace Ombra_Library::NET
