#include "scenes/RideSceneLoader.h"

#include "menus/LoadSceneManager.h"

namespace game {

void RideSceneLoader::LoadScene(const std::string& sceneName, float delayLoad) {
    LoadSceneManager::LoadScene(sceneName, delayLoad);
}

} // namespace game
