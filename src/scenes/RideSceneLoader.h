#pragma once
#include "common/RideLinks.h"
#include "engine/Component.h"

namespace game {

// The ride's way out to the next scene: the game's covering transition, which
// loads the scene after the given seconds of game time.
class RideSceneLoader : public engine::Component, public ISceneLoader {
public:
    void LoadScene(const std::string& sceneName, float delayLoad) override;
};

} // namespace game
