/*
 * Picks an atlas picture from the last part of an icon path, gold, cash and diamonds by the exact
 * name, the other kinds by how it starts, and looks up a bike's paint colour.
 */
#include "catalogue/CatalogueIcons.h"

#include "catalogue/ResourcesWrapper.h"
#include "engine/Log.h"
#include "engine/ui/SpriteAtlas.h"

namespace game {

const engine::ui::Sprite* CatalogueIcons::Sprite(const std::string& iconPath) {
    // "Sprites/Motor/Motor 3" gives "Motor 3"; a path without a slash is used whole.
    const size_t slash = iconPath.rfind('/');
    const std::string name = slash == std::string::npos ? iconPath : iconPath.substr(slash + 1);
    const auto& atlas = engine::ui::SpriteAtlas::Default();
    if (name == "Gold" || name == "Cash") return atlas.Find("cash");
    if (name == "Diamond") return atlas.Find("diamond");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (name.rfind("Motor", 0) == 0) return atlas.Find("motorbike");
    if (name.rfind("Glove", 0) == 0) return atlas.Find("glove");
    if (name.rfind("Skin", 0) == 0) return atlas.Find("swatch");
    engine::Debug::LogWarning("catalogue: no picture for the icon '" + iconPath + "'.");
    return nullptr;
}

engine::Color CatalogueIcons::BikeColor(const std::string& motorId) {
    const MotorStats* motor = ResourcesWrapper::GetMotorStats(motorId);
    return motor ? motor->motorDefaultColor : engine::Color::White();
}

} // namespace game
