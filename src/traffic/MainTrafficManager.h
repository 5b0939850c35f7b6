#pragma once
#include <string>
#include <vector>

#include "engine/SingleComponent.h"
#include "traffic/TrafficSegment.h"

namespace game {

// Scene data of the traffic: the vehicle templates (one pooled vehicle is made
// of each) and the road layouts a ride can choose from.
class MainTrafficManager : public engine::SingleComponent<MainTrafficManager> {
public:
    std::vector<std::string> trafficPrefabsHighGfx;
    std::vector<TrafficSegment> trafficSegmentTypes;

    static MainTrafficManager* Current();
};

} // namespace game
