#pragma once

namespace game {

// The "LoadSceneManager" template: the transition manager with its covering
// panel, a canvas above every scene's screens.
struct LoadSceneManagerTemplate {
    static void Register();
};

} // namespace game
