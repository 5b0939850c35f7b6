#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

// What a bike template is built from (resources/Templates/InGameMotors.json).
struct BikeTemplateData {
    std::vector<float> GearRatio{0.f, 0.f, 8.f, 7.f, 6.2f, 5.4f, 4.8f, 4.2f};
    float halfWidth = 0.42f;
    float frontLength = 1.05f;
    engine::Color bodyColor{0.85f, 0.12f, 0.1f, 1.f};
    float analogSpeedMax = 200.f;
    // The catalogue bike the template is for: its paint, skin and gloves in use
    // come from the player data when the bike is built (empty: the bike in use).
    std::string motorId;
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
    // wheels, handlebar, hands, head-light, dials and a low-poly body.
    static void Build(engine::GameObject& root, const BikeTemplateData& data);
};

} // namespace game
