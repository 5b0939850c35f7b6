/*
 * Builds the built-in settings from a JSON resource, falling back to defaults. The plain fields go
 * through the record reader, and the three configuration texts are then read separately, since
 * each may be a string or an object.
 */
#include "ads/NetConfigsSO.h"

#include "ads/AdsRecordJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Ombra_Library::NET {

namespace {
constexpr const char* kResourcePath = "Configs SO";

// A built-in configuration text: a string as it is, an object as its compact text.
void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // A value that is neither a string nor an object leaves the default untouched.
    if (it->is_string()) out = it->get<std::string>();
    else if (it->is_object()) out = it->dump();
}
} // namespace

NetConfigsSO ParseNetConfigsSO(std::string_view text, std::string_view context) {
    auto json = adsjson::ObjectFromText(text, context);
    if (!json) return NetConfigsSO{};
    NetConfigsSO asset = game::record::FromJson<NetConfigsSO>(*json, context).value_or(NetConfigsSO{});
    ReadText(*json, "dataNetworkAndroid", asset.dataNetworkAndroid);
    ReadText(*json, "adsConfigsAndroid", asset.adsConfigsAndroid);
    ReadText(*json, "customConfigsAndroid", asset.customConfigsAndroid);
    return asset;
}

const NetConfigsSO& NetConfigsSO::Ins() {
    // The static is filled once, on the first call, so a missing resource leaves the defaults in
    // place for the whole run.
    static const NetConfigsSO ins = [] {
        auto text = engine::Resources::LoadText(kResourcePath);
        if (!text) {
            engine::Debug::LogWarning(engine::Debug::Format(kResourcePath, ": resource missing; using the defaults"));
            return NetConfigsSO{};
        }
        return ParseNetConfigsSO(*text);
    }();
    return ins;
}

} // namespace Ombra_Library::NET
