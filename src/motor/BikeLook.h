#pragma once
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {
class Material;
class Texture2D;
} // namespace engine

namespace game {

class ItemStats;
class MotorStats;

// What the player has put on one bike, read from the player data: the paint
// (the colour item in use; the default colour is the bike's own), the body
// skin and the gloves in use on that bike. The ride's bike template and the
// garage's lists read it, so a bike looks the same in the garage and on the road.
struct BikeLook {
    engine::Color paint = engine::Color::White();
    std::shared_ptr<engine::Texture2D> bodySkin;   // null: the paint alone
    std::shared_ptr<engine::Texture2D> gloves;     // null: the template keeps its own hands

    // The look of `motorId` (the items in use, each kind's default when none is
    // recorded); a bike or item the catalogue does not know gives the defaults, logged.
    static BikeLook InUse(const std::string& motorId);
    // The paint a colour item gives a bike: the default colour item is the bike's own colour.
    static engine::Color PaintOf(const ItemStats& colorItem, const MotorStats& bike);

    // The paint and the skin on a body material ("_Color" and "_MainTex").
    void PaintBody(engine::Material& material) const;
    // The gloves on a hand material; a hand keeps its colour when no glove picture exists.
    void Glove(engine::Material& material) const;
};

} // namespace game
