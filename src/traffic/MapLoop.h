#pragma once
#include <vector>

#include "common/RideLinks.h"
#include "engine/Component.h"
#include "engine/SingleComponent.h"
#include "traffic/MapLoopObject.h"

namespace game {

class MotorMover;

// The endless road: two (or more) pieces leapfrog ahead of the rider, and the
// road edges the bike is kept between.
class MapLoop : public engine::SingleComponent<MapLoop>, public IRoadEdges {
public:
    float terrainRightBorder = 7.f;
    float terrainLeftBorder = -7.f;
    std::vector<MapLoopObject*> stands;
    MotorMover* motorMover = nullptr;
    float posZ = 0.f;

    static MapLoop* Current();
    float TerrainLeftBorder() const override { return terrainLeftBorder; }
    float TerrainRightBorder() const override { return terrainRightBorder; }

protected:
    void Start() override;
    void FixedUpdate() override;
};

} // namespace game
