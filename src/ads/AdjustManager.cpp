/*
 * Runs the start-up chain as coroutines that meet at one flag, AttributionFromAdjustReady. The
 * service's callback fills AdjustAttri and raises the flag; one coroutine then announces it, while
 * the other settles the network name, or gives up waiting, and carries on to analytics and the
 * remote configuration. CompleteDetected closes the chain by choosing the texts for the source
 * found.
 */
#include "ads/AdjustManager.h"

#include <cctype>

#include "ads/FirebaseEvent.h"
#include "ads/RemoteConfig.h"
#include "ads/ServiceTransports.h"
#include "common/ServiceFronts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Ombra_Library::NET {

using engine::Debug::Format;

void AdjustManager::Awake() {
    if (AdjustManager* existing = Ins(); existing && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<AdjustManager>(this);
    // Only a root object is marked to persist; a child lives as long as its parent does.
    if (!transform().parent()) engine::DontDestroyOnLoad(gameObject());
}

void AdjustManager::Start() {
    // A duplicate does not hold instance_, so it never starts a second chain.
    if (Ins() != this) return;
    StartCoroutine(IEStartUp());
}

// This wait has no limit: while a service exists but is not enabled, the chain stands still. The 7
// seconds begin only in IEDetectNetwork.
engine::Co AdjustManager::IEStartUp() {
    // A run without an attribution service goes straight on to the time-out.
    while (game::ServiceTransports::Attribution() && !game::ServiceTransports::Attribution()->IsEnabled())
        co_await engine::NextFrame{};
    if (engine::services::IAttributionService* attribution = game::ServiceTransports::Attribution()) {
        _isEnable = true;
        // The answer may come after this component is gone, so the callback holds a Ref and checks
        // it instead of using a bare this.
        attribution->RequestAttribution([self = engine::Ref<AdjustManager>(this)](engine::services::AttributionResult r) {
            AdjustManager* manager = self.get();
            if (!manager) return;
            manager->AdjustAttri = std::move(r);
            // Raised after the result is stored, because the coroutines read AdjustAttri as soon
            // as they see the flag.
            manager->AttributionFromAdjustReady = true;
        });
    }
    StartCoroutine(IEWaitNetworkReady());
    StartCoroutine(IEDetectNetwork());
}

// Has no time-out of its own: an answer after 10 seconds still raises OnNetworkReady, although
// NetworkName has already been settled as "time_out".
engine::Co AdjustManager::IEWaitNetworkReady() {
    co_await engine::WaitUntil{[this] { return AttributionFromAdjustReady; }};
    OnNetworkReady.Invoke();
}

engine::Co AdjustManager::IEDetectNetwork() {
    const float start = engine::Time::time();
    for (;;) {
        // Tested before the clock, so an answer that is there in the frame the limit passes still
        // counts.
        if (AttributionFromAdjustReady) {
            NetworkName = ConvertString(AdjustAttri.network);
            break;
        }
        if (engine::Time::time() - start >= kAttributionWait) {
            NetworkName = kTimeOut;
            break;
        }
        co_await engine::NextFrame{};
    }
    co_await engine::WaitUntil{[] { return game::ServiceFronts::Analytics().IsReady(); }};
    // "time_out" and an empty name match no source and give -1.
    UserSourceOrder = SourceOrderOf(NetworkName);
    FirebaseEvent::SetUserProperty(kNetworkProperty, NetworkName.empty() ? kBlankNetwork : NetworkName);
    engine::Debug::Log(Format("attribution: network \"", NetworkName, "\", source ", UserSourceOrder));

    co_await engine::WaitForSecondsRealtime{kRemoteConfigDelay};
    RemoteConfig* config = RemoteConfig::Ins();
    if (!config) {
        engine::Debug::LogWarning("attribution: no remote configuration to start; the configuration is never applied");
        co_return;
    }
    config->InitializeRemoteConfig();
    // The instance is looked up again at each check, so a configuration destroyed during the wait
    // is not touched.
    co_await engine::WaitUntil{[] { return RemoteConfig::Ins() && RemoteConfig::Ins()->isDataFetched; }};
    CompleteDetected();
}

void AdjustManager::CompleteDetected() {
    RemoteConfig* config = RemoteConfig::Ins();
    if (!config) return;
    // Also guards the array index below: -1 leaves here with the general texts unreplaced.
    if (UserSourceOrder < 0 || UserSourceOrder > 3) {
        config->CannotDetectUserFetchComplete();
        return;
    }
    const std::string* customBySource[] = {&config->custom_config_google, &config->custom_config_applovin,
                                           &config->custom_config_mtg, &config->custom_config_unity};
    const std::string* adsBySource[] = {&config->ads_config_google, &config->ads_config_applovin, &config->ads_config_mtg,
                                        &config->ads_config_unity};
    // Both texts are replaced before CompleteFetch, so the configuration it completes already
    // holds them.
    ChangeCustomConfigIfAble(*customBySource[UserSourceOrder]);
    ChangeAdsConfigIfAble(*adsBySource[UserSourceOrder]);
    config->CompleteFetch();
}

void AdjustManager::ChangeCustomConfigIfAble(const std::string& customConfigScript) {
    if (RemoteConfig* config = RemoteConfig::Ins(); config && !customConfigScript.empty())
        config->custom_config = customConfigScript;
}

void AdjustManager::ChangeAdsConfigIfAble(const std::string& adsConfigScript) {
    if (RemoteConfig* config = RemoteConfig::Ins(); config && !adsConfigScript.empty()) config->ads_config = adsConfigScript;
}

// "1Google Ads" becomes "google_ads". Just one leading digit goes, so "42 Net" becomes "2_net".
// The length is cut after the filtering, so dropped characters do not use up the 30.
std::string AdjustManager::ConvertString(std::string_view inputString) {
    if (inputString.empty()) return {};
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (isDigit(inputString.front())) inputString.remove_prefix(1);
    std::string out;
    for (char c : inputString) {
        if (c == ' ') c = '_';
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !isDigit(c) && c != '_') continue;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (out.size() > kLongestNetworkName) out.resize(kLongestNetworkName);
    return out;
}

// The search is case-sensitive and expects the lower-case output of ConvertString. The tests run
// in order: a name holding both "unity" and "google" gives 0.
int AdjustManager::SourceOrderOf(std::string_view networkName) {
    if (networkName.empty()) return -1;
    auto has = [networkName](std::string_view part) { return networkName.find(part) != std::string_view::npos; };
    if (has("google")) return 0;
    if (has("applovin")) return 1;
    if (has("mintegral") || has("mtg")) return 2;
    if (has("unity")) return 3;
    return -1;
}

} // namespace Ombra_Library::NET
