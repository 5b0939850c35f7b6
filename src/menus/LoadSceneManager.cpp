/*
 * Carries out scene changes behind a covering animation. LoadScene finds or makes the single
 * instance and starts a coroutine on it; because that object survives scene loads, the coroutine
 * can go on to uncover the new scene after the old one is gone.
 */
#include "menus/LoadSceneManager.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

void LoadSceneManager::LoadScene(const std::string& sceneName, float delayLoad) {
    LoadSceneManager& manager = Instance();
    manager.StartCoroutine(manager.IELoadScene(sceneName, delayLoad));
}

LoadSceneManager& LoadSceneManager::Instance() {
    if (LoadSceneManager* current = loadSceneManager.get()) return *current;
    engine::GameObject* made = engine::Templates::Instantiate(kTemplatePath);
    LoadSceneManager* manager = made ? made->GetComponent<LoadSceneManager>() : nullptr;
    if (!manager) {
        // Without its template a transition still happens, only uncovered.
        engine::Debug::LogError("LoadSceneManager: the template has no LoadSceneManager; scenes change uncovered.");
        engine::GameObject& bare = made ? *made : engine::CreateGameObject(kTemplatePath);
        manager = &bare.AddComponent<LoadSceneManager>();
    }
    // Awake records the same instance; doing it here as well means the record does not depend on
    // Awake having run.
    loadSceneManager = engine::Ref<LoadSceneManager>(manager);
    engine::DontDestroyOnLoad(manager->gameObject());
    return *manager;
}

void LoadSceneManager::Awake() {
    // A further copy, such as one placed in a scene, removes itself and leaves the first in
    // charge.
    if (LoadSceneManager* current = loadSceneManager.get(); current && current != this) {
        engine::Destroy(gameObject());
        return;
    }
    loadSceneManager = engine::Ref<LoadSceneManager>(this);
    engine::DontDestroyOnLoad(gameObject());
}

// The name is taken by value because the coroutine outlives the call, and a reference could dangle
// by the time the wait ends.
engine::Co LoadSceneManager::IELoadScene(std::string sceneName, float delayLoad) {
    if (animation) animation->Show(1.f);
    // The delay runs alongside the cover animation, not after it, so it has to be long enough for
    // the screen to be covered.
    co_await engine::WaitForSeconds{delayLoad};
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
    engine::WaitUntil loaded{[load] { return load->isDone; }};
    co_await loaded;
    if (animation) animation->Hide(1.f);
}

} // namespace game
