#pragma once
// Small scenery behaviours of the ride and the garage.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/LensFlare.h"

namespace engine {
class MeshRenderer;
class Transform;
} // namespace engine

namespace game {

// Gives its renderer a baked light map: from an override object, a connected
// renderer, or its own stored values.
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

// Turns a windmill's rotor about its own up axis, 150 degrees per second.
class WindMillRotator : public engine::Component {
public:
    engine::Transform* rotatorTrans = nullptr;

protected:
    void Update() override;
};

// Removes a short-lived spark effect `Lifetime` seconds after it starts.
class SparksExecutioner : public engine::Component {
public:
    float Lifetime = 1.f;

protected:
    void Start() override;
};

// Garage lamp flares: brightness falls with the square of the camera distance.
float FlareBrightness(float startBrightness, float distance);

// The shared behaviour of the two garage flares. Each kind has its own camera
// and pivot, set by the garage's camera manager when it starts.
template <class Kind>
class CameraDistanceFlare : public engine::Component {
public:
    static inline engine::Transform* camera = nullptr;
    static inline engine::Transform* pivot = nullptr;

protected:
    void Awake() override {
        flare_ = GetComponent<engine::LensFlare>();
        if (flare_) startBrightness_ = flare_->brightness;
    }
    void Update() override {
        if (!flare_ || !camera || !pivot) return;
        flare_->brightness = FlareBrightness(startBrightness_, glm::length(camera->position() - pivot->position()));
    }

private:
    engine::LensFlare* flare_ = nullptr;
    float startBrightness_ = 1.f;
};

class FrontLens : public CameraDistanceFlare<FrontLens> {};
class RearLensFlare : public CameraDistanceFlare<RearLensFlare> {};

} // namespace game
