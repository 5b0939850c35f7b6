#pragma once
#include <string>

#include "engine/Math.h"
#include "scenes/CockpitTextures.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class MotorMover;

// What a bike's cockpit is made of (the "cockpit" entry of a bike template).
struct CockpitData {
    // scooter: a painted bar cover holding the dials; naked: a round headlight
    // shell and twin dials on a tubular bar; sport: a fairing with a short
    // screen over clip-on bars; tourer: a wide fairing with a tall screen.
    std::string style = "naked";
    engine::Color trim{0.07f, 0.07f, 0.08f, 1.f};   // plastics and rubber
    engine::Color metal{0.55f, 0.56f, 0.6f, 1.f};   // yokes, levers, bar
    engine::Color jacket{0.12f, 0.13f, 0.16f, 1.f}; // the rider's sleeves
    engine::Color screenTint{0.18f, 0.22f, 0.27f, 0.38f};
    DialLook dials;
};

// Builds what the rider sees of the bike from the saddle: the instruments
// (rev counter and speedometer with faces, markings and needles, and the gear
// readout), the tank top, the fairing or headlight shell, the bar with grips,
// levers and mirrors, and both gloved hands on the grips, wired to the
// motorbike's needles, the hands link and the gear display. The parts that
// steer are built under `steering` (the handlebar the bike turns); each part
// is one merged mesh, so the whole cockpit draws in about a dozen calls.
struct BikeCockpitBuilder {
    // Where the rider's eye is, in the bike's model space: faces turn to it.
    static constexpr engine::Vector3 kEye{0.f, 1.35f, 0.1f};

    static void Build(engine::GameObject& model, engine::Transform& steering, const CockpitData& data, const engine::Color& paint,
                      float speedMax, MotorMover& motor);
};

} // namespace game
