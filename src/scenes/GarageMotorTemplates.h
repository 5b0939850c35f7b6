#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

// How a bike looks in the garage (resources/Templates/GarageMotors.json).
struct GarageMotorLook {
    enum class Style { Scooter, Naked, Sport, Super };
    Style style = Style::Naked;
    float wheelRadius = 0.33f;
    float wheelbase = 1.42f;
    float rearTyreWidth = 0.17f;
    engine::Color stripe{1.f, 1.f, 1.f, 1.f};
};

// The garage bike templates, one per catalogue bike, registered under the
// template path the catalogue names (GarageMotorPrefab, "Prefabs/GarageMotor/Motor 0").
// Each is a low-poly bike on its wheels (tyres, rims, fork, frame, engine,
// exhaust, tank or body, seat, handlebar, lamps) whose body the garage paints,
// with the rider's gloves resting on the grips.
struct GarageMotorTemplates {
    static void RegisterAll();
    // The look of a template path (the file's "default" entry for an unknown path).
    static GarageMotorLook LookFor(const std::string& templatePath);
    static void Build(engine::GameObject& root, const GarageMotorLook& look);
};

} // namespace game
