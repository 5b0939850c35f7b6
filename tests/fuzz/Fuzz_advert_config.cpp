// The advert and remote-configuration texts the game reads: the asset's, a stored
// copy and what a remote configuration sends. Any text reads as a record (the
// defaults for what is not there), and a stored copy never stands in unless it
// is a JSON object or empty.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "ads/NetConfigsSO.h"
#include "ads/NetworkInfor.h"
#include "ads/RemoteConfigDefaults.h"
#include "ads/StructAdsConfig.h"

namespace NET = Ombra_Library::NET;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)NET::ParseAdsConfig(text);
    (void)NET::ParseNetworkInfor(text);
    const NET::NetConfigsSO asset = NET::ParseNetConfigsSO(text);
    const std::string chosen = NET::ChooseDefaultText("ads_config", text, "{}");
    if (chosen != text && chosen != "{}") __builtin_trap();
    if (chosen == text && !text.empty()) {
        const auto parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_object()) __builtin_trap();
    }
    (void)NET::ReadDefaultTexts([&text](std::string_view) { return std::optional<std::string>(text); }, asset);
    return 0;
}
