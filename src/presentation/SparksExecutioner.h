#pragma once
#include "engine/Component.h"

namespace game {

// Removes a short-lived spark effect `Lifetime` seconds after it starts.
class SparksExecutioner : public engine::Component {
public:
    float Lifetime = 1.f;

protected:
    void Start() override;
};

} // namespace game
