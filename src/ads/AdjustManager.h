#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/services/IAttributionService.h"
#include "persistence/Event.h"

namespace Ombra_Library::NET {

// Drives the start-up order of the outside services: it asks the attribution
// service from which ad network the player came (waiting at most 7 s of game
// time), waits for analytics, records the network as a user property, has the
// remote configuration fetched and then lets the texts of the player's source
// replace the general ones before the configuration is applied. Lives on the
// start-up object for the whole run; a second one removes itself.
class AdjustManager : public engine::Component {
public:
    static constexpr float kAttributionWait = 7.f;    // game seconds
    static constexpr float kRemoteConfigDelay = 0.1f; // real seconds before the fetch
    static constexpr const char* kTimeOut = "time_out";
    static constexpr const char* kNetworkProperty = "ombra_network";
    static constexpr const char* kBlankNetwork = "blank";
    static constexpr size_t kLongestNetworkName = 30;

    // Null until the first one wakes, and again once it is gone.
    static AdjustManager* Ins() { return instance_.get(); }
    // The attribution has arrived.
    static inline game::Event<> OnNetworkReady;

    engine::services::AttributionResult AdjustAttri;
    bool AttributionFromAdjustReady = false;
    std::string NetworkName;
    int UserSourceOrder = -1; // 0 google, 1 applovin, 2 mtg, 3 unity; -1 none known
    bool _isEnable = false;   // the attribution service said it is enabled

    // The texts have been read: the player's source texts replace the general
    // ones (each only when not empty), then the configuration is applied.
    void CompleteDetected();
    static void ChangeCustomConfigIfAble(const std::string& customConfigScript);
    static void ChangeAdsConfigIfAble(const std::string& adsConfigScript);

    // A network name as a user-property value: a leading digit dropped, spaces
    // as "_", only letters, digits and "_" kept, lower case, at most 30 characters.
    static std::string ConvertString(std::string_view inputString);
    // The source a converted network name stands for; the first match wins.
    static int SourceOrderOf(std::string_view networkName);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Co IEStartUp();
    engine::Co IEWaitNetworkReady();
    engine::Co IEDetectNetwork();

    static inline engine::Ref<AdjustManager> instance_;
};

} // namespace Ombra_Library::NET
