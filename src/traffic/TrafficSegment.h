#pragma once
#include <string>

#include "common/RideLinks.h"

namespace game {

// One road layout: lane centres in the rider's direction (from the centre line
// outward, increasing x) and, on two-way roads, the opposing lanes (from the
// centre line outward, decreasing x).
// The lane fields (lanes, laneWidth, hasOppositeLanes, oppositeLanes) are the
// layout the rider reads.
struct TrafficSegment : LaneLayout {
    std::string segmentName;
};

} // namespace game
