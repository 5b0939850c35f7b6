#pragma once
#include "engine/GameObject.h"

namespace game {

class TrafficMover;

// One pooled vehicle: its object, transform, trigger volume and behaviour.
struct TrafficVehicle {
    engine::GameObject* obj = nullptr;
    engine::Transform* trans = nullptr;
    engine::Component* collider = nullptr;
    TrafficMover* trafficMover = nullptr;
};

} // namespace game
