/*
 * Picks one source of light map values on waking and copies its index and scale-offset into the
 * applied fields; a usable override wins over the connected renderer.
 */
#include "presentation/LightmapConnection.h"

namespace game {

void LightmapConnection::AddData(int index, float x, float y, float z, float w) {
    lightmapIndex = index;
    lightmapScaleOffset = {x, y, z, w};
}

void LightmapConnection::Awake() {
    const LightmapConnection* source = this;
    if (useoverrideObject && overrideObject) source = overrideObject;
    else if (connectedRenderer) source = connectedRenderer;
    // Reads the source's stored values, not its applied ones, so it does not matter which of two
    // linked components wakes first.
    appliedIndex = source->lightmapIndex;
    appliedScaleOffset = source->lightmapScaleOffset;
}

} // namespace game
