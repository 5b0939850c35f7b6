#pragma once
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {
class Texture2D;
}

namespace game {

class ItemStats;
class MotorStats;

// What the player has put on one bike, read from the player data: the paint
// (the colour item in use; the default colour is the bike's own), the body
// skin and the gloves in use on that bike. The ride's bike template (its paint
// and body skin), the rider's hands (the gloves) and the garage's lists read
// it, so a bike looks the same in the garage and on the road.
struct BikeLook {
    engine::Color paint = engine::Color::White();
    std::shared_ptr<engine::Texture2D> bodySkin; // null: the paint alone
    std::shared_ptr<engine::Texture2D> gloves;   // null: the template keeps its own hands

    // The look of `motorId` (the items in use, each kind's default when none is
    // recorded); a bike or item the catalogue does not know gives the defaults, logged.
    static BikeLook InUse(const std::string& motorId);
    // The paint a colour item gives a bike: the default colour item is the bike's own colour.
    static engine::Color PaintOf(const ItemStats& colorItem, const MotorStats& bike);
};

} // namespace game
