#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

// Gives its renderer a baked light map: from an override object, a connected
// renderer, or its own stored values (filled when the scene is built).
class LightmapConnection : public engine::Component {
public:
    bool useoverrideObject = false;
    LightmapConnection* overrideObject = nullptr;
    LightmapConnection* connectedRenderer = nullptr;
    int lightmapIndex = -1;
    engine::Vector4 lightmapScaleOffset{1.f, 1.f, 0.f, 0.f};

    void AddData(int index, float x, float y, float z, float w);
    void AddRendererConnection(LightmapConnection* r) { connectedRenderer = r; }

    // What was applied to the renderer at creation.
    int appliedIndex = -1;
    engine::Vector4 appliedScaleOffset{1.f, 1.f, 0.f, 0.f};

protected:
    void Awake() override;
};

} // namespace game
