#pragma once
#include <string>

namespace game {

// The authored size of a traffic vehicle, in metres. Its parts, its collision
// volume and the turn of its wheels (speed over radius) are made from these, so
// a zero, negative or endless size cannot make a vehicle.
struct VehicleSize {
    static constexpr float kSmallest = 0.05f;
    static constexpr float kLargest = 50.f;

    float halfWidth = 0.f;
    float frontLength = 0.f;
    float height = 0.f;
    float wheelRadius = 0.f;

    // Empty when every size lies within kSmallest to kLargest; else which does not.
    std::string Unusable() const;
};

} // namespace game
