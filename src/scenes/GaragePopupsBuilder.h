#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class GarageManager;
class MotorCustomizePopup;
class UpgradePopupManager;

// Builds the popups of the bike screen: the upgrade popup (inside the screen,
// over its card's stats) and the customisation popup (over every screen, with
// its paint, skin and glove tabs, swatches and tiles, and buy buttons).
struct GaragePopupsBuilder {
    static constexpr const char* kItemOptionTemplate = "Prefabs/Garage/ItemOption";

    // The entry of the customisation lists (once per process).
    static void RegisterTemplates();
    static UpgradePopupManager& BuildUpgradePopup(engine::Transform& screen, GarageManager& bikeScreen);
    static MotorCustomizePopup& BuildCustomizePopup(engine::Transform& canvas);
    // A colour swatch, glove or skin tile: one row per kind, the marks over it.
    static void BuildItemOption(engine::GameObject& root);
};

} // namespace game
