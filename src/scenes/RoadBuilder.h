#pragma once
#include "common/GameEnums.h"

namespace engine {
class Transform;
}

namespace game {

class MapLoop;
class WeatherManager;

// Builds the endless road of a ride: two road pieces that leapfrog ahead of the
// rider, with lane markings for the layout, the road edges, and the scenery of the
// location (trees and rails on the highway, cacti and mesas in the desert,
// buildings and crossroads in the city, pines and snow banks in winter).
// Scenery materials are handed to the weather so its tint reaches them.
struct RoadBuilder {
    static constexpr float kPieceLength = 600.f;

    static MapLoop& Build(engine::Transform* parent, Location location, DifficultyMode layout, WeatherManager* weather);
};

} // namespace game
