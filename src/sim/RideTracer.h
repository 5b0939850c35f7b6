#pragma once
#include <cstdio>

#include "engine/Component.h"

namespace game {

// Watches a ride once per physics step, after the run controller and the bike:
// keeps the top speed and, with a file, writes one JSON line per step.
class RideTracer : public engine::Component {
public:
    std::FILE* file = nullptr; // not owned
    double timeOrigin = 0.0;   // game time at which the ride scene was created
    float topSpeedKmh = 0.f;

protected:
    void FixedUpdate() override;
};

} // namespace game
