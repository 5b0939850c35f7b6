#pragma once
#include <string>
#include <string_view>

#include "common/RecordFields.h"

namespace Ombra_Library::NET {

// The built-in switches and default texts of the advert, analytics and remote
// configuration services, the resource "Configs SO". Loaded on first use of Ins().
struct NetConfigsSO {
    bool firebaseDebuggable = false; // also write each analytics event name to the log
    // The direct SDK's cold-start app-open advert.
    bool useAppOpenAdmob = false;
    bool ignoreAppOpenFirstTime = false; // skip it on the very first launch
    float waitAppOpenTimer = 0.f;        // seconds of game time it may take to load
    std::string appOpenIdAdmobAndroid;
    bool breakAdsIgnoreTimeScale = true; // the break countdown runs on real time
    bool isUseCollapByDefault = true;    // the direct banner asks to be collapsible
    // Where the remote configuration is fetched from (http:// or https://) when the
    // command line names no address; empty: no fetch, the stored or built-in texts.
    std::string remoteConfigUrl;
    // Built-in texts of "dataNetwork", "ads_config" and "custom_config", for a first
    // start without a fetched or stored configuration.
    std::string dataNetworkAndroid;
    std::string adsConfigsAndroid;
    std::string customConfigsAndroid;

    // The three built-in texts are read apart: they may be written as objects.
    static constexpr auto Fields() {
        using game::record::Field;
        return game::record::AuthoredFields(Field("firebaseDebuggable", &NetConfigsSO::firebaseDebuggable),
                                            Field("useAppOpenAdmob", &NetConfigsSO::useAppOpenAdmob),
                                            Field("ignoreAppOpenFirstTime", &NetConfigsSO::ignoreAppOpenFirstTime),
                                            Field("waitAppOpenTimer", &NetConfigsSO::waitAppOpenTimer),
                                            Field("appOpenIdAdmobAndroid", &NetConfigsSO::appOpenIdAdmobAndroid),
                                            Field("breakAdsIgnoreTimeScale", &NetConfigsSO::breakAdsIgnoreTimeScale),
                                            Field("isUseCollapByDefault", &NetConfigsSO::isUseCollapByDefault),
                                            Field("remoteConfigUrl", &NetConfigsSO::remoteConfigUrl));
    }

    // The asset, read once from "Configs SO"; the defaults above when it is missing or
    // not a JSON object (logged). Main thread.
    static const NetConfigsSO& Ins();
};

// The asset a text gives. The three built-in texts may be written as JSON texts or,
// for readability, as the JSON objects themselves (kept as their compact text).
NetConfigsSO ParseNetConfigsSO(std::string_view text, std::string_view context = "Configs SO");

} // namespace Ombra_Library::NET
