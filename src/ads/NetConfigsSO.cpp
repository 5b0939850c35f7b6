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
    if (it->is_string()) out = it->get<std::string>();
    else if (it->is_object()) out = it->dump();
}
} // namespace

NetConfigsSO ParseNetConfigsSO(std::string_view text, std::string_view context) {
    using namespace adsjson;
    NetConfigsSO asset;
    auto json = ObjectFromText(text, context);
    if (!json) return asset;
    Read(*json, "firebaseDebuggable", asset.firebaseDebuggable);
    Read(*json, "useAppOpenAdmob", asset.useAppOpenAdmob);
    Read(*json, "ignoreAppOpenFirstTime", asset.ignoreAppOpenFirstTime);
    Read(*json, "waitAppOpenTimer", asset.waitAppOpenTimer);
    Read(*json, "appOpenIdAdmobAndroid", asset.appOpenIdAdmobAndroid);
    Read(*json, "breakAdsIgnoreTimeScale", asset.breakAdsIgnoreTimeScale);
    Read(*json, "isUseCollapByDefault", asset.isUseCollapByDefault);
    ReadText(*json, "dataNetworkAndroid", asset.dataNetworkAndroid);
    ReadText(*json, "adsConfigsAndroid", asset.adsConfigsAndroid);
    ReadText(*json, "customConfigsAndroid", asset.customConfigsAndroid);
    return asset;
}

const NetConfigsSO& NetConfigsSO::Ins() {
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
