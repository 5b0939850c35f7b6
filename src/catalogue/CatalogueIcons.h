#pragma once
#include <string>

#include "engine/Math.h"

namespace engine::ui {
struct Sprite;
}

namespace game {

// The pictures the catalogue's icon paths stand for ("Sprites/Rewards/Gold",
// "Sprites/Motor/Motor 3"): pictures of the UI's atlas, since no image files ship.
struct CatalogueIcons {
    // The picture for a path: cash, diamond, a bike, a glove or a skin's swatch
    // by the path's last part; null (a plain square) for a path that names none of them.
    static const engine::ui::Sprite* Sprite(const std::string& iconPath);
    // A bike's picture is drawn in its paint: the bike's default colour, white when unknown.
    static engine::Color BikeColor(const std::string& motorId);
};

} // namespace game
