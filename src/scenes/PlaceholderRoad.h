#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "ride/RideLinks.h"

namespace game {

// A plain road with the four lane layouts and the road edges, so a ride can be
// ridden before (or without) the traffic and the road loop. It chooses the
// segment the run controller asks for and keeps its surface under the rider.
class PlaceholderRoad : public engine::Component, public ITrafficSystem, public IRoadEdges {
public:
    struct Segment {
        std::string segmentName;
        LaneLayout layout;
    };

    std::vector<Segment> segments;
    float terrainLeftBorder = -6.2f;
    float terrainRightBorder = 6.2f;
    engine::Transform* surface = nullptr;   // follows the rider along z
    engine::Transform* rider = nullptr;

    // The lanes and edges of resources/Traffic/Segments.json, or built-in ones.
    void LoadLayouts();

    void SetTrafficSegment(const std::string& segmentName) override;
    const LaneLayout* GetTrafficSegment() const override { return active_; }
    engine::GameObject* VehicleRoot() override { return nullptr; }
    float TerrainLeftBorder() const override { return terrainLeftBorder; }
    float TerrainRightBorder() const override { return terrainRightBorder; }

protected:
    void LateUpdate() override;

private:
    const LaneLayout* active_ = nullptr;
};

} // namespace game
