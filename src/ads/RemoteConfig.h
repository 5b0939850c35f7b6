#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "persistence/Event.h"

namespace engine::services {
struct RemoteConfigFetch;
}

namespace Ombra_Library::NET {

// The analytics service's answer to its start-up check.
enum class DependencyStatus { Available, UnavailableOther };

// The remote configuration front: the texts that steer the adverts
// ("dataNetwork", "ads_config") and the game's earnings ("custom_config"), each
// also in a variant per acquisition source. It fetches them once per start,
// when the start-up order (AdjustManager) asks, falls back to the stored copy
// of the last texts or the built-in ones, and keeps a stored copy for the next
// start. It also readies the analytics service at start. Lives on the start-up
// object for the whole run; a second one removes itself. Main thread only;
// nothing here ever waits for the network.
class RemoteConfig : public engine::Component {
public:
    // Null until the first one wakes, and again once it is gone.
    static RemoteConfig* Ins() { return instance_.get(); }

    // Raised once the eleven texts are read (fetched or not), before they are stored.
    static inline game::Event<> OnAllJsonsComplete;
    // Raised once per start, once the source choice has been applied to the texts:
    // the configuration is final. The earnings settings and the advert front subscribe.
    static inline game::Event<> OnFetchComplete;

    bool isDataFetched = false; // the texts have been read, fetched or not
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    // One text per remote key.
    std::string data_network;
    std::string ads_config, ads_config_google, ads_config_applovin, ads_config_mtg, ads_config_unity;
    std::string custom_config, custom_config_google, custom_config_applovin, custom_config_mtg, custom_config_unity;

    // The analytics service is ready: events are delivered rather than queued.
    bool isFirebaseInitialized() const;
    // OnFetchComplete has been raised in this start.
    bool isFetchCompleted() const { return fetchCompleted_; }

    // Readies the analytics service (at start).
    void InitFirebase();
    // Sets the defaults (stored copies, else the built-in texts) and fetches.
    void InitializeRemoteConfig();
    void FetchDataAsync();
    // The fetch ended: a good one is applied over the defaults, a failed one
    // leaves the defaults; then the texts are read.
    void FetchComplete(engine::services::RemoteConfigFetch fetch);
    // Reads every key into its field, raises OnAllJsonsComplete, stores the
    // texts and marks the data fetched.
    void RefrectProperties();
    // The eleven texts into the preference store, under their keys.
    void SaveData();
    // No acquisition source is known: the general texts stay.
    void CannotDetectUserFetchComplete();
    // The texts are final: raises OnFetchComplete (once per start).
    void CompleteFetch();

    // The field of a remote key; null for a key that is not one of the eleven.
    std::string* TextOf(std::string_view key);

protected:
    void Awake() override;
    void Start() override;

private:
    std::map<std::string, std::string> defaults_; // before the fetch
    std::map<std::string, std::string> active_;   // the defaults with what a good fetch brought
    bool fetchCompleted_ = false;
    static inline engine::Ref<RemoteConfig> instance_;
};

} // namespace Ombra_Library::NET
