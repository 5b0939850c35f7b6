#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/LensFlare.h"

namespace game {

// Garage lamp flares: brightness falls with the square of the camera distance.
float FlareBrightness(float startBrightness, float distance);

// The shared behaviour of the garage flares. Each kind has its own camera and
// pivot, set by the garage's camera manager when it starts.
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

} // namespace game
