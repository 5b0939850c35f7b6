#pragma once
#include <memory>
#include <string>
#include <vector>

#include "traffic/TrafficSegment.h"

namespace engine {
class Material;
}

namespace game {

// Registers one template per authored traffic vehicle (resources/Traffic/Vehicles.json)
// under "Prefabs/Traffic/<name>" and returns their paths in authored order.
// Safe to call more than once.
const std::vector<std::string>& RegisterTrafficTemplates();

// The materials every traffic vehicle's body and wheels are drawn with (the
// same for the whole process): the weather tints them for the time of day.
const std::vector<std::shared_ptr<engine::Material>>& TrafficMaterials();

// The four road layouts (resources/Traffic/Segments.json), and the road edges they fit.
struct RoadLayouts {
    std::vector<TrafficSegment> segments;
    float terrainLeftBorder = -6.2f;
    float terrainRightBorder = 6.2f;
};
const RoadLayouts& LoadRoadLayouts();

} // namespace game
