#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

// The one way between scenes: cover the screen, wait, load the next scene
// asynchronously, uncover it. One instance for the process, made from the
// "LoadSceneManager" template on first use and kept across scene loads.
class LoadSceneManager : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "LoadSceneManager";

    // The covering show/hide animation (set on the template).
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;

    // Starts a transition to `sceneName` after `delayLoad` seconds of game time
    // (every caller passes 1): a caller that paused the game resumes it for the
    // transition to go on. A second call while one runs starts a second one.
    static void LoadScene(const std::string& sceneName, float delayLoad);

    // The instance, made from its template on first use.
    static LoadSceneManager& Instance();
    // Null until the first transition.
    static LoadSceneManager* Current() { return loadSceneManager.get(); }

protected:
    void Awake() override;

private:
    engine::Co IELoadScene(std::string sceneName, float delayLoad);

    static inline engine::Ref<LoadSceneManager> loadSceneManager;
};

} // namespace game
