#include "traffic/MapLoop.h"

#include "engine/GameObject.h"
#include "motor/MotorMover.h"

namespace game {

MapLoop* MapLoop::Current() { return IsDestroyed() ? engine::FindObjectOfType<MapLoop>(true) : &Instance(); }

void MapLoop::Start() {
    if (!motorMover) motorMover = engine::FindObjectOfType<MotorMover>();
}

void MapLoop::FixedUpdate() {
    if (!motorMover || stands.size() < 2) return;
    posZ = motorMover->transform().position().z;
    MapLoopObject* first = stands.front();
    if (!first->end || posZ <= first->end->position().z) return;
    // Leapfrog: the piece the rider has left behind moves to the end of the last one.
    MapLoopObject* last = stands.back();
    if (!last->end) return;
    engine::Vector3 p = first->transform().position();
    p.z = last->end->position().z;
    first->transform().SetPosition(p);
    stands.erase(stands.begin());
    stands.push_back(first);
}

} // namespace game
