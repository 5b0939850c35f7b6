#pragma once

namespace engine {
class Transform;
}

namespace game {

// The start-up scene ("Startup"): the game's title over a night road, a bar
// filling while the garage is on its way, and the components that outlive it
// (MainManager, the first-run check, the player data saver).
class StartupSceneBuilder {
public:
    static constexpr const char* kSceneName = "Startup";

    static void RegisterScene();
    void Build();

private:
    void BuildBackdrop(engine::Transform& canvas);
    void BuildLogo(engine::Transform& canvas);
    void BuildLoadingBar(engine::Transform& canvas);
    void BuildManagers();
};

} // namespace game
