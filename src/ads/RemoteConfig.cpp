/*
 * Merges fetched configuration texts over local defaults and publishes them as fields.
 * InitializeRemoteConfig prepares the defaults and starts the fetch; with or without an answer,
 * control reaches FetchComplete, then RefrectProperties, which fills the fields, notifies
 * listeners and stores the texts. Declaring the configuration final is a separate step:
 * OnFetchComplete is raised only through CompleteFetch, not by the end of the fetch. One key table
 * drives reading, storing and lookup, so they cover the same keys.
 */
#include "ads/RemoteConfig.h"

#include <iterator>
#include <utility>

#include "ads/FirebaseEvent.h"
#include "ads/NetConfigsSO.h"
#include "ads/RemoteConfigDefaults.h"
#include "ads/ServiceTransports.h"
#include "common/ServiceFronts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/services/IRemoteConfigSource.h"

namespace Ombra_Library::NET {

namespace {

using engine::Debug::Format;

// Pairs a key with a pointer to member, so loops can reach the fields of whichever component they
// run on.
struct KeyField {
    const char* key;
    std::string RemoteConfig::*field;
};

// Every remote key with its field, in the order of the key table.
constexpr KeyField kKeyFields[] = {
    {RemoteKeys::kDataNetwork, &RemoteConfig::data_network},
    {RemoteKeys::kAdsConfig, &RemoteConfig::ads_config},
    {RemoteKeys::kAdsConfigBySource[0], &RemoteConfig::ads_config_google},
    {RemoteKeys::kAdsConfigBySource[1], &RemoteConfig::ads_config_applovin},
    {RemoteKeys::kAdsConfigBySource[2], &RemoteConfig::ads_config_mtg},
    {RemoteKeys::kAdsConfigBySource[3], &RemoteConfig::ads_config_unity},
    {RemoteKeys::kCustomConfig, &RemoteConfig::custom_config},
    {RemoteKeys::kCustomConfigBySource[0], &RemoteConfig::custom_config_google},
    {RemoteKeys::kCustomConfigBySource[1], &RemoteConfig::custom_config_applovin},
    {RemoteKeys::kCustomConfigBySource[2], &RemoteConfig::custom_config_mtg},
    {RemoteKeys::kCustomConfigBySource[3], &RemoteConfig::custom_config_unity},
};

// Keeps "never stored" (nullopt) apart from "stored as empty", which ChooseDefaultText treats
// differently.
std::optional<std::string> StoredCopy(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return engine::PlayerPrefs::GetString(key);
}

} // namespace

void RemoteConfig::Awake() {
    if (RemoteConfig* existing = Ins(); existing && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<RemoteConfig>(this);
    if (!transform().parent()) engine::DontDestroyOnLoad(gameObject());
}

void RemoteConfig::Start() {
    if (Ins() != this) return;
    InitFirebase();
}

bool RemoteConfig::isFirebaseInitialized() const { return game::ServiceFronts::Analytics().IsReady(); }

// Our analytics log is ready from the first moment, network or not, so the
// check answers at once: events logged before now were queued by the front
// and are delivered here, in order.
void RemoteConfig::InitFirebase() {
    dependencyStatus = DependencyStatus::Available;
    game::ServiceFronts::Analytics().AttachSink(&FirebaseEvent::Sink());
}

void RemoteConfig::InitializeRemoteConfig() {
    // Must come before the fetch: without a source, FetchDataAsync completes within the call and
    // copies defaults_ straight away.
    defaults_ = ReadDefaultTexts(StoredCopy, NetConfigsSO::Ins());
    FetchDataAsync();
}

void RemoteConfig::FetchDataAsync() {
    engine::services::IRemoteConfigSource* source = game::ServiceTransports::RemoteConfig();
    const bool started =
        source && source->Fetch([self = engine::Ref<RemoteConfig>(this)](engine::services::RemoteConfigFetch fetch) {
            if (RemoteConfig* config = self.get()) config->FetchComplete(std::move(fetch));
        });
    if (started) return;
    engine::Debug::Log("remote configuration: nothing to fetch from; the stored or built-in texts are used");
    // Carries no fetched texts, so active_ ends up equal to defaults_ and the remaining steps
    // still run.
    FetchComplete({});
}

void RemoteConfig::FetchComplete(engine::services::RemoteConfigFetch fetch) {
    // Starts again from the defaults, so nothing from an earlier fetch lingers in active_.
    active_ = defaults_;
    if (fetch.ok) {
        // Activation: a fetched key replaces its default; a key the answer lacks keeps it.
        int applied = 0;
        for (auto& [key, text] : fetch.texts) {
            auto it = active_.find(key);
            // Unknown keys are skipped and not counted. An answer with "ads_config" and one
            // unknown key logs 1 of 11.
            if (it == active_.end()) continue;
            it->second = std::move(text);
            ++applied;
        }
        engine::Debug::Log(
            Format("remote configuration: fetched; ", applied, " of ", std::size(kKeyFields), " texts from the answer"));
    } else if (!fetch.error.empty()) {
        engine::Debug::LogWarning(
            Format("remote configuration: the fetch failed (", fetch.error, "); the stored or built-in texts are used"));
    }
    RefrectProperties();
}

void RemoteConfig::RefrectProperties() {
    // Indexing would insert an empty text for a missing key; ReadDefaultTexts avoids that by
    // supplying every key.
    for (const KeyField& k : kKeyFields) this->*k.field = active_[k.key];
    // Listeners run while isDataFetched is still false and before the store is written.
    OnAllJsonsComplete.Invoke();
    // Stored before the source choice replaces anything: a stored copy is
    // always the general text.
    SaveData();
    isDataFetched = true;
}

// Writes the fields, not active_, so a change made to a field beforehand is stored too. A failed
// write is only logged.
void RemoteConfig::SaveData() {
    for (const KeyField& k : kKeyFields) engine::PlayerPrefs::SetString(k.key, this->*k.field);
    if (!engine::PlayerPrefs::Save())
        engine::Debug::LogWarning(
            "remote configuration: the stored copy could not be written; it is tried again at the next save");
}

void RemoteConfig::CannotDetectUserFetchComplete() {
    engine::Debug::Log("remote configuration: no acquisition source; the general texts apply");
    CompleteFetch();
}

void RemoteConfig::CompleteFetch() {
    if (fetchCompleted_) return;
    // Set before the event, so a listener that calls back in here returns at once instead of
    // raising it again.
    fetchCompleted_ = true;
    OnFetchComplete.Invoke();
}

// The pointer leads into this component and is valid only while it lives. Writing through it
// changes the field alone, not active_ or the stored copy.
std::string* RemoteConfig::TextOf(std::string_view key) {
    for (const KeyField& k : kKeyFields)
        if (key == k.key) return &(this->*k.field);
    return nullptr;
}

} // namespace Ombra_Library::NET
