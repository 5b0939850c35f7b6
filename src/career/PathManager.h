#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class PolylineImage;
}

namespace game {

// The road of a career map: its waypoints in mission order (one per mission of
// the map) and the line drawn through them. The line's width is in canvas units;
// further lines (the road's verge, its centre marking) follow the same points.
class PathManager : public engine::Component {
public:
    std::vector<engine::Vector2> waypoints;
    float lineWidth = 0.1f; // canvas units; the scene gives the road its width
    engine::Transform* parent = nullptr;
    engine::ui::PolylineImage* lineRenderer = nullptr;
    std::vector<engine::ui::PolylineImage*> roadLines;

    // One vertex per waypoint, in order, on every line of the road.
    void UpdateLineRenderer();

protected:
    // The line takes its width; it has no points until the map is first shown.
    void Awake() override;
};

} // namespace game
