#include "presentation/SceneryEffects.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/LensFlare.h"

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
    if (rotatorTrans) rotatorTrans->Rotate({0.f, 150.f * engine::Time::deltaTime(), 0.f});
}

void SparksExecutioner::Start() {
    engine::Ref<engine::GameObject> self(&gameObject());
    engine::DelayedCall(Lifetime, [self] {
        if (engine::GameObject* obj = self.get()) engine::Destroy(*obj);
    });
}

float FlareBrightness(float startBrightness, float distance) {
    return engine::Mathf::Clamp(startBrightness - distance * distance / 70.f, 0.f, startBrightness);
}

namespace {
void UpdateFlare(engine::LensFlare* flare, float start, engine::Transform* camera, engine::Transform* pivot) {
    if (!flare || !camera || !pivot) return;
    flare->brightness = FlareBrightness(start, glm::length(camera->position() - pivot->position()));
}
} // namespace

void FrontLens::Awake() {
    flare_ = GetComponent<engine::LensFlare>();
    if (flare_) startBrightness_ = flare_->brightness;
}
void FrontLens::Update() { UpdateFlare(flare_, startBrightness_, camera, pivot); }

void RearLensFlare::Awake() {
    flare_ = GetComponent<engine::LensFlare>();
    if (flare_) startBrightness_ = flare_->brightness;
}
void RearLensFlare::Update() { UpdateFlare(flare_, startBrightness_, camera, pivot); }

} // namespace game
