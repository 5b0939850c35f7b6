#include "scenes/RideSceneLoader.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace game {

void RideSceneLoader::LoadScene(const std::string& sceneName, float delayLoad) {
    // Engine-wide rather than on this object: the call must outlive the ride scene's screens.
    engine::DelayedCall(delayLoad, [sceneName] {
        if (!engine::Engine::Current().scenes().Has(sceneName)) {
            engine::Debug::LogWarning("RideSceneLoader: there is no scene '" + sceneName + "' in this build.");
            return;
        }
        engine::SceneManager::LoadSceneAsync(sceneName);
    }, false);
}

} // namespace game
