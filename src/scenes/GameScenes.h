#pragma once

namespace game {

// Every scene of the game and the templates the scene flow needs, registered
// with the current engine: the start-up scene, the garage, the ride scenes and
// the transition's "LoadSceneManager".
struct GameScenes {
    static void RegisterAll();
};

} // namespace game
