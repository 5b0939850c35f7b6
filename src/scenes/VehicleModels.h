#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Mesh;
}

namespace game {

// A traffic vehicle as authored (resources/Traffic/Vehicles.json).
struct VehicleShape {
    std::string name;
    // hatchback, sedan, coupe, taxi, suv, pickup, van, deliveryvan, bus, coach, truck, tanker
    std::string kind = "sedan";
    int hornType = 0;
    float halfWidth = 1.3f;
    float frontLength = 3.5f;
    float height = 2.f;
    float wheelRadius = 0.5f;
    engine::Color color = engine::Color::White();
};

// What a lamp child shows when it is switched on.
enum class LampKind { Head, Tail, Brake, Signal };

// A named light child the vehicle behaviour switches ("shortlight_left", ...):
// a box on the body's lamp, half sunk into it.
struct VehicleLamp {
    std::string name;
    engine::Vector3 centre{0.f};
    engine::Vector3 size{0.3f};
    LampKind kind = LampKind::Head;
};

// The low-poly model of one vehicle kind: the body (paint, glass, bumpers,
// grille and unlit lamp lenses) as one vertex-coloured mesh, one mesh of an
// axle's pair of wheels (standing a little proud of the body's sides, so no
// face lies on another), where the axles go, and the lamps.
struct VehicleModel {
    std::shared_ptr<engine::Mesh> body;
    std::shared_ptr<engine::Mesh> axle;
    std::vector<float> axleZ;
    std::vector<VehicleLamp> lamps;
    float bodyHalfWidth = 1.f;
};

VehicleModel BuildVehicleModel(const VehicleShape& shape);

} // namespace game
