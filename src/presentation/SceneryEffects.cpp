/*
 * Small independent behaviours for scenery: choosing light map values on waking, turning a rotor
 * every frame, destroying a spark object after a delay, and working out flare brightness from
 * distance.
 */
#include "presentation/SceneryEffects.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void LightmapConnection::AddData(int index, float x, float y, float z, float w) {
    lightmapIndex = index;
    lightmapScaleOffset = {x, y, z, w};
}

void LightmapConnection::Awake() {
    const LightmapConnection* source = this;
    if (useoverrideObject && overrideObject)
        source = overrideObject;
    else if (connectedRenderer)
        source = connectedRenderer;
    appliedIndex = source->lightmapIndex;
    appliedScaleOffset = source->lightmapScaleOffset;
}

void WindMillRotator::Update() {
    // Scaled by frame time, so the speed does not depend on the frame rate.
    if (rotatorTrans) rotatorTrans->Rotate({0.f, 150.f * engine::Time::deltaTime(), 0.f});
}

void SparksExecutioner::Start() {
    engine::Ref<engine::GameObject> self(&gameObject());
    engine::DelayedCall(Lifetime, [self] {
        // The object is looked up again when the delay ends, and nothing happens if the Ref yields
        // null by then.
        if (engine::GameObject* obj = self.get()) engine::Destroy(*obj);
    });
}

float FlareBrightness(float startBrightness, float distance) {
    // With a start of 1, a distance of 7 gives 1 - 49 / 70 = 0.3; from about 8.4 on, the clamp
    // holds it at 0.
    return engine::Mathf::Clamp(startBrightness - distance * distance / 70.f, 0.f, startBrightness);
}

} // namespace game
