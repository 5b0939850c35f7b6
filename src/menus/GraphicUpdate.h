#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class Light;
} // namespace engine

namespace game {

class GraphicData;

// The scene's graphics level: from the preset of the player's setting it selects
// the engine's quality level, the shadows of the scene's sun and the far clipping
// distance of the scene's cameras, at creation and on every graphics change. A
// light whose shadows are off stays off, whatever a later preset asks: the
// scene must be loaded again to get them back.
class GraphicUpdate : public engine::Component {
public:
    // --- set up in the scene ---
    // Weak: a camera or light that goes before the scene (a bike's, at a respawn) is skipped.
    std::vector<engine::Ref<engine::Light>> directionalLights;
    std::vector<engine::Ref<engine::Camera>> cameras; // also those that register later
    // The preset in force.
    const GraphicData* graphicData = nullptr;

    // The last one created, while it exists.
    static GraphicUpdate* Current();
    // Adds the camera to the current updater's and gives it the current far clip;
    // with no updater in the scene the camera keeps its own.
    static void RegisterCamera(engine::Camera& camera);

    void Apply();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static const GraphicData* LoadPreset();

    static inline engine::Ref<GraphicUpdate> current_;
    int graphicListener_ = 0;
    bool listening_ = false;
};

} // namespace game
