#pragma once
#include <string>
#include <vector>

#include "traffic/TrafficSegment.h"

namespace game {

// Registers one template per authored traffic vehicle (resources/Traffic/Vehicles.json)
// under "Prefabs/Traffic/<name>" and returns their paths in authored order.
// Safe to call more than once.
const std::vector<std::string>& RegisterTrafficTemplates();

// The four road layouts (resources/Traffic/Segments.json), and the road edges they fit.
struct RoadLayouts {
    std::vector<TrafficSegment> segments;
    float terrainLeftBorder = -6.2f;
    float terrainRightBorder = 6.2f;
};
const RoadLayouts& LoadRoadLayouts();

} // namespace game
