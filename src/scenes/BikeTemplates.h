#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "scenes/BikeCockpitBuilder.h"

namespace engine {
class GameObject;
}

namespace game {

// What a bike template is built from (resources/Templates/InGameMotors.json).
struct BikeTemplateData {
    std::vector<float> GearRatio{0.f, 0.f, 8.f, 7.f, 6.2f, 5.4f, 4.8f, 4.2f};
    float halfWidth = 0.42f;
    float frontLength = 1.05f;
    // Paint when the catalogue has no colour for the bike.
    engine::Color bodyColor{0.85f, 0.12f, 0.1f, 1.f};
    float analogSpeedMax = 200.f;
    CockpitData cockpit;
};

// The in-ride bike templates, one per catalogue bike, registered under the
// template path the catalogue names (InGameMotorPrefab, "Prefabs/InGameMotor/Motor 0").
struct BikeTemplates {
    // Registers every bike of the catalogue plus "Prefabs/InGameMotor/Motor 0";
    // calling it again re-registers the same builders.
    static void RegisterAll();
    // The data of a template path (the file's "default" entry for an unknown path).
    static BikeTemplateData DataFor(const std::string& templatePath);
    // Builds a bike under `root`: the motorbike component, its trigger volume,
    // wheels, the cockpit with its bar, hands, dials and mirrors, head-light,
    // the scrape points and a low-poly body, painted in the colour the player
    // chose for `motorId` (its own colour when none) over the skin chosen for it.
    static void Build(engine::GameObject& root, const BikeTemplateData& data, const std::string& motorId);
    // The colour item in use for the bike, or the bike's own colour for the default item.
    static engine::Color PaintOf(const std::string& motorId, const engine::Color& fallback);
};

} // namespace game
