#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/SingleComponent.h"
#include "ride/RideLinks.h"

namespace game {

class MotorMover;

// One road piece of the loop; `end` marks where the piece ends along z.
class MapLoopObject : public engine::Component {
public:
    engine::Transform* end = nullptr;
};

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
