#include "scenes/ServiceObjectsBuilder.h"

#include "ads/AdjustManager.h"
#include "ads/RemoteConfig.h"
#include "engine/GameObject.h"
#include "ride/GameController.h"

namespace game {

namespace {

using Ombra_Library::NET::RemoteConfig;

// The earning settings take the custom-config text once the source choice has
// been applied to it. One listener for the process: it finds whichever
// instances exist when the notification comes.
void LinkEarningsToTheConfiguration() {
    static const bool linked = [] {
        RemoteConfig::OnFetchComplete.Add([] {
            GameController* earnings = GameController::Instance();
            RemoteConfig* config = RemoteConfig::Ins();
            if (earnings && config) earnings->OnRemoteConfigFetched(config->custom_config);
        });
        return true;
    }();
    (void)linked;
}

} // namespace

void ServiceObjectsBuilder::Build() {
    LinkEarningsToTheConfiguration();
    engine::CreateGameObject("GameController").AddComponent<GameController>();
    engine::CreateGameObject("RemoteConfig").AddComponent<RemoteConfig>();
    engine::CreateGameObject("AdjustManager").AddComponent<Ombra_Library::NET::AdjustManager>();
}

} // namespace game
